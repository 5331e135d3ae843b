import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A trade with another player: the player's own offer and the partner's offer side by side, each
// under its owner's name, with the accept and reject buttons below. A left click on an offered
// object looks at it, a right click opens its menu. The widget's controller offers the names and
// the two lists of trade objects.
NorvaSidebarWidget {
    id: playerTradeWidget
    objectName: "playerTradeWidget"

    readonly property QtObject controller: widgetController
    readonly property int slotSize: 34

    caption: qsTrId("player_trade_caption")
    minContentHeight: 120
    maxContentHeight: 400
    initialContentHeight: 160
    width: 172

    Component {
        id: offerColumnComponent
    Column {
        id: offerColumn
        property bool own: true
        readonly property string side: own ? "own" : "counter"
        readonly property string ownerName: playerTradeWidget.controller
                                            ? (own ? playerTradeWidget.controller.ownName
                                                   : playerTradeWidget.controller.tradePartnerName)
                                            : ""
        readonly property var offer: playerTradeWidget.controller
                                     ? (own ? playerTradeWidget.controller.ownOffer
                                            : playerTradeWidget.controller.counterOffer)
                                     : []
        width: (offersRow.width - offersRow.spacing) / 2
        spacing: 2

        Text {
            textFormat: Text.PlainText
            objectName: offerColumn.side + "OfferName"
            width: parent.width
            // A name takes the lines it needs: half a sidebar holds about fifteen letters, a name
            // up to twenty-nine.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: "#f0f0f0"
            font.pixelSize: 10
            text: offerColumn.ownerName
        }
        Grid {
            columns: 2
            spacing: 2
            Repeater {
                model: offerColumn.offer
                delegate: Rectangle {
                    objectName: offerColumn.side + "OfferSlot_" + index
                    width: playerTradeWidget.slotSize
                    height: playerTradeWidget.slotSize
                    color: "#303030"
                    border.color: "#606060"

                    SingleObjecAppearanceInstanceRenderer {
                        objectName: offerColumn.side + "OfferObject_" + index
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: modelData ? modelData.appearanceID : 0
                        cumulativeCount: modelData ? modelData.objectCount : 1
                        liquidType: modelData ? modelData.liquidType : 0
                        hookDirection: modelData ? modelData.hookDirection : 0
                    }
                    NorvaUpgradeTierMark {
                        objectName: offerColumn.side + "OfferTier_" + index
                        upgradeTier: modelData ? modelData.objectUpgradeTier : 0
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 1
                        color: "#f0f0f0"
                        font.pixelSize: 9
                        text: modelData && modelData.objectCount > 1 ? String(modelData.objectCount) : ""
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            var controller = playerTradeWidget.controller
                            if (!controller)
                                return
                            if (mouse.button === Qt.RightButton) {
                                if (offerColumn.own)
                                    controller.showContextMenuOwnTradeSide(index)
                                else
                                    controller.showContextMenuCounterOfferTradeSide(index)
                            } else if (offerColumn.own) {
                                controller.lookOwnTradeSide(index)
                            } else {
                                controller.lookCounterOfferTradeSide(index)
                            }
                        }
                    }
                }
            }
        }
    }
    }

    // A margin on either side keeps the names and slots clear of the column's edges.
    content: Column {
        x: NorvaStyle.playerTradeBorderMargin
        width: playerTradeWidget.width - 2 * NorvaStyle.playerTradeBorderMargin
        spacing: 4

        Row {
            id: offersRow
            width: parent.width
            spacing: 6
            Loader {
                sourceComponent: offerColumnComponent
                onLoaded: item.own = true
            }
            Loader {
                sourceComponent: offerColumnComponent
                onLoaded: item.own = false
            }
        }
        Row {
            spacing: 4
            NorvaButton {
                objectName: "acceptTradeButton"
                width: Math.max(60, textFitWidth)
                height: 20
                text: qsTrId("player_trade_accept")
                enabled: playerTradeWidget.controller !== null
                onClicked: playerTradeWidget.controller.acceptTrade()
            }
            NorvaButton {
                objectName: "rejectTradeButton"
                width: Math.max(60, textFitWidth)
                height: 20
                text: qsTrId("player_trade_reject")
                enabled: playerTradeWidget.controller !== null
                onClicked: playerTradeWidget.controller.rejectTrade()
            }
        }
    }
}
