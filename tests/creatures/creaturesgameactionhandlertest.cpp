#include "creatures/gameactions/handler/creaturesgameactionhandler.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionsetsharedexperience.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionuseontarget.h"
#include "input/actions/gameactionuseonyourself.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapgameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "shared/norvaclipboardhelper.h"
#include "worldmap/render/worldmaprenderprovider.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::creatures::TCreaturesGameActionHandler;
using norva::creatures::TCreatureStorage;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::worldmap::TWorldMapCoordinate;

constexpr uint32_t OwnId = 0x10000001;
constexpr uint32_t MonsterId = 0x40000002;
constexpr uint32_t TraderId = 0x40000003;
constexpr uint32_t UnknownId = 0x40000009;
constexpr uint16_t RuneType = 3155;

// Records the texts copied, without touching the display's clipboard.
class TRecordingClipboardHelper : public norva::shared::TNorvaClipboardHelper
{
public:
    TRecordingClipboardHelper()
        : TNorvaClipboardHelper(nullptr, nullptr)
    {
    }
    void copyText(const QString& Text) override { copied.append(Text); }
    void copyTrustedText(const QString& Text) override { copied.append(Text); }

    QStringList copied;
};

// One client message as the handler sent it: the name of its send signal and its bytes.
using TSent = std::pair<std::string, std::string>;

template <typename TMessage>
TSent sent(const char* Name, const TMessage& Message)
{
    return {Name, Message.SerializeAsString()};
}

template <typename TMessage>
TSent sentForCreature(const char* Name, uint32_t CreatureId)
{
    TMessage Message;
    Message.set_creature_id(CreatureId);
    return sent(Name, Message);
}

template <typename TMessage>
TSent sentTarget(const char* Name, uint32_t CreatureId)
{
    TMessage Message;
    Message.set_creature_id(CreatureId);
    Message.set_echo_id(CreatureId);
    return sent(Name, Message);
}

TSent sentInspection(uint32_t CreatureId, int Kind)
{
    pb::GameclientMessageInspectPlayer Message;
    Message.set_creature_id(CreatureId);
    Message.set_command(static_cast<pb::INSPECT_PLAYER_COMMAND>(Kind));
    return sent("InspectPlayer", Message);
}

TSent sentShareExperience(bool Enabled)
{
    pb::GameclientMessageShareExperience Message;
    Message.set_enabled(Enabled);
    return sent("ShareExperience", Message);
}

std::shared_ptr<IGameAction> creatureAction(int32_t Type, uint32_t CreatureId)
{
    return std::make_shared<norva::input::TGameActionCreature>(Type, CreatureId);
}

std::shared_ptr<IGameAction> namedAction(int32_t Type, uint32_t CreatureId)
{
    return std::make_shared<norva::input::TGameActionCreatureWithName>(Type, CreatureId, QStringLiteral("Lyra"));
}

std::shared_ptr<IGameActionContext> containerSlot()
{
    return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 5);
}

std::shared_ptr<IGameActionContext> rune()
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(RuneType);
}

class CreaturesGameActionHandlerTest : public ::testing::Test
{
protected:
    CreaturesGameActionHandlerTest() { connect(m_Handler); }

