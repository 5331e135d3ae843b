#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"

#include "protocol/enumconverters.h"
#include "protocol/enumpairtable.h"
#include "shared/colorpalette.h"
#include "trade/charactertrade/charactertradestorage.h"

#include <utility>

namespace norva::trade
{

namespace pb = norva::protobuf::protocol;

namespace
{

const norva::protocol::TEnumPairTable& dataTypeTable()
{
    static const norva::protocol::TEnumPairTable Table{
        {pb::BASE_DATA, int(ECharacterTradeDataType::CharacterData)},
        {pb::HIGHLIGHTS_ITEMS_DATA, int(ECharacterTradeDataType::Items)},
        {pb::HIGHLIGHTS_STORE_ITEMS_DATA, int(ECharacterTradeDataType::StoreItems)},
        {pb::HIGHLIGHTS_TEXTUAL_DATA, int(ECharacterTradeDataType::TextualHighlights)},
        {pb::SUMMARY, int(ECharacterTradeDataType::Summary)},
    };
    return Table;
}

const norva::protocol::TEnumPairTable& highlightCategoryTable()
{
    static const norva::protocol::TEnumPairTable Table{
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_SKILLS, int(ECharacterTradeHighlightCategory::Skills)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_GOLD, int(ECharacterTradeHighlightCategory::Gold)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_ACHIEVEMENTS, int(ECharacterTradeHighlightCategory::Achievements)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_BLESSINGS, int(ECharacterTradeHighlightCategory::Blessings)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_STORE_ITEMS, int(ECharacterTradeHighlightCategory::StoreItems)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_STORE_ASSETS, int(ECharacterTradeHighlightCategory::StoreAssets)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_QUESTS, int(ECharacterTradeHighlightCategory::Quests)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_BESTIARY, int(ECharacterTradeHighlightCategory::Bestiary)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_CYCLOPEDIA_MAP, int(ECharacterTradeHighlightCategory::CyclopediaMap)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_PREY_HUNTING_TASKS,
         int(ECharacterTradeHighlightCategory::PreyHuntingTasks)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_DAILY_REWARD_STREAK,
         int(ECharacterTradeHighlightCategory::DailyRewardStreak)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_CHARACTER_WORLD_TRANSFER,
         int(ECharacterTradeHighlightCategory::CharacterWorldTransfer)},
        {pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_EXALTATION_SUMMARY,
         int(ECharacterTradeHighlightCategory::ExaltationSummary)},
    };
    return Table;
}

TCharacterTradeCharacterInfo toCharacterInfo(const pb::CharacterTradeBaseData& Base)
{
    TCharacterTradeCharacterInfo Info;
    Info.characterName = QString::fromStdString(Base.character_name());
    Info.level = uint16_t(Base.level());
    Info.vocation =
        norva::protocol::getVocationName(Base.is_promoted(), norva::protocol::convertVocation(Base.vocation()));
    const pb::Outfit& Outfit = Base.outfit();
    Info.outfitLookType = uint16_t(Outfit.outfit_type_id());
    Info.headColor = ::shared::outfitColorIndexOrZero(Outfit.colors().head());
    Info.torsoColor = ::shared::outfitColorIndexOrZero(Outfit.colors().torso());
    Info.legsColor = ::shared::outfitColorIndexOrZero(Outfit.colors().legs());
    Info.detailColor = ::shared::outfitColorIndexOrZero(Outfit.colors().detail());
    Info.firstAddon = (Outfit.addons() & 1U) != 0;
    Info.secondAddon = (Outfit.addons() & 2U) != 0;
    Info.worldType = norva::protocol::getWorldPvpTypeName(norva::protocol::convertWorldType(Base.world_type()));
    Info.minimumAuctionEndTimestamp = int32_t(Base.minimum_auction_end());
    Info.maximumAuctionEndTimestamp = int32_t(Base.maximum_auction_end());
    Info.minimumAllowedMinimumBid = int32_t(Base.minimum_minimum_bid());
    Info.sellConditions.reserve(std::size_t(Base.sell_conditions_size()));
    for (const pb::CharacterTradeSellCondition& Condition : Base.sell_conditions())
    {
        Info.sellConditions.push_back({QString::fromStdString(Condition.description()), Condition.is_fulfilled()});
    }
    return Info;
}

std::vector<TCharacterTradeItem> toItems(const pb::CharacterTradeHighlightsItemsData& Data)
{
    std::vector<TCharacterTradeItem> Items;
    Items.reserve(std::size_t(Data.items_size()));
    for (const pb::HighlightsItem& Item : Data.items())
    {
        Items.push_back({uint16_t(Item.type_id()), uint8_t(Item.upgrade_tier()), Item.amount()});
    }
    return Items;
}

std::vector<TCharacterTradeTextualCategory> toCategories(const pb::CharacterTradeHighlightsTextualData& Data)
{
    std::vector<TCharacterTradeTextualCategory> Categories;
    Categories.reserve(std::size_t(Data.categories_size()));
    for (const pb::HighlightsCategoryTextual& Source : Data.categories())
    {
        TCharacterTradeTextualCategory Category;
        Category.category = ECharacterTradeHighlightCategory(highlightCategoryTable().toClient(Source.category()));
        Category.categoryName = QString::fromStdString(Source.name());
        Category.entries.reserve(std::size_t(Source.highlights_size()));
        for (const pb::HighLightsData& Entry : Source.highlights())
        {
            Category.entries.push_back({uint16_t(Entry.highlight_id()), QString::fromStdString(Entry.text())});
        }
        Categories.push_back(std::move(Category));
    }
    return Categories;
}

} // namespace

TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const pb::GameserverMessageCharacterTradeConfiguration& CharacterTradeConfigurationMessage)
{
    const auto& Message = CharacterTradeConfigurationMessage;
    // Everything is converted before the storage is touched, so that a failure keeps its data.
    switch (ECharacterTradeDataType(dataTypeTable().toClient(Message.data_type())))
    {
    case ECharacterTradeDataType::CharacterData:
        m_pStorage->setCharacterInfo(toCharacterInfo(Message.base_data()));
        return;
    case ECharacterTradeDataType::Items:
        m_pStorage->setItems(toItems(Message.highlights_items()));
        return;
    case ECharacterTradeDataType::StoreItems:
        // Store items travel in the same field as the owned items.
        m_pStorage->setStoreItems(toItems(Message.highlights_items()));
        return;
    case ECharacterTradeDataType::TextualHighlights:
        m_pStorage->setTextualCategories(toCategories(Message.highlights_textual()));
        return;
    case ECharacterTradeDataType::Summary:
    {
        const pb::CharacterTradeSummaryData& Summary = Message.summary();
        m_pStorage->setSummary(norva::protocol::convertStringList(Summary.error_messages()),
                               uint16_t(Summary.auction_fee()));
        return;
    }
    }
}

void TCharacterTradeProtocolMessageHandler::sendRequestConditions()
{
    sendAction(pb::REQUEST_BASE_DATA, nullptr);
}

void TCharacterTradeProtocolMessageHandler::sendRequestHighlights()
{
    m_pStorage->setItems({});
    m_pStorage->setStoreItems({});
    m_pStorage->setTextualCategories({});
    sendAction(pb::REQUEST_HIGHLIGHTS, nullptr);
}

void TCharacterTradeProtocolMessageHandler::sendCheckConfiguration(const TCharacterTradeConfigurationRequestData& Data)
{
    m_pStorage->setSummary({}, 0);
    sendAction(pb::CHECK_CONFIGURATION, &Data);
}

void TCharacterTradeProtocolMessageHandler::sendConfirmConfiguration(
    const TCharacterTradeConfigurationRequestData& Data)
{
    sendAction(pb::CONFIRM_CONFIGURATION, &Data);
}

void TCharacterTradeProtocolMessageHandler::fillCharacterTradeConfigurationRequest(
    const TCharacterTradeConfigurationRequestData& Data, pb::CharacterTradeConfigurationRequest& Request)
{
    Request.set_minimum_bid(uint32_t(Data.minimumBid));
    Request.set_auction_end(uint32_t(Data.auctionEndTimestamp));
    for (const THighlightedObject& Item : Data.selectedItems)
    {
        pb::HighlightsItemType* pItem = Request.add_highlighted_items();
        pItem->set_type_id(Item.itemId);
        pItem->set_upgrade_tier(Item.upgradeTier);
    }
    for (const THighlightedObject& Item : Data.selectedStoreItems)
    {
        pb::HighlightsItemType* pItem = Request.add_highlighted_store_items();
        pItem->set_type_id(Item.itemId);
        pItem->set_upgrade_tier(Item.upgradeTier);
    }
    for (const uint16_t Id : Data.selectedTextualHighlightIds)
    {
        Request.add_highlight_ids(Id);
    }
}

void TCharacterTradeProtocolMessageHandler::sendAction(pb::CHARACTER_TRADE_CONFIGURATION_ACTION_TYPE Action,
                                                       const TCharacterTradeConfigurationRequestData* pData)
{
    pb::GameclientMessageCharacterTradeConfigurationAction Message;
    Message.set_action(Action);
    if (pData)
    {
        fillCharacterTradeConfigurationRequest(*pData, *Message.mutable_configuration());
    }
    emit sendCharacterTradeConfigurationAction(Message);
}

} // namespace norva::trade

#include "moc_charactertradeprotocolmessagehandler.cpp"
