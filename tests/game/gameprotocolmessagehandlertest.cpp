#include "game/gameprotocolmessagehandler.h"
#include "../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "protobuf/assets/appearances.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/thrownmessage.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

namespace proto = norva::protobuf::protocol;
namespace pba = norva::protobuf::appearances;
using contracts::TInspectObjectData;
using game::EDeathType;
using game::EInspectionListWindow;
using game::ESessionEndInformation;
using game::EWorldTournamentType;
using game::EWorldType;
using game::TGameProtocolMessageHandler;

class TFixedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return Now * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(Now); }
    ::shared::TMilliseconds Now = 123456;
};

// Objects 3031 and 3000 and outfit 128, each with one sprite; effect 13 because finalizing needs it.
std::shared_ptr<appearances::TAppearancesManager> makeAppearances()
{
    pba::Appearances Message;
    const auto add = [](google::protobuf::RepeatedPtrField<pba::Appearance>* pList, std::uint32_t Id,
                        std::initializer_list<pba::FIXED_FRAME_GROUP> Groups)
    {
        pba::Appearance* pAppearance = pList->Add();
        pAppearance->set_id(Id);
        for (const pba::FIXED_FRAME_GROUP Group : Groups)
        {
            pba::FrameGroup* pGroup = pAppearance->add_frame_group();
            pGroup->set_fixed_frame_group(Group);
            pba::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
            pInfo->set_pattern_width(1);
            pInfo->set_pattern_height(1);
            pInfo->set_pattern_depth(1);
            pInfo->set_layers(1);
            pInfo->add_sprite_id(1);
        }
    };
    add(Message.mutable_object(), 3031, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL});
    add(Message.mutable_object(), 3000, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL});
    add(Message.mutable_outfit(), 128, {pba::FIXED_FRAME_GROUP_OUTFIT_IDLE, pba::FIXED_FRAME_GROUP_OUTFIT_MOVING});
    add(Message.mutable_effect(), 13, {pba::FIXED_FRAME_GROUP_OBJECT_INITIAL});
    return norva::test::makeAppearancesManager(Message);
}

// Every signal of the handler as one line "name(arguments)", in the order emitted.
struct TSignalLog
{
    explicit TSignalLog(TGameProtocolMessageHandler& Handler)
    {
        using H = TGameProtocolMessageHandler;
        QObject::connect(&Handler, &H::sendEnterWorldMessage,
                         [this](const proto::GameclientMessageEnterWorld&)
                         { Lines.push_back("sendEnterWorldMessage"); });
        QObject::connect(&Handler, &H::sendInspectObject,
                         [this](const proto::GameclientMessageInspectObject&)
                         { Lines.push_back("sendInspectObject"); });
        QObject::connect(&Handler, &H::loginSuccess, [this] { Lines.push_back("loginSuccess"); });
        QObject::connect(&Handler, &H::sessionEndInformation,
                         [this](ESessionEndInformation Reason)
                         { Lines.push_back(QStringLiteral("sessionEndInformation(%1)").arg(int(Reason))); });
        QObject::connect(
            &Handler, &H::requestOpenDeathDialog,
            [this](EDeathType Type, game::TFairFightFactor Factor, bool Applicable)
            {
                Lines.push_back(
                    QStringLiteral("requestOpenDeathDialog(%1,%2,%3)").arg(int(Type)).arg(int(Factor)).arg(Applicable));
            });
        QObject::connect(&Handler, &H::deadMessage, [this] { Lines.push_back("deadMessage"); });
        QObject::connect(&Handler, &H::settingHintsFromServer,
                         [this](bool Value)
                         { Lines.push_back(QStringLiteral("settingHintsFromServer(%1)").arg(Value)); });
        QObject::connect(&Handler, &H::canReportBugsSettingReceived,
                         [this](bool Value)
                         { Lines.push_back(QStringLiteral("canReportBugsSettingReceived(%1)").arg(Value)); });
        QObject::connect(&Handler, &H::worldTypeReceived,
                         [this](EWorldType Type)
                         { Lines.push_back(QStringLiteral("worldTypeReceived(%1)").arg(int(Type))); });
        QObject::connect(&Handler, &H::worldTournamentTypeRecieved,
                         [this](EWorldTournamentType Type)
                         { Lines.push_back(QStringLiteral("worldTournamentTypeRecieved(%1)").arg(int(Type))); });
        QObject::connect(&Handler, &H::inspectObjectDataReceived,
                         [this](const std::vector<TInspectObjectData>& List, EInspectionListWindow Window)
                         {
                             Lines.push_back(
                                 QStringLiteral("inspectObjectDataReceived(%1,%2)").arg(List.size()).arg(int(Window)));
                             LastList = List;
                         });
        QObject::connect(&Handler, &H::requestOpenInspectPlayerDialog,
                         [this](const std::vector<TInspectObjectData>& List)
                         {
                             Lines.push_back(QStringLiteral("requestOpenInspectPlayerDialog(%1)").arg(List.size()));
                             LastList = List;
                         });
        QObject::connect(&Handler, &H::requestOpenOutfitMemorialDialog,
                         [this](const game::TOutfitMemorialData&)
                         { Lines.push_back("requestOpenOutfitMemorialDialog"); });
    }