    void connect(TCreaturesGameActionHandler& Handler)
    {
        using H = TCreaturesGameActionHandler;
        QObject::connect(&Handler, &H::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        record(Handler, &H::sendAttack, "Attack");
        record(Handler, &H::sendFollow, "Follow");
        record(Handler, &H::sendLookAtCreature, "LookAtCreature");
        record(Handler, &H::sendInspectPlayer, "InspectPlayer");
        record(Handler, &H::sendInviteToParty, "InviteToParty");
        record(Handler, &H::sendJoinParty, "JoinParty");
        record(Handler, &H::sendRevokeInvitation, "RevokeInvitation");
        record(Handler, &H::sendPassLeadership, "PassLeadership");
        record(Handler, &H::sendLeaveParty, "LeaveParty");
        record(Handler, &H::sendShareExperience, "ShareExperience");
        record(Handler, &H::sendGreet, "Greet");
        record(Handler, &H::sendJoinAggression, "JoinAggression");
    }

    template <typename TMessage>
    void record(TCreaturesGameActionHandler& Handler, void (TCreaturesGameActionHandler::*Signal)(const TMessage&),
                const char* Name)
    {
        QObject::connect(&Handler, Signal,
                         [this, Name](const TMessage& Message) { m_Sent.push_back(sent(Name, Message)); });
    }

    std::shared_ptr<norva::creatures::TCreature> addCreature(uint32_t Id, TWorldMapCoordinate Position)
    {
        const auto pCreature = m_pCreatures->createCreature(Id);
        pCreature->setName(QStringLiteral("creature %1").arg(Id));
        pCreature->setPosition(Position);
        return pCreature;
    }

    void addOwnCharacter()
    {
        addCreature(OwnId, TWorldMapCoordinate(100, 100, 7))->setCreatureType(0);
        m_pCreatures->setPlayerId(OwnId);
    }

    std::shared_ptr<TCreatureStorage> m_pCreatures = std::make_shared<TCreatureStorage>();
    std::shared_ptr<TRecordingClipboardHelper> m_pClipboard = std::make_shared<TRecordingClipboardHelper>();
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    // Only its highlighted instance is used here, so it draws from nothing.
    std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> m_pRenderProvider =
        std::make_shared<norva::worldmap::TWorldMapRenderProvider>(nullptr, nullptr, m_pCreatures, nullptr, nullptr,
                                                                   m_pOptions, nullptr);
    TCreaturesGameActionHandler m_Handler{m_pCreatures, m_pClipboard, m_pRenderProvider, m_pOptions};
    std::vector<std::shared_ptr<IGameAction>> m_Published;
    std::vector<TSent> m_Sent;
};

TEST_F(CreaturesGameActionHandlerTest, EachRequestSendsItsClientMessage)
{
    addCreature(MonsterId, TWorldMapCoordinate(101, 100, 7));
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        TSent expected;
    };
    const TCase Cases[] = {
        {"look at a creature", creatureAction(GameActionType::LookAtCreature, MonsterId),
         sentForCreature<pb::GameclientMessageLookAtCreature>("LookAtCreature", MonsterId)},
        {"invite to inspect", namedAction(GameActionType::InviteToInspectPlayer, MonsterId),
         sentInspection(MonsterId, 1)},
        {"ask to inspect", namedAction(GameActionType::AskToInspectPlayer, MonsterId), sentInspection(MonsterId, 2)},
        {"allow inspection", namedAction(GameActionType::AllowToInspectPlayer, MonsterId),
         sentInspection(MonsterId, 3)},
        {"inspect the player", namedAction(GameActionType::InspectPlayer, MonsterId), sentInspection(MonsterId, 4)},
        {"revoke the inspection", namedAction(GameActionType::RevokeInspectPlayer, MonsterId),
         sentInspection(MonsterId, 5)},
        {"attack", creatureAction(GameActionType::Attack, MonsterId),
         sentTarget<pb::GameclientMessageAttack>("Attack", MonsterId)},
        {"follow", creatureAction(GameActionType::Follow, MonsterId),
         sentTarget<pb::GameclientMessageFollow>("Follow", MonsterId)},
        {"join aggression", namedAction(GameActionType::JoinAggression, MonsterId),
         sentForCreature<pb::GameclientMessageJoinAggression>("JoinAggression", MonsterId)},
        {"invite to the party", namedAction(GameActionType::InviteToParty, MonsterId),
         sentForCreature<pb::GameclientMessageInviteToParty>("InviteToParty", MonsterId)},
        {"join the party", namedAction(GameActionType::JoinParty, MonsterId),
         sentForCreature<pb::GameclientMessageJoinParty>("JoinParty", MonsterId)},
        {"revoke the party invitation", namedAction(GameActionType::RevokePartyInvitation, MonsterId),
         sentForCreature<pb::GameclientMessageRevokeInvitation>("RevokeInvitation", MonsterId)},
        {"pass the leadership", namedAction(GameActionType::PassPartyLeadership, MonsterId),
         sentForCreature<pb::GameclientMessagePassLeadership>("PassLeadership", MonsterId)},
        {"leave the party", std::make_shared<norva::input::TGameActionSimple>(GameActionType::LeaveParty),
         sent("LeaveParty", pb::GameclientMessageLeaveParty())},
        {"share experience", std::make_shared<norva::input::TGameActionSetSharedExperience>(true),
         sentShareExperience(true)},
        {"stop sharing experience", std::make_shared<norva::input::TGameActionSetSharedExperience>(false),
         sentShareExperience(false)},
    };
    for (const TCase& Case : Cases)
    {
        m_Sent.clear();
        m_Handler.handleGameAction(Case.action);
        ASSERT_EQ(m_Sent.size(), 1u) << Case.name;
        EXPECT_EQ(m_Sent[0].first, Case.expected.first) << Case.name;
        EXPECT_EQ(m_Sent[0].second, Case.expected.second) << Case.name;
    }
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(CreaturesGameActionHandlerTest, AttackAndFollowKeepTheStorageInStepAndStopOnlyWhatRuns)
{
    addCreature(MonsterId, TWorldMapCoordinate(101, 100, 7));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::StopAttack));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::StopFollow));
    EXPECT_TRUE(m_Sent.empty()) << "nothing to stop";

    m_Handler.handleGameAction(creatureAction(GameActionType::Attack, MonsterId));
    EXPECT_EQ(m_pCreatures->getAttackTargetId(), MonsterId);
    m_Handler.handleGameAction(creatureAction(GameActionType::Follow, MonsterId));
    EXPECT_EQ(m_pCreatures->getFollowTargetId(), MonsterId);
    EXPECT_EQ(m_pCreatures->getAttackTargetId(), 0u) << "following ends the attack";

    m_Sent.clear();
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::StopAttack));
    EXPECT_TRUE(m_Sent.empty()) << "no attack runs";
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::StopFollow));
    EXPECT_EQ(m_Sent, std::vector<TSent>{(sentTarget<pb::GameclientMessageFollow>("Follow", 0))});
    EXPECT_EQ(m_pCreatures->getFollowTargetId(), 0u);

    // An id the storage does not know is still sent; the storage keeps no target.
    m_Sent.clear();
    m_Handler.handleGameAction(creatureAction(GameActionType::Attack, UnknownId));
    EXPECT_EQ(m_Sent, std::vector<TSent>{(sentTarget<pb::GameclientMessageAttack>("Attack", UnknownId))});
    EXPECT_EQ(m_pCreatures->getAttackTargetId(), 0u);
}

