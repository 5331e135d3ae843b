import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The quest log: the character's quest lines, then one quest line's quest flags with the
// description of the selected one and whether it shows in the quest tracker. The controller
// decides everything; the view forwards the player's choices.
NorvaDialog {
    id: questDialog
    objectName: "questDialog"
    width: 330

    property QtObject controller: null
    property bool __questLineVisible: false

    caption: qsTrId("quest_log_caption")
    initialFocusItem: questLinesTable

    // Cancel goes back one level: from a quest line to the list, from the list out.
    function goBack() {
        if (questDialog.state === "QUESTLINE") {
            questDialog.state = ""
        } else if (questDialog.controller) {
            questDialog.controller.closeButtonPressed()
        }
    }

    Component.onCompleted: {
        questDialog.onReturnPressedFunction = function() {}
        questDialog.onCancelPressedFunction = questDialog.goBack
    }

    // Opens the quest line of a row of the quest line list.
    function requestQuestLineDetails(row) {
        if (!controller || row < 0 || row >= controller.questLines.length)
            return
        var line = controller.questLines[row]
        questLineName.text = line.questLineName
        controller.questLineDetailsRequest(line.questLineID)
        questDialog.state = "QUESTLINE"
    }

    states: [
        State {
            name: ""
            StateChangeScript { script: questLinesTable.forceActiveFocus() }
        },
        State {
            name: "QUESTLINE"
            PropertyChanges { target: questDialog; __questLineVisible: true; caption: qsTrId("quest_line_caption") }
            PropertyChanges { target: closeButton; text: qsTrId("back") }
            StateChangeScript { script: questFlagsTable.forceActiveFocus() }
        }
    ]

    Item {
        width: parent.width
        height: 360

        ColumnLayout {
            spacing: NorvaStyle.marginRelated
            anchors.top: parent.top
            anchors.bottom: bottomMenuBar.top
            anchors.bottomMargin: 2 * NorvaStyle.marginUnrelated
            anchors.left: parent.left
            anchors.right: parent.right

            NorvaTableView {
                id: questLinesTable
                objectName: "questLinesTable"
                visible: !questDialog.__questLineVisible
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: questDialog.controller ? questDialog.controller.questLines : null
                headerVisible: false
                onActivated: {
                    if (selection.count > 0 && !delayedQuestLineSelectionTimer.running) {
                        delayedQuestLineSelectionTimer.rowToSelect = row
                        delayedQuestLineSelectionTimer.start()
                    }
                }
                TableViewColumn {
                    role: "displayText"
                    width: questLinesTable.width - 14
                }
            }

            Timer {
                id: delayedQuestLineSelectionTimer
                property int rowToSelect: -1
                interval: 1
                onTriggered: {
                    questDialog.requestQuestLineDetails(rowToSelect)
                    rowToSelect = -1
                }
            }

            NorvaText {
                id: questLineName
                objectName: "questLineName"
                styleType: "Dialog"
                text: "(no quest line)"
                visible: questDialog.__questLineVisible
                Layout.fillWidth: true
            }

            NorvaTableView {
                id: questFlagsTable
                objectName: "questFlagsTable"
                visible: questDialog.__questLineVisible
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: questDialog.controller ? questDialog.controller.selectedQuestLineParts : null
                headerVisible: false
                TableViewColumn {
                    role: "name"
                    width: questFlagsTable.width - 14
                }
                Connections {
                    target: questFlagsTable.selection
                    function onSelectionChanged() {
                        questFlagDescription.cursorPosition = 0
                        questFlagDescription.text = ""
                        var parts = questDialog.controller ? questDialog.controller.selectedQuestLineParts : []
                        questFlagsTable.selection.forEach(function(row) {
                            if (row < 0 || row >= parts.length)
                                return
                            questFlagDescription.text = parts[row].description
                            questDialog.controller.selectedQuestflag(parts[row].questflagID)
                        })
                    }
                }
            }

            NorvaTextArea {
                id: questFlagDescription
                objectName: "questFlagDescription"
                readOnly: true
                textFormat: TextEdit.PlainText
                visible: questDialog.__questLineVisible
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Until a part is picked the box says what fills it.
                NorvaText {
                    objectName: "questFlagDescriptionHint"
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginUnrelated
                    visible: questFlagDescription.text === ""
                    text: qsTrId("questlog_pick_part_hint")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            RowLayout {
                visible: questDialog.__questLineVisible
                Layout.fillWidth: true

                NorvaCheckBox {
                    id: trackingCheckbox
                    objectName: "trackingCheckbox"
                    property bool checkedFromController: questDialog.controller ? questDialog.controller.isTracked : false
                    property bool preventControllerUpdate: false
                    text: qsTrId("quest_tracker_show_in_quest_tracker")
                    checked: questDialog.controller ? questDialog.controller.isTracked : false
                    // A tracked quest flag can always be untracked.
                    enabled: questDialog.controller !== null
                             && (questDialog.controller.canTrackAdditionalQuestflags || checked)
                    onCheckedFromControllerChanged: {
                        if (checkedFromController !== checked) {
                            preventControllerUpdate = true
                            checked = checkedFromController
                            preventControllerUpdate = false
                        }
                    }
                    onCheckedChanged: {
                        if (questDialog.controller && !preventControllerUpdate)
                            questDialog.controller.setTrackingOfQuestflag(checked)
                    }
                }
                Item { Layout.fillWidth: true }
                NorvaGuiHelp {
                    objectName: "trackingLimitHelp"
                    text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                    visible: !trackingCheckbox.enabled
                }
            }
        }

        ColumnLayout {
            id: bottomMenuBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: NorvaStyle.marginUnrelated

            NorvaHorizontalSeparator { Layout.fillWidth: true }

            RowLayout {
                spacing: NorvaStyle.marginRelated
                Layout.fillWidth: true

                NorvaButton {
                    objectName: "openQuestTrackerButton"
                    text: qsTrId("quest_log_open_quest_tracker")
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    onClicked: {
                        if (questDialog.controller)
                            questDialog.controller.questTrackerButtonPressed()
                    }
                }
                Item { Layout.fillWidth: true }
                NorvaButton {
                    id: showButton
                    objectName: "showButton"
                    text: qsTrId("show")
                    visible: !questDialog.__questLineVisible
                    enabled: questLinesTable.selection.count > 0
                    // Off until a quest line is chosen: the tooltip says so.
                    tooltipText: enabled ? "" : qsTrId("quest_log_show_choose_quest_line")
                    onClicked: questLinesTable.selection.forEach(function(row) { questDialog.requestQuestLineDetails(row) })
                }
                NorvaButton {
                    id: closeButton
                    objectName: "closeButton"
                    text: qsTrId("close")
                    onClicked: questDialog.onCancelPressedFunction()
                }
            }
        }
    }
}
