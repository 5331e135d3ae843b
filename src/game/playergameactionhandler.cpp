#include "game/playergameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"

#include <QDebug>

#include <stdexcept>
#include <utility>

namespace norva::game
{

namespace
{

namespace protocol = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;

constexpr int InspectPlayerCommandSetAllowAll = 6;
constexpr int InspectPlayerCommandUnsetAllowAll = 7;

// The action as the class its type promises; a mismatch is the publisher's fault.
template <typename TAction>
const TAction& actionAs(const norva::input::IGameAction& GameAction)
{
    const auto* pAction = dynamic_cast<const TAction*>(&GameAction);
    if (!pAction)
    {
        throw std::invalid_argument("game action of unexpected class");
    }
    return *pAction;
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
        dispatch(*pGameAction);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << QStringLiteral("Error while handling the game action of type %1: %2")
                                     .arg(pGameAction->getType())
                                     .arg(QString::fromUtf8(Error.what()));
    }
}

void TPlayerGameActionHandler::dispatch(const norva::input::IGameAction& GameAction)
{
    switch (GameAction.getType())
    {
    case GameActionType::InspectPlayerSetAllowAll:
        sendInspectPlayerCommand(InspectPlayerCommandSetAllowAll);
        break;
    case GameActionType::InspectPlayerUnsetAllowAll:
        sendInspectPlayerCommand(InspectPlayerCommandUnsetAllowAll);
        break;
    case GameActionType::MountPlayer:
        sendMountMessage(true);
        break;
    case GameActionType::UnmountPlayer:
        sendMountMessage(false);
        break;
    case GameActionType::ToggleMounted:
        handleToggleMounted();
        break;
    case GameActionType::RequestOutfitsFromServer:
        handleRequestOutfits(GameAction);
        break;
    case GameActionType::SetTactics:
        handleSetTactics(GameAction);
        break;
    default:
        break;
    }
}

void TPlayerGameActionHandler::sendMountMessage(bool Mounted)
{
    protocol::GameclientMessageMount Message;
    Message.set_mounted(Mounted);
    emit sendMount(Message);
}

void TPlayerGameActionHandler::handleToggleMounted()
{
    // Mounting and dismounting carry nothing but their type.
    const std::shared_ptr<norva::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    const bool Mounted = pPlayer && pPlayer->isMounted();
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(Mounted ? GameActionType::UnmountPlayer
                                                                                     : GameActionType::MountPlayer));
}

void TPlayerGameActionHandler::handleRequestOutfits(const norva::input::IGameAction& GameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionRequestOutfitsFromServer>(GameAction);
    const int Kind = Action.getOutfitDialogKind();
    if (Kind < protocol::GETOUTFIT_SELECT_FOR_PLAYER || Kind > protocol::GETOUTFIT_TRY_HIRELING_OUTFIT)
    {
        throw std::runtime_error("unhandled enum value");
    }
    protocol::GameclientMessageGetOutfit Message;
    Message.set_request_type(static_cast<protocol::GETOUTFIT>(Kind));
    Message.set_try_on_id(Action.getObjectType());
    Message.set_hireling_id(Action.getID());
    emit sendGetOutfit(Message);
}

void TPlayerGameActionHandler::handleSetTactics(const norva::input::IGameAction& GameAction)
{
    const auto& Action = actionAs<norva::input::TGameActionSetTactics>(GameAction);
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
    protocol::GameclientMessageSetTactics Message;
    Message.set_attack_mode(static_cast<protocol::ATTACK_MODE>(CombatMode));
    Message.set_chase_enabled(Action.getChaseMode() != 0);
    Message.set_secure_mode_enabled(Action.getSecureMode() != 0);
    Message.set_pvp_mode(static_cast<protocol::TACTICS_PVP_MODE>(PvpMode));
    emit sendSetTactics(Message);
}

void TPlayerGameActionHandler::sendInspectPlayerCommand(int Command)
{
    protocol::GameclientMessageInspectPlayer Message;
    Message.set_command(static_cast<protocol::INSPECT_PLAYER_COMMAND>(Command));
    emit sendInspectPlayer(Message);
}

} // namespace norva::game