    QStringList Lines;
    std::vector<TInspectObjectData> LastList;
};

class GameProtocolMessageHandlerTest : public testing::Test
{
protected:
    std::shared_ptr<TFixedClock> m_pClock = std::make_shared<TFixedClock>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(makeAppearances());
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    TGameProtocolMessageHandler m_Handler{m_pSpeedCalculator, m_pFactory, m_pClock};
    TSignalLog m_Log{m_Handler};
};

proto::GameserverMessageLoginSuccess loginSuccess(int WorldType, int TournamentType, bool CanReportBugs = true,
                                                  bool CanChangePvPFrame = false)
{
    proto::GameserverMessageLoginSuccess Message;
    Message.set_can_report_bugs(CanReportBugs);
    Message.set_can_change_pvp_frame_setting(CanChangePvPFrame);
    Message.set_world_type(static_cast<proto::WORLD_TYPE>(WorldType));
    Message.set_tournament_world_type(static_cast<proto::TournamentWorldType>(TournamentType));
    return Message;
}

TEST_F(GameProtocolMessageHandlerTest, LoginSuccessForwardsTheWorldSettingsInOrderThenAnnouncesTheLogin)
{
    struct TCase
    {
        int WorldType;
        int TournamentType;
        bool CanReportBugs;
        bool CanChangePvPFrame;
    };
    const TCase Cases[] = {
        {0, 0, true, false}, {1, 1, false, true}, {2, 2, true, true}, {3, 0, false, false}, {4, 1, true, false}};
    for (const TCase& Case : Cases)
    {
        m_Log.Lines.clear();
        m_Handler.handleLoginSuccessMessage(
            loginSuccess(Case.WorldType, Case.TournamentType, Case.CanReportBugs, Case.CanChangePvPFrame));
        const QStringList Expected{
            QStringLiteral("settingHintsFromServer(%1)").arg(Case.CanChangePvPFrame),
            QStringLiteral("canReportBugsSettingReceived(%1)").arg(Case.CanReportBugs),
            QStringLiteral("worldTypeReceived(%1)").arg(Case.WorldType),
            QStringLiteral("worldTournamentTypeRecieved(%1)").arg(Case.TournamentType),
            "loginSuccess",
        };
        EXPECT_EQ(m_Log.Lines, Expected) << Case.WorldType << " " << Case.TournamentType;
    }
}

