import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The in-game store: categories and the search on the left, the offers of the chosen category with
// their sort order and filter on the right, the chosen offer with its quantities to buy below them,
// and the transaction history in place of the offers while it is shown.
NorvaDialog {
    id: storeDialog

    property StoreDialogController controller: null
    // Whether a page of offers (the home page, a category or a search result) has come since the
    // dialog opened.
    property bool offersArrived: false
    Connections {
        target: storeDialog.controller
        function onAvailableOffersChanged() { storeDialog.offersArrived = true }
    }
    readonly property bool showingHistory: storeDialog.controller !== null
                                           && storeDialog.controller.selectedCategoryName === ""
                                           && storeDialog.controller.transactionPage !== null
    // The player's coins, from the balances every dialog shares.
    readonly property QtObject storeBalance: typeof storeAndResourceBalanceHelper !== "undefined"
                                             && storeAndResourceBalanceHelper !== null
                                             ? storeAndResourceBalanceHelper.storeBalance : null
    readonly property QtObject selectedOffer: {
        if (!storeDialog.controller)
            return null
        var offers = storeDialog.controller.availableOffers
        var index = storeDialog.controller.selectedOfferIndex
        return index >= 0 && index < offers.length ? offers[index] : null
    }

    // A price as the store writes coin amounts: "1 Coin", "250 Coins".
    function coinAmountText(Amount, AmountString) {
        return qsTrId(Amount === 1 ? "store_coin_amount" : "store_coin_amount_plural").arg(AmountString)
    }

    function close() {
        if (storeDialog.controller)
            storeDialog.controller.requestClose()
    }

    // Return buys the first quantity of the chosen offer.
    function buySelected() {
        if (!storeDialog.controller || !storeDialog.selectedOffer || storeDialog.showingHistory)
            return
        var quantities = storeDialog.selectedOffer.quantities
        if (quantities.length > 0 && quantities[0].canBeBought)
            storeDialog.controller.buyOffer(quantities[0].offerID)
    }

    caption: qsTrId("store_dialog_caption")

    // Up and Down choose the offer above or below.
    function stepOffer(Key, Modifiers) {
        if (!storeDialog.controller || Modifiers !== Qt.NoModifier)
            return
        if (Key === Qt.Key_Down)
            storeDialog.controller.selectedOfferIndex = storeDialog.controller.selectedOfferIndex + 1
        else if (Key === Qt.Key_Up)
            storeDialog.controller.selectedOfferIndex = storeDialog.controller.selectedOfferIndex - 1
    }

    Component.onCompleted: {
        storeDialog.onReturnPressedFunction = storeDialog.buySelected
        storeDialog.onCancelPressedFunction = storeDialog.close
        storeDialog.onKeyPressedFunction = storeDialog.stepOffer
    }

    // One size whatever the store shows: the categories keep their width, and the offers, a
    // banner wider than the dialog or the history share the rest, so the dialog keeps its size and
    // place and the categories stay under the pointer.
    ColumnLayout {
        width: 760
        height: 500
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: NorvaStyle.marginRelated

            // Categories and search.
            ColumnLayout {
                Layout.preferredWidth: 200
                Layout.minimumWidth: 200
                Layout.maximumWidth: 200
                Layout.fillHeight: true
                spacing: NorvaStyle.marginRelated

                RowLayout {
                    NorvaTextField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        maximumLength: 30
                        placeholderText: qsTrId("store_search_placeholder")
                        Keys.onReturnPressed: searchButton.clicked()
                        Keys.onEnterPressed: searchButton.clicked()
                    }
                    NorvaButton {
                        id: searchButton
                        objectName: "searchButton"
                        text: qsTrId("store_search")
                        enabled: searchField.text.length > 0
                        onClicked: storeDialog.controller.requestSearch(searchField.text)
                    }
                }

                NorvaSunkenRectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ListView {
                        id: categoryView
                        objectName: "categoryList"
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        model: storeDialog.controller ? storeDialog.controller.categoryList : []
                        delegate: Column {
                            width: categoryView.width

                            NorvaText {
                                objectName: "category_" + modelData.name
                                width: parent.width
                                text: modelData.name
                                textFormat: Text.PlainText
                                styleType: "Dialog"
                                font.bold: storeDialog.controller.selectedCategoryName === modelData.name

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: storeDialog.controller.selectCategory(modelData.name)
                                }
                            }
                            Repeater {
                                model: modelData.subcategoryList
                                delegate: NorvaText {
                                    objectName: "category_" + modelData.name
                                    x: 12
                                    width: categoryView.width - 12
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    styleType: "Dialog"
                                    font.bold: storeDialog.controller.selectedCategoryName === modelData.name

                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: storeDialog.controller.selectCategory(modelData.name)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Offers, or the transaction history.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                clip: true
                spacing: NorvaStyle.marginRelated

                RowLayout {
                    visible: !storeDialog.showingHistory
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        Layout.fillWidth: true
                        text: storeDialog.controller ? storeDialog.controller.selectedCategoryName : ""
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    NorvaComboBox {
                        objectName: "filterSelector"
                        Layout.preferredWidth: 150
                        model: storeDialog.controller ? storeDialog.controller.filterTagsModel : []
                        currentIndex: storeDialog.controller ? storeDialog.controller.selectedFilterTagIndex : 0
                        onActivated: storeDialog.controller.selectedFilterTagIndex = index
                    }
                    NorvaComboBox {
                        objectName: "sortSelector"
                        Layout.preferredWidth: 150
                        model: storeDialog.controller ? storeDialog.controller.sortOrderModel : []
                        currentIndex: storeDialog.controller ? storeDialog.controller.selectedSortOrderIndex : 0
                        onActivated: storeDialog.controller.selectedSortOrderIndex = index
                    }
                }

                // The featured offers' banners, by their full addresses on the image server.
                Image {
                    objectName: "featuredOffer"
                    readonly property string address: storeDialog.controller
                                                      && storeDialog.controller.featuredOfferIndex >= 0
                                                      ? storeDialog.controller.featuredOffers[storeDialog.controller.featuredOfferIndex]
                                                      : ""
                    visible: !storeDialog.showingHistory && address !== ""
                             && storeDialog.controller.selectedCategoryName === "Home"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    Layout.preferredHeight: 64
                    fillMode: Image.PreserveAspectFit
                    source: /^https?:\/\//.test(address) ? address : ""

                    MouseArea {
                        anchors.fill: parent
                        onClicked: storeDialog.controller.onFeaturedOfferClicked()
                    }
                    // The player steps through the banners in both directions.
                    NorvaButton {
                        objectName: "previousFeaturedOffer"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        visible: storeDialog.controller ? storeDialog.controller.featuredOffers.length > 1 : false
                        imageSource: "/images/icon-arrow-rightlarge.png"
                        imageMirrored: true
                        onClicked: storeDialog.controller.getPreviousFeaturedOffer()
                    }
                    NorvaButton {
                        objectName: "nextFeaturedOffer"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        visible: storeDialog.controller ? storeDialog.controller.featuredOffers.length > 1 : false
                        imageSource: "/images/icon-arrow-rightlarge.png"
                        onClicked: storeDialog.controller.getNextFeaturedOffer()
                    }
                    Timer {
                        running: parent.visible && storeDialog.controller.displayTimePerFeature > 0
                        repeat: true
                        interval: Math.max(1000, storeDialog.controller ? storeDialog.controller.displayTimePerFeature
                                                                         : 1000)
                        onTriggered: storeDialog.controller.getNextFeaturedOffer()
                    }
                }

                NorvaSunkenRectangle {
                    visible: !storeDialog.showingHistory
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 80

                    // A page the world sent without offers says so; before the first page comes
                    // the list is only waiting.
                    NorvaText {
                        objectName: "offersEmptyText"
                        anchors.centerIn: parent
                        width: parent.width - 2 * NorvaStyle.marginUnrelated
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        visible: storeDialog.offersArrived && offerView.count === 0
                        text: qsTrId("store_offers_empty")
                        styleType: "Dialog"
                    }
                    ListView {
                        id: offerView
                        objectName: "offerList"
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        model: storeDialog.controller ? storeDialog.controller.availableOffers : []
                        currentIndex: storeDialog.controller ? storeDialog.controller.selectedOfferIndex : -1
                        delegate: Rectangle {
                            id: offerRow
                            // An offer the character cannot buy now is greyed while another is
                            // chosen; the chosen offer's buttons say why.
                            readonly property string textStyle: modelData.canBeBought || ListView.isCurrentItem
                                                                ? "Dialog" : "Disabled"
                            width: offerView.width
                            height: 36
                            color: ListView.isCurrentItem ? NorvaStyle.tableViewSelectionColor : "transparent"

                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 2
                                StoreOfferPicture {
                                    objectName: "offerPicture_" + index
                                    Layout.preferredWidth: 32
                                    Layout.preferredHeight: 32
                                    visualisation: modelData.visualisation
                                    dynamicallyLoadedImageManager: storeDialog.controller.dynamicallyLoadedImageManager
                                    smoothTextureFiltering: storeDialog.controller.smoothTextureFiltering
                                }
                                NorvaText {
                                    objectName: "offerName_" + index
                                    Layout.fillWidth: true
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    styleType: offerRow.textStyle
                                    elide: Text.ElideRight
                                }
                                // What the offer's first quantity costs; on sale, its price without
                                // the sale struck through before it.
                                NorvaText {
                                    readonly property var firstQuantity: modelData.quantities.length > 0
                                                                         ? modelData.quantities[0] : null
                                    objectName: "offerPrice_" + index
                                    Layout.rightMargin: NorvaStyle.marginRelated
                                    visible: firstQuantity !== null
                                    text: firstQuantity === null ? ""
                                          : (firstQuantity.isOnSale
                                             ? "<s>" + storeDialog.coinAmountText(firstQuantity.basePrice,
                                                                                  firstQuantity.basePriceString)
                                               + "</s> " : "")
                                            + storeDialog.coinAmountText(firstQuantity.price,
                                                                         firstQuantity.priceString)
                                    textFormat: Text.StyledText
                                    styleType: offerRow.textStyle
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    // The dialog takes the keyboard: Return then buys the offer.
                                    storeDialog.forceActiveFocus()
                                    storeDialog.controller.selectedOfferIndex = index
                                }
                            }
                        }
                    }
                }

                // The chosen offer.
                ColumnLayout {
                    visible: !storeDialog.showingHistory && storeDialog.selectedOffer !== null
                    Layout.fillWidth: true
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        objectName: "offerDescription"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 100
                        // Built by the offer from escaped server text and the store's own markup.
                        text: storeDialog.selectedOffer ? storeDialog.selectedOffer.description : ""
                        textFormat: Text.StyledText
                        styleType: "Dialog"
                        wrapMode: Text.Wrap
                        clip: true
                    }
                    // What a bundle holds: each part's picture and name.
                    Flow {
                        objectName: "offerProducts"
                        Layout.fillWidth: true
                        visible: storeDialog.selectedOffer !== null && storeDialog.selectedOffer.products.length > 0
                        spacing: NorvaStyle.marginRelated

                        Repeater {
                            model: storeDialog.selectedOffer ? storeDialog.selectedOffer.products : []
                            delegate: Row {
                                objectName: "offerProduct_" + index
                                spacing: 4
                                StoreOfferPicture {
                                    objectName: "productPicture"
                                    width: 32
                                    height: 32
                                    visualisation: modelData.visualisation
                                    dynamicallyLoadedImageManager: storeDialog.controller.dynamicallyLoadedImageManager
                                    smoothTextureFiltering: storeDialog.controller.smoothTextureFiltering
                                }
                                NorvaText {
                                    objectName: "productName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    styleType: "Dialog"
                                }
                            }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: NorvaStyle.marginRelated

                        Repeater {
                            model: storeDialog.selectedOffer ? storeDialog.selectedOffer.quantities : []
                            delegate: ColumnLayout {
                                spacing: 0
                                NorvaButton {
                                    objectName: "buyButton_" + modelData.offerID
                                    text: qsTrId(modelData.currencyType === 2 ? "store_buy_quantity_for_tournament_coins"
                                                                              : "store_buy_quantity")
                                          .arg(modelData.quantity).arg(modelData.priceString)
                                    enabled: modelData.canBeBought
                                    onClicked: storeDialog.controller.buyOffer(modelData.offerID)
                                }
                                // Why the quantity cannot be bought, or the sale it is on.
                                NorvaText {
                                    objectName: "quantityNote_" + modelData.offerID
                                    Layout.maximumWidth: 240
                                    visible: text !== ""
                                    text: !modelData.canBeBought ? modelData.disabledReasons.join("<br/>")
                                                                 : modelData.saleStringShort
                                    textFormat: Text.StyledText
                                    wrapMode: Text.Wrap
                                    styleType: "Dialog"
                                }
                            }
                        }
                        NorvaButton {
                            objectName: "tryOnButton"
                            visible: storeDialog.selectedOffer !== null && storeDialog.selectedOffer.canTryOn
                            text: qsTrId("store_try_on")
                            onClicked: storeDialog.controller.tryOutfitForCurrentOffer()
                        }
                    }
                }

                // The transaction history, one page at a time.
                ColumnLayout {
                    visible: storeDialog.showingHistory
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: NorvaStyle.marginRelated

                    // What each column of an entry says.
                    RowLayout {
                        objectName: "historyHeadings"
                        Layout.fillWidth: true
                        Layout.leftMargin: 2
                        Layout.rightMargin: 2
                        NorvaText {
                            Layout.preferredWidth: 140
                            text: qsTrId("store_history_heading_date")
                            styleType: "Dialog"
                            font.bold: true
                        }
                        NorvaText {
                            Layout.fillWidth: true
                            text: qsTrId("store_history_heading_description")
                            styleType: "Dialog"
                            font.bold: true
                        }
                        NorvaText {
                            text: qsTrId("store_history_heading_change")
                            styleType: "Dialog"
                            font.bold: true
                        }
                    }
                    NorvaSunkenRectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        NorvaText {
                            objectName: "historyEmptyText"
                            anchors.centerIn: parent
                            visible: historyView.count === 0
                            text: qsTrId("store_history_empty")
                            styleType: "Dialog"
                        }
                        ListView {
                            id: historyView
                            objectName: "historyList"
                            anchors.fill: parent
                            anchors.margins: 2
                            clip: true
                            model: storeDialog.controller && storeDialog.controller.transactionPage
                                   ? storeDialog.controller.transactionPage.transactionEntries : []
                            delegate: RowLayout {
                                width: historyView.width
                                NorvaText {
                                    Layout.preferredWidth: 140
                                    text: modelData.dateString
                                    styleType: "Dialog"
                                }
                                NorvaText {
                                    Layout.fillWidth: true
                                    // Escaped by the entry.
                                    text: modelData.description
                                    textFormat: Text.StyledText
                                    styleType: "Dialog"
                                    elide: Text.ElideRight
                                }
                                NorvaText {
                                    text: modelData.changeText
                                    styleType: "Dialog"
                                }
                                NorvaButton {
                                    visible: modelData.detailsAvailable
                                    text: qsTrId("store_history_details")
                                    onClicked: storeDialog.controller.requestTransactionDetailsAndShowPage(
                                                   modelData.transactionID)
                                }
                            }
                        }
                    }
                    RowLayout {
                        NorvaButton {
                            objectName: "previousPageButton"
                            text: "<"
                            enabled: storeDialog.controller && storeDialog.controller.transactionPage
                                     && storeDialog.controller.transactionPage.canLoadPreviousPage
                            onClicked: storeDialog.controller.previousTransactionPage()
                        }
                        NorvaText {
                            objectName: "pageText"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            // An empty history has no pages to count.
                            text: storeDialog.controller && storeDialog.controller.transactionPage
                                  && storeDialog.controller.transactionPage.numberOfPages > 0
                                  ? qsTrId("store_history_page").arg(storeDialog.controller.transactionPage.currentPage + 1)
                                                                .arg(storeDialog.controller.transactionPage.numberOfPages)
                                  : ""
                            styleType: "Dialog"
                        }
                        NorvaButton {
                            objectName: "nextPageButton"
                            text: ">"
                            enabled: storeDialog.controller && storeDialog.controller.transactionPage
                                     && storeDialog.controller.transactionPage.canLoadNextPage
                            onClicked: storeDialog.controller.nextTransactionPage()
                        }
                    }
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "coinBalance"
                styleType: "Dialog"
                textFormat: Text.PlainText
                // While the server updates the balance, the amount shown is provisional and says so.
                text: qsTrId(storeDialog.storeBalance && storeDialog.storeBalance.isUpdating ? "store_coin_balance_updating"
                                                                                             : "store_coin_balance")
                      .arg(storeDialog.storeBalance ? storeDialog.storeBalance.totalBalanceString : "0")
                tooltipTextFormat: Text.StyledText
                tooltipText: storeDialog.storeBalance
                             ? qsTrId("store_coin_balance_tooltip").arg(storeDialog.storeBalance.confirmedBalanceString)
                                                                   .arg(storeDialog.storeBalance.reservedNorvaCoinsString)
                                                                   .arg(storeDialog.storeBalance.tournamentCoinBalanceString)
                             : ""
            }
            NorvaButton {
                objectName: "getCoinsButton"
                text: qsTrId("store_get_coins_button")
                onClicked: storeDialog.controller.openGetCoinsUrl()
            }
            NorvaButton {
                objectName: "transferButton"
                text: qsTrId("store_transfer_coins")
                onClicked: storeDialog.controller.requestTransferCredits()
            }
            NorvaButton {
                objectName: "historyButton"
                text: qsTrId("store_transaction_history")
                enabled: storeDialog.controller !== null && !storeDialog.controller.transactionHistoryLoading
                onClicked: storeDialog.controller.openTransactionHistory()
            }
            NorvaButton {
                objectName: "tradeCharacterButton"
                text: qsTrId("store_trade_character")
                onClicked: storeDialog.controller.requestTradeCharacter()
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: storeDialog.close()
            }
        }
    }
}
