// Which opcodes carry a registered server payload: every number 0 to 255 and 300, checked against
// the protocol's list of server messages, in the extension registry, the opcode table and the Qt
// meta types.
#include "protocol/wirebytes.h"

#include "protocol/gameserverpayloadtraits.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmetatypes.h"

#include <google/protobuf/extension_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <gtest/gtest.h>

#include <QMetaType>

#include <map>
#include <string>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

// Opcode and message name (the payload class without its GameserverMessage prefix) of every server
// payload, as the protocol lists them.
const std::map<int, std::string> kServerMessages = {
    {3, "CreatureData"},
    {4, "SessionDumpStart"},
    {10, "PendingStateEntered"},
    {11, "ReadyForSecondaryConnection"},
    {15, "WorldEntered"},
    {20, "LoginError"},
    {21, "LoginAdvice"},
    {22, "LoginWait"},
    {23, "LoginSuccess"},
    {24, "SessionEndInformation"},
    {25, "StoreButtonIndicators"},
    {29, "Ping"},
    {30, "PingBack"},
    {31, "LoginChallenge"},
    {40, "Dead"},
    {41, "Stash"},
    {42, "SpecialContainersAvailable"},
    {43, "PartyHuntAnalyser"},
    {44, "TeamFinderTeamLeader"},
    {45, "TeamFinderTeamMember"},
    {100, "FullMap"},
    {101, "TopRow"},
    {102, "RightColumn"},
    {103, "BottomRow"},
    {104, "LeftColumn"},
    {105, "FieldData"},
    {106, "CreateOnMap"},
    {107, "ChangeOnMap"},
    {108, "DeleteOnMap"},
    {109, "MoveCreature"},
    {110, "Container"},
    {111, "CloseContainer"},
    {112, "CreateInContainer"},
    {113, "ChangeInContainer"},
    {114, "DeleteInContainer"},
    {116, "FriendSystemData"},
    {117, "ScreenshotEvent"},
    {118, "InspectionList"},
    {119, "InspectionState"},
    {120, "SetInventory"},
    {121, "DeleteInventory"},
    {122, "NPCOffer"},
    {123, "PlayerGoods"},
    {124, "CloseNPCTrade"},
    {125, "OwnOffer"},
    {126, "CounterOffer"},
    {127, "CloseTrade"},
    {128, "CharacterTradeConfiguration"},
    {129, "TextForReport"},
    {130, "AmbientLight"},
    {131, "GraphicalEffects"},
    {132, "RemoveGraphicalEffect"},
    {134, "ExaltationBaseData"},
    {135, "ExaltationDialogRefresh"},
    {136, "ExaltationHistory"},
    {137, "CloseExaltationDialog"},
    {138, "ExaltationResult"},
    {139, "CreatureUpdate"},
    {140, "CreatureHealth"},
    {141, "CreatureLight"},
    {142, "CreatureOutfit"},
    {143, "CreatureSpeed"},
    {144, "CreatureSkull"},
    {145, "CreatureParty"},
    {146, "CreatureUnpass"},
    {147, "CreatureMarks"},
    {148, "DepotSearchResult"},
    {149, "CreatureType"},
    {150, "EditText"},
    {151, "EditList"},
    {152, "ShowGameNews"},
    {153, "DepotSearchDetailList"},
    {154, "CloseDepotSearch"},
    {155, "BlessingsDialog"},
    {156, "Blessings"},
    {157, "SwitchPreset"},
    {158, "PremiumTrigger"},
    {159, "PlayerDataBasic"},
    {160, "PlayerDataCurrent"},
    {161, "PlayerSkills"},
    {162, "PlayerState"},
    {163, "ClearTarget"},
    {164, "SpellDelay"},
    {165, "SpellGroupDelay"},
    {166, "MultiUseDelay"},
    {167, "SetTactics"},
    {168, "SetStoreButtonDeeplink"},
    {169, "RestingAreaState"},
    {170, "Talk"},
    {171, "Channels"},
    {172, "OpenChannel"},
    {173, "PrivateChannel"},
    {174, "EditGuildMessage"},
    {175, "XpChanged"},
    {176, "OutfitMemorial"},
    {177, "Highscores"},
    {178, "OpenOwnChannel"},
    {179, "CloseChannel"},
    {180, "Message"},
    {181, "SnapBack"},
    {182, "Wait"},
    {183, "UnjustifiedPoints"},
    {184, "PvpSituations"},
    {185, "BestiaryTracker"},
    {186, "PreyHuntingTaskBaseData"},
    {187, "PreyHuntingTaskData"},
    {188, "Stop"},
    {190, "TopFloor"},
    {191, "BottomFloor"},
    {192, "UpdateLootContainers"},
    {193, "PlayerDataTournament"},
    {195, "CyclopediaHouseActionResult"},
    {196, "TournamentInformation"},
    {197, "TournamentLeaderboard"},
    {198, "CyclopediaStaticHouseData"},
    {199, "CyclopediaCurrentHouseData"},
    {200, "Outfit"},
    {201, "TracerSuppressed"},
    {202, "UpdateTracerOptions"},
    {203, "TransactionDetails"},
    {204, "ImpactTracking"},
    {205, "MarketStatistics"},
    {206, "ItemWasted"},
    {207, "ItemLooted"},
    {208, "TrackQuestflags"},
    {209, "KillTracking"},
    {210, "BuddyData"},
    {211, "BuddyStatusChange"},
    {212, "BuddyGroupData"},
    {213, "MonsterCyclopedia"},
    {214, "MonsterCyclopediaMonsters"},
    {215, "MonsterCyclopediaRace"},
    {216, "MonsterCyclopediaBonusEffects"},
    {217, "MonsterCyclopediaNewDetails"},
    {218, "CyclopediaCharacterInfo"},
    {219, "HirelingNameChange"},
    {220, "TutorialHint"},
    {221, "CyclopediaMapData"},
    {222, "DailyRewardCollectionState"},
    {223, "CreditBalance"},
    {224, "StoreError"},
    {225, "RequestPurchaseData"},
    {226, "OpenRewardWall"},
    {227, "CloseRewardWall"},
    {228, "DailyRewardBasic"},
    {229, "DailyRewardHistory"},
    {231, "PreyTimeLeft"},
    {232, "PreyData"},
    {233, "PreyPrices"},
    {234, "OfferDescription"},
    {235, "ImbuingDialogRefresh"},
    {236, "CloseImbuingDialog"},
    {237, "ShowMessageDialog"},
    {238, "ResourceBalance"},
    {239, "NorvaTime"},
    {240, "QuestLog"},
    {241, "QuestLine"},
    {242, "UpdatingShopBalance"},
    {243, "ChannelEvent"},
    {244, "ObjectInfo"},
    {245, "PlayerInventory"},
    {246, "MarketEnter"},
    {247, "MarketLeave"},
    {248, "MarketDetail"},
    {249, "MarketBrowse"},
    {250, "ShowModalDialog"},
    {251, "StoreCategories"},
    {252, "StoreOffers"},
    {253, "TransactionHistory"},
    {254, "StoreSuccess"},
    {300, "Unknown"},
};

