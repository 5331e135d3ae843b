import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The hunting session analyser: label and value rows of the controller's figures, then the
// killed monsters and the looted items. The menu button and a right click ask the controller for
// the configuration menu. Values hold several renderings joined by U+009C: an eliding text shows
// the first one that fits.
NorvaSidebarWidget {
    id: huntingSessionWidget
    objectName: "huntingSessionWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("huntinganalyser_caption")
    picSource: "/images/skin/classic/icon-huntingsessionanalyser-widget.png"
    minContentHeight: 40
    maxContentHeight: sessionColumn.height
    maximizedContentHeight: sessionColumn.height
    initialContentHeight: 250
    width: 172

    customButtonContainerData: [
        NorvaIconButton {
            objectName: "huntingSessionMenuButton"
            width: 12
            height: 12
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltipText: qsTrId("huntinganalyser_options_tooltip")
            onClicked: if (huntingSessionWidget.controller) huntingSessionWidget.controller.requestConfigurationContextMenu()
        }
    ]

    content: Flickable {
        width: huntingSessionWidget.width
        height: parent ? parent.height : 0
        contentHeight: sessionColumn.height
        clip: true

        MouseArea {
            width: parent.width
            height: sessionColumn.height
            acceptedButtons: Qt.RightButton
            onClicked: if (huntingSessionWidget.controller) huntingSessionWidget.controller.requestConfigurationContextMenu()
        }

        Column {
            id: sessionColumn
            objectName: "sessionColumn"
            x: 3
            width: parent.width - 6

            component ValueRow: Item {
                property string label: ""
                property string value: ""
                property color valueColor: "#f0f0f0"
                property bool gold: false
                width: sessionColumn.width
                height: visible ? 14 : 0
                Text {
                    id: labelText
                    textFormat: Text.PlainText
                    color: "#c0c0c0"
                    font.pixelSize: 10
                    text: parent.label
                }
                // Gold amounts end in a coin.
                Image {
                    id: coin
                    objectName: "goldCoin"
                    visible: parent.gold
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 11 : 0
                    height: 11
                    source: "/images/icon-goldcoin.png"
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "valueText"
                    anchors.left: labelText.right
                    anchors.leftMargin: 4
                    anchors.right: coin.left
                    anchors.rightMargin: parent.gold ? 2 : 0
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    color: parent.valueColor
                    font.pixelSize: 10
                    text: parent.value
                }
            }

            ValueRow {
                objectName: "sessionLengthRow"
                label: qsTrId("huntinganalyser_sessionlength")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.sessionLengthString : ""
            }
            ValueRow {
                objectName: "baseXpGainRow"
                visible: huntingSessionWidget.controller ? huntingSessionWidget.controller.showBaseXp : false
                label: qsTrId("huntinganalyser_base_xpgain")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.baseAccumulatedXpString : ""
            }
            ValueRow {
                objectName: "xpGainRow"
                label: qsTrId("huntinganalyser_xpgain")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.accumulatedXpString : ""
            }
            ValueRow {
                objectName: "baseXpPerHourRow"
                visible: huntingSessionWidget.controller ? huntingSessionWidget.controller.showBaseXp : false
                label: qsTrId("huntinganalyser_base_xp_per_hour")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.baseXpPerHourString : ""
            }
            ValueRow {
                objectName: "xpPerHourRow"
                label: qsTrId("huntinganalyser_xp_per_hour")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.xpPerHourString : ""
            }
            ValueRow {
                objectName: "gainRow"
                gold: true
                label: qsTrId("huntinganalyser_gain")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.gainString : ""
            }
            ValueRow {
                objectName: "wasteRow"
                gold: true
                label: qsTrId("huntinganalyser_waste")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.wasteString : ""
            }
            ValueRow {
                objectName: "balanceRow"
                gold: true
                readonly property real sum: huntingSessionWidget.controller ? huntingSessionWidget.controller.gainWasteSum : 0
                label: qsTrId("huntinganalyser_gain_waste_sum")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.gainWasteSumString : ""
                valueColor: sum > 0 ? NorvaStyle.textColors["ModifierPositive"]
                          : sum < 0 ? NorvaStyle.textColors["ModifierNegative"] : "#f0f0f0"
            }
            ValueRow {
                objectName: "damageRow"
                label: qsTrId("huntinganalyser_damage")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.damageString : ""
            }
            ValueRow {
                objectName: "damagePerHourRow"
                label: qsTrId("huntinganalyser_dph")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.damagePerHourString : ""
            }
            ValueRow {
                objectName: "healingRow"
                label: qsTrId("huntinganalyser_healing")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.healingString : ""
            }
            ValueRow {
                objectName: "healingPerHourRow"
                label: qsTrId("huntinganalyser_hph")
                value: huntingSessionWidget.controller ? huntingSessionWidget.controller.healingPerHourString : ""
            }

            Text {
                color: "#c0c0c0"
                font.pixelSize: 10
                font.bold: true
                text: qsTrId("huntinganalyser_killed_monsters")
            }
            Repeater {
                id: monstersRepeater
                model: huntingSessionWidget.controller ? huntingSessionWidget.controller.killedMonsters : []
                delegate: Text {
                    textFormat: Text.PlainText
                    objectName: "killedMonsterLine"
                    width: sessionColumn.width
                    elide: Text.ElideRight
                    color: "#f0f0f0"
                    font.pixelSize: 10
                    text: modelData
                }
            }
            Text {
                objectName: "noKillsLine"
                visible: monstersRepeater.count === 0
                color: "#909090"
                font.pixelSize: 10
                text: qsTrId("huntinganalyser_no_kills")
            }
            Text {
                color: "#c0c0c0"
                font.pixelSize: 10
                font.bold: true
                text: qsTrId("huntinganalyser_looted_items")
            }
            Repeater {
                id: itemsRepeater
                model: huntingSessionWidget.controller ? huntingSessionWidget.controller.lootedItems : []
                delegate: Text {
                    textFormat: Text.PlainText
                    objectName: "lootedItemLine"
                    width: sessionColumn.width
                    elide: Text.ElideRight
                    color: "#f0f0f0"
                    font.pixelSize: 10
                    text: modelData
                }
            }
            Text {
                objectName: "noLootLine"
                visible: itemsRepeater.count === 0
                color: "#909090"
                font.pixelSize: 10
                text: qsTrId("huntinganalyser_no_loot")
            }
        }

        // The explanation of the whole widget while lens help is on.
        Lenshelp {
            objectName: "huntingSessionLenshelp"
            width: parent.width
            height: sessionColumn.height + 6
            caption: qsTrId("huntinganalyser_lenshelp_caption")
            content: qsTrId("huntinganalyser_lenshelp")
        }
    }
}
