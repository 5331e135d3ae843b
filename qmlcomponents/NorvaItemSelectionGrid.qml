import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// A sunken grid of object slots, horizontalItemCount by verticalItemCount visible at once; the
// rest scroll. Each model entry names an object by typeID and, where it has one, upgradeTier
// (as item-model roles or as the fields of a JavaScript object); an entry that tells typeCount
// shows a count above one in its slot's corner. A click reports the object; the
// frame marks the object that selectedTypeID and selectedUpgradeTier name, which the owner binds to
// its own choice, so that the frame goes when the owner's choice goes. An empty grid shows
// emptyText, which says why nothing is there.
NorvaFrame1PixelDown {
    id: grid

    property real horizontalItemCount: 4
    property real verticalItemCount: 3
    property int selectedTypeID: 0
    property int selectedUpgradeTier: 0
    property alias model: view.model
    property alias count: view.count
    property string emptyText: ""

    signal clicked(int typeID, int upgradeTier)
    signal slotEntered()
    signal slotExited()

    readonly property int _slotSize: 34

    implicitWidth: horizontalItemCount * _slotSize + 2 * marginsToContent
    implicitHeight: verticalItemCount * _slotSize + 2 * marginsToContent

    NorvaText {
        objectName: "emptyText"
        anchors.fill: parent
        anchors.margins: grid.marginsToContent + 2
        visible: view.count === 0 && text !== ""
        text: grid.emptyText
        textFormat: Text.PlainText
        styleType: "Dialog"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    GridView {
        id: view
        anchors.fill: parent
        anchors.margins: grid.marginsToContent
        clip: true
        cellWidth: grid._slotSize
        cellHeight: grid._slotSize
        boundsBehavior: Flickable.StopAtBounds

        delegate: MouseArea {
            id: slot

            readonly property var _entry: typeof modelData === "object" && modelData !== null ? modelData : model
            readonly property int typeID: _entry.typeID !== undefined ? _entry.typeID : 0
            readonly property int upgradeTier: _entry.upgradeTier !== undefined ? _entry.upgradeTier : 0
            // How many of the object (with its tier) the player has, where the entry tells it.
            readonly property int typeCount: _entry.typeCount !== undefined ? _entry.typeCount : 0
            readonly property bool selected: typeID === grid.selectedTypeID && upgradeTier === grid.selectedUpgradeTier

            width: grid._slotSize
            height: grid._slotSize
            hoverEnabled: true
            onEntered: grid.slotEntered()
            onExited: grid.slotExited()
            onClicked: grid.clicked(typeID, upgradeTier)

            NorvaSunkenRectangle {
                anchors.fill: parent
                anchors.margins: 1
            }
            SingleObjecAppearanceInstanceRenderer {
                objectName: "slotRenderer"
                anchors.centerIn: parent
                width: 32
                height: 32
                typeid: slot.typeID
            }
            // More than one of a kind shows its count in the corner, as a container slot shows a stack.
            Text {
                objectName: "slotCount"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
                visible: slot.typeCount > 1
                text: visible ? String(slot.typeCount) : ""
                textFormat: Text.PlainText
                color: "#f0f0f0"
                font.pixelSize: 9
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: slot.selected ? NorvaStyle.white4
                                            : (slot.containsMouse ? NorvaStyle.grey1 : "transparent")
            }
        }
    }
}