struct TRegistration
{
    bool found = false;
    google::protobuf::internal::ExtensionInfo info;
};

TRegistration lookUp(int number)
{
    TRegistration result;
    google::protobuf::internal::GeneratedExtensionFinder finder(&pb::GameserverMessage::default_instance());
    result.found = finder.Find(number, &result.info);
    return result;
}

TEST(ServerPayloadRegistration, everyListedOpcodeAndNoOtherHasItsPayloadRegistered)
{
    EXPECT_EQ(kServerMessages.size(), 171u);
    std::vector<int> numbers;
    for (int number = 0; number <= 255; ++number)
    {
        numbers.push_back(number);
    }
    numbers.push_back(300);

    for (int number : numbers)
    {
        SCOPED_TRACE(number);
        const TRegistration registration = lookUp(number);
        const auto listed = kServerMessages.find(number);
        ASSERT_EQ(registration.found, listed != kServerMessages.end());
        if (!registration.found)
        {
            continue;
        }
        // An optional, unpacked, message-typed extension whose prototype is the payload's
        // default instance.
        EXPECT_EQ(registration.info.type, google::protobuf::internal::WireFormatLite::TYPE_MESSAGE);
        EXPECT_FALSE(registration.info.is_repeated);
        EXPECT_FALSE(registration.info.is_packed);
        const google::protobuf::MessageLite* prototype = registration.info.message_info.prototype;
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->GetTypeName(), "norva.protobuf.protocol.GameserverMessage" + listed->second);
        EXPECT_EQ(prototype->ByteSizeLong(), 0u);

        // The message type of every payload but the unknown one is its opcode.
        if (number != 300)
        {
            EXPECT_TRUE(pb::EGameserverMessageType_IsValid(number));
        }
    }
    // Numbers outside the opcode range are free as well.
    for (int number : {256, 299, 301, 999})
    {
        EXPECT_FALSE(lookUp(number).found) << number;
    }
}

