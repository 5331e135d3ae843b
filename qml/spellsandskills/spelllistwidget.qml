import QtQuick 2.12
import Norva.Components 1.0

// The spells of the spell table that pass the controller's filters, sorted by name: icon, name and
// words, greyed out when the player cannot cast the spell. A right click opens the filter menu.
NorvaSidebarWidget {
    id: spellListWidget
    objectName: "spellListWidget"

    caption: qsTrId("spelllist_caption")
    minContentHeight: 40
    maxContentHeight: 10000
    initialContentHeight: 200
    // Maximized, the widget is as tall as its spells.
    maximizedContentHeight: Math.max(minContentHeight, spellList.contentHeight)
    width: 172

    content: ListView {
        id: spellList
        objectName: "spellList"
        width: spellListWidget.width
        height: parent ? parent.height : 0
        clip: true
        model: spellListWidget.widgetController ? spellListWidget.widgetController.spellListModel : null

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: spellListWidget.widgetController.onShowContextMenu()
        }

        delegate: Item {
            width: spellList.width
            height: 34
            // A spell the character cannot cast fades, yet its texts stay readable.
            opacity: model.castPossible ? 1.0 : 0.7

            Image {
                x: 2
                y: 1
                width: 32
                height: 32
                source: model.iconUrl
            }
            Text {
                x: 38
                y: 3
                width: parent.width - 40
                elide: Text.ElideRight
                color: "#f0f0f0"
                font.pixelSize: 10
                text: model.name
            }
            Text {
                x: 38
                y: 18
                width: parent.width - 40
                elide: Text.ElideRight
                color: "#b0b0b0"
                font.pixelSize: 10
                text: model.formulaRaw + " (" + model.minimumCasterLevel + ")"
            }
        }
    }
}
