import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The item information tab: categories and the name search on the left, the object types in the
// middle, and the selected type's details, traders and values on the right. The controller does
// the work; the page forwards the player's choices and follows the controller's requests.
Item {
    id: itemInfoTab
    objectName: "cyclopediaItemInfoTab"

    property ItemInfoDialogController controller: null
    // The category the player chose (-1 for none or a name search) and the object type shown:
    // the lists mark these, not whatever row their views hold current, so a list that filters
    // anew never marks another object than the one the page shows.
    property int chosenCategory: -1
    property int shownTypeId: 0

    implicitWidth: 760
    implicitHeight: 440

    Component.onCompleted: searchField.forceActiveFocus()

    // The weapon filters mean something only for a weapon category or a name search.
    readonly property bool handWeaponFiltersApply: !controller || chosenCategory < 0
                                                   || chosenCategory >= controller.categories.length
                                                   || controller.categories[chosenCategory].isHandWeaponCategory()

    // The name the category list gives a market category; empty for one it does not list.
    function categoryText(identifier) {
        const list = controller ? controller.categories : []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].categoryIdentifier === identifier)
                return list[i].text
        }
        return ""
    }
    function filterFlags() {
        return [levelFilter.checked, vocationFilter.checked,
                handWeaponFiltersApply && oneHandFilter.checked, handWeaponFiltersApply && twoHandFilter.checked]
    }
    function selectCategory(Index) {
        if (!controller || Index < 0 || Index >= controller.categories.length)
            return
        categoryList.currentIndex = Index
        itemInfoTab.chosenCategory = Index
        searchField.clearSearch()
        var Flags = filterFlags()
        controller.requestCategorySelect(controller.categories[Index].categoryIdentifier, Flags[0], Flags[1], Flags[2], Flags[3])
    }
    function searchByName(Text) {
        if (!controller)
            return
        categoryList.currentIndex = -1
        itemInfoTab.chosenCategory = -1
        var Flags = filterFlags()
        controller.requestNameSelect(Text, Flags[0], Flags[1], Flags[2], Flags[3])
    }

    // Shows the object type of the item list's row; a row outside the list shows nothing new.
    function pickRow(Index) {
        if (!controller || Index < 0 || Index >= itemList.count)
            return
        itemList.currentIndex = Index
        itemList.positionViewAtIndex(Index, ListView.Contain)
        var Row = itemList.itemAtIndex(Index)
        if (!Row)
            return
        controller.requestItemSelect(Row.typeId)
        itemInfoTab.shownTypeId = Row.typeId
    }

    Connections {
        target: itemInfoTab.controller
        function onCategoryListSelectionRequest(Index) { itemInfoTab.selectCategory(Index) }
        function onItemListSelectionRequest(Index) { itemInfoTab.pickRow(Index) }
        function onItemSelectedChanged() {
            if (!itemInfoTab.controller.hasItemSelected)
                itemInfoTab.shownTypeId = 0
        }
        function onSetNameFilterRequest(SearchString) { searchField.text = SearchString }
        function onFilterOptionsUpdateRequest(Level, Vocation, OneHand, TwoHand) {
            levelFilter.shouldBeChecked = Level
            vocationFilter.shouldBeChecked = Vocation
            oneHandFilter.shouldBeChecked = OneHand
            twoHandFilter.shouldBeChecked = TwoHand
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        ColumnLayout {
            Layout.preferredWidth: 170
            Layout.maximumWidth: 170
            Layout.fillHeight: true

            // Takes the keys when the page opens; Down moves on to the first object found.
            NorvaTextSearchField {
                id: searchField
                objectName: "itemInfoSearchField"
                Layout.fillWidth: true
                focus: true
                onSearchTextChanged: if (searchText !== "") itemInfoTab.searchByName(searchText)
                Keys.onDownPressed: {
                    if (itemList.count > 0) {
                        itemList.forceActiveFocus()
                        itemInfoTab.pickRow(0)
                    }
                }
            }
            // The categories scroll with a bar where the column is too short for all of them.
            NorvaScrollView {
                objectName: "itemInfoCategoryScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                ListView {
                    id: categoryList
                    objectName: "itemInfoCategoryList"
                    clip: true
                    currentIndex: -1
                    model: itemInfoTab.controller ? itemInfoTab.controller.categories : []
                    delegate: NorvaText {
                        width: categoryList.width
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.text
                        textFormat: Text.PlainText
                        styleType: itemInfoTab.chosenCategory === index ? "Caption" : "Dialog"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: itemInfoTab.selectCategory(index)
                        }
                    }
                }
            }
            NorvaCheckBox {
                id: levelFilter
                text: qsTrId("iteminfo_filter_level")
            }
            NorvaCheckBox {
                id: vocationFilter
                text: qsTrId("iteminfo_filter_vocation")
            }
            NorvaCheckBox {
                id: oneHandFilter
                objectName: "itemInfoOneHandFilter"
                enabled: itemInfoTab.handWeaponFiltersApply
                text: qsTrId("iteminfo_filter_one_hand")
            }
            NorvaCheckBox {
                id: twoHandFilter
                objectName: "itemInfoTwoHandFilter"
                enabled: itemInfoTab.handWeaponFiltersApply
                text: qsTrId("iteminfo_filter_two_hand")
            }
            // Narrows a category or a name search to one item classification, when its objects
            // have any. Until then its list holds no choice, and the greyed box names the filter.
            NorvaComboBox {
                objectName: "itemInfoClassificationSelector"
                Layout.fillWidth: true
                enabled: itemInfoTab.controller ? itemInfoTab.controller.enableTierAndClassificationSelection : false
                shownText: enabled ? currentText : qsTrId("iteminfo_filter_classification")
                model: itemInfoTab.controller ? itemInfoTab.controller.availableClassifications : []
                shouldBeCurrentIndex: itemInfoTab.controller ? itemInfoTab.controller.indexOfSelectedClassification : -1
                onActivated: {
                    var Flags = itemInfoTab.filterFlags()
                    itemInfoTab.controller.onClassificationFilterWasSelected(
                        index, itemInfoTab.chosenCategory === -1 ? searchField.searchText : "",
                        Flags[0], Flags[1], Flags[2], Flags[3], false)
                }
            }
        }

        ListView {
            id: itemList
            objectName: "itemInfoItemList"
            Layout.preferredWidth: 200
            Layout.minimumWidth: 200
            Layout.fillHeight: true
            clip: true
            currentIndex: -1
            model: itemInfoTab.controller ? itemInfoTab.controller.appearanceTypeListModel : null

            // An empty list tells how to fill it: before the player picks a category or types a
            // name, how to begin; after, that nothing matches.
            NorvaText {
                objectName: "itemInfoItemListHint"
                parent: itemList
                anchors.fill: parent
                anchors.margins: NorvaStyle.marginUnrelated
                visible: itemList.count === 0
                text: itemInfoTab.chosenCategory === -1 && searchField.text === "" ? qsTrId("iteminfo_item_list_hint")
                                                                                   : qsTrId("iteminfo_item_list_none")
                textFormat: Text.PlainText
                styleType: "Dialog"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Keys.onUpPressed: itemInfoTab.pickRow(itemList.currentIndex - 1)
            Keys.onDownPressed: itemInfoTab.pickRow(itemList.currentIndex + 1)
            delegate: NorvaText {
                readonly property int typeId: model.displayTypeID
                objectName: "itemInfoItemRow"
                width: itemList.width
                horizontalAlignment: Text.AlignLeft
                text: model.typeName
                textFormat: Text.PlainText
                styleType: itemInfoTab.shownTypeId !== 0 && itemInfoTab.shownTypeId === typeId ? "Caption" : "Dialog"
                // An object the loot tracker tracks stands out in the list.
                color: model.highlightText ? NorvaStyle.green1 : NorvaStyle.textColors[styleType]
                // The object's category, as a list found by name mixes them.
                tooltipText: {
                    const category = itemInfoTab.categoryText(model.marketcategory)
                    return category !== "" ? model.typeName + "\n" + category : ""
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: itemInfoTab.pickRow(index)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            opacity: itemInfoTab.controller && itemInfoTab.controller.hasItemSelected ? 1 : 0

            RowLayout {
                spacing: NorvaStyle.marginRelated
                // The selected object, framed in its loot value's colour when the options colour loot.
                Item {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    NorvaSunkenRectangle {
                        anchors.fill: parent
                    }
                    Image {
                        objectName: "itemInfoLootValueFrame"
                        anchors.fill: parent
                        source: itemInfoTab.controller ? itemInfoTab.controller.lootValueBackgroundUrlSource : ""
                        visible: source != ""
                    }
                    SingleObjecAppearanceInstanceRenderer {
                        objectName: "itemInfoObject"
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: itemInfoTab.shownTypeId
                    }
                }
                NorvaText {
                    objectName: "itemInfoName"
                    text: itemInfoTab.controller && itemInfoTab.controller.inspectData
                          ? itemInfoTab.controller.inspectData.objectName : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }
            // The inspection table is escaped by its data object and holds only table markup.
            NorvaText {
                objectName: "itemInfoDetails"
                Layout.fillWidth: true
                text: itemInfoTab.controller && itemInfoTab.controller.inspectData
                      ? itemInfoTab.controller.inspectData.objectInformation : ""
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                styleType: "Dialog"
            }
            NorvaText {
                text: qsTrId("iteminfo_npc_buy_caption")
                styleType: "Dialog"
            }
            Repeater {
                model: itemInfoTab.controller ? itemInfoTab.controller.npcBuyData : []
                delegate: NorvaText {
                    text: modelData
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }
            NorvaText {
                objectName: "itemInfoNoBuyTrader"
                visible: !itemInfoTab.controller || itemInfoTab.controller.npcBuyData.length === 0
                text: qsTrId("iteminfo_npc_none")
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            NorvaText {
                text: qsTrId("iteminfo_npc_sell_caption")
                styleType: "Dialog"
            }
            Repeater {
                model: itemInfoTab.controller ? itemInfoTab.controller.npcSellData : []
                delegate: NorvaText {
                    text: modelData
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
            }
            NorvaText {
                objectName: "itemInfoNoSellTrader"
                visible: !itemInfoTab.controller || itemInfoTab.controller.npcSellData.length === 0
                text: qsTrId("iteminfo_npc_none")
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            NorvaText {
                objectName: "itemInfoValues"
                text: itemInfoTab.controller
                      ? qsTrId("iteminfo_values").arg(itemInfoTab.controller.marketValueString)
                                                 .arg(itemInfoTab.controller.userDefinedValueString)
                                                 .arg(itemInfoTab.controller.lootValueString)
                      : ""
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            // The loot value counts the traders' or the market's price; an own value, which only
            // premium time lets count, replaces both.
            RowLayout {
                ExclusiveGroup { id: lootValueSourceGroup }
                NorvaText {
                    text: qsTrId("iteminfo_loot_value_source")
                    styleType: "Dialog"
                }
                NorvaRadioButton {
                    objectName: "itemInfoNpcSourceRadio"
                    exclusiveGroup: lootValueSourceGroup
                    text: qsTrId("iteminfo_loot_value_source_npc")
                    checked: itemInfoTab.controller ? itemInfoTab.controller.primaryLootValueSource === 0 : false
                    onClicked: if (itemInfoTab.controller) itemInfoTab.controller.requestPrimaryLootValueSelect(0)
                }
                NorvaRadioButton {
                    objectName: "itemInfoMarketSourceRadio"
                    exclusiveGroup: lootValueSourceGroup
                    text: qsTrId("iteminfo_loot_value_source_market")
                    checked: itemInfoTab.controller ? itemInfoTab.controller.primaryLootValueSource === 1 : false
                    onClicked: if (itemInfoTab.controller) itemInfoTab.controller.requestPrimaryLootValueSelect(1)
                }
            }
            RowLayout {
                NorvaText {
                    text: qsTrId("iteminfo_own_value")
                    styleType: "Dialog"
                }
                NorvaTextField {
                    id: ownValueField
                    objectName: "itemInfoOwnValueField"
                    Layout.preferredWidth: 100
                    text: itemInfoTab.controller ? itemInfoTab.controller.userDefinedValueString : ""
                    validator: RegExpValidator { regExp: /[0-9]{0,10}/ }
                    onEditingFinished: if (itemInfoTab.controller) itemInfoTab.controller.requestCustomSaleValue(text)
                }
                NorvaButton {
                    objectName: "itemInfoGetPremiumButton"
                    visible: itemInfoTab.controller ? !itemInfoTab.controller.isPremium : false
                    text: qsTrId("iteminfo_get_premium")
                    onClicked: if (itemInfoTab.controller) itemInfoTab.controller.requestOpenStoreWithPremiumTime()
                }
            }
            NorvaCheckBox {
                objectName: "itemInfoTrackCheckBox"
                text: qsTrId("iteminfo_track_item")
                enabled: itemInfoTab.controller
                         ? (itemInfoTab.controller.isTracked || itemInfoTab.controller.canTrackAdditionalItems) : false
                shouldBeChecked: itemInfoTab.controller ? itemInfoTab.controller.isTracked : false
                onClicked: if (itemInfoTab.controller) itemInfoTab.controller.requestItemTracking(checked)
            }
            NorvaCheckBox {
                objectName: "itemInfoQuickLootCheckBox"
                text: qsTrId("iteminfo_quick_loot_list")
                enabled: itemInfoTab.controller
                         ? (itemInfoTab.controller.isLootBlackWhitelisted
                            || itemInfoTab.controller.canBlackWhitelistAdditionalItems) : false
                shouldBeChecked: itemInfoTab.controller ? itemInfoTab.controller.isLootBlackWhitelisted : false
                onClicked: if (itemInfoTab.controller) itemInfoTab.controller.requestItemBlackWhitelisting(checked)
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
}
