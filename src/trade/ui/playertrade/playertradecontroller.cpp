#include "trade/ui/playertrade/playertradecontroller.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "trade/playertrade/playertradeobject.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradestorage.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::trade
{

namespace
{

using norva::trade::ETradeSide;

void deleteAll(QList<QObject*>& List)
{
    qDeleteAll(List);
    List.clear();
}

} // namespace

TPlayerTradeController::TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TPlayerTradeController::~TPlayerTradeController()
{
    m_SessionConnections.disconnectAll();
    // The item goes with the base; it must not read the objects once they are gone.
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
    deleteAll(m_OwnOffer);
    deleteAll(m_CounterOffer);
}

void TPlayerTradeController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession.reset();
    rebuild(m_OwnOffer, norva::trade::OWN_OFFER);
    rebuild(m_CounterOffer, norva::trade::COUNTER_OFFER);
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pStorage = m_pGameSession->getPlayerTradeStorage())
    {
        m_SessionConnections.add(connect(pStorage.get(), &norva::trade::TPlayerTradeStorage::ownOfferChanged, this,
                                         &TPlayerTradeController::onOwnOfferChanged));
        m_SessionConnections.add(connect(pStorage.get(), &norva::trade::TPlayerTradeStorage::counterOfferChanged, this,
                                         &TPlayerTradeController::onCounterOfferChanged));
    }
    onOwnOfferChanged();
    onCounterOfferChanged();
}

QString TPlayerTradeController::getOwnName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getOwnName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::getTradePartnerName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getPartnerName() : qtTrId("dummy_unknown");
}

void TPlayerTradeController::rebuild(QList<QObject*>& List, ETradeSide Side)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    // The view lets go of the old objects before they are deleted.
    QList<QObject*> Old = std::move(List);
    List.clear();
    if (pStorage)
    {
        const auto& Offer = Side == norva::trade::OWN_OFFER ? pStorage->getOwnOffer() : pStorage->getCounterOffer();
        for (size_t Index = 0; Index < Offer.size(); ++Index)
        {
            auto* pObject = new norva::trade::TPlayerTradeObject(this);
            pObject->setSlotID(static_cast<std::uint32_t>(Index));
            pObject->setItem(Offer[Index]);
            List.append(pObject);
        }
    }
    if (Side == norva::trade::OWN_OFFER)
    {
        emit ownOfferChanged();
    }
    else
    {
        emit counterOfferChanged();
    }
    qDeleteAll(Old);
}

void TPlayerTradeController::onOwnOfferChanged()
{
    if (m_pGameSession)
    {
        rebuild(m_OwnOffer, norva::trade::OWN_OFFER);
    }
}

void TPlayerTradeController::onCounterOfferChanged()
{
    if (m_pGameSession)
    {
        rebuild(m_CounterOffer, norva::trade::COUNTER_OFFER);
    }
}

void TPlayerTradeController::rejectTrade()
{
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        {
            pHandler->rejectTrade();
        }
    }
    emit widgetClosed();
}

void TPlayerTradeController::acceptTrade()
{
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        {
            pHandler->acceptTrade();
        }
    }
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

const QList<QObject*>& TPlayerTradeController::listOf(ETradeSide Side) const
{
    return Side == norva::trade::OWN_OFFER ? m_OwnOffer : m_CounterOffer;
}

void TPlayerTradeController::lookTradeSide(int SlotIndex, ETradeSide Side)
{
    if (!m_pGameSession || SlotIndex < 0 || SlotIndex >= listOf(Side).size())
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerTradeProtocolMessageHandler())
    {
        pHandler->lookTrade(SlotIndex, Side);
    }
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    lookTradeSide(SlotIndex, norva::trade::OWN_OFFER);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    lookTradeSide(SlotIndex, norva::trade::COUNTER_OFFER);
}

void TPlayerTradeController::showContextMenu(int SlotIndex, ETradeSide Side)
{
    contracts::IContextMenuController* pMenu = contracts::IContextMenuController::getInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("context_look")), &contracts::TContextMenuEntryItem::triggered, this,
            [this, SlotIndex, Side] { lookTradeSide(SlotIndex, Side); });
    connect(pMenu->addEntry(qtTrId("context_inspect_object")), &contracts::TContextMenuEntryItem::triggered, this,
            [this, SlotIndex, Side]
            {
                if (SlotIndex >= 0 && SlotIndex < listOf(Side).size())
                {
                    emit publishGameAction(std::make_shared<norva::input::TGameActionInspectObject>(
                        std::make_shared<norva::input::TLocationPlayerTradeGameActionContext>(
                            SlotIndex, static_cast<std::uint8_t>(Side))));
                }
            });
    pMenu->showAtMousePosition();
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, norva::trade::OWN_OFFER);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, norva::trade::COUNTER_OFFER);
}

void TPlayerTradeController::saveWidgetOptions() {}

void TPlayerTradeController::onWidgetOptionsChanged() {}

} // namespace norva::trade

#include "moc_playertradecontroller.cpp"
