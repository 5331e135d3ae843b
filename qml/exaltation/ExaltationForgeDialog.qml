import QtQuick 2.5
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The exaltation forge: four tabs (fusion, transfer, conversion, history), the current tab's page
// from its own file with its controller, and the balances of gold and the forge's currencies
// above the close button.
NorvaDialog {
    id: forgeDialog
    objectName: "exaltationForgeDialog"

    property QtObject controller: null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null

    // The gold balance's tooltip: where the gold lies, the guild bank's only when the character's
    // guild has one.
    function goldPlacesText() {
        if (!balances)
            return qsTrId("exaltation_forge_balance_gold")
        var Text = qsTrId("exaltation_forge_balance_gold") + "\n"
                + qsTrId("exaltation_forge_balance_gold_places")
                  .arg(balances.bankGoldBalanceString).arg(balances.inventoryGoldBalanceString)
        if (balances.hasGuildBankGoldBalance)
            Text += "\n" + qsTrId("exaltation_forge_balance_gold_guild_bank")
                    .arg(TextHelper.formatNumberWithThousandSeparators(balances.guildBankGoldBalance))
        return Text
    }
    readonly property int tab: controller ? controller.dialogTab : ExaltationForgeDialogController.NoTabInitialState

    caption: qsTrId("exaltation_forge_dialog_caption")

    function pageSource(Tab) {
        switch (Tab) {
        case ExaltationForgeDialogController.Fusion: return "qrc:/qml/ExaltationForgeFusionPage.qml"
        case ExaltationForgeDialogController.Transfer: return "qrc:/qml/ExaltationForgeTransferPage.qml"
        case ExaltationForgeDialogController.Conversion: return "qrc:/qml/ExaltationForgeConversionPage.qml"
        case ExaltationForgeDialogController.History: return "qrc:/qml/ExaltationForgeHistoryPage.qml"
        }
        return ""
    }

    function pageController(Tab) {
        if (!controller)
            return null
        switch (Tab) {
        case ExaltationForgeDialogController.Fusion: return controller.fusionController
        case ExaltationForgeDialogController.Transfer: return controller.transferController
        case ExaltationForgeDialogController.Conversion: return controller.conversionController
        case ExaltationForgeDialogController.History: return controller.historyController
        }
        return null
    }

    Component.onCompleted: {
        forgeDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
    }

    ColumnLayout {
        width: 500
        spacing: NorvaStyle.marginRelated

        NorvaDialogTabBar {
            id: tabBar
            objectName: "forgeTabBar"
            Layout.fillWidth: true
            activeTabId: forgeDialog.tab
            buttonImageAnchor: "left"
            buttonImageXOffset: 4
            buttonTextXOffset: 10
            tabModel: [
                { "id": ExaltationForgeDialogController.Fusion, "text": qsTrId("exaltation_forge_fusion_tab_caption"),
                  "icon": "/images/icon-fusion.png" },
                { "id": ExaltationForgeDialogController.Transfer,
                  "text": qsTrId("exaltation_forge_transfer_tab_caption"), "icon": "/images/icon-transfer.png" },
                { "id": ExaltationForgeDialogController.Conversion,
                  "text": qsTrId("exaltation_forge_conversion_tab_caption"), "icon": "/images/icon-conversion.png" },
                { "id": ExaltationForgeDialogController.History, "text": qsTrId("history"),
                  "icon": "/images/icon-history.png" }
            ]
            onActiveTabIdChanged: {
                if (forgeDialog.controller && activeTabId !== forgeDialog.tab)
                    forgeDialog.controller.requestTabSwitch(activeTabId)
                activeTabId = Qt.binding(function() { return forgeDialog.tab })
            }
        }

        Loader {
            id: pageLoader
            objectName: "forgePageLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: 313
            source: forgeDialog.pageSource(forgeDialog.tab)
            onLoaded: {
                item.controller = Qt.binding(function() { return forgeDialog.pageController(forgeDialog.tab) })
                item.readOnlyMode = Qt.binding(function() {
                    return forgeDialog.controller ? forgeDialog.controller.readOnlyMode : true })
                item.smoothTextureFiltering = Qt.binding(function() {
                    return forgeDialog.controller ? forgeDialog.controller.smoothTextureFiltering : false })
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
                text: qsTrId("exaltation_forge_balance_gold_caption")
                      .arg(forgeDialog.balances ? forgeDialog.balances.totalGoldBalanceString : "0")
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: forgeDialog.goldPlacesText()
            }
            NorvaText {
                objectName: "dustBalance"
                text: qsTrId("exaltation_forge_balance_dust_caption")
                      .arg(forgeDialog.balances ? forgeDialog.balances.exaltedDustBalance : 0)
                      .arg(forgeDialog.balances ? forgeDialog.balances.exaltedDustMaximum : 0)
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("exaltation_forge_balance_dust")
            }
            NorvaText {
                objectName: "sliverBalance"
                text: qsTrId("exaltation_forge_balance_slivers_caption")
                      .arg(forgeDialog.balances ? forgeDialog.balances.exaltedSliversCount : 0)
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("exaltation_forge_balance_slivers")
            }
            NorvaText {
                objectName: "coreBalance"
                text: qsTrId("exaltation_forge_balance_cores_caption")
                      .arg(forgeDialog.balances ? forgeDialog.balances.exaltedCoreCount : 0)
                textFormat: Text.PlainText
                styleType: "Dialog"
                tooltipText: qsTrId("exaltation_forge_balance_cores")
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (forgeDialog.controller) forgeDialog.controller.requestClose()
            }
        }
    }
}
