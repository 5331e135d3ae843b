import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The characters tab: the regular and the restricted-store tournament character side by side with
// their statistics, reward totals and reward items, which the player claims item by item; a button
// opens a character's full information, another the web page that creates a tournament character.
Item {
    id: page
    objectName: "tournamentCharacterPage"

    property QtObject controller: null

    // The name of an object type as the appearances know it.
    function objectTypeName(typeId) {
        var name = typeof AppearanceTypeHelper !== "undefined" && AppearanceTypeHelper !== null
                   ? AppearanceTypeHelper.getObjectAppearanceTypeNameForID(typeId) : ""
        return name !== "" ? name : qsTrId("tournament_character_unknown_object")
    }

    function phaseText(phase) {
        if (phase === NorvaEnums.TournamentPhaseRegistration)
            return qsTrId("tournament_character_phase_registration")
        if (phase === NorvaEnums.TournamentPhaseRunning)
            return qsTrId("tournament_character_phase_running")
        return qsTrId("tournament_character_phase_finished")
    }
    function ticketText(state) {
        if (state === NorvaEnums.TournamentTicketPurchaseStatePending)
            return qsTrId("tournament_character_ticket_pending")
        if (state === NorvaEnums.TournamentTicketPurchaseStateRegularPurchased)
            return qsTrId("tournament_character_ticket_regular")
        if (state === NorvaEnums.TournamentTicketPurchaseStateRestrictedPurchased)
            return qsTrId("tournament_character_ticket_restricted")
        return qsTrId("tournament_character_ticket_none")
    }

    // Where the tournament stands and which ticket the player holds, below both characters.
    NorvaText {
        id: statusLine
        objectName: "tournamentStatus"
        anchors.left: parent.left
        anchors.right: createCharacterButton.visible ? createCharacterButton.left : parent.right
        anchors.rightMargin: createCharacterButton.visible ? NorvaStyle.marginRelated : 0
        anchors.verticalCenter: createCharacterButton.verticalCenter
        visible: page.controller !== null && page.controller.showOverview
        text: page.controller ? qsTrId("tournament_character_phase_and_ticket")
                                .arg(page.phaseText(page.controller.currentTournamentPhase))
                                .arg(page.ticketText(page.controller.ticketPurchaseState)) : ""
        textFormat: Text.PlainText
        styleType: "Dialog"
        elide: Text.ElideRight
    }

    NorvaButton {
        id: createCharacterButton
        objectName: "createCharacterButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.controller !== null && page.controller.showOverview && page.controller.isTournamentWorld
                 && page.controller.regularCharacter === null
        text: qsTrId("tournament_character_create")
        width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
        onClicked: if (page.controller) page.controller.createTournamentCharacter()
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: createCharacterButton.top
        anchors.bottomMargin: NorvaStyle.marginRelated
        visible: page.controller !== null && page.controller.showOverview
        spacing: NorvaStyle.marginRelated

        Repeater {
            model: page.controller ? [page.controller.regularCharacter, page.controller.restrictedCharacter] : []
            delegate: ColumnLayout {
                id: characterColumn
                objectName: index === 0 ? "regularCharacter" : "restrictedCharacter"
                readonly property QtObject character: modelData
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: NorvaStyle.marginNarrow

                NorvaText {
                    objectName: "characterName"
                    textFormat: Text.PlainText
                    text: characterColumn.character ? characterColumn.character.name : "-"
                    styleType: "WhiteCaption"
                }
                NorvaText {
                    text: characterColumn.character ? characterColumn.character.highestRank : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "totalPlaytime"
                    text: characterColumn.character
                          ? qsTrId("tournament_character_total_playtime").arg(characterColumn.character.totalPlaytime) : ""
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "tournamentRecord"
                    text: characterColumn.character
                          ? qsTrId("tournament_character_record")
                            .arg(Number(characterColumn.character.completedTournaments).toLocaleString(Qt.locale("en_US"), 'f', 0))
                            .arg(Number(characterColumn.character.totalDeaths).toLocaleString(Qt.locale("en_US"), 'f', 0))
                          : ""
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "totalRewards"
                    Layout.fillWidth: true
                    text: characterColumn.character && characterColumn.character.totalRewards
                          ? qsTrId("tournament_character_total_rewards")
                            .arg(Number(characterColumn.character.totalRewards.tournamentcoins)
                                     .toLocaleString(Qt.locale("en_US"), 'f', 0))
                            .arg(Number(characterColumn.character.totalRewards.norvacoins)
                                     .toLocaleString(Qt.locale("en_US"), 'f', 0))
                            .arg(Number(characterColumn.character.totalRewards.vouchers)
                                     .toLocaleString(Qt.locale("en_US"), 'f', 0))
                          : ""
                    styleType: "Dialog"
                    wrapMode: Text.WordWrap
                }
                NorvaButton {
                    objectName: "characterDetailsButton"
                    visible: characterColumn.character !== null
                    text: qsTrId("tournament_character_details")
                    width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                    onClicked: {
                        if (page.controller && characterColumn.character)
                            page.controller.showCharacterInfoForTournamentCharacter(characterColumn.character.characterID)
                    }
                }
                Repeater {
                    model: characterColumn.character ? characterColumn.character.itemRewardsModel : null
                    delegate: NorvaButton {
                        objectName: "rewardItem"
                        visible: model.appearancetypeid !== 0
                        enabled: model.amount === 0
                        text: model.amount === 0
                              ? qsTrId("tournament_character_claim_reward").arg(page.objectTypeName(model.appearancetypeid))
                              : qsTrId("tournament_character_claimed_reward").arg(model.amount)
                                .arg(page.objectTypeName(model.appearancetypeid))
                        width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                        onClicked: if (page.controller) page.controller.claimItems([model.itemid])
                    }
                }
            }
        }
    }

    // One character's full information, as the cyclopedia shows it, with the way back.
    Loader {
        objectName: "characterInfoView"
        anchors.fill: parent
        anchors.bottomMargin: backButton.height + NorvaStyle.marginRelated
        active: page.controller !== null && !page.controller.showOverview
        source: "qrc:/qml/CyclopediaCharacterInfoTab.qml"
        onLoaded: item.controller = Qt.binding(function() {
            return page.controller ? page.controller.characterInfoController : null })
    }
    NorvaButton {
        id: backButton
        objectName: "characterInfoBackButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.controller !== null && !page.controller.showOverview
        text: qsTrId("tournament_character_back")
        width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
        onClicked: if (page.controller) page.controller.hideDialogTab()
    }
}
