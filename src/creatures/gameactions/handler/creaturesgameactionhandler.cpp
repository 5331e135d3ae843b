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
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionuseontarget.h"
#include "input/actions/gameactionuseonyourself.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "shared/norvaclipboardhelper.h"
#include "worldmap/render/worldmaprenderprovider.h"

#include <QColor>
#include <QString>

#include <cstdlib>
#include <utility>

namespace norva::creatures
{

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;

// The colour of the handlers' refusals on the status line.
const QColor RefusalColor(240, 240, 240);

// How far a non-player character may be, on each axis, to be greeted.
constexpr int MaximumGreetingDistance = 3;

// The creature id of an action of the creature family; 0 for an action of another class.
std::uint32_t creatureIdOf(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pCreature = std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pGameAction);
    return pCreature ? pCreature->getCreatureID() : 0;
}

bool isCreatureAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<norva::input::TGameActionCreature>(pGameAction) != nullptr;
}

template <typename TMessage>
TMessage messageForCreature(std::uint32_t CreatureId)
{
    TMessage Message;
    Message.set_creature_id(CreatureId);
    return Message;
}

} // namespace

TCreaturesGameActionHandler::TCreaturesGameActionHandler(
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> pClipboardHelper,
    std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::UseOnTarget:
        handleUseOnTargetAction(pGameAction);
        return;
    case GameActionType::UseOnYourself:
        handleUseOnYourselfAction(pGameAction);
        return;
    case GameActionType::LookAtCreature:
        handleLookAtCreatureAction(pGameAction);
        return;
    case GameActionType::InviteToInspectPlayer:
    case GameActionType::AskToInspectPlayer:
    case GameActionType::AllowToInspectPlayer:
    case GameActionType::InspectPlayer:
    case GameActionType::RevokeInspectPlayer:
        handleInspectPlayerAction(pGameAction);
        return;
    case GameActionType::Attack:
        handleAttackAction(pGameAction);
        return;
    case GameActionType::StopAttack:
        handleStopAttackAction();
        return;
    case GameActionType::Follow:
        handleFollowAction(pGameAction);
        return;
    case GameActionType::StopFollow:
        handleStopFollowAction();
        return;
    case GameActionType::HighlightCreature:
        handleHighlightCreatureAction(pGameAction);
        return;
    case GameActionType::CopyNameOfCreature:
        handleCopyCreatureNameAction(pGameAction);
        return;
    case GameActionType::StartTalkingToNPC:
        handleStartTalkingToNPCAction(pGameAction);
        return;
    case GameActionType::JoinAggression:
        handleJoinAggressionAction(pGameAction);
        return;
    case GameActionType::InviteToParty:
        handleInviteToPartyAction(pGameAction);
        return;
    case GameActionType::JoinParty:
        handleJoinPartyAction(pGameAction);
        return;
    case GameActionType::RevokePartyInvitation:
        handleRevokeInvitationAction(pGameAction);
        return;
    case GameActionType::PassPartyLeadership:
        handlePassLeadershipAction(pGameAction);
        return;
    case GameActionType::LeaveParty:
        handleLeavePartyAction();
        return;
    case GameActionType::SetSharedExperience:
        handleShareExperienceAction(pGameAction);
        return;
    case GameActionType::StopPlayer:
        handleStopAttackAction();
        handleStopFollowAction();
        return;
    case GameActionType::AddGUITutorialMarker:
        handleAddGUITutorialMarkerAction(pGameAction);
        return;
    default:
        return;
    }
}

void TCreaturesGameActionHandler::handleHighlightCreatureAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!isCreatureAction(pGameAction))
    {
        return;
    }
    const std::uint32_t CreatureId = creatureIdOf(pGameAction);
    // The storage recolours the marks of the creature highlighted before and of the new one.
    m_pCreatureStorage->setHighlightedCreature(CreatureId);
    const auto pCreature = m_pCreatureStorage->getCreature(CreatureId);
    const bool Highlight =
        pCreature && m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseHighlightTarget);
    // The provider keeps its highlight while a context menu is open.
    m_pWorldMapRenderProvider->setHoveredAppearanceInstance(Highlight ? pCreature->getPlaceholderInstance().get()
                                                                      : nullptr);
}

