#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/progressstorage.h"
#include "protobuf/assets/appearances.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_house.pb.h"
#include "protobuf/protocol/gameserver_monstercyclopedia.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_tracking.pb.h"
#include "shared/clockservice.h"
#include "support/englishtexts.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace norva::test
{
namespace
{

namespace cpb = norva::protobuf::protocol;
using norva::cyclopedia::TCyclopediaProtocolMessageHandler;

// An appearances manager that read a file of these market objects (no sprites).
std::shared_ptr<norva::appearances::TAppearancesManager> makeMarketAppearances(std::uint16_t FirstId, int Count)
{
    norva::protobuf::appearances::Appearances Message;
    for (int Index = 0; Index < Count; ++Index)
    {
        auto* pObject = Message.add_object();
        pObject->set_id(FirstId + Index);
        pObject->mutable_flags()->mutable_market()->set_trade_as_object_id(FirstId + Index);
    }
    const std::string Bytes = Message.SerializeAsString();
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    pManager->parseAppearances(QByteArray(Bytes.data(), int(Bytes.size())), nullptr);
    return pManager;
}

// Every client message the handler emits, as the name of its signal and its bytes.
struct TSentMessages
{
    explicit TSentMessages(TCyclopediaProtocolMessageHandler& Handler)
    {
        record(Handler, &TCyclopediaProtocolMessageHandler::sendInspectObject, "InspectObject");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendMarketStatistics, "MarketStatistics");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia, "OpenMonsterCyclopedia");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters,
               "OpenMonsterCyclopediaMonsters");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace, "OpenMonsterCyclopediaRace");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, "MonsterBonusEffectAction");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction, "CyclopediaMapAction");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo,
               "OpenCyclopediaCharacterInfo");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction, "CyclopediaHouseAction");
        record(Handler, &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser, "PartyHuntAnalyser");
    }

    template <typename TMessage>
    void record(TCyclopediaProtocolMessageHandler& Handler,
                void (TCyclopediaProtocolMessageHandler::*Signal)(const TMessage&), const char* Name)
    {
        QObject::connect(&Handler, Signal,
                         [this, Name](const TMessage& Message)
                         {
                             Sent.emplace_back(Name, Message.SerializeAsString());
                             if constexpr (std::is_same_v<TMessage, cpb::GameclientMessagePartyHuntAnalyser>)
                             {
                                 PartyHunt.push_back(Message);
                             }
                         });
    }

    std::vector<std::pair<std::string, std::string>> Sent;
    std::vector<cpb::GameclientMessagePartyHuntAnalyser> PartyHunt;
};

template <typename TMessage>
std::pair<std::string, std::string> sent(const char* Name, const TMessage& Message)
{
    return {Name, Message.SerializeAsString()};
}

class CyclopediaProtocolMessageHandler : public ::testing::Test
{
protected:
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances = makeMarketAppearances(100, 1000);
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> m_pPrices =
        std::make_shared<norva::cyclopedia::TItemPriceStorage>(m_pAppearances, nullptr);
    std::shared_ptr<norva::cyclopedia::TMonsterRaceStorage> m_pRaces =
        std::make_shared<norva::cyclopedia::TMonsterRaceStorage>();
    std::shared_ptr<norva::cyclopedia::TMonsterBonusEffectStorage> m_pBonusEffects =
        std::make_shared<norva::cyclopedia::TMonsterBonusEffectStorage>();
    std::shared_ptr<::shared::TClockService> m_pClock = std::make_shared<::shared::TClockService>();
    TCyclopediaProtocolMessageHandler m_Handler{
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_pAppearances),
        m_pClock,
        m_pPrices,
        m_pRaces,
        m_pBonusEffects,
        std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>(),
        std::make_shared<norva::cyclopedia::TCharacterInfoStorage>(),
        std::make_shared<norva::cyclopedia::THousesStorage>(m_pClock),
        m_pAppearances};
    TSentMessages m_Sent{m_Handler};
};

