#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::trade::ECharacterTradeDataType;
using norva::trade::TCharacterTradeItem;
using norva::trade::TCharacterTradeProtocolMessageHandler;
using norva::trade::TCharacterTradeStorage;

class CharacterTradeHandler : public ::testing::Test
{
protected:
    std::vector<ECharacterTradeDataType> takeUpdates()
    {
        std::vector<ECharacterTradeDataType> Types;
        for (const QList<QVariant>& Call : Updates)
            Types.push_back(Call.at(0).value<ECharacterTradeDataType>());
        Updates.clear();
        return Types;
    }

    CharacterTradeHandler()
    {
        QObject::connect(&Handler, &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                         [this](const pb::GameclientMessageCharacterTradeConfigurationAction& Message)
                         { Sent.push_back(Message); });
    }

    static pb::GameserverMessageCharacterTradeConfiguration itemsMessage(pb::CharacterTradeDataType Type,
                                                                         std::vector<TCharacterTradeItem> Items)
    {
        pb::GameserverMessageCharacterTradeConfiguration Message;
        Message.set_data_type(Type);
        auto* pItems = Message.mutable_highlights_items();
        for (const TCharacterTradeItem& Item : Items)
        {
            auto* pItem = pItems->add_items();
            pItem->set_type_id(Item.itemId);
            pItem->set_upgrade_tier(Item.upgradeTier);
            pItem->set_amount(Item.amount);
        }
        return Message;
    }

    std::shared_ptr<TCharacterTradeStorage> pStorage = std::make_shared<TCharacterTradeStorage>();
    TCharacterTradeProtocolMessageHandler Handler{pStorage};
    QSignalSpy Updates{pStorage.get(), &TCharacterTradeStorage::infoUpdated};
    std::vector<pb::GameclientMessageCharacterTradeConfigurationAction> Sent;
};

TEST_F(CharacterTradeHandler, TheCharacterIsConvertedWithItsAddonsColoursAndConditions)
{
    pb::GameserverMessageCharacterTradeConfiguration Message;
    Message.set_data_type(pb::BASE_DATA);
    auto* pBase = Message.mutable_base_data();
    pBase->set_character_name("Aldo Fen");
    pBase->set_level(70000 + 65536); // only 16 bits are kept
    pBase->set_vocation(pb::VOCATION(2));
    pBase->set_is_promoted(true);
    pBase->mutable_outfit()->set_outfit_type_id(130);
    pBase->mutable_outfit()->mutable_colors()->set_head(12);
    pBase->mutable_outfit()->mutable_colors()->set_torso(200); // beyond the palette
    pBase->mutable_outfit()->set_addons(2);
    pBase->set_world_type(pb::WORLD_TYPE(1));
    pBase->set_minimum_auction_end(1000);
    pBase->set_maximum_auction_end(2000);
    pBase->set_minimum_minimum_bid(57);
    auto* pFirst = pBase->add_sell_conditions();
    pFirst->set_description("No house");
    pFirst->set_is_fulfilled(true);
    pBase->add_sell_conditions()->set_description("No guild");

    Handler.handleCharacterTradeConfigurationMessage(Message);

    const auto& Info = pStorage->getCharacterInfo();
    EXPECT_EQ(Info.characterName, QStringLiteral("Aldo Fen"));
    EXPECT_EQ(Info.level, uint16_t(70000));
    EXPECT_FALSE(Info.vocation.isEmpty());
    EXPECT_FALSE(Info.worldType.isEmpty());
    EXPECT_EQ(Info.outfitLookType, 130);
    EXPECT_EQ(Info.headColor, 12);
    EXPECT_EQ(Info.torsoColor, 0);
    EXPECT_FALSE(Info.firstAddon);
    EXPECT_TRUE(Info.secondAddon);
    EXPECT_EQ(Info.minimumAuctionEndTimestamp, 1000);
    EXPECT_EQ(Info.maximumAuctionEndTimestamp, 2000);
    EXPECT_EQ(Info.minimumAllowedMinimumBid, 57);
    ASSERT_EQ(Info.sellConditions.size(), 2U);
    EXPECT_TRUE(Info.sellConditions[0].fulfilled);
    EXPECT_EQ(Info.sellConditions[1].text, QStringLiteral("No guild"));
    EXPECT_FALSE(Info.sellConditions[1].fulfilled);
    EXPECT_EQ(takeUpdates(), std::vector<ECharacterTradeDataType>{ECharacterTradeDataType::CharacterData});

    pBase->mutable_outfit()->set_addons(3);
    Handler.handleCharacterTradeConfigurationMessage(Message);
    EXPECT_TRUE(pStorage->getCharacterInfo().firstAddon);
    EXPECT_TRUE(pStorage->getCharacterInfo().secondAddon);
}

