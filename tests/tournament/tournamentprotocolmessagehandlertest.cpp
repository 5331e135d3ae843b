#include "tournament/tournamentprotocolmessagehandler.h"
#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournamenttestsupport.h"

#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/rankingrecords.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::tournament;

// Every message the handler emits through one of its send signals, in order.
template <typename TMessage>
std::shared_ptr<std::vector<TMessage>> captureSent(TTournamentProtocolMessageHandler& Handler,
                                                   void (TTournamentProtocolMessageHandler::*Signal)(const TMessage&))
{
    auto pSent = std::make_shared<std::vector<TMessage>>();
    QObject::connect(&Handler, Signal, [pSent](const TMessage& Message) { pSent->push_back(Message); });
    return pSent;
}

class TournamentProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<norva::test::TTournamentTestClock> pClock = std::make_shared<norva::test::TTournamentTestClock>();
    std::shared_ptr<TTournamentInformationStorage> pInformation =
        std::make_shared<TTournamentInformationStorage>(pClock);
    std::shared_ptr<TTournamentLeaderboardStorage> pLeaderboard = std::make_shared<TTournamentLeaderboardStorage>();
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> pWidget =
        std::make_shared<TTournamentLeaderboardWidgetStorage>();
    TTournamentProtocolMessageHandler Handler{pInformation, pLeaderboard, pWidget};
};

void addEntry(pb::GameserverMessageTournamentLeaderboard& Message, uint32_t Rank, const char* Name)
{
    auto* pEntry = Message.add_entries();
    pEntry->set_rank(Rank);
    pEntry->set_character_name(Name);
    pEntry->set_score(1234567);
    pEntry->set_vocation(pb::VOCATION_KNIGHT);
}

pb::GameserverMessageTournamentLeaderboard dialogPage(const char* World, uint32_t Page)
{
    pb::GameserverMessageTournamentLeaderboard Message;
    Message.set_leaderboard_type(pb::LEADERBOARD_DIALOG);
    Message.set_error(pb::TOURNAMENT_LEADERBOARD_NO_ERROR);
    auto* pWorld = Message.add_worlds();
    pWorld->set_world_name(World);
    pWorld->set_world_description("about it");
    Message.set_selected_world(World);
    Message.set_page_value_1(300);
    Message.set_page_value_2(Page);
    Message.set_page_value_3(9);
    Message.set_page_signed_value(4);
    addEntry(Message, 1, "First");
    return Message;
}

TEST_F(TournamentProtocolMessageHandler, LeaderboardKindsGoToTheirStoragesAndErrorsKeepTheData)
{
    QSignalSpy Updated(pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated);
    QSignalSpy Failed(pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardError);
    QSignalSpy WidgetUpdated(pWidget.get(), &TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated);

    Handler.handleTournamentLeaderboardMessage(dialogPage("Alpha", 2));
    ASSERT_EQ(Updated.count(), 1);
    EXPECT_EQ(pLeaderboard->getWorlds(), (std::vector<TTournamentLeaderboardWorld>{{"Alpha", "about it"}}));
    EXPECT_EQ(pLeaderboard->getSelectedWorld(), "Alpha");
    EXPECT_EQ(pLeaderboard->getSecondsUntilUpdate(), 300u);
    EXPECT_EQ(pLeaderboard->getCurrentPage(), 2u);
    EXPECT_EQ(pLeaderboard->getTotalPages(), 9u);
    EXPECT_EQ(pLeaderboard->getSelectedIndex(), 4);
    ASSERT_EQ(pLeaderboard->getEntries().size(), 1u);
    EXPECT_EQ(pLeaderboard->getEntries()[0].character, "First");
    EXPECT_EQ(pLeaderboard->getEntries()[0].score, 1234567u);
    EXPECT_FALSE(pLeaderboard->getEntries()[0].vocation.isEmpty());

    // A failed search keeps every row and page value; only the result changes.
    pb::GameserverMessageTournamentLeaderboard Error;
    Error.set_leaderboard_type(pb::LEADERBOARD_DIALOG);
    Error.set_error(pb::TOURNAMENT_LEADERBOARD_NAME_SEARCH_RETURNED_NO_RESULT);
    Handler.handleTournamentLeaderboardMessage(Error);
    EXPECT_EQ(Failed.count(), 1);
    EXPECT_EQ(Updated.count(), 1);
    EXPECT_EQ(pLeaderboard->getResult(), LeaderboardResultNameSearchWithoutResult);
    EXPECT_EQ(pLeaderboard->getEntries().size(), 1u);
    EXPECT_EQ(pLeaderboard->getCurrentPage(), 2u);

    // The widget's list resets the result but leaves the page alone.
    pb::GameserverMessageTournamentLeaderboard Widget;
    Widget.set_leaderboard_type(pb::LEADERBOARD_WIDGET);
    addEntry(Widget, 7, "Seventh");
    addEntry(Widget, 8, "Eighth");
    Handler.handleTournamentLeaderboardMessage(Widget);
    EXPECT_EQ(WidgetUpdated.count(), 1);
    EXPECT_EQ(pLeaderboard->getResult(), LeaderboardResultNoError);
    EXPECT_EQ(pWidget->getEntries().size(), 2u);
    EXPECT_EQ(pLeaderboard->getEntries().size(), 1u);
    EXPECT_EQ(pLeaderboard->getEntries()[0].character, "First");
    EXPECT_EQ(Updated.count(), 1);
}