TEST_F(CyclopediaProtocolMessageHandler, EachRequestSendsItsOneClientMessage)
{
    m_Handler.inspectObjectType(3031);
    m_Handler.openMonsterCyclopedia();
    m_Handler.openMonsterClassification(QStringLiteral("Überwelt"));
    m_Handler.openMonsterRaces({7, 3, 5});
    m_Handler.openMonsterRace(1205);
    m_Handler.unlockBonusEffect(4);
    m_Handler.assignBonusEffect(5, 1205);
    m_Handler.removeBonusEffect(6);
    m_Handler.startExploringArea(17);
    m_Handler.donateToArea(23, 5000000000ull);
    m_Handler.bidOnHouse(40, 120000);
    m_Handler.moveOutOfHouse(41, 1800000000u);
    m_Handler.transferHouse(42, 1800000001u, QStringLiteral("Mira Stonehand"), 777);
    m_Handler.cancelMoveOut(43);
    m_Handler.cancelHouseTransfer(44);
    m_Handler.acceptHouseTransfer(45);
    m_Handler.rejectHouseTransfer(46);
    m_Handler.resetPartyHuntAnalyser();

    std::vector<std::pair<std::string, std::string>> Expected;
    {
        cpb::GameclientMessageInspectObject Message;
        Message.set_location(cpb::LOCATION_IDENTIFIER_ITEMINFO);
        Message.mutable_object_identifier()->set_type_id(3031);
        Expected.push_back(sent("InspectObject", Message));
    }
    Expected.push_back(sent("OpenMonsterCyclopedia", cpb::GameclientMessageOpenMonsterCyclopedia()));
    {
        cpb::GameclientMessageOpenMonsterCyclopediaMonsters Message;
        Message.set_search_type(cpb::MONSTER_SEARCH_CLASSIFICATION);
        Message.set_classification("\xC3\x9C"
                                   "berwelt");
        Expected.push_back(sent("OpenMonsterCyclopediaMonsters", Message));
    }
    {
        cpb::GameclientMessageOpenMonsterCyclopediaMonsters Message;
        Message.set_search_type(cpb::MONSTER_SEARCH_RACEID);
        Message.add_race_ids(7);
        Message.add_race_ids(3);
        Message.add_race_ids(5);
        Expected.push_back(sent("OpenMonsterCyclopediaMonsters", Message));
    }
    {
        cpb::GameclientMessageOpenMonsterCyclopediaRace Message;
        Message.set_race_id(1205);
        Expected.push_back(sent("OpenMonsterCyclopediaRace", Message));
    }
    const auto bonusEffect = [](std::uint32_t Id, cpb::BONUS_EFFECT_ACTION Action, std::uint32_t RaceId)
    {
        cpb::GameclientMessageMonsterBonusEffectAction Message;
        Message.set_bonus_effect_id(Id);
        Message.set_bonus_effect_action(Action);
        if (RaceId != 0)
        {
            Message.set_race_id(RaceId);
        }
        return sent("MonsterBonusEffectAction", Message);
    };
    Expected.push_back(bonusEffect(4, cpb::BONUS_EFFECT_ACTION_UNLOCK, 0));
    Expected.push_back(bonusEffect(5, cpb::BONUS_EFFECT_ACTION_ASSIGN, 1205));
    Expected.push_back(bonusEffect(6, cpb::BONUS_EFFECT_ACTION_UNASSIGN, 0));
    {
        cpb::GameclientMessageCyclopediaMapAction Message;
        Message.set_reset_viewpoints_area_id(17);
        Expected.push_back(sent("CyclopediaMapAction", Message));
    }
    {
        cpb::GameclientMessageCyclopediaMapAction Message;
        Message.set_donation_area_id(23);
        Message.set_donation_amount(5000000000ull);
        Expected.push_back(sent("CyclopediaMapAction", Message));
    }
    const auto house = [](cpb::HOUSE_ACTION Action, std::uint32_t HouseId)
    {
        cpb::GameclientMessageCyclopediaHouseAction Message;
        Message.set_action(Action);
        Message.set_house_id(HouseId);
        return Message;
    };
    {
        auto Message = house(cpb::HOUSE_ACTION_BID, 40);
        Message.set_gold_amount(120000);
        Expected.push_back(sent("CyclopediaHouseAction", Message));
    }
    {
        auto Message = house(cpb::HOUSE_ACTION_MOVEOUT, 41);
        Message.set_date(1800000000u);
        Expected.push_back(sent("CyclopediaHouseAction", Message));
    }
    {
        auto Message = house(cpb::HOUSE_ACTION_TRANSFER, 42);
        Message.set_date(1800000001u);
        Message.set_new_owner("Mira Stonehand");
        Message.set_gold_amount(777);
        Expected.push_back(sent("CyclopediaHouseAction", Message));
    }
    Expected.push_back(sent("CyclopediaHouseAction", house(cpb::HOUSE_ACTION_CANCELMOVEOUT, 43)));
    Expected.push_back(sent("CyclopediaHouseAction", house(cpb::HOUSE_ACTION_CANCELTRANSFER, 44)));
    Expected.push_back(sent("CyclopediaHouseAction", house(cpb::HOUSE_ACTION_ACCEPTTRANSFER, 45)));
    Expected.push_back(sent("CyclopediaHouseAction", house(cpb::HOUSE_ACTION_REJECTTRANSFER, 46)));
    {
        cpb::GameclientMessagePartyHuntAnalyser Message;
        Message.set_action(cpb::PARTY_HUNT_ACTION_RESET);
        Expected.push_back(sent("PartyHuntAnalyser", Message));
    }
    ASSERT_EQ(m_Sent.Sent.size(), Expected.size());
    for (std::size_t Index = 0; Index < Expected.size(); ++Index)
    {
        EXPECT_EQ(m_Sent.Sent[Index], Expected[Index]) << "request " << Index;
    }
}

