import QtQuick 2.15
import QtQuick.Controls 2.15
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One action bar: its buttons in a scrollable strip, horizontal at the bottom and vertical at
// the sides. The controller (TActionBarController) provides the buttons and takes the presses.
Item {
    id: actionBar

    property var controller: null
    readonly property bool vertical: controller ? controller.vertical : false
    readonly property int buttonSize: 34
    // What the buttons show, as the client options say.
    readonly property var displayOptions: controller ? controller.buttonsDisplayOptions : null

    width: vertical ? buttonSize + 4 : (parent ? parent.width : 0)
    height: vertical ? (parent ? parent.height : 0) : buttonSize + 4

    ListView {
        id: buttonList
        objectName: "actionButtonList"

        // The strip shows whole buttons only: as many as the bar's length holds, the others
        // scrolled in, a button at a time.
        readonly property int barLength: (actionBar.vertical ? actionBar.height : actionBar.width) - 2 * anchors.margins
        readonly property int shownButtons: Math.max(1, Math.floor((barLength + spacing) / (actionBar.buttonSize + spacing)))
        readonly property int stripLength: shownButtons * (actionBar.buttonSize + spacing) - spacing

        anchors.left: parent ? parent.left : undefined
        anchors.top: parent ? parent.top : undefined
        anchors.margins: 2
        width: actionBar.vertical ? actionBar.buttonSize : stripLength
        height: actionBar.vertical ? stripLength : actionBar.buttonSize
        clip: true
        spacing: 2
        orientation: actionBar.vertical ? ListView.Vertical : ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
        model: actionBar.controller ? actionBar.controller.actionButtonModel : []

        onContentXChanged: reportFirstVisible()
        onContentYChanged: reportFirstVisible()

        function reportFirstVisible() {
            if (!actionBar.controller)
                return
            var index = actionBar.vertical ? indexAt(0, contentY + 1) : indexAt(contentX + 1, 0)
            if (index >= 0)
                actionBar.controller.firstVisibleButtonId = index + 1
        }

        delegate: Rectangle {
            id: actionButton

            readonly property var button: modelData
            property int cooldownPercent: 0
            property int cooldownRemainingMs: 0

            objectName: "actionButton" + button.actionBarID + "_" + button.actionButtonID
            width: actionBar.buttonSize
            height: actionBar.buttonSize
            color: "#202020"
            border.color: mouseArea.containsMouse ? "#c0c0c0" : "#606060"
            opacity: button.isEnabled ? 1.0 : 0.5

            Image {
                anchors.fill: parent
                anchors.margins: 1
                visible: button.type === 1 && button.spellIconUrl !== ""
                source: button.type === 1 ? button.spellIconUrl : ""
            }

            SingleObjecAppearanceInstanceRenderer {
                objectName: "actionButtonObject"
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: button.type === 2 && button.objectID !== 0
                typeid: button.type === 2 ? button.objectID : 0
                cumulativeCount: Math.max(1, Math.min(button.objectCount, 255))
                liquidType: button.liquidType
                hookDirection: button.hookDirection
            }

            NorvaUpgradeTierMark {
                objectName: "actionButtonTierMark"
                upgradeTier: button.type === 2 && button.objectID !== 0 ? button.objectUpgradeTier : 0
            }

            // Marks an equip button whose object the character wears.
            Rectangle {
                anchors.fill: parent
                visible: button.isEquipeAction && button.objectIsEquiped
                color: "transparent"
                border.color: "#40c040"
            }

            // A text action's text, an object's carried amount or a spell's parameters. A text breaks
            // between its words (inside a word only when the word alone is wider than the slot) and
            // ends in an ellipsis where the slot has no room for more lines.
            Text {
                objectName: "actionButtonText"
                anchors.fill: parent
                anchors.margins: 2
                visible: button.type === 3
                         || (button.type === 2 && actionBar.displayOptions !== null && actionBar.displayOptions.showAmount)
                         || (button.type === 1 && actionBar.displayOptions !== null
                             && actionBar.displayOptions.showSpellParameters)
                text: button.type === 3 ? button.text
                                        : (button.type === 2 ? button.objectCount
                                                             : (button.type === 1 ? button.spellParameters : ""))
                textFormat: Text.StyledText
                // White and outlined, so that the count still reads on a dimmed slot and on the
                // picture of the button's object.
                color: "#ffffff"
                style: Text.Outline
                styleColor: "#000000"
                font.pixelSize: 9
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignBottom
            }

            Text {
                textFormat: Text.PlainText
                objectName: "actionButtonHotkey"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 2
                visible: actionBar.displayOptions !== null && actionBar.displayOptions.showHotkey
                text: button.hotkeyShort
                color: "#f0f0f0"
                style: Text.Outline
                styleColor: "#000000"
                font.pixelSize: 8
            }

            // The running cooldown darkens the button from the top.
            Rectangle {
                objectName: "actionButtonCooldown"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: actionBar.displayOptions !== null && actionBar.displayOptions.showCooldown
                height: parent.height * actionButton.cooldownPercent / 100
                color: "#a0000000"
            }

            // The seconds left of the running cooldown.
            Text {
                textFormat: Text.PlainText
                objectName: "actionButtonCooldownNumber"
                anchors.centerIn: parent
                visible: actionBar.displayOptions !== null && actionBar.displayOptions.showCooldownNumber
                         && actionButton.cooldownRemainingMs > 0
                text: Math.ceil(actionButton.cooldownRemainingMs / 1000)
                color: "#ffffff"
                style: Text.Outline
                styleColor: "#000000"
                font.pixelSize: 12
                font.bold: true
            }

            Connections {
                target: actionButton.button
                function onCooldownChanged(remainingPercent, remainingDurationMs) {
                    actionButton.cooldownPercent = remainingPercent
                    actionButton.cooldownRemainingMs = remainingDurationMs
                }
            }

            // Objects dragged from containers, the inventory or the map; other buttons (their
            // contents are swapped); spell icons (their source names the spell in "spellEnumId").
            DropArea {
                objectName: "actionButtonDropArea"
                anchors.fill: parent
                keys: ["application/x-move-norva-object", "application/x-norva-action-button",
                       "application/x-norva-spell"]
                onDropped: {
                    if (!actionBar.controller)
                        return
                    if (drop.keys.indexOf("application/x-norva-action-button") >= 0 && drop.source) {
                        actionBar.controller.onSwapActions(drop.source.sourceBarId, drop.source.sourceButtonId,
                                                           actionButton.button.actionBarID,
                                                           actionButton.button.actionButtonID)
                    } else if (drop.keys.indexOf("application/x-norva-spell") >= 0 && drop.source) {
                        actionBar.controller.onSpellIconDropped(actionButton.button.actionButtonID,
                                                                drop.source.spellEnumId)
                    } else {
                        actionBar.controller.onDropped(actionButton.button.actionButtonID)
                    }
                }
            }

            // What a drag of the button carries to another button; it follows the pointer.
            Item {
                id: dragProxy

                readonly property int sourceBarId: actionButton.button.actionBarID
                readonly property int sourceButtonId: actionButton.button.actionButtonID

                width: actionButton.width
                height: actionButton.height
                Drag.keys: ["application/x-norva-action-button"]
                Drag.source: dragProxy
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2
                Drag.active: mouseArea.drag.active
            }

            MouseArea {
                id: mouseArea

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: actionBar.controller && !actionBar.controller.locked
                             && actionButton.button.type !== 0 ? dragProxy : undefined
                drag.threshold: 6
                onReleased: {
                    if (drag.active)
                        dragProxy.Drag.drop()
                    dragProxy.x = 0
                    dragProxy.y = 0
                }
                onClicked: {
                    if (mouse.button === Qt.RightButton)
                        actionButton.button.contextMenuRequested()
                    else
                        actionButton.button.onTriggered()
                }

                // The button's description, a table in rich text, while the pointer rests on it;
                // a drag takes it away.
                Tooltip {
                    objectName: "actionButtonTooltip"
                    anchors.fill: parent
                    enabled: !mouseArea.drag.active && actionBar.displayOptions !== null
                             && actionBar.displayOptions.allowTooltip
                    maxWidth: NorvaStyle.actionBarTooltipMaxWidth
                    useRichText: true
                    text: actionButton.button.tooltip
                }
            }
        }
    }
}
