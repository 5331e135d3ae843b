import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The assemble-team tab: the activities to choose from with their filters, the team's settings,
// and, once the team is listed, its members with the leader's answers. The page controller
// validates and sends.
RowLayout {
    id: assemblePage

    property var controller: null
    readonly property var settings: controller ? controller.teamSettings : null
    readonly property var activities: controller ? controller.activityList : null
    readonly property var members: controller ? controller.teamMembers : null
    readonly property bool started: controller ? !!controller.assemblyStarted : false

    spacing: NorvaStyle.marginUnrelated

    function startAssembly() {
        if (controller && !started && activityView.currentIndex >= 0) {
            takeStartTime()
            controller.onStartAssembleTeamClicked(activityView.currentIndex)
        }
    }

    function updateSettings() {
        if (controller) {
            takeStartTime()
            controller.onUpdateTeamSettingsClicked()
        }
    }

    // The hour and minute typed for a later start, still in their fields.
    function takeStartTime() {
        if (startTimeRow.visible)
            startTimeRow.apply()
    }

    // A number field hands each change to the settings at once: the buttons and check boxes do
    // not take the keyboard from the field, so a text kept until the field loses it would be sent
    // without it, or replaced when another setting changes.
    function takeNumber(name, text) {
        if (settings && settings[name] !== text)
            settings[name] = text
    }

    // The activities, or the listed team's activity and members.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "activityNameText"
            visible: assemblePage.started
            text: assemblePage.controller ? (assemblePage.controller.activityName || "") : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            font.bold: true
        }
        NorvaTextField {
            id: activityFilterField
            objectName: "activityFilterField"
            visible: !assemblePage.started
            Layout.fillWidth: true
            placeholderText: qsTrId("search_field_placeholder")
            text: assemblePage.activities ? assemblePage.activities.nameFilter : ""
            onTextChanged: if (assemblePage.activities) assemblePage.activities.nameFilter = text
            // Return lists the team for the chosen activity, the first one the words leave.
            onAccepted: assemblePage.startAssembly()
            Component.onCompleted: if (visible) forceActiveFocus()
        }
        RowLayout {
            visible: !assemblePage.started
            spacing: NorvaStyle.marginRelated
            NorvaCheckBox {
                objectName: "showBossesCheckBox"
                text: qsTrId("teamfinder_activty_boss")
                checked: assemblePage.activities ? assemblePage.activities.showBosses : true
                onClicked: assemblePage.activities.showBosses = checked
            }
            NorvaCheckBox {
                objectName: "showHuntsCheckBox"
                text: qsTrId("teamfinder_activty_hunt")
                checked: assemblePage.activities ? assemblePage.activities.showHunts : true
                onClicked: assemblePage.activities.showHunts = checked
            }
            NorvaCheckBox {
                objectName: "showQuestsCheckBox"
                text: qsTrId("teamfinder_activty_quest")
                checked: assemblePage.activities ? assemblePage.activities.showQuests : true
                onClicked: assemblePage.activities.showQuests = checked
            }
            NorvaCheckBox {
                objectName: "showOtherCheckBox"
                text: qsTrId("teamfinder_activty_other")
                checked: assemblePage.activities ? assemblePage.activities.showOther : true
                onClicked: assemblePage.activities.showOther = checked
            }
        }
        NorvaSunkenRectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 160

            ListView {
                id: activityView
                objectName: "activityList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                visible: !assemblePage.started
                model: assemblePage.activities
                onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
                delegate: Rectangle {
                    width: activityView.width
                    height: activityText.implicitHeight + 4
                    color: ListView.isCurrentItem ? NorvaStyle.grey2 : "transparent"
                    NorvaText {
                        id: activityText
                        x: 2
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.typeName + " " + model.name
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: activityView.currentIndex = index
                    }
                }
            }
            ListView {
                id: memberView
                objectName: "memberList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                visible: assemblePage.started
                model: assemblePage.members
                delegate: Item {
                    objectName: "memberRow"
                    width: memberView.width
                    height: memberText.implicitHeight + 4
                    // Each member's or applicant's standing leads the row, as the leader's answer
                    // changes it.
                    NorvaText {
                        id: memberText
                        objectName: "memberRowText"
                        x: 2
                        width: parent.width - 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: (model.statusString ? model.statusString + " | " : "")
                              + model.name + " (" + model.level + ", " + model.vocationString + ")"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        styleType: "Dialog"
                        font.bold: model.isLeader
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        enabled: !model.isLeader
                        onClicked: assemblePage.controller.onEditMemberStatusClicked(model.characterId, model.status)
                    }
                }
            }
        }
        NorvaText {
            objectName: "memberCountsText"
            visible: assemblePage.started
            text: assemblePage.members
                  ? qsTrId("teamfinder_member_counts").arg(assemblePage.members.countAccepted)
                                                     .arg(assemblePage.members.countPending)
                                                     .arg(assemblePage.members.countInvited)
                                                     .arg(assemblePage.members.countRejected)
                  : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        // The accepted members by vocation, so the leader sees which vocations the team still lacks.
        NorvaText {
            objectName: "vocationCountsText"
            visible: assemblePage.started
            text: assemblePage.members
                  ? qsTrId("teamfinder_vocation_counts").arg(assemblePage.members.countKnight)
                                                        .arg(assemblePage.members.countPaladin)
                                                        .arg(assemblePage.members.countSorcerer)
                                                        .arg(assemblePage.members.countDruid)
                  : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
    }

    // The team's settings and the leader's buttons.
    GridLayout {
        Layout.alignment: Qt.AlignTop
        columns: 2
        columnSpacing: NorvaStyle.marginRelated
        rowSpacing: NorvaStyle.marginRelated

        NorvaText { text: qsTrId("teamfinder_min_level"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "minLevelField"
            Layout.preferredWidth: 60
            validator: IntValidator { bottom: 0; top: 65535 }
            text: assemblePage.settings ? assemblePage.settings.minLevel : ""
            onTextChanged: assemblePage.takeNumber("minLevel", text)
        }
        NorvaText { text: qsTrId("teamfinder_max_level"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "maxLevelField"
            Layout.preferredWidth: 60
            validator: IntValidator { bottom: 0; top: 65535 }
            text: assemblePage.settings ? assemblePage.settings.maxLevel : ""
            onTextChanged: assemblePage.takeNumber("maxLevel", text)
        }
        NorvaText { text: qsTrId("teamfinder_team_size"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "teamSizeField"
            Layout.preferredWidth: 60
            validator: IntValidator { bottom: 0; top: 65534 }
            text: assemblePage.settings ? assemblePage.settings.teamSize : ""
            onTextChanged: assemblePage.takeNumber("teamSize", text)
        }
        NorvaText { text: qsTrId("teamfinder_free_slots"); styleType: "Dialog" }
        NorvaTextField {
            objectName: "freeSlotsField"
            Layout.preferredWidth: 60
            validator: IntValidator { bottom: 0; top: 65534 }
            text: assemblePage.settings ? assemblePage.settings.freeSlots : ""
            onTextChanged: assemblePage.takeNumber("freeSlots", text)
        }
        // A click takes a box's own binding: shouldBeChecked keeps each box on the settings' value
        // when the listed team's data arrive and load them anew.
        NorvaCheckBox {
            objectName: "knightCheckBox"
            text: qsTrId("teamfinder_vocation_knight")
            checked: assemblePage.settings ? assemblePage.settings.knightNeeded : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.knightNeeded : true
            onClicked: assemblePage.settings.knightNeeded = checked
        }
        NorvaCheckBox {
            objectName: "paladinCheckBox"
            text: qsTrId("teamfinder_vocation_paladin")
            checked: assemblePage.settings ? assemblePage.settings.paladinNeeded : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.paladinNeeded : true
            onClicked: assemblePage.settings.paladinNeeded = checked
        }
        NorvaCheckBox {
            objectName: "sorcererCheckBox"
            text: qsTrId("teamfinder_vocation_sorcerer")
            checked: assemblePage.settings ? assemblePage.settings.sorcererNeeded : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.sorcererNeeded : true
            onClicked: assemblePage.settings.sorcererNeeded = checked
        }
        NorvaCheckBox {
            objectName: "druidCheckBox"
            text: qsTrId("teamfinder_vocation_druid")
            checked: assemblePage.settings ? assemblePage.settings.druidNeeded : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.druidNeeded : true
            onClicked: assemblePage.settings.druidNeeded = checked
        }
        NorvaCheckBox {
            objectName: "startImmediatelyCheckBox"
            Layout.columnSpan: 2
            text: qsTrId("teamfinder_start_time_immediately")
            checked: assemblePage.settings ? assemblePage.settings.startTimeManager.startImmediately : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.startTimeManager.startImmediately : true
            onClicked: assemblePage.settings.startTimeManager.startImmediately = checked
        }
        // A later start: the hour and minute of the next such time of day, shown in local and in
        // server time.
        NorvaText {
            visible: startTimeRow.visible
            text: qsTrId("teamfinder_start_time")
            styleType: "Dialog"
        }
        RowLayout {
            id: startTimeRow
            readonly property var manager: assemblePage.settings ? assemblePage.settings.startTimeManager : null
            visible: manager ? !manager.startImmediately : false
            spacing: 2

            function apply() {
                if (manager && hourField.text !== "" && minuteField.text !== "")
                    manager.setTime(parseInt(hourField.text, 10), parseInt(minuteField.text, 10))
            }

            NorvaTextField {
                id: hourField
                objectName: "startHourField"
                Layout.preferredWidth: 30
                validator: IntValidator { bottom: 0; top: 23 }
                text: startTimeRow.manager && startTimeRow.manager.hour >= 0 ? startTimeRow.manager.hour : ""
                onEditingFinished: startTimeRow.apply()
            }
            NorvaText { text: ":"; styleType: "Dialog" }
            NorvaTextField {
                id: minuteField
                objectName: "startMinuteField"
                Layout.preferredWidth: 30
                validator: IntValidator { bottom: 0; top: 59 }
                text: startTimeRow.manager && startTimeRow.manager.minute >= 0
                      ? (startTimeRow.manager.minute < 10 ? "0" : "") + startTimeRow.manager.minute : ""
                onEditingFinished: startTimeRow.apply()
            }
            // The day the chosen time falls on: today, or tomorrow once the time has passed today.
            NorvaText {
                objectName: "startDateText"
                Layout.leftMargin: NorvaStyle.marginRelated
                text: startTimeRow.manager ? startTimeRow.manager.localDateString : ""
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
        }
        NorvaText {
            objectName: "startTimeText"
            Layout.columnSpan: 2
            visible: startTimeRow.visible && !!startTimeRow.manager && startTimeRow.manager.hour >= 0
            text: startTimeRow.manager
                  ? qsTrId("teamfinder_date_time_local_sever").arg(startTimeRow.manager.localTimeString)
                                                              .arg(startTimeRow.manager.serverTimeString)
                  : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaCheckBox {
            objectName: "includePartyCheckBox"
            Layout.columnSpan: 2
            enabled: assemblePage.controller ? !!assemblePage.controller.isInParty : false
            text: qsTrId("teamfinder_include_party")
            checked: assemblePage.settings ? assemblePage.settings.includeParty : true
            shouldBeChecked: assemblePage.settings ? assemblePage.settings.includeParty : true
            onClicked: assemblePage.settings.includeParty = checked
        }
        NorvaButton {
            objectName: "startButton"
            Layout.columnSpan: 2
            visible: !assemblePage.started
            enabled: activityView.currentIndex >= 0
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
            text: qsTrId("teamfinder_start_assembly")
            onClicked: assemblePage.startAssembly()
        }
        NorvaButton {
            objectName: "updateButton"
            visible: assemblePage.started
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
            text: qsTrId("teamfinder_update_settings")
            onClicked: assemblePage.updateSettings()
        }
        NorvaButton {
            objectName: "unlistButton"
            visible: assemblePage.started
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
            text: qsTrId("teamfinder_unlist_team")
            onClicked: assemblePage.controller.onUnlistTeamClicked()
        }
    }
}
