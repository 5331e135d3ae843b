#include "store/ui/storebuttoncontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenstore.h"
#include "store/handlers/storeprotocolmessagehandler.h"

namespace norva::store
{

TStoreButtonController::TStoreButtonController(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
            &TStoreButtonController::onHighlightStoreButtonEnds);
}

TStoreButtonController::~TStoreButtonController() = default;

void TStoreButtonController::onOpenStoreButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(m_StoreDeeplink));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    // A handler of an earlier session must no longer reach the button.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    const auto pHandler = m_SessionParts.get<norva::store::TStoreProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    using Handler = norva::store::TStoreProtocolMessageHandler;
    m_SessionConnections.add(connect(pHandler.get(), &Handler::storeButtonDeeplinkChanged, this,
                                     &TStoreButtonController::onStoreDeeplinkChanged));
    m_SessionConnections.add(connect(pHandler.get(), &Handler::requestOpenStoreDialog, this,
                                     &TStoreButtonController::onRequestOpenStoreDialog));
    m_SessionConnections.add(connect(pHandler.get(), &Handler::storeButtonIndicatorsChanged, this,
                                     &TStoreButtonController::onStoreButtonIndicatorsChanged));
}

void TStoreButtonController::onStoreDeeplinkChanged(norva::store::TStoreOpenParameters StoreDeeplink)
{
    m_StoreDeeplink = StoreDeeplink;
    if (m_StoreDeeplink.openType != norva::store::TStoreOpenParameters::OpenMainPage)
    {
        // Keeps an indicator's protection as it is.
        m_HighlightTimer.start(false);
    }
    else
    {
        onHighlightStoreButtonEnds(false);
    }
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    if (SaleFlag != m_SaleFlag)
    {
        m_SaleFlag = SaleFlag;
        emit changed();
    }
    if (m_SaleFlag)
    {
        m_HighlightTimer.start(true);
    }
    if (NewFlag != m_NewFlag)
    {
        m_NewFlag = NewFlag;
        emit changed();
    }
    if (m_NewFlag)
    {
        m_HighlightTimer.start(true);
    }
}

void TStoreButtonController::onHighlightStoreButtonEnds(bool Protected)
{
    if (!m_HighlightTimer.isProtected() || Protected)
    {
        m_HighlightTimer.stop(true);
    }
    m_StoreDeeplink = norva::store::TStoreOpenParameters();
}

void TStoreButtonController::onRequestOpenStoreDialog()
{
    onHighlightStoreButtonEnds(true);
}

} // namespace norva::store

#include "moc_storebuttoncontroller.cpp"
