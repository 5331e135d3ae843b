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
        onTriggered: page.remainingSeconds = page.controller ? page.controller.calculateCurrentRemainingPhaseSeconds() : 0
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
                        delegate: NorvaText {
                            width: ListView.view.width
                            leftPadding: column.kind === "score" && model.subentry ? 12 : 0
                            text: page.rowText(column.kind, model)
                            textFormat: Text.PlainText
                            styleType: "ListValue"
                            wrapMode: Text.WordWrap
                        }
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
                enabled: page.purchase !== null && page.purchase.possibleTicketAction
                         === NorvaEnums.TournamentPossibleTicketActionCanBuyAndConfigureTicket
                onClicked: page.controller.buyTicket(NorvaEnums.TournamentServerTypeRegular)
            }
            NorvaButton {
                objectName: "buyRestrictedTicketButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_buy_restricted_ticket")
                enabled: page.purchase !== null && page.purchase.possibleTicketAction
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
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_information_create_character")
                onClicked: page.controller.createTournamentCharacter()
            }
        }
    }
}
