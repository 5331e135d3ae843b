#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"

#include "game/premiummessage.h"
#include "game/premiummessagerenewpremium.h"
#include "game/premiummessages.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactiontype.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/storeopenparameters.h"

#include <QQuickItem>

namespace norva::gamewindow
{

using contracts::TSidebarPanelControllerBase;

namespace
{

constexpr std::uint8_t RenewPremiumFeature = static_cast<std::uint8_t>(norva::game::EPremiumFeature::RenewPremium);
constexpr int MaxDaysLeftToAdvertise = 3;

} // namespace

TPremiumPanelController::TPremiumPanelController(std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_Messages(norva::game::createPremiumMessages(false))
{
    auto pRenew = std::make_shared<norva::game::TPremiumMessageRenewPremium>(false);
    pRenew->setDays(0);
    m_Messages[RenewPremiumFeature] = pRenew;
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(HighlightAfterStoreLinkMs);
    QObject::connect(&m_HighlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    QObject::disconnect(m_PremiumTimeConnection);
    TPremiumPanelController::destroyPanelItem();
}

void TPremiumPanelController::setPanelItem(QQuickItem* pItem)
{
    TSidebarPanelControllerBase::setPanelItem(pItem);
    if (pItem)
    {
        m_VisibleConnection =
            QObject::connect(pItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    }
    hidePanelItem();
}

void TPremiumPanelController::destroyPanelItem()
{
    QObject::disconnect(m_VisibleConnection);
    TSidebarPanelControllerBase::destroyPanelItem();
}

void TPremiumPanelController::onIsVisibleChanged()
{
    emit isVisibleChanged(getPanelItem() && getPanelItem()->isVisible());
}

void TPremiumPanelController::setMaximized(bool Maximized)
{
    if (Maximized == m_IsMaximized)
    {
        return;
    }
    m_IsMaximized = Maximized;
    emit maximziedChanged();
    m_HighlightTimer.stop();
    setHighlight(false);
}

void TPremiumPanelController::maximizePanel()
{
    setMaximized(true);
}

void TPremiumPanelController::minimizePanel()
{
    setMaximized(false);
}

void TPremiumPanelController::setHighlight(bool Highlight)
{
    if (Highlight != m_HighlightMaximizeButton)
    {
        m_HighlightMaximizeButton = Highlight;
        emit highlightMaximizeButtonChanged();
    }
}

void TPremiumPanelController::startHighlight(int Milliseconds)
{
    if (m_IsMaximized)
    {
        return;
    }
    if (m_HighlightTimer.isActive() && m_HighlightTimer.remainingTime() >= Milliseconds)
    {
        return;
    }
    m_HighlightTimer.start(Milliseconds);
    setHighlight(true);
}

void TPremiumPanelController::stopHighlight()
{
    m_HighlightTimer.stop();
    setHighlight(false);
}

bool TPremiumPanelController::isFreeAccountWithoutEndTime() const
{
    return m_pPremiumTimeStorage && !m_pPremiumTimeStorage->isPremium() && m_pPremiumTimeStorage->getPremiumEnd() == 0;
}

bool TPremiumPanelController::shouldShowPanel() const
{
    if (!m_pPremiumTimeStorage)
    {
        return true;
    }
    if (isFreeAccountWithoutEndTime())
    {
        return true;
    }
    return m_pPremiumTimeStorage->isPremium() && m_pPremiumTimeStorage->getPremiumEnd() != 0 &&
           m_pPremiumTimeStorage->getRemainingPremiumDays() <= MaxDaysLeftToAdvertise;
}

void TPremiumPanelController::minimizeAndShow()
{
    minimizePanel();
    showPanelItem();
}

void TPremiumPanelController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        hidePanelItem();
        return;
    }
    if (const auto pPremiumHandler = m_pGameSession->getPremiumProtocolMessageHandler())
    {
        m_SessionConnections.add(QObject::connect(pPremiumHandler.get(),
                                                  &norva::game::TPremiumProtocolMessageHandler::newPremiumFeatureList,
                                                  this, &TPremiumPanelController::onNewPremiumFeatureList));
    }
    if (const auto pStoreHandler = m_SessionParts.get<norva::store::TStoreProtocolMessageHandler>())
    {
        m_SessionConnections.add(QObject::connect(
            pStoreHandler.get(), &norva::store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, this,
            &TPremiumPanelController::onStoreDeeplinkChanged));
    }
    if (shouldShowPanel())
    {
        minimizeAndShow();
    }
}

void TPremiumPanelController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
    {
        onPremiumTimeChanged();
        m_PremiumTimeConnection =
            QObject::connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                             &TPremiumPanelController::onPremiumTimeChanged);
    }
}

void TPremiumPanelController::onNewPremiumFeatureList(std::vector<norva::game::EPremiumFeature> Features)
{
    m_PremiumMessages.clear();
    for (const norva::game::EPremiumFeature feature : Features)
    {
        const auto found = m_Messages.find(static_cast<std::uint8_t>(feature));
        if (found != m_Messages.end())
        {
            m_PremiumMessages.append(found->second.get());
        }
    }
    emit premiumMessagesChanged();
    if (!m_IsMaximized &&
        (!m_HighlightTimer.isActive() || m_HighlightTimer.remainingTime() < HighlightAfterFeatureListMs))
    {
        m_HighlightTimer.start(HighlightAfterFeatureListMs);
        setHighlight(true);
    }
}

void TPremiumPanelController::onStoreDeeplinkChanged(const norva::store::TStoreOpenParameters& Parameters)
{
    if (Parameters.openType != norva::store::TStoreOpenParameters::OpenMainPage && Parameters.categoryDeeplink != 1)
    {
        startHighlight(HighlightAfterStoreLinkMs);
    }
}

void TPremiumPanelController::onPremiumTimeChanged()
{
    const auto pRenew =
        std::dynamic_pointer_cast<norva::game::TPremiumMessageRenewPremium>(m_Messages[RenewPremiumFeature]);
    if (pRenew && m_pPremiumTimeStorage)
    {
        pRenew->setDays(m_pPremiumTimeStorage->getRemainingPremiumDays());
    }
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case norva::input::GameActionType::UpdatePremiumPanel:
        if (isFreeAccountWithoutEndTime())
        {
            stopHighlight();
            return;
        }
        stopHighlight();
        if (getPanelItem() && getPanelItem()->isVisible())
        {
            hidePanelItem();
        }
        else
        {
            minimizeAndShow();
        }
        return;
    case norva::input::GameActionType::ChangeTutorialModeEnabled:
    {
        const auto pTutorial =
            std::dynamic_pointer_cast<norva::input::TGameActionChangeTutorialModeEnabled>(pGameAction);
        if (pTutorial && pTutorial->isEnabled())
        {
            hidePanelItem();
        }
        else if (shouldShowPanel())
        {
            minimizeAndShow();
        }
        return;
    }
    default:
        return;
    }
}

} // namespace norva::gamewindow

#include "moc_premiumpanelcontroller.cpp"
