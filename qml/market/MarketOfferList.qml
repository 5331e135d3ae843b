import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// One list of market offers with its caption: every row shows the texts its offer has computed; a
// price far from the usual price is marked. Names from the server are plain text. A new list of
// rows drops the selection.
ColumnLayout {
    id: offerList

    property string caption: ""
    property var offers: null
    property bool showBidder: true
    property bool showStatus: false
    property int currentIndex: -1
    readonly property var currentOffer: offers && currentIndex >= 0 && currentIndex < rows.count
                                        ? offers.offerAt(currentIndex) : null

    onOffersChanged: currentIndex = -1
    spacing: 2

    Connections {
        target: offerList.offers
        function onModelReset() { offerList.currentIndex = -1 }
    }

    NorvaText {
        text: offerList.caption
        textFormat: Text.PlainText
        styleType: "Dialog"
    }

    NorvaSunkenRectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: rows
            objectName: offerList.objectName + "Rows"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            model: offerList.offers
            delegate: Rectangle {
                width: rows.width
                height: 18
                color: index === offerList.currentIndex ? "#40ffffff" : "transparent"

                RowLayout {
                    anchors.fill: parent
                    spacing: 6

                    NorvaText {
                        Layout.preferredWidth: 150
                        text: model.itemNameWithTier
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        visible: offerList.showBidder
                        Layout.preferredWidth: 110
                        text: model.bidder
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        Layout.preferredWidth: 60
                        horizontalAlignment: Text.AlignRight
                        text: model.amountText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        Layout.preferredWidth: 80
                        horizontalAlignment: Text.AlignRight
                        text: model.piecePriceText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        objectName: "dubiousMark"
                        Layout.preferredWidth: 8
                        visible: model.isDubious
                        text: "!"
                        color: "#ff6060"
                    }
                    NorvaText {
                        Layout.preferredWidth: 90
                        horizontalAlignment: Text.AlignRight
                        text: model.totalPriceText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        Layout.fillWidth: true
                        text: offerList.showStatus ? model.auctionStatus : model.endsAtTime
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: offerList.currentIndex = index
                }
            }
        }
    }
}