// The server's speed formula and beat reach the session's speed calculator, at login before
// anything learns of the login, and at the start of a recorded session.
TEST_F(GameProtocolMessageHandlerTest, LoginAndRecordedSessionStartSetTheSpeedFormulaAndBeat)
{
    proto::GameserverMessageLoginSuccess Login = loginSuccess(0, 0);
    Login.set_speed_formula_factor(857.36);
    Login.set_speed_formula_offset(261.29);
    Login.set_speed_formula_constant(-4795.01);
    Login.set_beat_duration(50);
    double FactorAtLogin = 0;
    int GranularityAtLogin = 0;
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::loginSuccess,
                     [&]
                     {
                         FactorAtLogin = m_pSpeedCalculator->getFactorA();
                         GranularityAtLogin = m_pSpeedCalculator->getStepTimeGranularity();
                     });
    m_Handler.handleLoginSuccessMessage(Login);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorA(), 857.36);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorB(), 261.29);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorC(), -4795.01);
    EXPECT_EQ(m_pSpeedCalculator->getStepTimeGranularity(), 50);
    EXPECT_DOUBLE_EQ(FactorAtLogin, 857.36);
    EXPECT_EQ(GranularityAtLogin, 50);
    // 857.36 * ln(220 + 261.29) - 4795.01 + 0.5 = 500.9..., so speed 220 walks at 500.
    EXPECT_EQ(m_pSpeedCalculator->calculateSpeed(220), 500);

    // A beat beyond 16 bits keeps its low 16 bits.
    proto::GameserverMessageSessionDumpStart DumpStart;
    DumpStart.set_speed_formula_factor(2.0);
    DumpStart.set_speed_formula_offset(3.0);
    DumpStart.set_speed_formula_constant(4.0);
    DumpStart.set_beat_duration(0x10000 + 25);
    m_Handler.handleSessionDumpStartMessage(DumpStart);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorA(), 2.0);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorB(), 3.0);
    EXPECT_DOUBLE_EQ(m_pSpeedCalculator->getFactorC(), 4.0);
    EXPECT_EQ(m_pSpeedCalculator->getStepTimeGranularity(), 25);
}

// A server's speed formula whose logarithm gets zero or less for a creature's speed gives that
// creature no speed: its steps take the slowest time instead of no time or an undefined one.
TEST_F(GameProtocolMessageHandlerTest, ASpeedFormulaWithoutANumberForASpeedGivesTheSlowestSteps)
{
    creatures::TCreature Creature;
    for (const double Offset : {-220.0, -500.0})
    {
        proto::GameserverMessageLoginSuccess Login = loginSuccess(0, 0);
        Login.set_speed_formula_factor(857.36);
        Login.set_speed_formula_offset(Offset);
        Login.set_speed_formula_constant(-4795.01);
        Login.set_beat_duration(50);
        m_Handler.handleLoginSuccessMessage(Login);
        EXPECT_EQ(m_pSpeedCalculator->calculateSpeed(220), 0) << Offset;
        Creature.setSpeed(220);
        EXPECT_EQ(m_pSpeedCalculator->getStepDuration(Creature, worldmap::TWorldMapExtent(0, 1, 0), 100), 100000)
            << Offset;
    }
}

// An unknown world or tournament type throws out of the slot, so that the packet processing ends
// the connection; what was emitted before stays emitted and loginSuccess never comes.
TEST_F(GameProtocolMessageHandlerTest, LoginSuccessWithAnUnknownTypeThrowsAfterWhatItForwarded)
{
    struct TCase
    {
        const char* Name;
        int WorldType;
        int TournamentType;
        QStringList Emitted;
        std::string Error;
        bool InvalidArgument;
    };
    const TCase Cases[] = {
        {"world type 5",
         5,
         0,
         {"settingHintsFromServer(0)", "canReportBugsSettingReceived(1)"},
         "invalid protocol world type enum value",
         true},
        {"world type -1",
         -1,
         0,
         {"settingHintsFromServer(0)", "canReportBugsSettingReceived(1)"},
         "invalid protocol world type enum value",
         true},
        {"tournament type 3",
         2,
         3,
         {"settingHintsFromServer(0)", "canReportBugsSettingReceived(1)", "worldTypeReceived(2)"},
         "EWorldTournamentType 3 couldn't be converted",
         false},
        {"tournament type -2",
         0,
         -2,
         {"settingHintsFromServer(0)", "canReportBugsSettingReceived(1)", "worldTypeReceived(0)"},
         "EWorldTournamentType -2 couldn't be converted",
         false},
    };
    for (const TCase& Case : Cases)
    {
        m_Log.Lines.clear();
        const auto Handle = [&]
        { m_Handler.handleLoginSuccessMessage(loginSuccess(Case.WorldType, Case.TournamentType)); };
        // The world type's converter throws std::invalid_argument, the tournament type's check
        // std::runtime_error; neither derives from the other.
        const std::string Thrown = Case.InvalidArgument ? norva::test::thrownMessage<std::invalid_argument>(Handle)
                                                        : norva::test::thrownMessage<std::runtime_error>(Handle);
        EXPECT_EQ(Thrown, Case.Error) << Case.Name;
        EXPECT_EQ(m_Log.Lines, Case.Emitted) << Case.Name;
    }
}

