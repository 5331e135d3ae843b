import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// One list of market offers with its caption: every row shows the texts its offer object has
// computed; a price far from the usual price is marked. Names from the server are plain text.
ColumnLayout {
    id: offerList

    property string caption: ""
    property var offers: []
    property bool showBidder: true
    property bool showStatus: false
    property int currentIndex: -1
    // What the list says while it holds no offer.
    property string emptyText: qsTrId("market_offers_none")
    readonly property var currentOffer: currentIndex >= 0 && currentIndex < offers.length ? offers[currentIndex] : null

    // The last column is as wide as an end time (a fixed-length date and time) or the widest state,
    // so that it shows whole; the object's name takes the room that is left.
    readonly property int lastColumnWidth: {
        var widest = columnMetrics.advanceWidth(showStatus ? qsTrId("market_column_status")
                                                           : qsTrId("market_column_ends_at"))
        for (var i = 0; i < offers.length; ++i)
            widest = Math.max(widest, columnMetrics.advanceWidth(showStatus ? offers[i].auctionStatus
                                                                            : offers[i].endsAtTime))
        return Math.ceil(widest) + 2
    }

    onOffersChanged: currentIndex = -1

    FontMetrics {
        id: columnMetrics
        font: NorvaStyle.defaultTextFont
    }
    spacing: 2

    NorvaText {
        text: offerList.caption
        textFormat: Text.PlainText
        styleType: "Dialog"
    }

    // The column headings, as wide as the rows' columns below them.
    RowLayout {
        objectName: offerList.objectName + "Headings"
        Layout.fillWidth: true
        Layout.leftMargin: 2
        Layout.rightMargin: 2
        spacing: 6

        NorvaText {
            Layout.fillWidth: true
            Layout.minimumWidth: 60
            Layout.preferredWidth: 60
            text: qsTrId("market_column_name")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
        NorvaText {
            visible: offerList.showBidder
            Layout.preferredWidth: 90
            text: qsTrId("market_column_trader")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
        NorvaText {
            Layout.preferredWidth: 50
            horizontalAlignment: Text.AlignRight
            text: qsTrId("market_column_amount")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
        NorvaText {
            Layout.preferredWidth: 70
            horizontalAlignment: Text.AlignRight
            text: qsTrId("market_column_piece_price")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
        Item {
            Layout.preferredWidth: 8
        }
        NorvaText {
            Layout.preferredWidth: 80
            horizontalAlignment: Text.AlignRight
            text: qsTrId("market_column_total_price")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
        NorvaText {
            Layout.preferredWidth: offerList.lastColumnWidth
            Layout.minimumWidth: offerList.lastColumnWidth
            text: offerList.showStatus ? qsTrId("market_column_status") : qsTrId("market_column_ends_at")
            styleType: "Dialog"
            elide: Text.ElideRight
        }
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
                        Layout.fillWidth: true
                        Layout.minimumWidth: 60
                        Layout.preferredWidth: 60
                        text: modelData.itemNameWithTier
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        visible: offerList.showBidder
                        Layout.preferredWidth: 90
                        text: modelData.bidder
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        Layout.preferredWidth: 50
                        horizontalAlignment: Text.AlignRight
                        text: modelData.amountText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        Layout.preferredWidth: 70
                        horizontalAlignment: Text.AlignRight
                        text: modelData.piecePriceText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        objectName: "dubiousMark"
                        Layout.preferredWidth: 8
                        visible: modelData.isDubious
                        text: "!"
                        color: "#ff6060"
                    }
                    NorvaText {
                        Layout.preferredWidth: 80
                        horizontalAlignment: Text.AlignRight
                        text: modelData.totalPriceText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        objectName: "endsAtOrState"
                        Layout.preferredWidth: offerList.lastColumnWidth
                        Layout.minimumWidth: offerList.lastColumnWidth
                        text: offerList.showStatus ? modelData.auctionStatus : modelData.endsAtTime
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

        NorvaText {
            objectName: offerList.objectName + "Empty"
            anchors.fill: parent
            anchors.margins: NorvaStyle.marginRelated
            visible: rows.count === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleType: "Dialog"
            text: offerList.emptyText
        }
    }
}
