import QtQuick 2.12
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Trade with a non-player trader: switch between what the trader sells and what it buys, pick a
// good, choose an amount up to the most that can be traded, and buy or sell it. A Shift click on a
// good picks it and looks at it. The list's context menu holds look and inspect, the sort order and
// the trade options. The widget's controller is "widgetController".
NorvaSidebarWidget {
    id: npcTradeWidget
    objectName: "npcTradeWidget"

    readonly property QtObject trade: widgetController
    readonly property var goods: trade ? trade.traderInventory : []
    readonly property bool buying: trade ? trade.npcIsBuying : true
    // The controller stores a click without announcing it; it announces where a rebuilt list
    // moved the selection.
    property int selectedIndex: -1
    readonly property QtObject selectedGood: selectedIndex >= 0 && selectedIndex < goods.length
                                             ? goods[selectedIndex] : null
    readonly property int maximumAmount: selectedGood ? selectedGood.maximumTradeAmount : 0
    property int amount: 1

    caption: qsTrId("npc_trade_caption")
    iconTypeid: trade ? trade.currencyTypeId : 0
    // The rows below the list take this much of the content.
    readonly property int controlsHeight: 86
    // A good's row in the list.
    readonly property int goodHeight: 34
    minContentHeight: controlsHeight + 44
    maxContentHeight: 600
    initialContentHeight: controlsHeight + 132
    // The whole list of goods and the rows below it: a column gives the widget no room that would
    // stay empty below its last good.
    maximizedContentHeight: Math.max(minContentHeight, controlsHeight + goods.length * goodHeight)
    width: 172

    function releaseAmountKeyboard() {
        if (npcTradeWidget.trade)
            npcTradeWidget.trade.releaseAmountKeyboard()
    }

    function setAmount(value) {
        amount = Math.max(1, Math.min(Math.max(1, maximumAmount), value))
    }

    onSelectedGoodChanged: setAmount(amount)

    Connections {
        target: npcTradeWidget.trade
        ignoreUnknownSignals: true
        function onSelectedGoodChanged() { npcTradeWidget.selectedIndex = npcTradeWidget.trade.selectedGoodIndex }
        function onAmountPreselectedChange() { npcTradeWidget.setAmount(npcTradeWidget.trade.amountPreselected) }
        // The widget gave the keyboard back: the field lets go of it too, so the next click into
        // the field takes it again.
        function onAmountKeyboardChanged() {
            if (!npcTradeWidget.trade.amountHoldsKeyboard && amountField.activeFocus)
                amountField.focus = false
        }
    }

    content: Column {
        width: npcTradeWidget.width
        spacing: 2

        Row {
            spacing: 2
            Repeater {
                model: [
                    { name: "buyTab", text: qsTrId("npc_trade_buy"), isBuy: true },
                    { name: "sellTab", text: qsTrId("npc_trade_sell"), isBuy: false }
                ]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: 84
                    height: 16
                    color: npcTradeWidget.buying === modelData.isBuy ? "#505050" : "#303030"
                    border.color: "#707070"
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        color: "#f0f0f0"
                        font.pixelSize: 10
                        text: modelData.text
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!npcTradeWidget.trade)
                                return
                            if (modelData.isBuy)
                                npcTradeWidget.trade.switchToBuyItems()
                            else
                                npcTradeWidget.trade.switchToSellItems()
                        }
                    }
                }
            }
        }

        ListView {
            id: goodsList
            objectName: "goodsList"
            width: parent.width
            height: Math.max(44, npcTradeWidget.height - npcTradeWidget._chromeHeight - npcTradeWidget.controlsHeight)
            clip: true
            model: npcTradeWidget.goods
            // Where the goods do not all fit, the bar at the list's right edge shows where the
            // shown rows stand and scrolls the list when dragged or clicked, as the wheel does.
            readonly property bool scrolls: contentHeight > height
            Controls2.ScrollBar.vertical: Controls2.ScrollBar {
                objectName: "goodsScrollBar"
                width: NorvaStyle.scrollBarWidth
                policy: goodsList.scrolls ? Controls2.ScrollBar.AlwaysOn : Controls2.ScrollBar.AlwaysOff
                padding: 0
                minimumSize: 16 / Math.max(1, goodsList.height)
                contentItem: NorvaScrollBarHandle {}
                background: Rectangle { color: NorvaStyle.black1 }
            }
            delegate: Rectangle {
                objectName: "good_" + index
                width: goodsList.width - (goodsList.scrolls ? NorvaStyle.scrollBarWidth : 0)
                height: npcTradeWidget.goodHeight
                color: index === npcTradeWidget.selectedIndex ? "#4a5a40" : (index % 2 ? "#2e322b" : "#32362f")
                // The good as the trader offers it: its picture, then its name, price and weight.
                SingleObjecAppearanceInstanceRenderer {
                    objectName: "goodPicture_" + index
                    x: 1
                    y: 1
                    width: 32
                    height: 32
                    typeid: modelData.appearanceID
                    liquidType: modelData.liquidType
                    hookDirection: modelData.hookDirection
                    opacity: modelData.canBeTraded ? 1.0 : 0.5
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "goodName_" + index
                    x: 36
                    y: 4
                    width: parent.width - 38
                    elide: Text.ElideRight
                    color: modelData.canBeTraded ? "#f0f0f0" : "#909090"
                    font.pixelSize: 10
                    text: modelData.name
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "goodPriceAndWeight_" + index
                    x: 36
                    y: 17
                    width: parent.width - 38
                    elide: Text.ElideRight
                    color: "#c0c0c0"
                    font.pixelSize: 9
                    text: modelData.priceAndWeight
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!npcTradeWidget.trade)
                            return
                        if (mouse.button === Qt.RightButton) {
                            npcTradeWidget.trade.contextMenuRequested(index)
                        } else {
                            npcTradeWidget.trade.traderGoodsSelected(index)
                            npcTradeWidget.selectedIndex = index
                            // The look click of every mouse scheme: Shift with the left button.
                            if (mouse.modifiers & Qt.ShiftModifier)
                                npcTradeWidget.trade.lookSelectedGoods()
                        }
                    }
                }
            }
        }

        Row {
            spacing: 2
            Text {
                width: 40
                color: "#f0f0f0"
                font.pixelSize: 10
                text: qsTrId("npc_trade_amount")
            }
            Rectangle {
                objectName: "amountDown"
                width: 14
                height: 14
                color: "#404040"
                Text { anchors.centerIn: parent; color: "#f0f0f0"; font.pixelSize: 10; text: "-" }
                MouseArea { anchors.fill: parent; onClicked: npcTradeWidget.setAmount(npcTradeWidget.amount - 1) }
            }
            // The amount is typed or stepped. A typed figure takes effect at once, held to 1 to the
            // most that can be traded, and the field shows the amount a trade takes; a field left
            // empty shows it again. A click into the field selects its figure, so digits replace it.
            NorvaTextField {
                id: amountField
                objectName: "amountText"
                width: 30
                height: 14
                horizontalAlignment: Text.AlignHCenter
                allowSpaces: false
                maximumLength: 3
                validator: IntValidator { bottom: 0; top: 999 }
                shouldBeText: String(npcTradeWidget.amount)
                // While the field holds the keyboard the keys neither walk nor reach the chat; Return,
                // Escape, a trade or a click beside the widget give it back.
                onActiveFocusChanged: {
                    if (activeFocus) {
                        Qt.callLater(selectAll)
                        if (npcTradeWidget.trade)
                            npcTradeWidget.trade.takeAmountKeyboard()
                    } else {
                        text = String(npcTradeWidget.amount)
                    }
                }
                Keys.onReturnPressed: npcTradeWidget.releaseAmountKeyboard()
                Keys.onEnterPressed: npcTradeWidget.releaseAmountKeyboard()
                Keys.onEscapePressed: npcTradeWidget.releaseAmountKeyboard()
                onTextChanged: {
                    const typed = parseInt(text, 10)
                    if (!activeFocus || isNaN(typed))
                        return
                    npcTradeWidget.setAmount(typed)
                    if (String(npcTradeWidget.amount) !== text)
                        text = String(npcTradeWidget.amount)
                }
                onEditingFinished: text = String(npcTradeWidget.amount)
            }
            Rectangle {
                objectName: "amountUp"
                width: 14
                height: 14
                color: "#404040"
                Text { anchors.centerIn: parent; color: "#f0f0f0"; font.pixelSize: 10; text: "+" }
                MouseArea { anchors.fill: parent; onClicked: npcTradeWidget.setAmount(npcTradeWidget.amount + 1) }
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "priceText"
            color: "#f0f0f0"
            font.pixelSize: 10
            text: qsTrId("npc_trade_price") + " "
                  + (npcTradeWidget.trade && npcTradeWidget.selectedGood
                     ? npcTradeWidget.trade.buyOrSellPrice(npcTradeWidget.amount) : "0")
        }

        Text {
            textFormat: Text.PlainText
            objectName: "balanceText"
            width: parent.width
            elide: Text.ElideRight
            color: "#f0f0f0"
            font.pixelSize: 10
            text: NorvaStyle.mapRenderings(npcTradeWidget.trade ? npcTradeWidget.trade.totalBalance : "-", function(rendering) {
                return qsTrId("npc_trade_available") + " " + rendering + " "
                       + (npcTradeWidget.trade ? npcTradeWidget.trade.balanceCurrencyName : "")
            })

            // Gold is the bank's and the carried coins together; resting on the line tells them apart.
            Tooltip {
                objectName: "balanceTooltip"
                anchors.fill: parent
                text: npcTradeWidget.trade && npcTradeWidget.trade.currencyIsGold
                      ? qsTrId("npc_trade_gold_balances").arg(npcTradeWidget.trade.bankBalance)
                                                         .arg(npcTradeWidget.trade.inventoryBalance)
                      : ""
            }
        }

        Rectangle {
            objectName: "tradeButton"
            readonly property bool enabledForTrade: npcTradeWidget.selectedGood !== null
                                                    && npcTradeWidget.selectedGood.canBeTraded
            width: 84
            height: 18
            color: enabledForTrade ? "#4f6f3f" : "#3f3f3f"
            border.color: "#707070"
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                color: parent.enabledForTrade ? "#f0f0f0" : "#909090"
                font.pixelSize: 10
                text: npcTradeWidget.buying ? qsTrId("npc_trade_buy") : qsTrId("npc_trade_sell")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    npcTradeWidget.releaseAmountKeyboard()
                    if (parent.enabledForTrade && npcTradeWidget.trade)
                        npcTradeWidget.trade.buyOrSellSelectedGoods(npcTradeWidget.amount)
                }
            }
        }
    }
}