TEST_F(GameProtocolMessageHandlerTest, SessionEndReasonsPassUnchangedAndOthersThrow)
{
    for (const int Reason : {0, 1, 2, 3, 4, 99, 100})
    {
        m_Log.Lines.clear();
        proto::GameserverMessageSessionEndInformation Message;
        Message.set_reason(static_cast<proto::SessionEndReason>(Reason));
        m_Handler.handleSessionEndInformationMessage(Message);
        EXPECT_EQ(m_Log.Lines, QStringList{QStringLiteral("sessionEndInformation(%1)").arg(Reason)});
    }
    for (const int Reason : {5, 98, 101, -1})
    {
        m_Log.Lines.clear();
        proto::GameserverMessageSessionEndInformation Message;
        Message.set_reason(static_cast<proto::SessionEndReason>(Reason));
        EXPECT_EQ(norva::test::thrownMessage<std::runtime_error>(
                      [&] { m_Handler.handleSessionEndInformationMessage(Message); }),
                  "unhandled enum value")
            << Reason;
        EXPECT_TRUE(m_Log.Lines.isEmpty()) << Reason;
    }
}

TEST_F(GameProtocolMessageHandlerTest, AfterADeathThePendingStateWaitsForTheDeathDialog)
{
    const proto::GameserverMessagePendingStateEntered Pending;
    m_Handler.handlePendingStateEnteredMessage(Pending);
    EXPECT_EQ(m_Log.Lines, QStringList{"sendEnterWorldMessage"});

    m_Log.Lines.clear();
    m_Handler.handleDeadMessage(proto::GameserverMessageDead());
    m_Handler.handlePendingStateEnteredMessage(Pending);
    m_Handler.handlePendingStateEnteredMessage(Pending);
    EXPECT_EQ(m_Log.Lines, (QStringList{"deadMessage", "requestOpenDeathDialog(0,0,0)"}));

    // The player confirms the dialog: the world is entered, and later pending states enter again.
    m_Log.Lines.clear();
    m_Handler.emitSendEnterWorldMessage();
    m_Handler.handlePendingStateEnteredMessage(Pending);
    EXPECT_EQ(m_Log.Lines, (QStringList{"sendEnterWorldMessage", "sendEnterWorldMessage"}));
}

