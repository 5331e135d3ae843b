import QtQuick 2.5
import "."

// A grid of colour buttons; a click selects one. colors is a list of colours; selectedColor
// follows the selection.
Item {
    id: grid

    property int selectedColorIndex: 0
    property color selectedColor: colors.length > selectedColorIndex && selectedColorIndex >= 0
                                  ? colors[selectedColorIndex] : "transparent"
    property var colors: []

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: grid.width > 0 ? grid.width : 19 * 10
        spacing: 1
        Repeater {
            model: grid.colors
            delegate: NorvaColorButton {
                buttonColor: modelData
                checkable: true
                checked: index === grid.selectedColorIndex
                onClicked: {
                    grid.selectedColorIndex = index
                    checked = Qt.binding(function() { return index === grid.selectedColorIndex })
                }
            }
        }
    }
}
