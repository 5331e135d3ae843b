import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The account's characters after the login: one row per character with its level, vocation,
// world and world rules, a pin per row, sorting by the column headers, a search field, the
// account's premium state and a few premium features. OK, Return or a double click confirm the
// selected character; Cancel and Escape end the login.
NorvaDialog {
    id: characterSelection

    property CharacterSelectionController controller: null
    property int selectedIndex: controller ? controller.lastSelectedIndex : 0

    // Without a listed character under the selection nothing reaches the login: the player is told
    // so and stays on the list.
    function confirm() {
        if (!characterSelection.controller)
            return
        if (characterSelection.selectedIndex < 0 || characterSelection.selectedIndex >= characterListView.count) {
            noSelectionText.visible = true
            return
        }
        noSelectionText.visible = false
        characterSelection.controller.onCharacterSelectionConfirmed([characterSelection.selectedIndex])
    }

    function cancel() {
        if (characterSelection.controller)
            characterSelection.controller.onCancelClicked()
    }

    function moveSelection(Step) {
        var Count = characterListView.count
        if (Count > 0)
            characterSelection.selectedIndex = Math.max(0, Math.min(Count - 1, characterSelection.selectedIndex + Step))
    }

    function sortBy(Column) {
        if (!characterSelection.controller)
            return
        var Order = Qt.AscendingOrder
        if (characterSelection.controller.sortColumn === Column
                && characterSelection.controller.sortOrder === Qt.AscendingOrder)
            Order = Qt.DescendingOrder
        characterSelection.controller.setSortOrder(Column, Order)
    }

    // A character on a tournament world holds the ticket of its world's tournament while it may
    // take part in it or takes part.
    function holdsTicketForItsWorld(Entry) {
        return Entry.tournamentParticipantState === CharacterInformationModelData.TicketBought
                || Entry.tournamentParticipantState === CharacterInformationModelData.TournamentActive
    }

    // The tournament's phase and the account's ticket as the character's world sees them; empty
    // off tournament worlds. The world's rules name its tournament, the one a matching ticket is for.
    function tournamentStateText(Entry) {
        var State = Entry.tournamentParticipantState
        if (State !== CharacterInformationModelData.NoTicketBought && State !== CharacterInformationModelData.TicketBought
                && State !== CharacterInformationModelData.TicketBoughtForOtherServertype
                && State !== CharacterInformationModelData.TournamentActive)
            return ""
        var RestrictedWorld = Entry.worldRules.endsWith(qsTrId("tournament_type_restricted_store"))
        var WorldTicket = qsTrId(RestrictedWorld ? "tournament_character_ticket_restricted" : "tournament_character_ticket_regular")
        var OtherTicket = qsTrId(RestrictedWorld ? "tournament_character_ticket_regular" : "tournament_character_ticket_restricted")
        var Ticket = State === CharacterInformationModelData.NoTicketBought ? qsTrId("tournament_character_ticket_none")
                   : State === CharacterInformationModelData.TicketBoughtForOtherServertype ? OtherTicket : WorldTicket
        var Phase = qsTrId(State === CharacterInformationModelData.TournamentActive ? "tournament_character_phase_running"
                                                                                    : "tournament_character_phase_registration")
        return qsTrId("tournament_character_phase_and_ticket").arg(Phase).arg(Ticket)
    }

    caption: qsTrId("characterselection_caption")
    initialFocusItem: characterListView

    Component.onCompleted: {
        characterSelection.onReturnPressedFunction = characterSelection.confirm
        characterSelection.onCancelPressedFunction = characterSelection.cancel
        characterSelection.onKeyPressedFunction = function(Key, Modifiers) {
            if (Key === Qt.Key_Up)
                characterSelection.moveSelection(-1)
            else if (Key === Qt.Key_Down)
                characterSelection.moveSelection(1)
        }
    }

    Connections {
        target: characterSelection.controller
        function onCharacterListChanged() {
            characterSelection.selectedIndex = characterSelection.controller.lastSelectedIndex
        }
    }

    ColumnLayout {
        width: 720
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("characterselection_search")
                styleType: "Dialog"
            }
            NorvaTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                onTextChanged: {
                    if (characterSelection.controller && text !== "") {
                        var Found = characterSelection.controller.getCharacterIndexForSearchString(text)
                        if (Found >= 0)
                            characterSelection.selectedIndex = Found
                    }
                }
                Keys.onReturnPressed: characterSelection.confirm()
                Keys.onEnterPressed: characterSelection.confirm()
                Keys.onEscapePressed: characterSelection.cancel()
            }
        }

        // Column headers: a click sorts by the column, a second click turns the order round. The
        // columns share the list's width, so the last heading ends where the list does.
        Row {
            id: header
            Layout.fillWidth: true
            height: 22

            Repeater {
                model: [
                    { column: 0, width: 60, text: qsTrId("characterselection_column_outfit") },
                    { column: 1, width: 200, text: qsTrId("characterselection_column_name") },
                    { column: 2, width: 60, text: qsTrId("characterselection_column_dailyreward") },
                    { column: 3, width: 60, text: qsTrId("characterselection_column_level") },
                    { column: 4, width: 130, text: qsTrId("characterselection_column_vocation") },
                    { column: 5, width: 210, text: qsTrId("characterselection_column_world") }
                ]
                delegate: Rectangle {
                    objectName: "sortHeader_" + modelData.column
                    width: modelData.width
                    height: header.height
                    color: NorvaStyle.tableViewHeaderBackgroundColor
                    border.color: NorvaStyle.grey2

                    NorvaText {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData.text
                              + (characterSelection.controller && characterSelection.controller.sortColumn === modelData.column
                                 ? (characterSelection.controller.sortOrder === Qt.AscendingOrder ? " \u25b2" : " \u25bc")
                                 : "")
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: characterSelection.sortBy(modelData.column)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            color: NorvaStyle.tableViewBackgroundColor
            clip: true

            ListView {
                id: characterListView
                objectName: "characterListView"
                anchors.fill: parent
                focus: true
                // Up and Down go on to the dialog, which moves the selection that Return confirms.
                keyNavigationEnabled: false
                currentIndex: characterSelection.selectedIndex
                model: characterSelection.controller ? characterSelection.controller.characterList : []
                delegate: Rectangle {
                    id: row
                    objectName: "characterRow_" + index
                    property string characterName: modelData.characterName
                    width: characterListView.width
                    height: characterSelection.controller && characterSelection.controller.showOutfits ? 36 : 22
                    color: index === characterSelection.selectedIndex
                           ? NorvaStyle.tableViewSelectionColor
                           : (index % 2 ? NorvaStyle.tableViewAlternateBackgroundColor
                                        : NorvaStyle.tableViewItemBackgroundColor)
                    opacity: modelData.isHidden ? 0.6 : 1.0

                    MouseArea {
                        anchors.fill: parent
                        onClicked: characterSelection.selectedIndex = index
                        onDoubleClicked: {
                            characterSelection.selectedIndex = index
                            characterSelection.confirm()
                        }
                    }

                    Row {
                        anchors.fill: parent

                        // The character's outfit as the map draws it, in its colours and
                        // add-ons; the pin toggles beside it.
                        Item {
                            width: 60
                            height: row.height
                            AppearanceInstanceRenderer {
                                id: outfitPicture
                                objectName: "characterOutfit"
                                anchors.verticalCenter: parent.verticalCenter
                                x: 2
                                width: 32
                                height: 32
                                clip: true
                                center: true
                                shrinkToFit: true
                                visible: characterSelection.controller !== null && characterSelection.controller.showOutfits
                                         && modelData.outfit.id !== 0
                                appearanceInstances: [
                                    OutfitAppearanceInstance {
                                        typeid: modelData.outfit.id
                                        headColor: modelData.outfit.headColor
                                        torsoColor: modelData.outfit.torsoColor
                                        legsColor: modelData.outfit.legsColor
                                        detailColor: modelData.outfit.detailColor
                                        firstAddOn: modelData.outfit.firstAddOn
                                        secondAddOn: modelData.outfit.secondAddOn
                                    }
                                ]
                            }
                            NorvaText {
                                objectName: "pinToggle"
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.isPinned ? "\u2605" : "\u2606"
                                color: modelData.isPinned ? NorvaStyle.gold1 : NorvaStyle.white3
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        if (characterSelection.controller)
                                            characterSelection.controller.onPinnedChanged(modelData.characterName,
                                                                                          !modelData.isPinned)
                                    }
                                }
                            }
                        }
                        NorvaText {
                            objectName: "nameText"
                            width: 200
                            height: row.height
                            leftPadding: 4
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.bold: modelData.isMainCharacter
                            text: modelData.characterName
                        }
                        NorvaText {
                            objectName: "dailyRewardText"
                            width: 60
                            height: row.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: modelData.dailyRewardState === 1 ? "\u25cf" : (modelData.dailyRewardState === 0 ? "\u25cb" : "")
                            color: modelData.dailyRewardState === 1 ? NorvaStyle.green1 : NorvaStyle.grey1
                            // The mark's words: whether today's reward waits, was taken or cannot be had.
                            tooltipText: modelData.dailyRewardState === 1 ? qsTrId("characterselection_dailyreward_not_collected")
                                         : modelData.dailyRewardState === 0 ? qsTrId("characterselection_dailyreward_collected")
                                         : qsTrId("characterselection_dailyreward_not_available")
                        }
                        NorvaText {
                            objectName: "levelText"
                            width: 60
                            height: row.height
                            leftPadding: 4
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: modelData.level
                        }
                        NorvaText {
                            objectName: "vocationText"
                            width: 130
                            height: row.height
                            leftPadding: 4
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: modelData.vocation
                        }
                        // The world, and on a tournament world a mark for the character's
                        // ticket that names the tournament's phase and the ticket held.
                        Item {
                            readonly property string tournamentState: characterSelection.tournamentStateText(modelData)
                            width: 210
                            height: row.height

                            NorvaText {
                                objectName: "worldText"
                                anchors.left: parent.left
                                anchors.right: tournamentMark.visible ? tournamentMark.left : parent.right
                                height: row.height
                                leftPadding: 4
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: modelData.world
                                tooltipText: parent.tournamentState === "" ? modelData.worldRules
                                                                           : modelData.worldRules + "\n" + parent.tournamentState
                            }
                            NorvaText {
                                id: tournamentMark
                                objectName: "tournamentStateMark"
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                height: row.height
                                verticalAlignment: Text.AlignVCenter
                                visible: parent.tournamentState !== ""
                                text: "\u25c6"
                                color: characterSelection.holdsTicketForItsWorld(modelData) ? NorvaStyle.gold1 : NorvaStyle.grey1
                                tooltipText: parent.tournamentState
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginWide

            Controls2.CheckBox {
                objectName: "showHiddenCheckBox"
                // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
                palette.windowText: NorvaStyle.textColors["Dialog"]
                checked: characterSelection.controller !== null && characterSelection.controller.showHiddenCharacters
                text: qsTrId("characterselection_show_hidden")
                onToggled: {
                    if (characterSelection.controller)
                        characterSelection.controller.setShowHiddenCharacters(checked)
                }
            }
            Controls2.CheckBox {
                objectName: "showOutfitsCheckBox"
                // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
                palette.windowText: NorvaStyle.textColors["Dialog"]
                checked: characterSelection.controller !== null && characterSelection.controller.showOutfits
                text: qsTrId("characterselection_show_outfits")
                onToggled: {
                    if (characterSelection.controller)
                        characterSelection.controller.setShowOutfits(checked)
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("characterselection_account_status")
                styleType: "Dialog"
            }
            // The status carries our own colour markup for the last days of premium time.
            NorvaText {
                objectName: "accountStatusText"
                Layout.fillWidth: true
                textFormat: Text.StyledText
                styleType: "Dialog"
                text: characterSelection.controller ? characterSelection.controller.accountPremiumStatus : ""
            }
            NorvaButton {
                objectName: "getPremiumButton"
                visible: characterSelection.controller !== null && characterSelection.controller.showGetPremiumButton
                text: qsTrId("characterselection_get_premium")
                onClicked: characterSelection.controller.onGetPremiumClicked()
            }
        }

        // Premium features for accounts without premium time.
        ColumnLayout {
            objectName: "premiumFeatures"
            Layout.fillWidth: true
            visible: characterSelection.controller !== null && !characterSelection.controller.isPremium
            spacing: 2

            Repeater {
                model: characterSelection.controller ? characterSelection.controller.premiumFeaturesModel : []
                delegate: NorvaText {
                    objectName: "premiumFeature_" + index
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    styleType: "Dialog"
                    text: "\u2022 " + modelData.message
                }
            }
            NorvaButton {
                objectName: "morePremiumFeaturesButton"
                text: qsTrId("characterselection_more_premium_features")
                onClicked: characterSelection.controller.onMorePremiumFeaturesClicked()
            }
        }

        NorvaText {
            id: noSelectionText
            objectName: "noSelectionText"
            Layout.fillWidth: true
            visible: false
            text: qsTrId("characterselection_no_character_selected")
            styleType: "Dialog"
            color: NorvaStyle.red1
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: characterListView.count > 0
                onClicked: characterSelection.confirm()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: characterSelection.cancel()
            }
        }
    }
}