TEST_F(GameProtocolMessageHandlerTest, DeathKindAndFairFightFactorChooseTheDialogsDeathType)
{
    struct TCase
    {
        const char* Name;
        int Kind;
        bool HasFactor;
        std::uint32_t Factor;
        bool Applicable;
        QString Dialog;
    };
    const TCase Cases[] = {
        {"regular without factor", proto::REGULAR, false, 0, false, "requestOpenDeathDialog(0,0,0)"},
        {"regular, fair fight", proto::REGULAR, true, 100, true, "requestOpenDeathDialog(0,0,1)"},
        {"regular, factor above 100", proto::REGULAR, true, 250, false, "requestOpenDeathDialog(0,0,0)"},
        {"regular, factor 99", proto::REGULAR, true, 99, false, "requestOpenDeathDialog(1,99,0)"},
        {"regular, factor 0", proto::REGULAR, true, 0, true, "requestOpenDeathDialog(1,0,1)"},
        {"PvP with blessing", proto::PVP_WITH_BLESSING, true, 40, false, "requestOpenDeathDialog(2,0,0)"},
        {"no-penalty zone", proto::NO_PENALTY_ZONE, true, 40, true, "requestOpenDeathDialog(3,0,1)"},
        {"undeclared kind", 7, true, 40, false, "requestOpenDeathDialog(0,0,0)"},
    };
    for (const TCase& Case : Cases)
    {
        m_Log.Lines.clear();
        proto::GameserverMessageDead Message;
        Message.set_death_kind(static_cast<proto::DeathKind>(Case.Kind));
        if (Case.HasFactor)
        {
            Message.set_fair_fight_factor(Case.Factor);
        }
        Message.set_applicable_for_subsequent_blessing(Case.Applicable);
        m_Handler.handleDeadMessage(Message);
        EXPECT_EQ(m_Log.Lines, (QStringList{"deadMessage", Case.Dialog})) << Case.Name;
    }
}

proto::InspectObjectInformation& addEntry(proto::GameserverMessageInspectionList& Message, const std::string& Name)
{
    proto::InspectObjectInformation* pEntry = Message.add_entries();
    pEntry->set_name(Name);
    return *pEntry;
}

TEST_F(GameProtocolMessageHandlerTest, InspectionEntriesBecomeTheDialogsRecords)
{
    proto::GameserverMessageInspectionList Message;
    Message.set_kind(proto::INSPECT_OBJECT);
    Message.set_window(proto::INSPECT_WINDOW_INSPECT);

    proto::InspectObjectInformation& Stack = addEntry(Message, "r\xc3\xbc"
                                                               "ck arrows");
    Stack.mutable_appearance()->set_appearance_type_id(3031);
    Stack.mutable_appearance()->MutableExtension(proto::cumulative_object)->set_count(25);
    Stack.add_imbuement_icon_ids(7);
    Stack.add_imbuement_icon_ids(3);
    proto::KeyValuePair* pDetail = Stack.add_details();
    pDetail->set_key("Weight");
    pDetail->set_value("0.70 oz");
    pDetail = Stack.add_details();
    pDetail->set_key("\xc3\x84"
                     "ra");
    pDetail->set_value("");
    Stack.set_inventory_position(static_cast<proto::INVENTORY_POSITION>(10));

    proto::InspectObjectInformation& Single = addEntry(Message, "single arrow");
    Single.mutable_appearance()->set_appearance_type_id(3031);
    Single.mutable_appearance()->MutableExtension(proto::cumulative_object)->set_count(1);

    proto::InspectObjectInformation& Plain = addEntry(Message, "plain");
    Plain.mutable_appearance()->set_appearance_type_id(3000);
    Plain.set_inventory_position(static_cast<proto::INVENTORY_POSITION>(13));

    // An object id of 0 names no object: the outfit is shown instead.
    proto::InspectObjectInformation& Player = addEntry(Message, "Someone");
    Player.mutable_appearance()->set_appearance_type_id(0);
    Player.mutable_outfit()->set_outfit_type_id(128);

    addEntry(Message, "nothing to show").mutable_appearance()->set_appearance_type_id(0);

    m_Handler.handleInspectionListMessage(Message);
    ASSERT_EQ(m_Log.Lines, QStringList{"inspectObjectDataReceived(5,0)"});
    const std::vector<TInspectObjectData>& List = m_Log.LastList;

    const TInspectObjectData& StackData = List[0];
    EXPECT_EQ(StackData.name, QString::fromUtf8("r\xc3\xbc"
                                                "ck arrows"));
    EXPECT_EQ(StackData.inventorySlot, 10);
    const std::vector<std::pair<QString, QString>> Details{{"Weight", "0.70 oz"},
                                                           {QString::fromUtf8("\xc3\x84"
                                                                              "ra"),
                                                            ""}};
    EXPECT_EQ(StackData.details, Details);
    EXPECT_EQ(StackData.extraValues, (std::vector<int>{7, 3}));
    EXPECT_EQ(StackData.countText, "25");
    const auto pStack = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(StackData.pImage);
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(pStack->getAppearanceType().getId(), 3031);
    EXPECT_EQ(pStack->getCount(), 25);
    EXPECT_EQ(pStack->getCreation().startTime, m_pClock->Now);

    EXPECT_EQ(List[1].countText, "");
    EXPECT_NE(std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(List[1].pImage), nullptr);
    EXPECT_EQ(List[1].inventorySlot, TInspectObjectData::NoInventorySlot);

    ASSERT_NE(List[2].pImage, nullptr);
    EXPECT_EQ(List[2].pImage->getAppearanceType().getId(), 3000);
    EXPECT_EQ(List[2].countText, "");
    EXPECT_EQ(List[2].inventorySlot, 13);

    const auto pOutfit = std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(List[3].pImage);
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getAppearanceType().getId(), 128);
    EXPECT_EQ(pOutfit->getIdleDirection(), 2);
    EXPECT_EQ(List[3].name, "Someone");

    EXPECT_EQ(List[4].pImage, nullptr);
    EXPECT_EQ(List[4].name, "nothing to show");
    EXPECT_TRUE(List[4].details.empty());
    EXPECT_TRUE(List[4].extraValues.empty());
}