// A storage that keeps an attack and a follow target at once, as the stop-the-player action may
// find them.
class TTwoTargetsCreatureStorage : public TCreatureStorage
{
public:
    void setAttackTarget(std::uint32_t Id) override { m_Attack = Id; }
    std::uint32_t getAttackTargetId() const override { return m_Attack; }
    void setFollowTarget(std::uint32_t Id) override { m_Follow = Id; }
    std::uint32_t getFollowTargetId() const override { return m_Follow; }

private:
    std::uint32_t m_Attack = MonsterId;
    std::uint32_t m_Follow = TraderId;
};

TEST_F(CreaturesGameActionHandlerTest, StoppingThePlayerStopsTheAttackThenTheFollowing)
{
    const auto pStorage = std::make_shared<TTwoTargetsCreatureStorage>();
    TCreaturesGameActionHandler Handler(pStorage, m_pClipboard, m_pRenderProvider, m_pOptions);
    connect(Handler);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(GameActionType::StopPlayer));
    EXPECT_EQ(m_Sent, (std::vector<TSent>{sentTarget<pb::GameclientMessageAttack>("Attack", 0),
                                          sentTarget<pb::GameclientMessageFollow>("Follow", 0)}));
    EXPECT_EQ(pStorage->getAttackTargetId(), 0u);
    EXPECT_EQ(pStorage->getFollowTargetId(), 0u);
}