TEST_F(CyclopediaProtocolMessageHandler, TheRecentCategoryAsksForTheCompletingOneAndAnUnknownCategorySendsNothing)
{
    m_Handler.openCharacterInfoPage(900, 1, 23, 2);
    m_Handler.openCharacterInfoPage(900, 2, 23, 3);
    EXPECT_THROW(m_Handler.openCharacterInfoPage(900, 12, 23, 1), std::runtime_error);
    EXPECT_THROW(m_Handler.openCharacterInfo(900, -1), std::runtime_error);

    const auto info = [](int Category, std::uint32_t Page)
    {
        cpb::GameclientMessageOpenCyclopediaCharacterInfo Message;
        Message.set_character_id(900);
        Message.set_info_type(static_cast<cpb::CHARACTERINFO_DATA>(Category));
        if (Page != 0)
        {
            Message.set_entries_per_page(23);
            Message.set_page(Page);
        }
        return sent("OpenCyclopediaCharacterInfo", Message);
    };
    EXPECT_EQ(m_Sent.Sent, (std::vector<std::pair<std::string, std::string>>{info(1, 2), info(10, 0), info(2, 3)}));
}

TEST_F(CyclopediaProtocolMessageHandler, TheOwnHousesPseudoTownAsksWithAnEmptyTownName)
{
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const std::pair<QString, std::string> Cases[] = {
        {QStringLiteral("My Houses"), ""},
        {QStringLiteral("mY hOUSES"), ""},
        {QStringLiteral("Thais"), "Thais"},
        {QStringLiteral("My Houses "), "My Houses "},
        {QString(), ""},
    };
    for (const auto& [Town, Sent] : Cases)
    {
        m_Sent.Sent.clear();
        m_Handler.requestHousesOfTown(Town);
        cpb::GameclientMessageCyclopediaHouseAction Expected;
        Expected.set_action(cpb::HOUSE_ACTION_REQUESTHOUSEDATA);
        Expected.set_town_name(Sent);
        ASSERT_EQ(m_Sent.Sent.size(), 1u) << Town.toStdString();
        EXPECT_EQ(m_Sent.Sent.front(), sent("CyclopediaHouseAction", Expected)) << Town.toStdString();
    }
}

