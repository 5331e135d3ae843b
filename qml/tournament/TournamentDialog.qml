import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The tournament dialog: the information, leaderboard and characters tabs, the current tab's page
// from the view the controller names with its page controller, and the player's balances above
// the close button. A tab whose page the dialog does not hold shows nothing.
NorvaDialog {
    id: tournamentDialog
    objectName: "tournamentDialog"

    property QtObject controller: null
    readonly property int tab: controller ? controller.dialogTab : TournamentDialogController.NoTabInitialState

    caption: qsTrId("tournament_dialog_caption")

    function pageController(Tab) {
        if (!controller)
            return null
        switch (Tab) {
        case TournamentDialogController.Information: return controller.informationController
        case TournamentDialogController.Leaderboard: return controller.leaderboardController
        case TournamentDialogController.Characters: return controller.characterController
        }
        return null
    }

    function pageSource(Tab) {
        return controller ? controller.getPageQmlUrl(Tab) : ""
    }

    Component.onCompleted: {
        tournamentDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
    }

    ColumnLayout {
        width: 640
        spacing: NorvaStyle.marginRelated

        NorvaDialogTabBar {
            id: tabBar
            objectName: "tournamentTabBar"
            Layout.fillWidth: true
            activeTabId: tournamentDialog.tab
            tabModel: [
                { "id": TournamentDialogController.Information,
                  "text": qsTrId("tournament_dialog_information_tab_caption") },
                { "id": TournamentDialogController.Leaderboard,
                  "text": qsTrId("tournament_dialog_leaderboard_tab_caption") },
                { "id": TournamentDialogController.Characters,
                  "text": qsTrId("tournament_dialog_characters_tab_caption") }
            ]
            onActiveTabIdChanged: {
                if (tournamentDialog.controller && activeTabId !== tournamentDialog.tab)
                    tournamentDialog.controller.requestTabSwitch(activeTabId)
                activeTabId = Qt.binding(function() { return tournamentDialog.tab })
            }
        }

        Loader {
            id: pageLoader
            objectName: "tournamentPageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            source: tournamentDialog.pageSource(tournamentDialog.tab)
            // A view keeps the controller of the tab it was loaded for, also in its last moments
            // while the next tab's view replaces it.
            onLoaded: {
                var loadedTab = tournamentDialog.tab
                item.controller = Qt.binding(function() { return tournamentDialog.pageController(loadedTab) })
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            NorvaText {
                objectName: "goldBalance"
                text: qsTrId("tournament_dialog_balance_gold_caption")
                      .arg(TextHelper.formatNumberWithThousandSeparators(
                          tournamentDialog.controller ? tournamentDialog.controller.goldBalance : 0))
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("tournament_dialog_balance_gold")
            }
            NorvaText {
                objectName: "coinBalance"
                text: qsTrId("tournament_dialog_balance_coins_caption")
                      .arg(TextHelper.formatNumberWithThousandSeparators(
                          tournamentDialog.controller ? tournamentDialog.controller.norvaCoinBalance : 0))
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("tournament_dialog_balance_coins")
            }
            NorvaText {
                objectName: "tournamentCoinBalance"
                text: qsTrId("tournament_dialog_balance_tournament_coins_caption")
                      .arg(TextHelper.formatNumberWithThousandSeparators(
                          tournamentDialog.controller ? tournamentDialog.controller.tournamentCoinBalance : 0))
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("tournament_dialog_balance_tournament_coins")
            }
            NorvaText {
                objectName: "voucherBalance"
                text: qsTrId("tournament_dialog_balance_vouchers_caption")
                      .arg(TextHelper.formatNumberWithThousandSeparators(
                          tournamentDialog.controller ? tournamentDialog.controller.tournamentTicketVouchers : 0))
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("tournament_dialog_balance_vouchers")
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "newsButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("tournament_dialog_news_button")
                onClicked: if (tournamentDialog.controller) tournamentDialog.controller.onOpenNewsButtonClicked()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (tournamentDialog.controller) tournamentDialog.controller.requestClose()
            }
        }
    }
}