TEST_F(TournamentProtocolMessageHandler, EmptyWorldListKeepsThePageValuesButReplacesTheRows)
{
    Handler.handleTournamentLeaderboardMessage(dialogPage("Alpha", 2));
    pb::GameserverMessageTournamentLeaderboard Empty;
    Empty.set_leaderboard_type(pb::LEADERBOARD_DIALOG);
    Empty.set_selected_world("Other");
    Empty.set_page_value_2(5);
    addEntry(Empty, 11, "Eleventh");
    addEntry(Empty, 12, "Twelfth");
    Handler.handleTournamentLeaderboardMessage(Empty);
    EXPECT_TRUE(pLeaderboard->getWorlds().empty());
    EXPECT_EQ(pLeaderboard->getSelectedWorld(), "Alpha");
    EXPECT_EQ(pLeaderboard->getCurrentPage(), 2u);
    EXPECT_EQ(pLeaderboard->getTotalPages(), 9u);
    EXPECT_EQ(pLeaderboard->getSecondsUntilUpdate(), 300u);
    ASSERT_EQ(pLeaderboard->getEntries().size(), 2u);
    EXPECT_EQ(pLeaderboard->getEntries()[1].character, "Twelfth");
}

TEST_F(TournamentProtocolMessageHandler, EntriesTakeTheFirstMatchingRewardRange)
{
    struct TCase
    {
        uint32_t rank;
        uint32_t norvaCoins;
        uint16_t trophy;
    };
    const QString Rewards = R"({"reward_set": [
        {"level_range_start": 0, "level_range_end": 1, "norva_coins": 500, "trophy": 70000},
        {"level_range_start": 1, "level_range_end": 10, "norva_coins": 100, "voucher": 2, "deed": 9},
        {"level_range_start": 11, "level_range_end": 11}]})";
    const TCase Cases[] = {{0, 500, uint16_t(70000)}, {1, 500, uint16_t(70000)}, {10, 100, 0}, {11, 0, 0}, {99, 0, 0}};
    pb::GameserverMessageTournamentLeaderboard Message = dialogPage("Alpha", 1);
    Message.clear_entries();
    for (const TCase& Case : Cases)
    {
        addEntry(Message, Case.rank, "Someone");
    }
    Message.set_page_text(Rewards.toStdString());
    Handler.handleTournamentLeaderboardMessage(Message);
    const auto& Entries = pLeaderboard->getEntries();
    ASSERT_EQ(Entries.size(), std::size(Cases));
    for (std::size_t Index = 0; Index < std::size(Cases); ++Index)
    {
        SCOPED_TRACE(Cases[Index].rank);
        EXPECT_EQ(Entries[Index].norvaCoins, Cases[Index].norvaCoins);
        EXPECT_EQ(Entries[Index].trophyId, Cases[Index].trophy);
    }
    EXPECT_EQ(Entries[2].vouchers, 2u);
    EXPECT_EQ(Entries[2].deedId, 9u);

    // A broken or foreign document only drops the rewards.
    for (const char* Text : {"{not json", R"({"rewards": []})", "[1, 2]"})
    {
        SCOPED_TRACE(Text);
        EXPECT_TRUE(parseLeaderboardRewardSets(Text).empty());
        Message.set_page_text(Text);
        Handler.handleTournamentLeaderboardMessage(Message);
        EXPECT_EQ(pLeaderboard->getEntries().size(), std::size(Cases));
        EXPECT_EQ(pLeaderboard->getEntries()[0].norvaCoins, 0u);
    }
}

