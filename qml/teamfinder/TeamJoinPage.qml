import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The join-team tab: the listed teams with the filters of what the player looks for; a click
// on a team offers to apply to it or to leave it.
ColumnLayout {
    id: joinPage

    property var controller: null
    readonly property var teams: controller ? controller.teamsList : null

    spacing: NorvaStyle.marginRelated

    // A number field hands each change to the filters at once: the check boxes do not take the
    // keyboard from the field, so a text kept until the field loses it would filter nothing yet,
    // and be replaced when another filter changes.
    function takeNumber(name, text) {
        if (teams && teams[name] !== text)
            teams[name] = text
    }

    RowLayout {
        spacing: NorvaStyle.marginRelated

        NorvaTextField {
            objectName: "teamFilterField"
            Layout.fillWidth: true
            placeholderText: qsTrId("search_field_placeholder")
            text: joinPage.teams ? joinPage.teams.nameFilter : ""
            onTextChanged: if (joinPage.teams) joinPage.teams.nameFilter = text
            // Return offers to join or leave the first team the words leave.
            onAccepted: if (joinPage.controller && teamView.count > 0 && teamView.itemAtIndex(0))
                            joinPage.controller.onJoinLeaveTeamClicked(teamView.itemAtIndex(0).rowTeamId,
                                                                       teamView.itemAtIndex(0).rowStatus)
            Component.onCompleted: forceActiveFocus()
        }
        NorvaText { text: qsTrId("teamfinder_level"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "filterLevelField"
            Layout.preferredWidth: 50
            validator: IntValidator { bottom: 0; top: 65535 }
            text: joinPage.teams ? joinPage.teams.filterLevel : ""
            onTextChanged: joinPage.takeNumber("filterLevel", text)
        }
        NorvaText { text: qsTrId("teamfinder_team_size"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "minTeamSizeField"
            Layout.preferredWidth: 40
            validator: IntValidator { bottom: 0; top: 65535 }
            text: joinPage.teams ? joinPage.teams.minTeamSize : ""
            onTextChanged: joinPage.takeNumber("minTeamSize", text)
        }
        NorvaText { text: qsTrId("teamfinder_team_size_to"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "maxTeamSizeField"
            Layout.preferredWidth: 40
            validator: IntValidator { bottom: 0; top: 65535 }
            text: joinPage.teams ? joinPage.teams.maxTeamSize : ""
            onTextChanged: joinPage.takeNumber("maxTeamSize", text)
        }
    }
    RowLayout {
        spacing: NorvaStyle.marginRelated

        NorvaCheckBox {
            objectName: "knightWantedCheckBox"
            text: qsTrId("teamfinder_vocation_knight")
            checked: joinPage.teams ? joinPage.teams.knightWanted : false
            onClicked: joinPage.teams.knightWanted = checked
        }
        NorvaCheckBox {
            objectName: "paladinWantedCheckBox"
            text: qsTrId("teamfinder_vocation_paladin")
            checked: joinPage.teams ? joinPage.teams.paladinWanted : false
            onClicked: joinPage.teams.paladinWanted = checked
        }
        NorvaCheckBox {
            objectName: "sorcererWantedCheckBox"
            text: qsTrId("teamfinder_vocation_sorcerer")
            checked: joinPage.teams ? joinPage.teams.sorcererWanted : false
            onClicked: joinPage.teams.sorcererWanted = checked
        }
        NorvaCheckBox {
            objectName: "druidWantedCheckBox"
            text: qsTrId("teamfinder_vocation_druid")
            checked: joinPage.teams ? joinPage.teams.druidWanted : false
            onClicked: joinPage.teams.druidWanted = checked
        }
        NorvaCheckBox {
            objectName: "showBossesCheckBox"
            text: qsTrId("teamfinder_activty_boss")
            checked: joinPage.teams ? joinPage.teams.showBosses : true
            onClicked: joinPage.teams.showBosses = checked
        }
        NorvaCheckBox {
            objectName: "showHuntsCheckBox"
            text: qsTrId("teamfinder_activty_hunt")
            checked: joinPage.teams ? joinPage.teams.showHunts : true
            onClicked: joinPage.teams.showHunts = checked
        }
        NorvaCheckBox {
            objectName: "showQuestsCheckBox"
            text: qsTrId("teamfinder_activty_quest")
            checked: joinPage.teams ? joinPage.teams.showQuests : true
            onClicked: joinPage.teams.showQuests = checked
        }
        NorvaCheckBox {
            objectName: "showOtherCheckBox"
            text: qsTrId("teamfinder_activty_other")
            checked: joinPage.teams ? joinPage.teams.showOther : true
            onClicked: joinPage.teams.showOther = checked
        }
        NorvaCheckBox {
            objectName: "startImmediatelyCheckBox"
            text: qsTrId("teamfinder_start_time_immediately")
            checked: joinPage.teams ? joinPage.teams.startTimeManager.startImmediately : false
            onClicked: joinPage.teams.startTimeManager.startImmediately = checked
        }
    }
    NorvaText {
        objectName: "numberOfTeamsText"
        text: qsTrId("teamfinder_number_of_teams").arg(joinPage.teams ? joinPage.teams.numberOfTeams : 0)
        textFormat: Text.PlainText
        styleType: "Dialog"
    }
    NorvaSunkenRectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 200

        ListView {
            id: teamView
            objectName: "teamList"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: joinPage.teams
            delegate: Item {
                id: teamRow
                objectName: "teamRow"
                readonly property int rowTeamId: model.teamId !== undefined ? model.teamId : 0
                readonly property int rowStatus: model.status !== undefined ? model.status : 0
                readonly property real rowSlotsFill: joinPage.teams
                                                     ? joinPage.teams.takenSlotsFill(model.takenSlots, model.teamSize) : -1
                width: teamView.width
                height: Math.max(teamText.implicitHeight, activityIcon.height) + 4
                // What the team sets out to do, as a picture before its kind and name.
                Image {
                    id: activityIcon
                    objectName: "teamActivityIcon"
                    x: 2
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    source: joinPage.teams ? joinPage.teams.activityIconSource(model.activityType) : ""
                    visible: source != ""
                }
                // The player's own standing towards the team leads the row once the player applied.
                // Each figure says what it counts, and a team without taken slots shows none; a
                // row too long for the list goes on in a second line rather than losing its end.
                NorvaText {
                    id: teamText
                    objectName: "teamRowText"
                    anchors.left: activityIcon.right
                    anchors.leftMargin: NorvaStyle.marginRelated
                    anchors.right: rowMarks.left
                    anchors.rightMargin: NorvaStyle.marginRelated
                    anchors.verticalCenter: parent.verticalCenter
                    text: (model.statusString ? model.statusString + " | " : "")
                          + model.typeName + " " + model.name
                          + " | " + qsTrId("teamfinder_row_level").arg(model.levelRange)
                          + (model.teamSizeString ? " | " + qsTrId("teamfinder_row_taken_slots").arg(model.teamSizeString) : "")
                          + " | " + model.vocationString + " | " + model.startTimeString + " | " + model.leaderName
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    font.bold: model.isLeader
                }
                // Beside the text: a word when the start is close or has passed, and how full the
                // team is as a bar of its size (red once every slot is taken).
                Row {
                    id: rowMarks
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: NorvaStyle.marginRelated

                    Rectangle {
                        objectName: "teamStartTag"
                        anchors.verticalCenter: parent.verticalCenter
                        width: startTagText.implicitWidth + 8
                        height: startTagText.implicitHeight + 2
                        radius: 3
                        color: NorvaStyle.gold1
                        visible: startTagText.text !== ""

                        NorvaText {
                            id: startTagText
                            objectName: "teamStartTagText"
                            anchors.centerIn: parent
                            text: joinPage.teams ? joinPage.teams.startTimeTag(model.startTime, joinPage.teams.currentTime) : ""
                            textFormat: Text.PlainText
                            styleType: "Dark"
                        }
                    }
                    // The bar keeps its place on rows without one, so the bars stand in one column.
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 8

                        Rectangle {
                            objectName: "teamSlotsBar"
                            anchors.fill: parent
                            visible: teamRow.rowSlotsFill >= 0
                            color: NorvaStyle.black1
                            border.color: NorvaStyle.grey2
                            border.width: 1

                            Rectangle {
                                objectName: "teamSlotsBarFill"
                                x: 1
                                y: 1
                                width: Math.round((parent.width - 2) * Math.max(0, teamRow.rowSlotsFill))
                                height: parent.height - 2
                                color: teamRow.rowSlotsFill >= 1 ? NorvaStyle.red2 : NorvaStyle.green1
                            }
                        }
                    }
                }
                // A team with a fixed start names its day and hour in local and server time.
                Tooltip {
                    objectName: "teamStartTimeTooltip"
                    anchors.fill: parent
                    text: model.startTimeDetailString
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    enabled: !model.isLeader
                    onClicked: joinPage.controller.onJoinLeaveTeamClicked(model.teamId, model.status)
                }
            }
        }
        NorvaText {
            objectName: "teamListEmptyText"
            anchors.fill: parent
            anchors.margins: NorvaStyle.marginUnrelated
            visible: teamView.count === 0
            text: joinPage.teams ? joinPage.teams.emptyListText : qsTrId("teamfinder_no_teams")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    NorvaButton {
        objectName: "getPremiumButton"
        visible: joinPage.controller ? !joinPage.controller.hasPremium : false
        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
        text: qsTrId("teamfinder_get_premium")
        onClicked: joinPage.controller.getPremiumClicked()
    }
}