TEST_F(GameProtocolMessageHandlerTest, InspectionKindAndWindowChooseTheReceiver)
{
    struct TCase
    {
        int Kind;
        int Window;
        int Entries;
        QStringList Emitted;
    };
    const TCase Cases[] = {
        {proto::INSPECT_OBJECT, proto::INSPECT_WINDOW_INSPECT, 2, {"inspectObjectDataReceived(2,0)"}},
        {proto::INSPECT_OBJECT, proto::INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO, 1, {"inspectObjectDataReceived(1,1)"}},
        {proto::INSPECT_PLAYER, proto::INSPECT_WINDOW_INSPECT, 3, {"requestOpenInspectPlayerDialog(3)"}},
        {proto::INSPECT_PLAYER, proto::INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO, 3, {}},
        {2, proto::INSPECT_WINDOW_INSPECT, 1, {}},
        {proto::INSPECT_OBJECT, proto::INSPECT_WINDOW_INSPECT, 0, {}},
        {proto::INSPECT_PLAYER, proto::INSPECT_WINDOW_INSPECT, 0, {}},
    };
    for (const TCase& Case : Cases)
    {
        m_Log.Lines.clear();
        proto::GameserverMessageInspectionList Message;
        Message.set_kind(static_cast<proto::InspectionKind>(Case.Kind));
        Message.set_window(static_cast<proto::InspectionWindow>(Case.Window));
        for (int Entry = 0; Entry < Case.Entries; ++Entry)
        {
            addEntry(Message, "entry");
        }
        m_Handler.handleInspectionListMessage(Message);
        EXPECT_EQ(m_Log.Lines, Case.Emitted) << Case.Kind << " " << Case.Window << " " << Case.Entries;
    }
}

TEST_F(GameProtocolMessageHandlerTest, AnInventorySlotOutsideTheKnownOnesThrowsAndDropsTheList)
{
    for (const int Slot : {0, 14, -3})
    {
        m_Log.Lines.clear();
        proto::GameserverMessageInspectionList Message;
        Message.set_kind(proto::INSPECT_PLAYER);
        addEntry(Message, "helmet").set_inventory_position(static_cast<proto::INVENTORY_POSITION>(1));
        addEntry(Message, "odd").set_inventory_position(static_cast<proto::INVENTORY_POSITION>(Slot));
        EXPECT_EQ(norva::test::thrownMessage<std::exception>([&] { m_Handler.handleInspectionListMessage(Message); }),
                  "unhandled enum value")
            << Slot;
        EXPECT_TRUE(m_Log.Lines.isEmpty()) << Slot;
    }
}

