#include "container/ui/depotwindows.h"

#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"
#include "container/ui/stashdialogcontroller.h"

namespace norva::container
{

TDepotWindows::TDepotWindows(std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                             std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                             std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
                             std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                             QQuickItem* pDialogParentItem, QQmlEngine* pQmlEngine)
    : m_pStashDialog(std::make_unique<TStashDialogController>(std::move(pMouseMapper), std::move(pAppearances),
                                                              std::move(pTraderStorage), pClientOptions, pQmlEngine,
                                                              pDialogParentItem))
    , m_pConfirmDialog(
          std::make_unique<TConfirmMoveObjectToStashDialogController>(pClientOptions, pQmlEngine, pDialogParentItem))
{
    connect(m_pStashDialog.get(), &TStashDialogController::publishGameAction, this, &TDepotWindows::publishGameAction);
    connect(m_pConfirmDialog.get(), &TConfirmMoveObjectToStashDialogController::publishGameAction, this,
            &TDepotWindows::publishGameAction);
}

TDepotWindows::~TDepotWindows() = default;

void TDepotWindows::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pConfirmDialog->close();
    m_pStashDialog->setGameSession(pGameSession);
}

void TDepotWindows::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    m_pStashDialog->handleGameAction(pGameAction);
    m_pConfirmDialog->handleGameAction(pGameAction);
}

} // namespace norva::container

#include "moc_depotwindows.cpp"