void TCreaturesGameActionHandler::handleFollowAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!isCreatureAction(pGameAction))
    {
        return;
    }
    const std::uint32_t CreatureId = creatureIdOf(pGameAction);
    m_pCreatureStorage->setFollowTarget(CreatureId);
    emitFollow(CreatureId);
}

void TCreaturesGameActionHandler::handleStopFollowAction()
{
    if (m_pCreatureStorage->getFollowTargetId() == 0)
    {
        return;
    }
    m_pCreatureStorage->setFollowTarget(0);
    emitFollow(0);
}

void TCreaturesGameActionHandler::handleAttackAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!isCreatureAction(pGameAction))
    {
        return;
    }
    const std::uint32_t CreatureId = creatureIdOf(pGameAction);
    m_pCreatureStorage->setAttackTarget(CreatureId);
    emitAttack(CreatureId);
}

void TCreaturesGameActionHandler::handleStopAttackAction()
{
    if (m_pCreatureStorage->getAttackTargetId() == 0)
    {
        return;
    }
    m_pCreatureStorage->setAttackTarget(0);
    emitAttack(0);
}

void TCreaturesGameActionHandler::handleCopyCreatureNameAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!isCreatureAction(pGameAction))
    {
        return;
    }
    if (const auto pCreature = m_pCreatureStorage->getCreature(creatureIdOf(pGameAction)))
    {
        m_pClipboardHelper->copyText(pCreature->getDisplayName());
    }
}

void TCreaturesGameActionHandler::handleLookAtCreatureAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendLookAtCreature(messageForCreature<pb::GameclientMessageLookAtCreature>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handleInspectPlayerAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!isCreatureAction(pGameAction))
    {
        return;
    }
    // Types 13 to 17 are the inspection kinds 1 to 5 in their order.
    const int Kind = pGameAction->getType() - GameActionType::InviteToInspectPlayer + 1;
    auto Message = messageForCreature<pb::GameclientMessageInspectPlayer>(creatureIdOf(pGameAction));
    Message.set_command(static_cast<pb::INSPECT_PLAYER_COMMAND>(Kind));
    emit sendInspectPlayer(Message);
}

void TCreaturesGameActionHandler::handleUseOnTargetAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pUse = std::dynamic_pointer_cast<norva::input::TGameActionUseOnTarget>(pGameAction);
    if (!pUse)
    {
        return;
    }
    const std::uint32_t TargetId = m_pCreatureStorage->getAttackTargetId();
    if (TargetId != 0)
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionUseOnCreature>(pUse->getLocation(), pUse->getObject(), TargetId));
        return;
    }
    // Without a target the player chooses one.
    emit publishGameAction(std::make_shared<norva::input::TGameActionUseWith>(pUse->getLocation(), pUse->getObject()));
}

void TCreaturesGameActionHandler::handleUseOnYourselfAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pUse = std::dynamic_pointer_cast<norva::input::TGameActionUseOnYourself>(pGameAction);
    const std::uint32_t PlayerId = m_pCreatureStorage->getPlayerId();
    if (pUse && PlayerId != 0)
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionUseOnCreature>(pUse->getLocation(), pUse->getObject(), PlayerId));
    }
}