TEST_F(GameProtocolMessageHandlerTest, OutfitMemorialCarriesTheWholeMessage)
{
    game::TOutfitMemorialData Received;
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog,
                     [&](const game::TOutfitMemorialData& Data) { Received = Data; });

    proto::GameserverMessageOutfitMemorial Message;
    Message.set_base_golden_outfit_cost(500000000);
    Message.set_one_addon_golden_outfit_cost(750000000);
    Message.set_full_golden_outfit_cost(1000000000);
    Message.add_base_golden_outfit_owners("Alpha");
    Message.add_base_golden_outfit_owners("Beta");
    Message.add_full_golden_outfit_owners("G\xc3\xb6sta");
    Message.set_base_token_outfit_silver_tokens(7);
    Message.set_base_token_outfit_gold_tokens(8);
    Message.set_one_addon_token_outfit_silver_tokens(9);
    Message.set_one_addon_token_outfit_gold_tokens(10);
    Message.set_full_token_outfit_silver_tokens(11);
    // The full token outfit's gold price stays absent.
    Message.add_base_token_outfit_owners("Gamma");
    Message.add_one_addon_token_outfit_owners("Delta");
    Message.add_one_addon_token_outfit_owners("Epsilon");
    Message.add_full_token_outfit_owners("Zeta");
    m_Handler.handleOutfitMemorialMessage(Message);

    ASSERT_EQ(m_Log.Lines, QStringList{"requestOpenOutfitMemorialDialog"});
    EXPECT_EQ(Received.baseGoldenCost, 500000000);
    EXPECT_EQ(Received.oneAddonGoldenCost, 750000000);
    EXPECT_EQ(Received.fullGoldenCost, 1000000000);
    EXPECT_EQ(Received.baseGoldenOwners, (QStringList{"Alpha", "Beta"}));
    EXPECT_TRUE(Received.oneAddonGoldenOwners.isEmpty());
    EXPECT_EQ(Received.fullGoldenOwners, QStringList{QString::fromUtf8("G\xc3\xb6sta")});
    EXPECT_EQ(Received.baseTokenSilver, 7);
    EXPECT_EQ(Received.baseTokenGold, 8);
    EXPECT_EQ(Received.oneAddonTokenSilver, 9);
    EXPECT_EQ(Received.oneAddonTokenGold, 10);
    EXPECT_EQ(Received.fullTokenSilver, 11);
    EXPECT_EQ(Received.fullTokenGold, 0);
    EXPECT_EQ(Received.baseTokenOwners, QStringList{"Gamma"});
    EXPECT_EQ(Received.oneAddonTokenOwners, (QStringList{"Delta", "Epsilon"}));
    EXPECT_EQ(Received.fullTokenOwners, QStringList{"Zeta"});
}

TEST_F(GameProtocolMessageHandlerTest, InspectRequestAsksForTheObjectAtTheContextsPosition)
{
    proto::GameclientMessageInspectObject Sent;
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::sendInspectObject,
                     [&](const proto::GameclientMessageInspectObject& Message) { Sent = Message; });
    m_Handler.requestInspectObject(std::make_shared<input::TLocationInventoryGameActionContext>(6));

    ASSERT_EQ(m_Log.Lines, QStringList{"sendInspectObject"});
    ASSERT_TRUE(Sent.has_location());
    EXPECT_EQ(Sent.location(), proto::LOCATION_IDENTIFIER_POSITION);
    ASSERT_TRUE(Sent.object_position().has_inventory_position());
    EXPECT_EQ(static_cast<int>(Sent.object_position().inventory_position().slot()), 6);
    EXPECT_FALSE(Sent.has_object_identifier());
}

