#include "input/movement/playermovementgameactionhandler.h"

#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/igameactioncontext.h"
#include "input/movement/playermovementintenthandler.h"

namespace norva::input
{

namespace
{

bool isOnMapField(const std::shared_ptr<IGameActionContext>& pContext)
{
    return pContext && pContext->getContextType() == IGameActionContext::LocationWorldMapCoordinateWithStackPosition;
}

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler)
    : m_pIntentHandler(std::move(pIntentHandler))
{
    registerGameActionMetaType();
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::onUse(const TGameActionUse& Action)
{
    if (isOnMapField(Action.getLocation()))
    {
        stopWalking();
    }
}

void TPlayerMovementGameActionHandler::onUseWith(const TGameActionUseWith& Action)
{
    if (!Action.hasTarget() || !Action.getTargetLocation())
    {
        return;
    }
    if (isOnMapField(Action.getLocation()) || isOnMapField(Action.getTargetLocation()))
    {
        stopWalking();
    }
}

void TPlayerMovementGameActionHandler::stopWalking()
{
    if (m_pIntentHandler)
    {
        m_pIntentHandler->clearPath();
    }
}

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::Use:
    case GameActionType::Open:
    case GameActionType::OpenInNewWindow:
        if (const auto pUse = std::dynamic_pointer_cast<TGameActionUse>(pGameAction))
        {
            onUse(*pUse);
        }
        break;
    case GameActionType::UseWith:
        if (const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
        {
            onUseWith(*pUseWith);
        }
        break;
    case GameActionType::Attack:
    case GameActionType::Follow:
        if (std::dynamic_pointer_cast<TGameActionCreature>(pGameAction))
        {
            stopWalking();
        }
        break;
    case GameActionType::PlayerMovementIntent:
    {
        const auto pMovement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction);
        if (!pMovement)
        {
            break;
        }
        const std::shared_ptr<TPlayerMovementIntent>& pIntent = pMovement->getIntent();
        const EPlayerMovementIntentType Type = pIntent->getIntentType();
        if (Type == EPlayerMovementIntentType::Direction || Type == EPlayerMovementIntentType::TargetCoordinate)
        {
            // Walking by oneself ends chasing and following first.
            emit publishGameAction(std::make_shared<TGameActionSimple>(GameActionType::PlayerWalkingStarted));
            emit publishGameAction(std::make_shared<TGameActionCreature>(GameActionType::StopFollow, 0));
        }
        if (m_pIntentHandler)
        {
            m_pIntentHandler->setIntent(pIntent);
        }
        break;
    }
    case GameActionType::PlayerTradeItem:
        if (const auto pTrade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction))
        {
            if (pTrade->getCreatureID() != 0)
            {
                stopWalking();
            }
        }
        break;
    case GameActionType::StopPlayer:
        if (std::dynamic_pointer_cast<TGameActionSimple>(pGameAction))
        {
            stopWalking();
            emit sendCancel();
        }
        break;
    default:
        break;
    }
}

} // namespace norva::input

#include "moc_playermovementgameactionhandler.cpp"
