#include "game/playergameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionmount.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionsethirelingname.h"
#include "input/actions/gameactionsethirelingoutfit.h"
#include "input/actions/gameactionsetplayeroutfit.h"
#include "input/actions/gameactionsetshowoffsocketconfiguration.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <QDebug>

#include <array>
#include <stdexcept>
#include <utility>

namespace norva::game
{

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;

constexpr int InspectPlayerCommandSetAllowAll = 6;
constexpr int InspectPlayerCommandUnsetAllowAll = 7;

// The action as the class its type promises; a mismatch is the publisher's fault.
template <typename TAction>
const TAction& actionAs(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto* pAction = dynamic_cast<const TAction*>(pGameAction.get());
    if (!pAction)
    {
        throw std::invalid_argument("game action of unexpected class");
    }
    return *pAction;
}

// Colours in the actions' order: head, body, legs, feet.
void fillColors(pb::OutfitColor& Colors, const std::array<std::uint8_t, 4>& Values)
{
    Colors.set_head(Values[0]);
    Colors.set_torso(Values[1]);
    Colors.set_legs(Values[2]);
    Colors.set_detail(Values[3]);
}

} // namespace

TPlayerGameActionHandler::TPlayerGameActionHandler(std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    try
    {
        dispatch(pGameAction);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << QStringLiteral("Error while handling the game action of type %1: %2")
                                     .arg(pGameAction->getType())
                                     .arg(QString::fromUtf8(Error.what()));
    }
}

void TPlayerGameActionHandler::dispatch(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    switch (pGameAction->getType())
    {
    case GameActionType::InspectPlayerSetAllowAll:
        handleInspectionModeSixAction();
        break;
    case GameActionType::InspectPlayerUnsetAllowAll:
        handleInspectionModeSevenAction();
        break;
    case GameActionType::MountPlayer:
        handleMountPlayerAction();
        break;
    case GameActionType::UnmountPlayer:
        handleUnmountPlayerAction();
        break;
    case GameActionType::ToggleMounted:
        handleToggleMountedAction();
        break;
    case GameActionType::RequestOutfitsFromServer:
        handleRequestOutfitsAction(pGameAction);
        break;
    case GameActionType::SetPlayerOutfit:
        handleSetPlayerOutfitAction(pGameAction);
        break;
    case GameActionType::SetHirelingOutfit:
        handleSetHirelingOutfitAction(pGameAction);
        break;
    case GameActionType::SetHirelingName:
        handleSetHirelingNameAction(pGameAction);
        break;
    case GameActionType::SetShowOffSocketConfiguration:
        handleSetShowOffSocketConfigurationAction(pGameAction);
        break;
    case GameActionType::SetTactics:
        handleSetTacticsAction(pGameAction);
        break;
    default:
        break;
    }
}

void TPlayerGameActionHandler::handleMountPlayerAction()
{
    sendMountMessage(true);
}

void TPlayerGameActionHandler::handleUnmountPlayerAction()
{
    sendMountMessage(false);
}

void TPlayerGameActionHandler::handleToggleMountedAction()
{
    const std::shared_ptr<norva::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    if (pPlayer && pPlayer->isMounted())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionUnmountPlayer>());
    }
    else
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionMountPlayer>());
    }
}

void TPlayerGameActionHandler::handleRequestOutfitsAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionRequestOutfitsFromServer>(pGameAction);
    const int Kind = Action.getOutfitDialogKind();
    if (Kind < pb::GETOUTFIT_SELECT_FOR_PLAYER || Kind > pb::GETOUTFIT_TRY_HIRELING_OUTFIT)
    {
        throw std::runtime_error("unhandled enum value");
    }
    pb::GameclientMessageGetOutfit Message;
    Message.set_request_type(static_cast<pb::GETOUTFIT>(Kind));
    Message.set_try_on_id(Action.getObjectType());
    Message.set_hireling_id(Action.getID());
    emit sendGetOutfit(Message);
}

void TPlayerGameActionHandler::handleSetPlayerOutfitAction(
    const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetPlayerOutfit>(pGameAction);
    pb::GameclientMessageSetOutfit Message;
    Message.set_target(pb::SETOUTFIT_PLAYER);
    pb::Outfit& Outfit = *Message.mutable_outfit();
    Outfit.set_outfit_type_id(Action.getOutfitType());
    fillColors(*Outfit.mutable_colors(), Action.getOutfitColors());
    Outfit.set_addons(Action.getAddons());
    pb::MountAndSummonOutfitData& Mount = *Message.mutable_mount_and_summon();
    Mount.set_mount_id(Action.getMountType());
    fillColors(*Mount.mutable_mount_colors(), Action.getMountColors());
    Mount.set_summon_id(Action.getSecondOutfitType());
    Mount.set_random_mount(Action.getFlag() != 0);
    emit sendSetOutfit(Message);
}