TEST_F(CharacterTradeHandler, OwnedAndStoreItemsShareTheFieldButFillTheirOwnListsAndAnEmptyListStillAnnounces)
{
    Handler.handleCharacterTradeConfigurationMessage(
        itemsMessage(pb::HIGHLIGHTS_ITEMS_DATA, {{3031, 2, 100000}, {2400, 0, 1}}));
    Handler.handleCharacterTradeConfigurationMessage(itemsMessage(pb::HIGHLIGHTS_STORE_ITEMS_DATA, {{9000, 0, 3}}));
    EXPECT_EQ(pStorage->getItems(), (std::vector<TCharacterTradeItem>{{3031, 2, 100000}, {2400, 0, 1}}));
    EXPECT_EQ(pStorage->getStoreItems(), (std::vector<TCharacterTradeItem>{{9000, 0, 3}}));

    Handler.handleCharacterTradeConfigurationMessage(itemsMessage(pb::HIGHLIGHTS_ITEMS_DATA, {}));
    EXPECT_TRUE(pStorage->getItems().empty());
    EXPECT_EQ(pStorage->getStoreItems().size(), 1U);
    EXPECT_EQ(takeUpdates(),
              (std::vector<ECharacterTradeDataType>{ECharacterTradeDataType::Items, ECharacterTradeDataType::StoreItems,
                                                    ECharacterTradeDataType::Items}));
}

TEST_F(CharacterTradeHandler, TextualCategoriesAndSummaryAreStoredInMessageOrder)
{
    pb::GameserverMessageCharacterTradeConfiguration Textual;
    Textual.set_data_type(pb::HIGHLIGHTS_TEXTUAL_DATA);
    auto* pCategory = Textual.mutable_highlights_textual()->add_categories();
    pCategory->set_category(pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_EXALTATION_SUMMARY);
    pCategory->set_name("Forge");
    auto* pEntry = pCategory->add_highlights();
    pEntry->set_highlight_id(7);
    pEntry->set_text("Dust 40");
    pCategory->add_highlights()->set_highlight_id(3);
    Handler.handleCharacterTradeConfigurationMessage(Textual);

    ASSERT_EQ(pStorage->getTextualCategories().size(), 1U);
    const auto& Category = pStorage->getTextualCategories()[0];
    EXPECT_EQ(Category.category, norva::trade::ECharacterTradeHighlightCategory::ExaltationSummary);
    EXPECT_EQ(Category.categoryName, QStringLiteral("Forge"));
    ASSERT_EQ(Category.entries.size(), 2U);
    EXPECT_EQ(Category.entries[0].highlightId, 7);
    EXPECT_EQ(Category.entries[0].text, QStringLiteral("Dust 40"));
    EXPECT_EQ(Category.entries[1].highlightId, 3);

    pb::GameserverMessageCharacterTradeConfiguration Summary;
    Summary.set_data_type(pb::SUMMARY);
    Summary.mutable_summary()->add_error_messages("Too poor");
    Summary.mutable_summary()->add_error_messages("Too new");
    Summary.mutable_summary()->set_auction_fee(450);
    Handler.handleCharacterTradeConfigurationMessage(Summary);
    EXPECT_EQ(pStorage->getSummaryErrors(), (std::vector<QString>{"Too poor", "Too new"}));
    EXPECT_EQ(pStorage->getAuctionFee(), 450);
}

