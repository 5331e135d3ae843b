#include "exaltation/exaltationgameactionhandler.h"

#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "input/actions/gameactionexaltationforge.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"

#include <utility>

namespace norva::exaltation
{

TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler, std::shared_ptr<TExaltationStorage> pStorage)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
{
}

TExaltationGameActionHandler::~TExaltationGameActionHandler() = default;

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    namespace Type = norva::input::GameActionType;
    if (!pGameAction)
        return;
    switch (pGameAction->getType())
    {
    case Type::CloseExaltationDialog:
        handleExaltationForgeDialogClosedGameAction();
        return;
    case Type::ExaltationForgeFusion:
        if (auto pFusion = std::dynamic_pointer_cast<norva::input::TGameActionExaltationForgeFusion>(pGameAction))
            handleExaltationForgeFusionGameAction(std::move(pFusion));
        return;
    case Type::ExaltationForgeTransfer:
        if (auto pTransfer = std::dynamic_pointer_cast<norva::input::TGameActionExaltationForgeTransfer>(pGameAction))
            handleExaltationForgeTransferGameAction(std::move(pTransfer));
        return;
    case Type::RequestExaltationHistoryFirstPage:
        m_pProtocolHandler->sendOpenHistory(0);
        return;
    case Type::RequestExaltationHistoryNextPage:
        handleExaltationForgeHistoryNextPageGameAction();
        return;
    case Type::RequestExaltationHistoryPreviousPage:
        handleExaltationForgeHistoryPreviousPageGameAction();
        return;
    default:
        return;
    }
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    m_pStorage->resetDialogData();
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    std::shared_ptr<norva::input::TGameActionExaltationForgeTransfer> pGameAction)
{
    m_pProtocolHandler->sendTransfer(pGameAction->getSourceObjectTypeID(), pGameAction->getSourceTier(),
                                     pGameAction->getTargetObjectTypeID());
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    std::shared_ptr<norva::input::TGameActionExaltationForgeFusion> pGameAction)
{
    m_pProtocolHandler->sendFusion(pGameAction->getFusionObjectTypeID(), pGameAction->getTier(),
                                   pGameAction->getSecondObjectTypeID(), pGameAction->isSuccessChanceOption(),
                                   pGameAction->isTierLossOption());
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    const auto Next = static_cast<std::uint16_t>(m_pStorage->getCurrentHistoryPage() + 1);
    if (Next < m_pStorage->getHistoryPageCount())
        m_pProtocolHandler->sendOpenHistory(Next);
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    const std::uint16_t Current = m_pStorage->getCurrentHistoryPage();
    if (Current != 0)
        m_pProtocolHandler->sendOpenHistory(static_cast<std::uint16_t>(Current - 1));
}

} // namespace norva::exaltation

#include "moc_exaltationgameactionhandler.cpp"