// The session and the dialogs may connect across an event-loop turn: every type the signals carry
// must be known to Qt's meta-type system by the name the signal's signature spells.
TEST_F(GameProtocolMessageHandlerTest, SignalArgumentsCanTravelThroughQueuedConnections)
{
    const QMetaObject& Meta = TGameProtocolMessageHandler::staticMetaObject;
    int CheckedArguments = 0;
    for (int Method = Meta.methodOffset(); Method < Meta.methodCount(); ++Method)
    {
        const QMetaMethod Signal = Meta.method(Method);
        if (Signal.methodType() != QMetaMethod::Signal || Signal.name().startsWith("send"))
        {
            // The send signals go straight to the message queue on the same thread.
            continue;
        }
        for (int Argument = 0; Argument < Signal.parameterCount(); ++Argument)
        {
            EXPECT_NE(Signal.parameterType(Argument), QMetaType::UnknownType)
                << Signal.methodSignature().toStdString() << " argument " << Argument;
            ++CheckedArguments;
        }
    }
    EXPECT_EQ(CheckedArguments, 12);

    std::vector<EWorldType> Received;
    QObject::connect(
        &m_Handler, &TGameProtocolMessageHandler::worldTypeReceived, &m_Handler,
        [&](EWorldType Type) { Received.push_back(Type); }, Qt::QueuedConnection);
    m_Handler.handleLoginSuccessMessage(loginSuccess(3, 0));
    EXPECT_TRUE(Received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Received, std::vector<EWorldType>{EWorldType::WorldTypeRetroOpenPvP});
}

// Wired to a real message queue: a malformed message's error leaves the queue's enqueue towards
// the packet processing, the queue stays usable and handles the next message, and the enter-world
// message leaves through the queue.
TEST_F(GameProtocolMessageHandlerTest, ThroughTheMessageQueue)
{
    protocol::TProtocolMessageQueue Queue(nullptr);
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::receivedLoginSuccessMessage, &m_Handler,
                     &TGameProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::receivedSessionEndInformationMessage, &m_Handler,
                     &TGameProtocolMessageHandler::handleSessionEndInformationMessage);
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::receivedPendingStateEnteredMessage, &m_Handler,
                     &TGameProtocolMessageHandler::handlePendingStateEnteredMessage);
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::sendEnterWorldMessage, &Queue,
                     &protocol::TProtocolMessageQueue::sendEnterWorld);
    std::vector<std::shared_ptr<proto::GameclientMessage>> ClientMessages;
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&](const std::shared_ptr<proto::GameclientMessage>& pMessage)
                     { ClientMessages.push_back(pMessage); });

    auto pBadEnd = std::make_shared<proto::GameserverMessage>();
    pBadEnd->set_message_type(proto::GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION);
    pBadEnd->MutableExtension(proto::GameserverMessageSessionEndInformation::extension)
        ->set_reason(static_cast<proto::SessionEndReason>(5));
    EXPECT_EQ(norva::test::thrownMessage<std::runtime_error>([&] { Queue.enqueueGameserverMessage(pBadEnd); }),
              "unhandled enum value");

    auto pLogin = std::make_shared<proto::GameserverMessage>();
    pLogin->set_message_type(proto::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    *pLogin->MutableExtension(proto::GameserverMessageLoginSuccess::extension) = loginSuccess(1, 0);
    EXPECT_NO_THROW(Queue.enqueueGameserverMessage(pLogin));

    auto pPending = std::make_shared<proto::GameserverMessage>();
    pPending->set_message_type(proto::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED);
    pPending->MutableExtension(proto::GameserverMessagePendingStateEntered::extension);
    EXPECT_NO_THROW(Queue.enqueueGameserverMessage(pPending));

    EXPECT_EQ(m_Log.Lines.mid(m_Log.Lines.indexOf("loginSuccess")),
              (QStringList{"loginSuccess", "sendEnterWorldMessage"}));
    ASSERT_EQ(ClientMessages.size(), 1u);
    EXPECT_EQ(ClientMessages.front()->message_type(), proto::GAMECLIENT_MESSAGE_TYPE_ENTERWORLD);
    EXPECT_TRUE(ClientMessages.front()->HasExtension(proto::GameclientMessageEnterWorld::extension));
}

} // namespace
} // namespace norva::test