void TCreaturesGameActionHandler::handleInviteToPartyAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendInviteToParty(messageForCreature<pb::GameclientMessageInviteToParty>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handleJoinPartyAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendJoinParty(messageForCreature<pb::GameclientMessageJoinParty>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handleRevokeInvitationAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendRevokeInvitation(messageForCreature<pb::GameclientMessageRevokeInvitation>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handlePassLeadershipAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendPassLeadership(messageForCreature<pb::GameclientMessagePassLeadership>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handleLeavePartyAction()
{
    emit sendLeaveParty(pb::GameclientMessageLeaveParty());
}

void TCreaturesGameActionHandler::handleShareExperienceAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pShare = std::dynamic_pointer_cast<norva::input::TGameActionSetSharedExperience>(pGameAction);
    if (!pShare)
    {
        return;
    }
    pb::GameclientMessageShareExperience Message;
    Message.set_enabled(pShare->isEnabled());
    emit sendShareExperience(Message);
}

void TCreaturesGameActionHandler::handleStartTalkingToNPCAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pTalk = std::dynamic_pointer_cast<norva::input::TGameActionStartTalkingToNPC>(pGameAction);
    if (!pTalk)
    {
        return;
    }
    const auto pCreature = m_pCreatureStorage->getCreature(pTalk->getCreatureID());
    const auto pPlayer = m_pCreatureStorage->getPlayer();
    if (!pCreature || !pPlayer)
    {
        return;
    }
    const norva::worldmap::TWorldMapCoordinate Own = pPlayer->getPosition();
    const norva::worldmap::TWorldMapCoordinate Other = pCreature->getPosition();
    const bool CloseEnough = Own.getZ() == Other.getZ() &&
                             std::abs(Own.getX() - Other.getX()) <= MaximumGreetingDistance &&
                             std::abs(Own.getY() - Other.getY()) <= MaximumGreetingDistance;
    if (!CloseEnough)
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionSetStatusLine>(qtTrId("you_are_too_far_away"), RefusalColor));
        return;
    }
    // The greeting is answered in the local chat, which is shown first.
    emit publishGameAction(std::make_shared<norva::input::TGameActionChatChannel>(
        GameActionType::OpenChatChannel, std::make_shared<norva::chat::TLocalChatChannelIdentifier>()));
    emit sendGreet(messageForCreature<pb::GameclientMessageGreet>(pTalk->getCreatureID()));
}

void TCreaturesGameActionHandler::handleJoinAggressionAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (isCreatureAction(pGameAction))
    {
        emit sendJoinAggression(messageForCreature<pb::GameclientMessageJoinAggression>(creatureIdOf(pGameAction)));
    }
}

void TCreaturesGameActionHandler::handleAddGUITutorialMarkerAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pMarker = std::dynamic_pointer_cast<norva::input::TGameActionAddGUITutorialMarker>(pGameAction);
    if (!pMarker || !pMarker->getContext() || !pMarker->getTarget() ||
        pMarker->getContext()->getContextType() != IGameActionContext::LocationWorldMap ||
        pMarker->getTarget()->getContextType() != IGameActionContext::ObjectCreature)
    {
        return;
    }
    const auto& Target = static_cast<const norva::input::TObjectCreatureGameActionContext&>(*pMarker->getTarget());
    const auto pCreature = m_pCreatureStorage->getCreature(Target.getCreatureID());
    if (!pCreature)
    {
        return;
    }
    // The marker goes to the field the creature stands on now; the world-map handlers place it.
    emit publishGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(pCreature->getPosition()),
        pMarker->getTarget(), pMarker->getMarkerId()));
}

void TCreaturesGameActionHandler::emitAttack(std::uint32_t CreatureId)
{
    pb::GameclientMessageAttack Message;
    Message.set_creature_id(CreatureId);
    Message.set_echo_id(CreatureId);
    emit sendAttack(Message);
}

void TCreaturesGameActionHandler::emitFollow(std::uint32_t CreatureId)
{
    pb::GameclientMessageFollow Message;
    Message.set_creature_id(CreatureId);
    Message.set_echo_id(CreatureId);
    emit sendFollow(Message);
}

} // namespace norva::creatures

#include "moc_creaturesgameactionhandler.cpp"