TEST_F(TournamentProtocolMessageHandler, PurchaseDataReadsTheRegistrationPhaseOnlyWhenATicketActionIsPossible)
{
    struct TCase
    {
        pb::TOURNAMENT_POSSIBLE_TICKET_ACTION action;
        bool hasRegular;
        uint16_t minimumLevel;
    };
    for (const TCase& Case : {TCase{pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE, false, 0},
                              TCase{pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_BUY_AND_CONFIGURE, true, 4464},
                              TCase{pb::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_CONFIGURE, true, 4464}})
    {
        SCOPED_TRACE(int(Case.action));
        std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
        auto Connection = QObject::connect(&Handler, &TTournamentProtocolMessageHandler::publishGameAction,
                                           [&Actions](auto pAction) { Actions.push_back(pAction); });
        pb::GameserverMessageTournamentInformation Message;
        auto* pPurchase = Message.mutable_purchase_data();
        pPurchase->set_ticket_purchase_state(pb::TOURNAMENT_TICKET_PURCHASE_STATE_PENDING);
        pPurchase->set_regular_ticket_gold_price(5000);
        pPurchase->set_possible_ticket_action(Case.action);
        pPurchase->mutable_registration_phase()->set_has_regular_tournament_character(true);
        pPurchase->mutable_registration_phase()->set_minimum_level_for_ticket(70000);
        Handler.handleTournamentInformationMessage(Message);
        QObject::disconnect(Connection);

        const auto Purchase = pInformation->getPurchaseData();
        ASSERT_TRUE(Purchase);
        EXPECT_EQ(Purchase->hasRegularTournamentCharacter, Case.hasRegular);
        EXPECT_EQ(Purchase->minimumLevelForTicket, Case.minimumLevel);
        EXPECT_FALSE(Purchase->restrictedTicketCoinPriceAvailable);
        EXPECT_EQ(Purchase->regularTicketGoldPrice, 5000u);
        ASSERT_EQ(Actions.size(), 1u);
        const auto* pAction =
            dynamic_cast<const norva::input::TGameActionTournamentTicketPurchaseStateChanged*>(Actions[0].get());
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->getState(), TicketPurchaseStatePending);
    }
}