TEST_F(CreaturesGameActionHandlerTest, ANonPlayerCharacterIsGreetedOnlyFromNearby)
{
    addOwnCharacter();
    const auto pTrader = addCreature(TraderId, TWorldMapCoordinate(103, 103, 7));
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate position;
        bool greeted;
    };
    const TCase Cases[] = {
        {"3 fields away diagonally", TWorldMapCoordinate(103, 103, 7), true},
        {"3 fields away to the north-west", TWorldMapCoordinate(97, 97, 7), true},
        {"4 fields away to the east", TWorldMapCoordinate(104, 100, 7), false},
        {"4 fields away to the north", TWorldMapCoordinate(100, 96, 7), false},
        {"one floor up", TWorldMapCoordinate(100, 101, 6), false},
    };
    for (const TCase& Case : Cases)
    {
        pTrader->setPosition(Case.position);
        m_Published.clear();
        m_Sent.clear();
        m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionStartTalkingToNPC>(TraderId));
        ASSERT_EQ(m_Published.size(), 1u) << Case.name;
        if (Case.greeted)
        {
            const auto pChannel = std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(m_Published[0]);
            ASSERT_NE(pChannel, nullptr) << Case.name;
            EXPECT_EQ(pChannel->getType(), GameActionType::OpenChatChannel) << Case.name;
            ASSERT_NE(pChannel->getIdentifier(), nullptr) << Case.name;
            EXPECT_EQ(pChannel->getIdentifier()->getType(), norva::chat::EChatChannelIdentifierType::LocalChat)
                << Case.name;
            EXPECT_EQ(m_Sent, std::vector<TSent>{(sentForCreature<pb::GameclientMessageGreet>("Greet", TraderId))})
                << Case.name;
        }
        else
        {
            const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(m_Published[0]);
            ASSERT_NE(pStatus, nullptr) << Case.name;
            EXPECT_EQ(pStatus->getText(), qtTrId("you_are_too_far_away")) << Case.name;
            EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240)) << Case.name;
            EXPECT_TRUE(m_Sent.empty()) << Case.name;
        }
    }

    m_Published.clear();
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionStartTalkingToNPC>(UnknownId));
    EXPECT_TRUE(m_Published.empty()) << "a creature the storage does not know";
}