TEST_F(CharacterTradeHandler, ValuesOutsideTheTablesThrowAndKeepTheOldData)
{
    Handler.handleCharacterTradeConfigurationMessage(itemsMessage(pb::HIGHLIGHTS_ITEMS_DATA, {{3031, 0, 1}}));
    takeUpdates();

    auto Unknown = itemsMessage(pb::HIGHLIGHTS_ITEMS_DATA, {});
    Unknown.set_data_type(pb::CharacterTradeDataType(5));
    try
    {
        Handler.handleCharacterTradeConfigurationMessage(Unknown);
        FAIL() << "an unknown data type was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }

    pb::GameserverMessageCharacterTradeConfiguration Textual;
    Textual.set_data_type(pb::HIGHLIGHTS_TEXTUAL_DATA);
    Textual.mutable_highlights_textual()->add_categories()->set_category(pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY_SKILLS);
    Textual.mutable_highlights_textual()->add_categories()->set_category(pb::CHARACTERTRADE_HIGHLIGHT_CATEGORY(13));
    EXPECT_THROW(Handler.handleCharacterTradeConfigurationMessage(Textual), std::runtime_error);

    EXPECT_EQ(pStorage->getItems().size(), 1U);
    EXPECT_TRUE(pStorage->getTextualCategories().empty());
    EXPECT_TRUE(takeUpdates().empty());
}

TEST_F(CharacterTradeHandler, RequestsEmptyTheirDataFirstAndCarryTheConfigurationOnlyWhenChecked)
{
    Handler.handleCharacterTradeConfigurationMessage(itemsMessage(pb::HIGHLIGHTS_ITEMS_DATA, {{3031, 0, 1}}));
    pStorage->setSummary({"old"}, 300);
    takeUpdates();

    Handler.sendRequestConditions();
    EXPECT_TRUE(takeUpdates().empty());
    Handler.sendRequestHighlights();
    EXPECT_EQ(takeUpdates(),
              (std::vector<ECharacterTradeDataType>{ECharacterTradeDataType::Items, ECharacterTradeDataType::StoreItems,
                                                    ECharacterTradeDataType::TextualHighlights}));
    EXPECT_TRUE(pStorage->getItems().empty());

    norva::trade::TCharacterTradeConfigurationRequestData Data;
    Data.minimumBid = 900;
    Data.auctionEndTimestamp = 1500;
    Data.selectedItems = {{3031, 4}, {2400, 0}};
    Data.selectedStoreItems = {{3031, 0}};
    Data.selectedTextualHighlightIds = {12, 7};
    Handler.sendCheckConfiguration(Data);
    EXPECT_EQ(pStorage->getAuctionFee(), 0);
    EXPECT_TRUE(pStorage->getSummaryErrors().empty());
    EXPECT_EQ(takeUpdates(), std::vector<ECharacterTradeDataType>{ECharacterTradeDataType::Summary});
    Handler.sendConfirmConfiguration(Data);
    EXPECT_TRUE(takeUpdates().empty());

    const auto& Messages = Sent;
    ASSERT_EQ(Messages.size(), 4U);
    const pb::CHARACTER_TRADE_CONFIGURATION_ACTION_TYPE Actions[] = {
        pb::REQUEST_BASE_DATA, pb::REQUEST_HIGHLIGHTS, pb::CHECK_CONFIGURATION, pb::CONFIRM_CONFIGURATION};
    for (std::size_t Index = 0; Index < Messages.size(); ++Index)
    {
        EXPECT_TRUE(Messages[Index].has_action());
        EXPECT_EQ(Messages[Index].action(), Actions[Index]);
        EXPECT_EQ(Messages[Index].has_configuration(), Index >= 2) << Index;
    }
    for (std::size_t Index : {2U, 3U})
    {
        const pb::CharacterTradeConfigurationRequest& Request = Messages[Index].configuration();
        EXPECT_EQ(Request.minimum_bid(), 900U);
        EXPECT_EQ(Request.auction_end(), 1500U);
        ASSERT_EQ(Request.highlighted_items_size(), 2);
        EXPECT_EQ(Request.highlighted_items(0).type_id(), 3031U);
        EXPECT_EQ(Request.highlighted_items(0).upgrade_tier(), 4U);
        EXPECT_EQ(Request.highlighted_items(1).type_id(), 2400U);
        ASSERT_EQ(Request.highlighted_store_items_size(), 1);
        EXPECT_EQ(Request.highlighted_store_items(0).type_id(), 3031U);
        EXPECT_TRUE(Request.highlighted_store_items(0).has_upgrade_tier());
        EXPECT_EQ(Request.highlighted_store_items(0).upgrade_tier(), 0U);
        ASSERT_EQ(Request.highlight_ids_size(), 2);
        EXPECT_EQ(Request.highlight_ids(0), 12U);
        EXPECT_EQ(Request.highlight_ids(1), 7U);
    }
}

} // namespace
