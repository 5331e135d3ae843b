import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The details of coins traded on the market, from the store's history: one sale, or coins put on
// the market and sold in parts with one row per part. Until the server's answer is there a
// waiting text stands in. Names and descriptions from the server are plain text.
NorvaDialog {
    id: coinTransactionDialog
    objectName: "marketCoinTransactionDetailsDialog"

    property QtObject controller: null
    readonly property bool loaded: controller ? controller.transactionLoaded : false
    readonly property bool multi: controller ? controller.transactionType === 1 : false

    caption: qsTrId("market_coin_transaction_caption")

    Component.onCompleted: {
        coinTransactionDialog.onCancelPressedFunction = function() { if (controller) controller.requestClose() }
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "waitingText"
            visible: !coinTransactionDialog.loaded
            text: qsTrId("market_coin_transaction_loading")
            textFormat: Text.PlainText
        }

        GridLayout {
            objectName: "singleTransaction"
            visible: coinTransactionDialog.loaded && !coinTransactionDialog.multi
            columns: 2
            NorvaText { text: qsTrId("market_coin_transaction_date"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionDate : ""; textFormat: Text.PlainText }
            NorvaText { text: qsTrId("market_coin_transaction_description"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionDescription : ""; textFormat: Text.PlainText }
            NorvaText { text: qsTrId("market_coin_transaction_character"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionCharacterName : ""; textFormat: Text.PlainText }
            NorvaText { text: qsTrId("market_coin_transaction_coins"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionCoinBalanceChange : ""; textFormat: Text.PlainText }
            NorvaText { text: qsTrId("market_coin_transaction_piece_price"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionPiecePrice : ""; textFormat: Text.PlainText }
            NorvaText { text: qsTrId("market_coin_transaction_gold"); textFormat: Text.PlainText }
            NorvaText { text: controller ? controller.singleTransactionGoldBalanceChange : ""; textFormat: Text.PlainText }
        }

        ColumnLayout {
            objectName: "multiTransaction"
            visible: coinTransactionDialog.loaded && coinTransactionDialog.multi
            GridLayout {
                columns: 2
                NorvaText { text: qsTrId("market_coin_transaction_character"); textFormat: Text.PlainText }
                NorvaText { text: controller ? controller.multiTransactionCharacterName : ""; textFormat: Text.PlainText }
                NorvaText { text: qsTrId("market_coin_transaction_total_coins"); textFormat: Text.PlainText }
                NorvaText { text: controller ? controller.multiTransactionTotalCoins : ""; textFormat: Text.PlainText }
                NorvaText { text: qsTrId("market_coin_transaction_sold_coins"); textFormat: Text.PlainText }
                NorvaText { text: controller ? controller.multiTransactionSoldCoins : ""; textFormat: Text.PlainText }
                NorvaText { text: qsTrId("market_coin_transaction_remaining_coins"); textFormat: Text.PlainText }
                NorvaText {
                    text: controller ? controller.multiTransactionCoinsReainingInMarket : ""
                    textFormat: Text.PlainText
                }
                NorvaText { text: qsTrId("market_coin_transaction_piece_price"); textFormat: Text.PlainText }
                NorvaText { text: controller ? controller.multiTransactionPiecePrice : ""; textFormat: Text.PlainText }
                NorvaText { text: qsTrId("market_coin_transaction_received_gold"); textFormat: Text.PlainText }
                NorvaText { text: controller ? controller.multiTransactionReceivedGold : ""; textFormat: Text.PlainText }
            }
            NorvaSunkenRectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                ListView {
                    id: children
                    objectName: "childTransactions"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: controller ? controller.multiTransactionChildTransactionList : []
                    delegate: RowLayout {
                        width: children.width
                        NorvaText { Layout.preferredWidth: 140; text: modelData.dateString; textFormat: Text.PlainText }
                        NorvaText {
                            Layout.fillWidth: true
                            text: modelData.description
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        NorvaText {
                            Layout.preferredWidth: 100
                            horizontalAlignment: Text.AlignRight
                            text: modelData.balanceChange + " " + (modelData.currency === 1 ? qsTrId("market_coin_transaction_currency_gold")
                                                                                             : qsTrId("market_coin_transaction_currency_coins"))
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        NorvaButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
            text: qsTrId("close")
            onClicked: if (controller) controller.requestClose()
        }
    }
}
