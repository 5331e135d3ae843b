#include "gamewindow/containers/depotwindows.h"

#include "container/protocol/containerprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/containers/confirmmoveobjecttostashdialogcontroller.h"
#include "gamewindow/containers/depotsearchwidgetcontroller.h"
#include "gamewindow/containers/stashdialogcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"

#include <QDebug>

#include <stdexcept>

namespace norva::gamewindow
{

TDepotWindows::TDepotWindows(std::shared_ptr<TSidebarManager> pSidebarManager,
                             std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
                             std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                             std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances,
                             std::shared_ptr<norva::game::TTraderStorage> pTraderStorage,
                             std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                             QQuickItem* pGameWindowQuickItem, QQuickItem* pDialogParentItem, QQmlEngine* pQmlEngine)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pQmlEngine)
    , m_pStashDialog(std::make_unique<TStashDialogController>(m_pMouseMapper, std::move(pAppearances),
                                                              std::move(pTraderStorage), m_pClientOptions, pQmlEngine,
                                                              pDialogParentItem))
    , m_pConfirmDialog(
          std::make_unique<TConfirmMoveObjectToStashDialogController>(m_pClientOptions, pQmlEngine, pDialogParentItem))
{
    connect(m_pStashDialog.get(), &TStashDialogController::publishGameAction, this, &TDepotWindows::publishGameAction);
    connect(m_pConfirmDialog.get(), &TConfirmMoveObjectToStashDialogController::publishGameAction, this,
            &TDepotWindows::publishGameAction);
}

TDepotWindows::~TDepotWindows()
{
    m_SessionConnections.disconnectAll();
    m_pDepotSearch.reset();
}

void TDepotWindows::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pDepotSearch.reset();
    m_pConfirmDialog->close();
    m_pGameSession = pGameSession;
    m_pStashDialog->setGameSession(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getContainerProtocolMessageHandler() : nullptr;
    if (pHandler)
    {
        using norva::container::TContainerProtocolMessageHandler;
        m_SessionConnections.add(connect(pHandler.get(),
                                         &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget, this,
                                         &TDepotWindows::openDepotSearch));
        m_SessionConnections.add(connect(pHandler.get(),
                                         &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget, this,
                                         &TDepotWindows::closeDepotSearch));
    }
}

void TDepotWindows::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    m_pStashDialog->handleGameAction(pGameAction);
    m_pConfirmDialog->handleGameAction(pGameAction);
}

void TDepotWindows::openDepotSearch()
{
    if (m_pDepotSearch || !m_pGameSession)
    {
        return;
    }
    try
    {
        m_pDepotSearch = std::make_unique<TDepotSearchWidgetController>(
            m_pMouseMapper, m_pEventFilterManager, m_pClientOptions, m_pGameWindowQuickItem, m_pQmlEngine);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The depot search could not be opened:" << Error.what();
        return;
    }
    TDepotSearchWidgetController& Widget = *m_pDepotSearch;
    connect(&Widget, &TDepotSearchWidgetController::publishGameAction, this, &TDepotWindows::publishGameAction);
    // The player's close: the widget goes once the turn that asked for it is over.
    connect(&Widget, &TDepotSearchWidgetController::widgetClosed, this, &TDepotWindows::closeDepotSearch,
            Qt::QueuedConnection);
    Widget.setGameSession(m_pGameSession);
    if (m_pSidebarManager)
    {
        m_pSidebarManager->addWidgetToSidebarWithFreeSpace(Widget);
    }
}

void TDepotWindows::closeDepotSearch()
{
    if (m_pDepotSearch)
    {
        m_pDepotSearch->saveWidgetOptions();
    }
    m_pDepotSearch.reset();
}

} // namespace norva::gamewindow

#include "moc_depotwindows.cpp"