// The market prices come from the market statistics (a tier's price is not the type's own); the
// upload follows the loot-type message in chunks of 400 in the manager's order.
TEST_F(CyclopediaProtocolMessageHandler, MarketPricesGoOutInChunksOf400AfterTheLootType)
{
    cpb::GameserverMessageMarketStatistics Statistics;
    const auto addPrice = [&Statistics](std::uint32_t Type, std::uint64_t Price, std::uint32_t Tier)
    {
        auto* pPrice = Statistics.add_prices();
        pPrice->set_object_type_id(Type);
        pPrice->set_average_price(Price);
        if (Tier != 0)
        {
            pPrice->set_tier(Tier);
        }
    };
    addPrice(100, 25, 0);
    addPrice(100, 99999, 2);
    addPrice(1099, 6000000000ull, 0);
    QSignalSpy PricesAvailable(m_pPrices.get(), &norva::cyclopedia::TItemPriceStorage::marketPricesAvailable);
    m_Handler.handleMarketStatisticsMessage(Statistics);
    EXPECT_EQ(PricesAvailable.count(), 1);

    m_Handler.setPartyHuntLootType(1);
    ASSERT_EQ(m_Sent.PartyHunt.size(), 4u);
    EXPECT_EQ(m_Sent.PartyHunt[0].action(), cpb::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    EXPECT_EQ(m_Sent.PartyHunt[0].price_mode(), 1);
    EXPECT_EQ(m_Sent.PartyHunt[0].loot_prices_size(), 0);
    const int Sizes[] = {400, 400, 200};
    std::uint32_t NextType = 100;
    for (int Chunk = 0; Chunk < 3; ++Chunk)
    {
        const auto& Message = m_Sent.PartyHunt[std::size_t(Chunk) + 1];
        EXPECT_EQ(Message.action(), cpb::PARTY_HUNT_ACTION_UPDATE_PRICES);
        EXPECT_FALSE(Message.has_price_mode());
        ASSERT_EQ(Message.loot_prices_size(), Sizes[Chunk]);
        for (const cpb::PartyLootPrice& Price : Message.loot_prices())
        {
            EXPECT_EQ(Price.type_id(), NextType++);
        }
    }
    EXPECT_EQ(m_Sent.PartyHunt[1].loot_prices(0).price(), 25u);
    EXPECT_EQ(m_Sent.PartyHunt[1].loot_prices(1).price(), 0u);
    EXPECT_EQ(m_Sent.PartyHunt[3].loot_prices(199).price(), 6000000000ull);

    // Another loot type sends its flag alone.
    for (const auto& [LootType, Flag] : {std::pair<int, int>{0, 0}, {2, 1}})
    {
        m_Sent.PartyHunt.clear();
        m_Handler.setPartyHuntLootType(LootType);
        ASSERT_EQ(m_Sent.PartyHunt.size(), 1u) << LootType;
        EXPECT_EQ(m_Sent.PartyHunt[0].price_mode(), Flag) << LootType;
    }
    m_Sent.PartyHunt.clear();
    m_Handler.sendPartyHuntLootPrices({});
    EXPECT_TRUE(m_Sent.PartyHunt.empty());
}

TEST_F(CyclopediaProtocolMessageHandler, ThePriceStoragesWishForMarketPricesAsksTheServerOnce)
{
    // Without market prices a price look-up asks for them.
    EXPECT_EQ(m_pPrices->getMarketPrice(100), 0);
    EXPECT_EQ(m_pPrices->getMarketPrice(101), 0);
    EXPECT_EQ(m_Sent.Sent, (std::vector<std::pair<std::string, std::string>>{
                               sent("MarketStatistics", cpb::GameclientMessageMarketStatistics())}));
}

TEST_F(CyclopediaProtocolMessageHandler, NoticesPassTheirFieldsToTheirSignals)
{
    std::vector<norva::cyclopedia::TMonsterRaceID> NewDetails;
    QObject::connect(&m_Handler, &TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster,
                     [&NewDetails](norva::cyclopedia::TMonsterRaceID RaceId) { NewDetails.push_back(RaceId); });
    QSignalSpy Close(&m_Handler, &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    struct TResult
    {
        norva::cyclopedia::THouseID HouseId;
        int Action;
        int ErrorCode;
        bool Outbid;
    };
    std::vector<TResult> Results;
    QObject::connect(&m_Handler, &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog,
                     [&Results](norva::cyclopedia::THouseID HouseId, norva::cyclopedia::EHouseAction Action,
                                norva::cyclopedia::THouseActionErrorCode ErrorCode, bool Outbid) {
                         Results.push_back({HouseId, int(Action), int(ErrorCode), Outbid});
                     });

    cpb::GameserverMessageMonsterCyclopediaNewDetails Details;
    Details.set_race_id(70000);
    m_Handler.handleMonsterCyclopediaNewDetailsMessage(Details);
    EXPECT_EQ(NewDetails, std::vector<norva::cyclopedia::TMonsterRaceID>{70000 & 0xFFFF});

    m_Handler.handleDeadMessage(cpb::GameserverMessageDead());
    EXPECT_EQ(Close.count(), 1);

    // An action the client does not know passes unchanged; the error code keeps its low byte.
    cpb::GameserverMessageCyclopediaHouseActionResult Answer;
    Answer.set_action(static_cast<cpb::HOUSE_ACTION>(9));
    Answer.set_house_id(4000000000u);
    Answer.set_result(0x105);
    Answer.set_outbidden(true);
    m_Handler.handleCyclopediaHouseActionResulMessage(Answer);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].HouseId, 4000000000u);
    EXPECT_EQ(Results[0].Action, 9);
    EXPECT_EQ(Results[0].ErrorCode, 5);
    EXPECT_TRUE(Results[0].Outbid);
    // Nothing of these leaves as a client message.
    EXPECT_TRUE(m_Sent.Sent.empty());
}

// The session clock of the analyser messages: it moves only when the test sets it.
class TAnalyserMessageClock : public ::shared::IClockService
{
public:
    ::shared::TMilliseconds elapsedMilliseconds() const override { return NowMilliseconds; }
    int64_t elapsedNanoseconds() const override { return NowMilliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(NowMilliseconds, Qt::UTC); }
    ::shared::TMilliseconds NowMilliseconds = 5000000;
};