TEST_F(CreaturesGameActionHandlerTest, UsesOnTheTargetOrOneselfBecomeConcreteUses)
{
    addCreature(MonsterId, TWorldMapCoordinate(101, 100, 7));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionUseOnYourself>(containerSlot(), rune()));
    EXPECT_TRUE(m_Published.empty()) << "the own creature id is not known yet";

    // Without an attack target the player is asked for one.
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionUseOnTarget>(containerSlot(), rune()));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pUseWith = std::dynamic_pointer_cast<norva::input::TGameActionUseWith>(m_Published[0]);
    ASSERT_NE(pUseWith, nullptr);
    EXPECT_FALSE(pUseWith->hasTarget());
    EXPECT_TRUE(pUseWith->getLocation()->isEqual(*containerSlot()));
    EXPECT_TRUE(pUseWith->getObject()->isEqual(*rune()));

    m_pCreatures->setAttackTarget(MonsterId);
    addOwnCharacter();
    m_Published.clear();
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionUseOnTarget>(containerSlot(), rune()));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionUseOnYourself>(containerSlot(), rune()));
    ASSERT_EQ(m_Published.size(), 2u);
    const uint32_t ExpectedIds[] = {MonsterId, OwnId};
    for (std::size_t Index = 0; Index < 2; ++Index)
    {
        const auto pUse = std::dynamic_pointer_cast<norva::input::TGameActionUseOnCreature>(m_Published[Index]);
        ASSERT_NE(pUse, nullptr) << Index;
        EXPECT_EQ(pUse->getCreatureID(), ExpectedIds[Index]);
        EXPECT_TRUE(pUse->getLocation()->isEqual(*containerSlot()));
        EXPECT_TRUE(pUse->getObject()->isEqual(*rune()));
    }
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(CreaturesGameActionHandlerTest, HighlightAndNameCopyActOnKnownCreatures)
{
    const auto pMonster = addCreature(MonsterId, TWorldMapCoordinate(101, 100, 7));
    const auto pTrader = addCreature(TraderId, TWorldMapCoordinate(102, 100, 7));
    const norva::appearances::TAppearanceInstance* const Monster = pMonster->getPlaceholderInstance().get();
    const norva::appearances::TAppearanceInstance* const Trader = pTrader->getPlaceholderInstance().get();
    ASSERT_TRUE(Monster && Trader);
    bool MenuShown = false;
    m_pRenderProvider->setContextMenuShownQuery([&MenuShown] { return MenuShown; });

    struct TCase
    {
        const char* name;
        uint32_t creature;
        bool highlightOption;
        bool menuShown;
        const norva::appearances::TAppearanceInstance* drawn;
    };
    const TCase Cases[] = {
        {"a known creature", MonsterId, true, false, Monster},
        {"another one replaces it", TraderId, true, false, Trader},
        {"an unknown creature clears it", UnknownId, true, false, nullptr},
        {"back to a known one", MonsterId, true, false, Monster},
        {"an open context menu keeps what is drawn", TraderId, true, true, Monster},
        {"without the option it is cleared", TraderId, false, false, nullptr},
        {"no creature clears it", 0, true, false, nullptr},
    };
    for (const TCase& Case : Cases)
    {
        m_pOptions->setBoolOption(norva::config::EClientOption::mouseHighlightTarget, Case.highlightOption);
        MenuShown = Case.menuShown;
        m_Handler.handleGameAction(creatureAction(GameActionType::HighlightCreature, Case.creature));
        // The storage holds no highlight for a creature it does not know.
        EXPECT_EQ(m_pCreatures->getHighlightedCreatureId(), Case.creature == UnknownId ? 0u : Case.creature)
            << Case.name;
        EXPECT_EQ(m_pRenderProvider->getHoveredAppearanceInstance(), Case.drawn) << Case.name;
    }

    m_Handler.handleGameAction(creatureAction(GameActionType::CopyNameOfCreature, UnknownId));
    m_Handler.handleGameAction(creatureAction(GameActionType::CopyNameOfCreature, MonsterId));
    EXPECT_EQ(m_pClipboard->copied, QStringList{m_pCreatures->getCreature(MonsterId)->getDisplayName()});
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(CreaturesGameActionHandlerTest, ATutorialMarkerOnACreatureMovesToItsField)
{
    addCreature(MonsterId, TWorldMapCoordinate(101, 102, 7));
    const auto pWholeMap = std::make_shared<norva::input::TLocationWorldMapGameActionContext>();
    const auto pMonster = std::make_shared<norva::input::TObjectCreatureGameActionContext>(MonsterId);
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(pWholeMap, pMonster, 4));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pMarker = std::dynamic_pointer_cast<norva::input::TGameActionAddGUITutorialMarker>(m_Published[0]);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_TRUE(pMarker->getContext()->isEqual(
        norva::input::TLocationWorldMapCoordinateContext(TWorldMapCoordinate(101, 102, 7))));
    EXPECT_EQ(pMarker->getTarget(), pMonster);
    EXPECT_EQ(pMarker->getMarkerId(), 4);

    // A marker somewhere else, or on a creature the storage does not know, is not this handler's.
    m_Published.clear();
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<norva::input::TLocationBattleListGameActionContext>(), pMonster, 4));
    m_Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(
        pWholeMap, std::make_shared<norva::input::TObjectCreatureGameActionContext>(UnknownId), 4));
    EXPECT_TRUE(m_Published.empty());
}

} // namespace
