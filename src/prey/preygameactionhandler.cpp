#include "prey/preygameactionhandler.h"

#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactiontype.h"
#include "prey/preyprotocolmessagehandler.h"

#include <QDebug>

#include <exception>

namespace norva::prey
{

namespace
{

template <typename TAction>
std::shared_ptr<TAction> asPreyAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

} // namespace

TPreyGameActionHandler::TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    using namespace norva::input;
    switch (pGameAction->getType())
    {
    case GameActionType::PreyListReroll:
        handleRequestListRerollGameAction(asPreyAction<TGameActionPreySystem>(pGameAction));
        return;
    case GameActionType::SelectPreyMonsterFromList:
        handleSelectMonsterFromListGameAction(asPreyAction<TGameActionSelectPreyMonsterFromList>(pGameAction));
        return;
    case GameActionType::PreyBonusReroll:
        handleRequestBonusRerollGameAction(asPreyAction<TGameActionPreySystem>(pGameAction));
        return;
    case GameActionType::ChangeAutoPreyExtendType:
        handleRequestChangeAutoPreyExtendTypeGameAction(asPreyAction<TGameActionChangeAutoPreyExtendType>(pGameAction));
        return;
    case GameActionType::PreyChooseFromBestiary:
        handleRequestFreezeAndShowBestiaryMonstersGameAction(asPreyAction<TGameActionPreySystem>(pGameAction));
        return;
    case GameActionType::SelectPreyMonsterFromBestiary:
        handleSelectPreyMonsterFromBestiaryGameAction(
            asPreyAction<TGameActionSelectPreyMonsterFromBestiary>(pGameAction));
        return;
    default:
        return;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(
    std::shared_ptr<norva::input::TGameActionPreySystem> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->sendListReroll(pAction->getPreyId());
    }
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<norva::input::TGameActionSelectPreyMonsterFromList> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->sendSelectMonsterFromList(pAction->getPreyId(), pAction->getListIndex());
    }
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(
    std::shared_ptr<norva::input::TGameActionPreySystem> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->sendBonusReroll(pAction->getPreyId());
    }
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    std::shared_ptr<norva::input::TGameActionChangeAutoPreyExtendType> pAction)
{
    if (!pAction)
    {
        return;
    }
    try
    {
        m_pProtocolHandler->sendSetAutoPreyExtendType(pAction->getPreyId(),
                                                      static_cast<EPreyAutomaticExtendType>(pAction->getExtendType()));
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The prey slot's automatic extension" << pAction->getExtendType()
                             << "was not sent:" << Error.what();
    }
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    std::shared_ptr<norva::input::TGameActionPreySystem> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->sendFreezeAndShowBestiaryMonsters(pAction->getPreyId());
    }
}

void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    std::shared_ptr<norva::input::TGameActionSelectPreyMonsterFromBestiary> pAction)
{
    if (pAction)
    {
        m_pProtocolHandler->sendSelectBestiaryMonster(pAction->getPreyId(), pAction->getMonsterRaceID());
    }
}

} // namespace norva::prey

#include "moc_preygameactionhandler.cpp"