cpb::GameserverMessageImpactTracking impactMessage(int Kind, quint32 Amount, int Element)
{
    cpb::GameserverMessageImpactTracking Message;
    Message.set_impact_type(static_cast<cpb::ImpactMessageType>(Kind));
    Message.set_amount(Amount);
    Message.set_damage_type(static_cast<cpb::DAMAGE_TYPE>(Element));
    Message.set_source_name("Cave Rat");
    return Message;
}

class CyclopediaAnalyserMessages : public ::testing::Test
{
protected:
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances = makeMarketAppearances(100, 10);
    std::shared_ptr<TAnalyserMessageClock> m_pClock = std::make_shared<TAnalyserMessageClock>();
    TCyclopediaProtocolMessageHandler m_Handler{
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_pAppearances),
        m_pClock,
        nullptr,
        std::make_shared<norva::cyclopedia::TMonsterRaceStorage>(),
        std::make_shared<norva::cyclopedia::TMonsterBonusEffectStorage>(),
        std::make_shared<norva::cyclopedia::TCyclopediaMapStorage>(),
        std::make_shared<norva::cyclopedia::TCharacterInfoStorage>(),
        std::make_shared<norva::cyclopedia::THousesStorage>(m_pClock),
        m_pAppearances};
    std::shared_ptr<norva::cyclopedia::TImpactStorage> m_pImpact =
        std::make_shared<norva::cyclopedia::TImpactStorage>();
    std::shared_ptr<norva::cyclopedia::TProgressStorage> m_pProgress =
        std::make_shared<norva::cyclopedia::TProgressStorage>();
};

TEST_F(CyclopediaAnalyserMessages, ImpactKindsGoToHealingOrDamageOnTheSessionClock)
{
    // Without a storage the messages are dropped.
    m_Handler.handleImpactTrackingMessage(impactMessage(1, 10, 0));
    m_Handler.handleXpChangedMessage(cpb::GameserverMessageXpChanged());
    m_Handler.setImpactStorage(m_pImpact);

    m_Handler.handleImpactTrackingMessage(impactMessage(0, 70, 3));
    m_pClock->NowMilliseconds += 2500;
    m_Handler.handleImpactTrackingMessage(impactMessage(1, 120, 3));
    // Damage taken and unknown kinds are not the impact storage's.
    m_Handler.handleImpactTrackingMessage(impactMessage(2, 999, 3));
    m_Handler.handleImpactTrackingMessage(impactMessage(3, 999, 3));
    EXPECT_EQ(m_pImpact->getSessionHealing(), 70u);
    EXPECT_EQ(m_pImpact->getSessionDamage(), 120u);
    EXPECT_EQ(m_pImpact->getSessionDamageByType()[3], 120u);
    // Both values are stamped with the clock: 2.5 seconds apart.
    EXPECT_EQ(m_pImpact->getSessionLength(), 2500);

    // An element beyond manadrain is refused before anything is recorded.
    try
    {
        m_Handler.handleImpactTrackingMessage(impactMessage(1, 500, 11));
        ADD_FAILURE() << "element 11 was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_EQ(m_pImpact->getSessionDamage(), 120u);
    m_Handler.handleImpactTrackingMessage(impactMessage(1, 5, 10));
    EXPECT_EQ(m_pImpact->getSessionDamage(), 125u);
}

TEST_F(CyclopediaAnalyserMessages, ExperienceChangesGoToBothTrackersOnTheSessionClock)
{
    m_Handler.setProgressStorage(m_pProgress);
    QSignalSpy Changed(m_pProgress.get(), &norva::cyclopedia::TProgressStorage::experienceDataChanged);
    cpb::GameserverMessageXpChanged Message;
    Message.set_base_xp_gain(1800);
    Message.set_xp_gain(3600);
    m_Handler.handleXpChangedMessage(Message);
    EXPECT_GE(Changed.count(), 1);
    EXPECT_EQ(m_pProgress->getBaseExperienceTracker()->getAccumulatedExperience(), 1800);
    EXPECT_EQ(m_pProgress->getActualExperienceTracker()->getAccumulatedExperience(), 3600);
    // The gain sits in the clock's second: one second later it is the newest complete one.
    m_pProgress->updateForNextFrame(m_pClock->NowMilliseconds + 1000);
    EXPECT_NEAR(m_pProgress->getActualExperienceTracker()->experiencePerHour(), 28768.04, 0.005);
}

} // namespace
} // namespace norva::test
