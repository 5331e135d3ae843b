import QtQuick 2.5
import "."

// An options-page line: a check box with its label and an optional help mark beside it.
FocusScope {
    id: option

    property alias checkboxEnabled: checkBox.enabled
    property alias text: checkBox.text
    property alias checked: checkBox.checked
    property alias checkedState: checkBox.checkedState
    property alias hovered: checkBox.hovered
    property alias pressed: checkBox.pressed
    property alias styleType: checkBox.styleType
    property alias shouldBeChecked: checkBox.shouldBeChecked
    property alias guiHelpText: guiHelp.text
    property alias guiHelpMarkColor: guiHelp.color
    property alias guiHelpUseRichText: guiHelp.useRichText

    signal clicked()

    implicitWidth: checkBox.implicitWidth + (guiHelp.visible ? guiHelp.width + NorvaStyle.marginRelated : 0)
    implicitHeight: Math.max(checkBox.implicitHeight, guiHelp.height)

    NorvaCheckBox {
        id: checkBox
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        onClicked: option.clicked()
    }
    NorvaGuiHelp {
        id: guiHelp
        anchors.left: checkBox.right
        anchors.leftMargin: NorvaStyle.marginRelated
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
    }
}