// The registered prototype and the traits' message type of one row. The row's template reads its
// class's constants; the checks compile once.
void checkRegisteredDeclarations(int opcodeNumber, int type, const char* name,
                                 const google::protobuf::MessageLite* prototype, int traitsMessageType)
{
    EXPECT_EQ(prototype, lookUp(opcodeNumber).info.message_info.prototype) << name;
    EXPECT_EQ(traitsMessageType, opcodeNumber == 300 ? static_cast<int>(pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN) : type)
        << name;
}

template <typename TPayload>
void checkRegisteredRow(int opcodeNumber, pb::EGameserverMessageType type, const char* name)
{
    checkRegisteredDeclarations(opcodeNumber, static_cast<int>(type), name, &TPayload::default_instance(),
                                static_cast<int>(norva::protocol::TGameserverPayloadTraits<TPayload>::messageType));
}

TEST(ServerPayloadRegistration, theOpcodeTableListsEveryPayloadInOpcodeOrder)
{
    std::map<int, std::string> rows;
    int previous = -1;
    bool ascending = true;
    std::string prototypeNames;
#define NORVA_COLLECT_ROW(opcodeNumber, type, Name, metaType)                                                          \
    rows[opcodeNumber] = #Name;                                                                                        \
    ascending = ascending && opcodeNumber > previous;                                                                  \
    previous = opcodeNumber;                                                                                           \
    checkRegisteredRow<NORVA_GAMESERVER_PAYLOAD(Name)>(opcodeNumber, pb::type, #Name);
    NORVA_GAMESERVER_MESSAGES(NORVA_COLLECT_ROW)
#undef NORVA_COLLECT_ROW
    EXPECT_TRUE(ascending);
    EXPECT_EQ(rows, kServerMessages);
}

TEST(ServerPayloadRegistration, everyPayloadButTheUnknownOneIsAMovableMetaType)
{
    norva::protocol::registerProtocolMetaTypes();
    for (const auto& [number, name] : kServerMessages)
    {
        SCOPED_TRACE(name);
        const std::string qualifiedName = "norva::protobuf::protocol::GameserverMessage" + name;
        const int id = QMetaType::type(qualifiedName.c_str());
        if (number == 300)
        {
            EXPECT_EQ(id, QMetaType::UnknownType);
            continue;
        }
        ASSERT_NE(id, QMetaType::UnknownType);
        EXPECT_TRUE(QMetaType::typeFlags(id) & QMetaType::MovableType);
        EXPECT_TRUE(QMetaType::typeFlags(id) & QMetaType::NeedsConstruction);
    }
}

// The envelope of one row's opcode carrying Payload: it parses into the row's payload type, which
// keeps the bytes, and is written back unchanged. The row's template only reads the payload out of
// the envelope (null when it is not there); the checks compile once.
using TPayloadOfEnvelope = const google::protobuf::MessageLite* (*)(const pb::GameserverMessage&);

void checkParsedEnvelope(int opcodeNumber, const std::string& payload, const char* name, TPayloadOfEnvelope payloadOf)
{
    SCOPED_TRACE(name);
    const std::string bytes =
        TWireBytes().varint(1, opcodeNumber == 300 ? 0 : opcodeNumber).delimited(opcodeNumber, payload);
    pb::GameserverMessage envelope;
    ASSERT_TRUE(envelope.ParseFromString(bytes));
    const google::protobuf::MessageLite* parsed = payloadOf(envelope);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->SerializeAsString(), payload);
    EXPECT_EQ(envelope.SerializeAsString(), bytes);
}

template <typename TPayload>
void checkParsedRow(int opcodeNumber, const std::string& payload, const char* name)
{
    checkParsedEnvelope(opcodeNumber, payload, name,
                        [](const pb::GameserverMessage& envelope) -> const google::protobuf::MessageLite*
                        {
                            return envelope.HasExtension(TPayload::extension)
                                       ? &envelope.GetExtension(TPayload::extension)
                                       : nullptr;
                        });
}

TEST(ServerPayloadRegistration, aParsedEnvelopeHoldsThePayloadTypeOfItsNumber)
{
    // Every row's payload, with one field that its type does not know, arrives as that type's
    // extension (keeping the field) and is written back unchanged.
    const std::string payload = TWireBytes().varint(1000, 5);
    int rows = 0;
#define NORVA_PARSE_ROW(opcodeNumber, type, Name, metaType)                                                            \
    checkParsedRow<NORVA_GAMESERVER_PAYLOAD(Name)>(opcodeNumber, payload, #Name);                                      \
    if (HasFatalFailure())                                                                                             \
    {                                                                                                                  \
        return;                                                                                                        \
    }                                                                                                                  \
    ++rows;
    NORVA_GAMESERVER_MESSAGES(NORVA_PARSE_ROW)
#undef NORVA_PARSE_ROW
    EXPECT_EQ(rows, 171);
}

} // namespace