TEST_F(TournamentProtocolMessageHandler, InformationPartsFillTheirRecords)
{
    QSignalSpy Regular(pInformation.get(), &TTournamentInformationStorage::infoRegularCharactersDataChanged);
    pClock->setMilliseconds(42999);
    pb::GameserverMessageTournamentInformation Message;
    Message.mutable_phase_data()->set_current_phase(pb::TOURNAMENT_PHASE_RUNNING);
    Message.mutable_phase_data()->set_remaining_phase_seconds(100);
    auto* pConfiguration = Message.mutable_server_configuration();
    pConfiguration->set_world_type(pb::HARDCORE_PVP);
    pConfiguration->set_playtime_type(pb::TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
    pConfiguration->set_experience_multiplier(150);
    pConfiguration->set_cycle_name("glory");
    auto* pTicket = Message.mutable_ticket_configuration();
    for (const char* Region : {"South", "North", "South"})
    {
        pTicket->add_restricted_store_regions(Region);
    }
    pTicket->add_regular_regions("East");
    pTicket->add_vocations(pb::VOCATION_DRUID);
    pTicket->add_vocations(pb::VOCATION_KNIGHT);
    pTicket->mutable_current_configuration()->set_region_name("North");
    pTicket->mutable_current_configuration()->set_vocation(pb::VOCATION_DRUID);
    auto* pCharacter = Message.mutable_characters()->mutable_restricted_store_character();
    pCharacter->set_character_name("Ticket Holder");
    pCharacter->mutable_outfit()->set_outfit_type_id(128);
    pCharacter->mutable_outfit()->set_addons(2);
    pCharacter->mutable_outfit()->mutable_colors()->set_head(200);
    pCharacter->mutable_outfit()->mutable_colors()->set_torso(3);
    auto* pUnclaimed = pCharacter->add_unclaimed_items();
    pUnclaimed->set_reward_item_id(300);
    pUnclaimed->set_type_id(3500);
    Handler.handleTournamentInformationMessage(Message);

    EXPECT_EQ(pInformation->getPhaseDataReceiptTime(), 42);
    EXPECT_EQ(pInformation->getPhaseData()->currentTournamentPhase, TournamentPhaseRunning);
    EXPECT_EQ(pInformation->getRemainingPhaseSeconds(), 100);
    const auto Configuration = pInformation->getConfigurationData();
    ASSERT_TRUE(Configuration);
    EXPECT_EQ(Configuration->worldType, norva::game::EWorldType::WorldTypeHardcorePvP);
    EXPECT_EQ(Configuration->playtimeType, PlaytimeTypeBoth);
    EXPECT_EQ(Configuration->experienceMultiplier, 150);
    EXPECT_TRUE(Configuration->sharedExperienceActive);
    const auto Ticket = pInformation->getTicketConfigurationData();
    ASSERT_TRUE(Ticket);
    EXPECT_EQ(Ticket->regions, (std::set<QString>{"North", "South"}));
    EXPECT_EQ(Ticket->regularRegions, (std::set<QString>{"East"}));
    EXPECT_EQ(Ticket->vocations, (std::set<uint8_t>{1, 4}));
    EXPECT_EQ(Ticket->selectedRegion, "North");
    EXPECT_EQ(Ticket->selectedVocation, 4);
    EXPECT_EQ(Regular.count(), 0);
    EXPECT_FALSE(pInformation->getRegularCharacterData());
    const auto Character = pInformation->getRestrictedStoreCharacterData();
    ASSERT_TRUE(Character);
    EXPECT_EQ(Character->name, "Ticket Holder");
    EXPECT_EQ(Character->outfitColours[0], 0);
    EXPECT_EQ(Character->outfitColours[1], 3);
    EXPECT_FALSE(Character->firstAddOn);
    EXPECT_TRUE(Character->secondAddOn);
    ASSERT_EQ(Character->unclaimedItems.size(), 1u);
    EXPECT_EQ(Character->unclaimedItems[0].itemId, uint8_t(300));
    EXPECT_EQ(Character->unclaimedItems[0].typeId, 3500);
}

TEST_F(TournamentProtocolMessageHandler, SharedExperienceNeedsTheWholeCycleName)
{
    for (const auto& [Name, Shared] :
         {std::pair{"Triumph", true}, std::pair{"VANGUARD", true}, std::pair{"GLORYFUL", false}, std::pair{"", false}})
    {
        SCOPED_TRACE(Name);
        pb::GameserverMessageTournamentInformation Message;
        Message.mutable_server_configuration()->set_cycle_name(Name);
        Handler.handleTournamentInformationMessage(Message);
        EXPECT_EQ(pInformation->getConfigurationData()->sharedExperienceActive, Shared);
    }
}

TEST_F(TournamentProtocolMessageHandler, MessagesAndVoucherBalance)
{
    QSignalSpy Shown(&Handler, &TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    pb::GameserverMessageMessage Message;
    Message.set_mode(pb::CHATMESSAGE_MODE_TOURNAMENT_DIALOG);
    Handler.handleMessageMessage(Message);
    Message.set_mode(pb::CHATMESSAGE_MODE_TOURNAMENT_SCORE);
    Message.set_text("score");
    Handler.handleMessageMessage(Message);
    ASSERT_EQ(Shown.count(), 1);
    EXPECT_EQ(Shown.at(0).at(0).toString(), QString());

    QSignalSpy Vouchers(pInformation.get(), &TTournamentInformationStorage::ticketVoucherBalanceChanged);
    pb::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(pb::RESOURCE_TOURNAMENT_TICKET_VOUCHERS);
    Balance.set_balance((uint64_t(1) << 32) + 3);
    Handler.handleResourceBalanceMessage(Balance);
    Handler.handleResourceBalanceMessage(Balance);
    EXPECT_EQ(Vouchers.count(), 1);
    EXPECT_EQ(pInformation->getTicketVoucherBalance(), 3);
    Balance.set_resource_type(pb::RESOURCE_BANK_GOLD_BALANCE);
    Balance.set_balance(9);
    Handler.handleResourceBalanceMessage(Balance);
    EXPECT_EQ(pInformation->getTicketVoucherBalance(), 3);
}

TEST_F(TournamentProtocolMessageHandler, RequestsCarryTheirFields)
{
    const auto pLeaderboard = captureSent(Handler, &TTournamentProtocolMessageHandler::sendTournamentLeaderboard);
    Handler.requestDefaultLeaderboardPage();
    Handler.requestLeaderboardPage("Älpha", 3);
    Handler.requestLeaderboardNameSearch("Some One", "Alpha");
    Handler.requestOwnCharacterLeaderboardPage();
    const auto& Requests = *pLeaderboard;
    ASSERT_EQ(Requests.size(), 4u);
    EXPECT_EQ(Requests[0].page(), 1u);
    EXPECT_FALSE(Requests[0].has_world_name());
    EXPECT_EQ(Requests[1].world_name(), QString("Älpha").toStdString());
    EXPECT_EQ(Requests[1].page(), 3u);
    EXPECT_EQ(Requests[2].request_type(), pb::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
    EXPECT_EQ(Requests[2].character_name(), "Some One");
    EXPECT_FALSE(Requests[2].has_page());
    EXPECT_EQ(Requests[3].request_type(), pb::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
    EXPECT_FALSE(Requests[3].has_world_name());
    for (const auto& Request : Requests)
    {
        EXPECT_EQ(Request.entries_per_page(), 20u);
    }

    const auto pSubscriptions = captureSent(Handler, &TTournamentProtocolMessageHandler::sendSubscribeToUpdates);
    Handler.subscribeToOwnRankWidgetUpdates(true);
    Handler.subscribeToTop10WidgetUpdates(false);
    ASSERT_EQ(pSubscriptions->size(), 2u);
    EXPECT_EQ(pSubscriptions->at(0).subscription(), pb::TOURNAMENT_LEADERBOARD_WIDGET_OWNRANK);
    EXPECT_TRUE(pSubscriptions->at(0).subscribe());
    EXPECT_EQ(pSubscriptions->at(1).subscription(), pb::TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
    EXPECT_FALSE(pSubscriptions->at(1).subscribe());

    const auto pTickets = captureSent(Handler, &TTournamentProtocolMessageHandler::sendTournamentTicketAction);
    Handler.sendTicketAction(TicketActionConfigure, "North", 2, "Harbour");
    ASSERT_EQ(pTickets->size(), 1u);
    const auto& Ticket = pTickets->at(0);
    EXPECT_EQ(Ticket.action(), pb::TOURNAMENT_TICKET_ACTION_CONFIGURE);
    EXPECT_EQ(Ticket.region_name(), "North");
    EXPECT_EQ(Ticket.vocation(), pb::VOCATION_PALADIN);
    EXPECT_EQ(Ticket.starting_location_name(), "Harbour");
    try
    {
        Handler.sendTicketAction(4, "North", 2, "Harbour");
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "ETournamentTicketAction 4 couldn't be converted");
    }
    EXPECT_EQ(pTickets->size(), 1u);

    const auto pClaims = captureSent(Handler, &TTournamentProtocolMessageHandler::sendClaimTournamentReward);
    Handler.claimTournamentReward(7);
    ASSERT_EQ(pClaims->size(), 1u);
    EXPECT_EQ(pClaims->at(0).reward_item_id(), 7u);

    const auto pInformationRequests =
        captureSent(Handler, &TTournamentProtocolMessageHandler::sendTournamentInformation);
    Handler.requestTournamentInformation();
    ASSERT_EQ(pInformationRequests->size(), 1u);
    EXPECT_TRUE(pInformationRequests->at(0).has_requested_data());
    EXPECT_EQ(pInformationRequests->at(0).requested_data(), pb::TOURNAMENT_INFORMATION_DATA_EVERYTHING);
}

} // namespace
