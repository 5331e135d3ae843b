import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The information tab: the ticket state with its prices and actions, the phase with its dates and
// the time left, and the tournament's rules, scores and rewards.
Item {
    id: page
    objectName: "tournamentInformationPage"

    property QtObject controller: null
    readonly property QtObject purchase: controller ? controller.purchaseData : null
    readonly property QtObject phase: controller ? controller.phaseData : null
    readonly property QtObject configuration: controller ? controller.configurationData : null
    property int remainingSeconds: 0
    // A ticket is bought for a character of at least the minimum level.
    readonly property bool levelSufficesForTicket: purchase !== null && controller !== null
                                                   && controller.currentPlayerLevel >= purchase.minimumLevelForTicket
    // The account's tournament characters are known while tickets can be bought or configured.
    readonly property bool registrationKnown: purchase !== null && purchase.possibleTicketAction
                                              !== NorvaEnums.TournamentPossibleTicketActionNoAction

    function updateRemainingSeconds() {
        remainingSeconds = controller ? controller.calculateCurrentRemainingPhaseSeconds() : 0
    }
    // New phase data shows its time left at once, not at the timer's next second; the storage notes
    // the data's arrival time right after announcing it, so the time is read once that is done.
    onPhaseChanged: Qt.callLater(updateRemainingSeconds)

    // One row of the rules, the scores or the rewards; every amount with its group separators.
    function rowText(kind, row) {
        if (kind === "rule")
            return row.rule + ": " + row.setting
        if (kind === "score")
            return row.score !== "" ? qsTrId("tournament_information_score_row").arg(row.action).arg(row.score)
                                    : row.action
        return qsTrId("tournament_information_reward_row").arg(row.rankingrangebegin).arg(row.rankingrangeend)
                   .arg(TextHelper.formatNumberWithThousandSeparators(row.tournamentcoins))
                   .arg(TextHelper.formatNumberWithThousandSeparators(row.norvacoins))
                   .arg(TextHelper.formatNumberWithThousandSeparators(row.vouchers))
    }

    Timer {
        interval: 1000
        running: page.visible && page.controller !== null
        repeat: true
        triggeredOnStart: true
        onTriggered: page.updateRemainingSeconds()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "cycleName"
            text: page.configuration ? page.configuration.cycleName : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "phaseDates"
            Layout.fillWidth: true
            text: page.phase ? qsTrId("tournament_information_phase_dates")
                               .arg(page.phase.registrationBeginDate).arg(page.phase.cycleBeginDate)
                               .arg(page.phase.cycleEndDate) : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.WordWrap
        }
        NorvaText {
            objectName: "remainingPhaseTime"
            text: qsTrId("tournament_information_remaining_phase_time").arg(
                      TextHelper.formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
                          page.remainingSeconds))
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "ticketPrices"
            Layout.fillWidth: true
            text: page.purchase ? qsTrId("tournament_information_ticket_prices")
                                  .arg(TextHelper.formatNumberWithThousandSeparators(page.purchase.regularTicketGoldPrice))
                                  .arg(page.purchase.restrictedTicketCoinPriceAvailable
                                       ? page.purchase.restrictedTicketCoinPrice : "-") : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.WordWrap
        }
        NorvaText {
            objectName: "ticketMinimumLevel"
            Layout.fillWidth: true
            visible: page.registrationKnown
            text: visible ? qsTrId("tournament_information_ticket_minimum_level").arg(page.purchase.minimumLevelForTicket)
                            .arg(page.controller ? page.controller.currentPlayerLevel : 0) : ""
            textFormat: Text.PlainText
            styleType: page.levelSufficesForTicket ? "Dialog" : "MessageWarning"
            wrapMode: Text.WordWrap
        }
        NorvaText {
            objectName: "accountTournamentCharacters"
            Layout.fillWidth: true
            visible: page.registrationKnown
            text: visible ? qsTrId("tournament_information_account_characters")
                            .arg(qsTrId(page.purchase.hasRegularTournamentCharacter ? "yes" : "no"))
                            .arg(qsTrId(page.purchase.hasRestrictedTournamentCharacter ? "yes" : "no")) : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.WordWrap
        }

        // The rules, the scores and the rewards side by side, each under its heading.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: [
                    { "name": "rule", "heading": qsTrId("tournament_information_rules_heading"),
                      "model": page.configuration ? page.configuration.ruleModel : null },
                    { "name": "score", "heading": qsTrId("tournament_information_scores_heading"),
                      "model": page.configuration ? page.configuration.scoreModel : null },
                    { "name": "reward", "heading": qsTrId("tournament_information_rewards_heading"),
                      "model": page.configuration ? page.configuration.rewardModel : null }
                ]
                delegate: ColumnLayout {
                    id: column
                    readonly property string kind: modelData.name
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: NorvaStyle.marginNarrow

                    NorvaText {
                        objectName: column.kind + "Heading"
                        text: modelData.heading
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        font.bold: true
                    }
                    ListView {
                        objectName: column.kind + "List"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: modelData.model
                        // A reward row ends with the pictures of the trophy, item and deed it wins.
                        delegate: Column {
                            id: listRow
                            objectName: column.kind + "Row"
                            readonly property var rewardObjects: column.kind === "reward"
                                ? [model.trophyid, model.rewarditemid, model.deedid].filter(function (id) { return id > 0 })
                                : []
                            width: ListView.view.width
                            NorvaText {
                                width: parent.width
                                leftPadding: column.kind === "score" && model.subentry ? 12 : 0
                                text: page.rowText(column.kind, model)
                                textFormat: Text.PlainText
                                styleType: "ListValue"
                                wrapMode: Text.WordWrap
                            }
                            Row {
                                spacing: 2
                                Repeater {
                                    model: listRow.rewardObjects
                                    delegate: SingleObjecAppearanceInstanceRenderer {
                                        objectName: "rewardObject"
                                        width: 22
                                        height: 22
                                        typeid: modelData
                                    }
                                }
                            }
                        }
                    }
                    NorvaText {
                        objectName: column.kind + "VoucherWinProbability"
                        Layout.fillWidth: true
                        visible: column.kind === "reward" && page.configuration !== null
                                 && page.configuration.voucherWinProbability > 0
                        text: visible ? qsTrId("tournament_information_voucher_win_probability")
                                        .arg(page.configuration.voucherWinProbability) : ""
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "buyRegularTicketButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_buy_regular_ticket")
                enabled: page.levelSufficesForTicket && page.purchase.possibleTicketAction
                         === NorvaEnums.TournamentPossibleTicketActionCanBuyAndConfigureTicket
                onClicked: page.controller.buyTicket(NorvaEnums.TournamentServerTypeRegular)
            }
            NorvaButton {
                objectName: "buyRestrictedTicketButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_buy_restricted_ticket")
                enabled: page.levelSufficesForTicket && page.purchase.possibleTicketAction
                         === NorvaEnums.TournamentPossibleTicketActionCanBuyAndConfigureTicket
                onClicked: page.controller.buyTicket(NorvaEnums.TournamentServerTypeRestrictedStore)
            }
            NorvaButton {
                objectName: "configureTicketButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_configure_ticket")
                enabled: page.purchase !== null && page.purchase.possibleTicketAction
                         === NorvaEnums.TournamentPossibleTicketActionCanConfigureTicket
                onClicked: page.controller.configureTicket(
                               page.purchase.ticketPurchaseState
                               === NorvaEnums.TournamentTicketPurchaseStateRegularPurchased
                               ? NorvaEnums.TournamentServerTypeRegular : NorvaEnums.TournamentServerTypeRestrictedStore)
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "createCharacterButton"
                // Offered while the account has no regular tournament character.
                visible: !page.registrationKnown || !page.purchase.hasRegularTournamentCharacter
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_create_character")
                onClicked: page.controller.createTournamentCharacter()
            }
        }
    }
}
