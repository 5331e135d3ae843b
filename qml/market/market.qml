import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The market: the object list with its category, name, classification and tier filters on the
// left; the picked object's offers, details and statistics, the new-offer row, the history and
// the own offers on the right. The controller pushes the view data into the properties below.
NorvaDialog {
    id: marketDialog
    objectName: "marketDialog"

    property QtObject controller: null
    property string itemDetailsModel: ""
    property string itemStatisticsModel: ""
    property var buyOffersModel: []
    property var sellOffersModel: []
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []
    property int selectedAppearanceTypeID: 0
    property int tradePacketSize: 1
    property bool canCreateNewOffer: true
    property int maximumOfferCreationAmount: 0
    // 0 the object's offers, 1 the own offers, 2 the history.
    property int page: 0

    caption: qsTrId("market_dialog_caption")

    onSelectedAppearanceTypeIDChanged: requestMaximumOfferAmount()

    function setIndexForItemView(index) {
        objectList.currentIndex = index
    }
    // The name the category selector gives a market category; empty for one it does not list.
    function categoryText(identifier) {
        const list = controller ? controller.categories : []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].categoryIdentifier === identifier)
                return list[i].text
        }
        return ""
    }
    function filterFlags() {
        return [levelFilter.checked, vocationFilter.checked, false, false, lockerOnly.checked]
    }
    // Picks the object of a row of the object list, as a click on the row does.
    function selectObjectRow(row) {
        objectList.currentIndex = row
        var item = objectList.currentItem
        if (!item || !controller)
            return false
        marketDialog.page = 0
        controller.onMarketCategoryItemSelected(item.rowTypeID, item.rowTier)
        return true
    }
    function offerType() {
        return sellRadio.checked ? "sell" : "buy"
    }
    // The server takes no offer beyond what the depot holds and the gold pays for: the controller
    // works that amount out for the picked object, the offer's kind and its piece price.
    function requestMaximumOfferAmount() {
        if (controller && selectedAppearanceTypeID !== 0)
            controller.onMarketOfferMaximumAmountRequest(offerType(), parseInt(priceField.text) || 0)
    }
    function createOffer() {
        if (!controller || !amountField.acceptableInput || maximumOfferCreationAmount < 1)
            return
        controller.onMarketOfferCreate(offerType(), parseInt(amountField.text) || 0,
                                       parseInt(priceField.text) || 0, anonymousOffer.checked)
    }

    // The keys: type a name, Return picks the first object and goes to the price, Return there
    // creates the offer.
    Component.onCompleted: {
        marketDialog.onCancelPressedFunction = function() { if (controller) controller.onCloseButtonPressed() }
        nameFilter.forceActiveFocus()
    }

    Connections {
        target: controller
        ignoreUnknownSignals: true
        function onItemListSelectionRequest(Index) { objectList.currentIndex = Index }
    }

    // The object list keeps its width and the pages share the rest, whatever their rows ask for, so
    // the page buttons stay under the pointer; the whole dialog fits the smallest window.
    RowLayout {
        width: 760
        height: 520
        spacing: NorvaStyle.marginRelated

        ColumnLayout {
            Layout.preferredWidth: 180
            Layout.minimumWidth: 180
            Layout.maximumWidth: 180
            Layout.fillHeight: true
            spacing: NorvaStyle.marginRelated

            NorvaComboBox {
                id: categoryBox
                objectName: "categoryBox"
                Layout.fillWidth: true
                model: controller ? controller.categories : []
                textRole: "text"
                currentIndex: -1
                // The controller's choice: a category of the list, or an empty box before one is
                // chosen and while the list filters by name.
                shownText: controller && shouldBeCurrentIndex >= 0 ? controller.selectedCategoryName : ""
                shouldBeCurrentIndex: controller ? find(controller.selectedCategoryName) : -1
                onActivated: {
                    if (!controller || index < 0)
                        return
                    var f = marketDialog.filterFlags()
                    nameFilter.text = ""
                    controller.onMarketCategorySelected(controller.categories[index].categoryIdentifier,
                                                        f[0], f[1], f[2], f[3], f[4])
                }
            }
            NorvaTextField {
                id: nameFilter
                objectName: "nameFilter"
                Layout.fillWidth: true
                onTextChanged: {
                    if (!controller || !activeFocus)
                        return
                    var f = marketDialog.filterFlags()
                    controller.onMarketFilterSelected(text, f[0], f[1], f[2], f[3], f[4])
                }
                onAccepted: {
                    if (objectList.count > 0 && marketDialog.selectObjectRow(0)) {
                        priceField.forceActiveFocus()
                        priceField.selectAll()
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: controller ? controller.enableTierAndClassificationSelection : false
                NorvaComboBox {
                    objectName: "classificationBox"
                    Layout.fillWidth: true
                    model: controller ? controller.availableClassifications : []
                    shouldBeCurrentIndex: controller ? controller.indexOfSelectedClassification : -1
                    onActivated: {
                        var f = marketDialog.filterFlags()
                        if (controller)
                            controller.onClassificationFilterWasSelected(index, nameFilter.text, f[0], f[1], f[2],
                                                                         f[3], f[4])
                    }
                }
                NorvaComboBox {
                    objectName: "tierBox"
                    Layout.fillWidth: true
                    enabled: controller ? controller.enableTierSelection : false
                    model: controller ? controller.availableTiers : []
                    shouldBeCurrentIndex: controller ? controller.indexOfSelectedTier : -1
                    onActivated: {
                        var f = marketDialog.filterFlags()
                        if (controller)
                            controller.onTierFilterWasSelected(index, nameFilter.text, f[0], f[1], f[2], f[3], f[4])
                    }
                }
            }
            NorvaCheckBox {
                id: levelFilter
                objectName: "levelFilter"
                text: qsTrId("market_filter_level")
            }
            NorvaCheckBox {
                id: vocationFilter
                objectName: "vocationFilter"
                text: qsTrId("market_filter_vocation")
            }
            NorvaCheckBox {
                id: lockerOnly
                objectName: "lockerOnly"
                text: qsTrId("market_filter_locker_only")
                Binding on checked { value: controller ? controller.showLockerOnly : false }
            }
            NorvaSunkenRectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ListView {
                    id: objectList
                    objectName: "objectList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    currentIndex: -1
                    model: controller ? controller.appearanceTypeListModel : null
                    delegate: Rectangle {
                        readonly property int rowTypeID: model.typeID
                        readonly property int rowTier: model.tier
                        // What the depot holds of the object, as the market counts it; none shows no count.
                        readonly property bool held: model.typeCount > 0
                        objectName: "objectRow"
                        width: objectList.width
                        height: 18
                        color: index === objectList.currentIndex ? "#40ffffff" : "transparent"
                        NorvaText {
                            objectName: "objectRowName"
                            anchors.left: parent.left
                            anchors.right: rowCount.visible ? rowCount.left : parent.right
                            anchors.leftMargin: 4
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.typeName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        NorvaText {
                            id: rowCount
                            objectName: "objectRowCount"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: parent.held
                            text: parent.held ? model.countString : ""
                            textFormat: Text.PlainText
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: marketDialog.selectObjectRow(index)
                        }
                        // The whole name with the depot's count, and the object's category, as a
                        // list found by name mixes them.
                        Tooltip {
                            objectName: "objectRowTooltip"
                            anchors.fill: parent
                            text: {
                                const category = marketDialog.categoryText(model.marketcategory)
                                const object = parent.held ? model.countAndNameTooltip : model.typeName
                                return category !== "" ? object + "\n" + category : object
                            }
                        }
                    }
                }
                NorvaText {
                    objectName: "objectListEmpty"
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginRelated
                    visible: objectList.count === 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    // Before any category or name there is nothing to list yet, which is no
                    // verdict on what is traded.
                    text: controller && controller.selectedCategory < 0 && nameFilter.text === ""
                          ? qsTrId("market_objects_choose_category_or_name")
                          : qsTrId("market_objects_none")
                }
            }
            RowLayout {
                NorvaButton {
                    objectName: "getCoinsButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_get_coins")
                    onClicked: if (controller) controller.onGetCoinsButtonClicked()
                }
                NorvaButton {
                    objectName: "storeDeeplinkButton"
                    visible: controller ? controller.showStoreDeeplink : false
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_store_deeplink")
                    onClicked: if (controller) controller.onStoreDeeplinkClicked()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            clip: true
            spacing: NorvaStyle.marginRelated

            RowLayout {
                NorvaButton {
                    objectName: "offersPageButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_page_offers")
                    onClicked: marketDialog.page = 0
                }
                NorvaButton {
                    objectName: "ownOffersButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_page_own_offers")
                    onClicked: {
                        marketDialog.page = 1
                        if (controller)
                            controller.onMarketOwnOffersOpened()
                    }
                }
                NorvaButton {
                    objectName: "historyButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_page_history")
                    onClicked: {
                        marketDialog.page = 2
                        if (controller)
                            controller.onMarketHistoryOpened()
                    }
                }
                NorvaButton {
                    objectName: "refreshButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_refresh")
                    onClicked: if (controller) controller.onMarketRefreshOffers()
                }
            }

            ColumnLayout {
                visible: marketDialog.page === 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                MarketOfferList {
                    id: sellOffers
                    objectName: "sellOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    caption: qsTrId("market_sell_offers_nocount")
                    offers: marketDialog.sellOffersModel
                    emptyText: marketDialog.selectedAppearanceTypeID === 0 ? qsTrId("market_offers_choose_object")
                                                                           : qsTrId("market_offers_none")
                }
                MarketOfferList {
                    id: buyOffers
                    objectName: "buyOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    caption: qsTrId("market_buy_offers_nocount")
                    offers: marketDialog.buyOffersModel
                    emptyText: marketDialog.selectedAppearanceTypeID === 0 ? qsTrId("market_offers_choose_object")
                                                                           : qsTrId("market_offers_none")
                }
                RowLayout {
                    NorvaButton {
                        objectName: "acceptButton"
                        property var offer: sellOffers.currentOffer ? sellOffers.currentOffer : buyOffers.currentOffer
                        enabled: offer !== null && offer.maximumAcceptAmount > 0
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                        text: qsTrId("market_accept_offer")
                        onClicked: {
                            if (controller && offer)
                                controller.onMarketOfferAccept(offer.terminationTimestamp,
                                                               offer.terminationTimestampUniqueIdentifier,
                                                               Math.min(parseInt(amountField.text) || 1,
                                                                        offer.maximumAcceptAmount))
                        }
                    }
                }
                // The offer form: its kind, amount and piece price, then what it comes to and the
                // button that creates it.
                RowLayout {
                    enabled: marketDialog.canCreateNewOffer && marketDialog.selectedAppearanceTypeID !== 0
                    ExclusiveGroup { id: kindGroup }
                    NorvaRadioButton {
                        id: buyRadio
                        objectName: "buyRadio"
                        checked: true
                        exclusiveGroup: kindGroup
                        text: qsTrId("market_offer_kind_buy")
                    }
                    NorvaRadioButton {
                        id: sellRadio
                        objectName: "sellRadio"
                        exclusiveGroup: kindGroup
                        text: qsTrId("market_offer_kind_sell")
                        onCheckedChanged: marketDialog.requestMaximumOfferAmount()
                    }
                    NorvaText {
                        text: qsTrId("market_offer_amount")
                        styleType: "Dialog"
                    }
                    NorvaTextField {
                        id: amountField
                        objectName: "amountField"
                        Layout.preferredWidth: 50
                        text: "1"
                        validator: IntValidator {
                            bottom: 1
                            top: Math.max(1, marketDialog.maximumOfferCreationAmount)
                        }
                        onAccepted: marketDialog.createOffer()
                    }
                    NorvaText {
                        text: qsTrId("market_offer_piece_price")
                        styleType: "Dialog"
                    }
                    NorvaTextField {
                        id: priceField
                        objectName: "priceField"
                        Layout.preferredWidth: 80
                        text: "1"
                        validator: RegExpValidator { regExp: /[0-9]{1,12}/ }
                        onTextChanged: marketDialog.requestMaximumOfferAmount()
                        onAccepted: marketDialog.createOffer()
                    }
                }
                // What the pieces cost together and the market's fee for the offer.
                RowLayout {
                    enabled: marketDialog.canCreateNewOffer && marketDialog.selectedAppearanceTypeID !== 0
                    NorvaText {
                        text: qsTrId("market_offer_price")
                        styleType: "Dialog"
                    }
                    NorvaText {
                        objectName: "priceText"
                        Layout.preferredWidth: 90
                        elide: Text.ElideRight
                        text: controller ? controller.getPriceOrProfitMultistring(parseInt(amountField.text) || 0,
                                                                                  parseInt(priceField.text) || 0) : ""
                    }
                    NorvaText {
                        text: qsTrId("market_offer_fee")
                        styleType: "Dialog"
                    }
                    NorvaText {
                        objectName: "feeText"
                        Layout.preferredWidth: 90
                        elide: Text.ElideRight
                        text: controller ? controller.getMarketFeeMultistring(parseInt(amountField.text) || 0,
                                                                              parseInt(priceField.text) || 0) : ""
                    }
                }
                RowLayout {
                    enabled: marketDialog.canCreateNewOffer && marketDialog.selectedAppearanceTypeID !== 0
                    NorvaText {
                        objectName: "totalCaption"
                        text: sellRadio.checked ? qsTrId("market_offer_total_receive") : qsTrId("market_offer_total_pay")
                        styleType: "Dialog"
                    }
                    NorvaText {
                        objectName: "totalText"
                        Layout.preferredWidth: 90
                        elide: Text.ElideRight
                        text: controller ? controller.getTotalPriceOrProfitMultistring(
                                               marketDialog.offerType(), parseInt(amountField.text) || 0,
                                               parseInt(priceField.text) || 0) : ""
                    }
                    NorvaCheckBox {
                        id: anonymousOffer
                        objectName: "anonymousOffer"
                        text: qsTrId("market_offer_anonymous")
                    }
                    NorvaButton {
                        objectName: "createOfferButton"
                        Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                        text: qsTrId("market_create_offer")
                        enabled: amountField.acceptableInput && marketDialog.maximumOfferCreationAmount > 0
                        onClicked: marketDialog.createOffer()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    NorvaText {
                        objectName: "itemDetails"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        // One property a line: the lines come joined by line feeds, which styled
                        // text would run together.
                        text: marketDialog.itemDetailsModel.replace(/\n/g, "<br>")
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                    }
                    NorvaText {
                        objectName: "itemStatistics"
                        Layout.preferredWidth: 220
                        Layout.alignment: Qt.AlignTop
                        text: marketDialog.itemStatisticsModel
                        textFormat: Text.PlainText
                    }
                }
            }

            ColumnLayout {
                visible: marketDialog.page === 1
                Layout.fillWidth: true
                Layout.fillHeight: true

                MarketOfferList {
                    id: ownSellOffers
                    objectName: "ownSellOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    showBidder: false
                    caption: qsTrId("market_sell_offers_nocount")
                    offers: marketDialog.ownSellOffersModel
                }
                MarketOfferList {
                    id: ownBuyOffers
                    objectName: "ownBuyOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    showBidder: false
                    caption: qsTrId("market_buy_offers_nocount")
                    offers: marketDialog.ownBuyOffersModel
                }
                NorvaButton {
                    objectName: "cancelOfferButton"
                    property var offer: ownSellOffers.currentOffer ? ownSellOffers.currentOffer : ownBuyOffers.currentOffer
                    enabled: offer !== null
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthWide, textFitWidth)
                    text: qsTrId("market_cancel_offer")
                    onClicked: {
                        if (controller && offer)
                            controller.onMarketOfferCancel(offer.terminationTimestamp,
                                                           offer.terminationTimestampUniqueIdentifier)
                    }
                }
            }

            ColumnLayout {
                visible: marketDialog.page === 2
                Layout.fillWidth: true
                Layout.fillHeight: true

                MarketOfferList {
                    objectName: "historicSellOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    showBidder: false
                    showStatus: true
                    caption: qsTrId("market_sell_offers_nocount")
                    offers: marketDialog.historicSellOffersModel
                }
                MarketOfferList {
                    objectName: "historicBuyOffers"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    showBidder: false
                    showStatus: true
                    caption: qsTrId("market_buy_offers_nocount")
                    offers: marketDialog.historicBuyOffersModel
                }
            }

            NorvaButton {
                objectName: "closeButton"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (controller) controller.onCloseButtonPressed()
            }
        }
    }
}