void TPlayerGameActionHandler::handleSetHirelingOutfitAction(
    const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetHirelingOutfit>(pGameAction);
    pb::GameclientMessageSetOutfit Message;
    Message.set_target(pb::SETOUTFIT_HIRELING);
    pb::Outfit& Outfit = *Message.mutable_outfit();
    Outfit.set_outfit_type_id(Action.getOutfitType());
    fillColors(*Outfit.mutable_colors(), Action.getOutfitColors());
    Outfit.set_addons(static_cast<std::uint32_t>(Action.getFirstAddon() | (Action.getSecondAddon() << 1)));
    Message.set_hireling_id(Action.getHirelingId());
    emit sendSetOutfit(Message);
}

void TPlayerGameActionHandler::handleSetHirelingNameAction(
    const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetHirelingName>(pGameAction);
    pb::GameclientMessageSetHirelingName Message;
    Message.set_name(Action.getName().toStdString());
    Message.set_object_instance_id(Action.getObjectId());
    Message.set_creature_id(Action.getCreatureId());
    emit sendSetHirelingName(Message);
}

void TPlayerGameActionHandler::handleSetShowOffSocketConfigurationAction(
    const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetShowOffSocketConfiguration>(pGameAction);
    pb::GameclientMessageSetOutfit Message;
    Message.set_target(pb::SETOUTFIT_SHOW_OFF_SOCKET);
    pb::Outfit& Outfit = *Message.mutable_outfit();
    Outfit.set_outfit_type_id(Action.getOutfitType());
    fillColors(*Outfit.mutable_colors(), Action.getOutfitColors());
    Outfit.set_addons(Action.getAddons());
    pb::ShowOffSocketData& Socket = *Message.mutable_show_off_socket();
    Socket.set_mount_id(Action.getMountType());
    fillColors(*Socket.mutable_mount_colors(), Action.getMountColors());
    pb::ShowOffSocketTarget& Target = *Socket.mutable_target();
    Target.mutable_coordinate()->set_x(static_cast<std::uint32_t>(Action.getSocketPosition().getX()));
    Target.mutable_coordinate()->set_y(static_cast<std::uint32_t>(Action.getSocketPosition().getY()));
    Target.mutable_coordinate()->set_z(static_cast<std::uint32_t>(Action.getSocketPosition().getZ()));
    Target.set_stack_position(Action.getStackPosition());
    Target.set_type_id(Action.getObjectType());
    Socket.set_direction(static_cast<pb::CREATURE_DIRECTION>(Action.getLookDirection()));
    Socket.set_show_socket(Action.isShowSocket());
    emit sendSetOutfit(Message);
}

void TPlayerGameActionHandler::handleSetTacticsAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetTactics>(pGameAction);
    m_pPlayerData->setCombatMode(Action.getCombatMode());
    m_pPlayerData->setChaseMode(Action.getChaseMode() != 0);
    m_pPlayerData->setSecureMode(Action.getSecureMode() != 0);
    m_pPlayerData->setPvpMode(Action.getPvpMode());
    const int CombatMode = Action.getCombatMode();
    const int PvpMode = Action.getPvpMode();
    if (CombatMode < 1 || CombatMode > 3 || PvpMode < 0 || PvpMode > 3)
    {
        throw std::runtime_error("unhandled enum value");
    }
    pb::GameclientMessageSetTactics Message;
    Message.set_attack_mode(static_cast<pb::ATTACK_MODE>(CombatMode));
    Message.set_chase_enabled(Action.getChaseMode() != 0);
    Message.set_secure_mode_enabled(Action.getSecureMode() != 0);
    Message.set_pvp_mode(static_cast<pb::TACTICS_PVP_MODE>(PvpMode));
    emit sendSetTactics(Message);
}

void TPlayerGameActionHandler::handleInspectionModeSixAction()
{
    sendInspectPlayerCommand(InspectPlayerCommandSetAllowAll);
}

void TPlayerGameActionHandler::handleInspectionModeSevenAction()
{
    sendInspectPlayerCommand(InspectPlayerCommandUnsetAllowAll);
}

void TPlayerGameActionHandler::sendMountMessage(bool Mounted)
{
    pb::GameclientMessageMount Message;
    Message.set_mounted(Mounted);
    emit sendMount(Message);
}

void TPlayerGameActionHandler::sendInspectPlayerCommand(int Command)
{
    pb::GameclientMessageInspectPlayer Message;
    Message.set_command(static_cast<pb::INSPECT_PLAYER_COMMAND>(Command));
    emit sendInspectPlayer(Message);
}

} // namespace norva::game

#include "moc_playergameactionhandler.cpp"
