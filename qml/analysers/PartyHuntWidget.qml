import QtQuick 2.12
import Norva.Components 1.0

// The party hunt analyser: the hunt's length and loot valuation, the party's totals and one block
// per member (sorted by name in the controller's proxy), the leader marked. A right click or the
// menu button asks the controller for the menu.
NorvaSidebarWidget {
    id: partyHuntWidget
    objectName: "partyHuntWidget"

    readonly property QtObject controller: widgetController

    caption: qsTrId("partyhunt_caption")
    minContentHeight: 40
    maxContentHeight: partyColumn.height
    maximizedContentHeight: partyColumn.height
    initialContentHeight: 200
    width: 172

    customButtonContainerData: [
        Item {
            objectName: "partyHuntMenuButton"
            width: 12
            height: 12
            // Three bars, darker while pressed.
            Column {
                anchors.centerIn: parent
                spacing: 2
                Repeater {
                    model: 3
                    Rectangle {
                        width: 10
                        height: 2
                        color: partyMenuArea.pressed ? "#808080" : "#d0d0d0"
                    }
                }
            }
            MouseArea {
                id: partyMenuArea
                anchors.fill: parent
                onClicked: if (partyHuntWidget.controller) partyHuntWidget.controller.requestConfigurationContextMenu()
            }
        }
    ]

    content: Flickable {
        width: partyHuntWidget.width
        height: parent ? parent.height : 0
        contentHeight: partyColumn.height
        clip: true

        MouseArea {
            width: parent.width
            height: partyColumn.height
            acceptedButtons: Qt.RightButton
            onClicked: if (partyHuntWidget.controller) partyHuntWidget.controller.requestConfigurationContextMenu()
        }

        Column {
            id: partyColumn
            objectName: "partyColumn"
            x: 3
            width: parent.width - 6

            component ValueRow: Item {
                property string label: ""
                property string value: ""
                property color valueColor: "#f0f0f0"
                width: partyColumn.width
                height: 14
                Text {
                    id: labelText
                    textFormat: Text.PlainText
                    color: "#c0c0c0"
                    font.pixelSize: 10
                    text: parent.label
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "valueText"
                    anchors.left: labelText.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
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
                value: partyHuntWidget.controller ? partyHuntWidget.controller.sessionLengthString : ""
            }
            ValueRow {
                objectName: "lootTypeRow"
                label: qsTrId("partyhunt_loot_type_label")
                value: partyHuntWidget.controller ? partyHuntWidget.controller.lootTypeString : ""
            }
            ValueRow {
                objectName: "totalGainRow"
                label: qsTrId("huntinganalyser_gain")
                value: partyHuntWidget.controller ? Number(partyHuntWidget.controller.totalGain).toLocaleString(Qt.locale("en_US"), 'f', 0) : ""
            }
            ValueRow {
                objectName: "totalWasteRow"
                label: qsTrId("huntinganalyser_waste")
                value: partyHuntWidget.controller ? Number(partyHuntWidget.controller.totalWaste).toLocaleString(Qt.locale("en_US"), 'f', 0) : ""
            }
            ValueRow {
                objectName: "totalBalanceRow"
                readonly property real sum: partyHuntWidget.controller ? partyHuntWidget.controller.totalBalance : 0
                label: qsTrId("huntinganalyser_gain_waste_sum")
                value: Number(sum).toLocaleString(Qt.locale("en_US"), 'f', 0)
                valueColor: sum > 0 ? NorvaStyle.textColors["ModifierPositive"]
                          : sum < 0 ? NorvaStyle.textColors["ModifierNegative"] : "#f0f0f0"
            }

            Repeater {
                model: partyHuntWidget.controller ? partyHuntWidget.controller.partyMemberModel : null
                delegate: Column {
                    objectName: "partyMember"
                    width: partyColumn.width
                    Text {
                        textFormat: Text.PlainText
                        objectName: "memberName"
                        width: parent.width
                        elide: Text.ElideRight
                        color: model.isInParty ? "#f0f0f0" : "#909090"
                        font.pixelSize: 10
                        font.bold: model.isLeader
                        text: model.name
                    }
                    ValueRow {
                        label: qsTrId("huntinganalyser_gain")
                        value: Number(model.gain).toLocaleString(Qt.locale("en_US"), 'f', 0)
                    }
                    ValueRow {
                        label: qsTrId("huntinganalyser_waste")
                        value: Number(model.waste).toLocaleString(Qt.locale("en_US"), 'f', 0)
                    }
                    ValueRow {
                        label: qsTrId("huntinganalyser_gain_waste_sum")
                        value: Number(model.balance).toLocaleString(Qt.locale("en_US"), 'f', 0)
                        valueColor: model.balance > 0 ? NorvaStyle.textColors["ModifierPositive"]
                                  : model.balance < 0 ? NorvaStyle.textColors["ModifierNegative"] : "#f0f0f0"
                    }
                    ValueRow {
                        label: qsTrId("huntinganalyser_damage")
                        value: Number(model.damage).toLocaleString(Qt.locale("en_US"), 'f', 0)
                    }
                    ValueRow {
                        label: qsTrId("huntinganalyser_healing")
                        value: Number(model.healing).toLocaleString(Qt.locale("en_US"), 'f', 0)
                    }
                }
            }
        }
    }
}
