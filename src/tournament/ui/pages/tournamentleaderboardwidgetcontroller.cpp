#include "tournament/ui/pages/tournamentleaderboardwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::tournament
{

using contracts::IContextMenuController;
using contracts::TContextMenuEntryItem;
using contracts::TSidebarWidgetControllerBase;

TTournamentLeaderboardWidgetController::TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                               QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pData(new norva::tournament::TTournamentLeaderboardData({}))
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TTournamentLeaderboardWidgetController::~TTournamentLeaderboardWidgetController()
{
    subscribe(m_DisplayRange, false);
    // The item may still read the data while it goes: it gets none first.
    auto* pOld = m_pData;
    m_pData = nullptr;
    emit dataChanged();
    delete pOld;
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pHandler.reset();
    m_pGameSession.reset();
    m_SessionParts = TSessionParts();
}

void TTournamentLeaderboardWidgetController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pHandler.reset();
    m_pSidebarOptions.reset();
    if (!m_pGameSession)
    {
        return;
    }
    m_pStorage = m_SessionParts.get<norva::tournament::TTournamentLeaderboardWidgetStorage>();
    m_pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>();
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pManager->getSidebarOptions();
    }
    if (m_pStorage)
    {
        m_SessionConnections.add(
            connect(m_pStorage.get(),
                    &norva::tournament::TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated, this,
                    &TTournamentLeaderboardWidgetController::onLeaderboardWidgetUpdated));
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged,
                                         this, &TTournamentLeaderboardWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
    subscribe(m_DisplayRange, true);
}

QString TTournamentLeaderboardWidgetController::getWidgetCaption() const
{
    switch (m_DisplayRange)
    {
    case OwnRankRange:
        return qtTrId("tournament_widget_caption_ownrank");
    case Top10Range:
        return qtTrId("tournament_widget_caption_top10");
    default:
        return qtTrId("dummy_unknown");
    }
}

void TTournamentLeaderboardWidgetController::subscribe(int Range, bool Subscribe)
{
    if (!m_pGameSession || !m_pHandler)
    {
        return;
    }
    if (Range == OwnRankRange)
    {
        m_pHandler->subscribeToOwnRankWidgetUpdates(Subscribe);
    }
    else if (Range == Top10Range)
    {
        m_pHandler->subscribeToTop10WidgetUpdates(Subscribe);
    }
}

void TTournamentLeaderboardWidgetController::selectDisplayRange(int Range)
{
    subscribe(m_DisplayRange, false);
    m_DisplayRange = Range;
    emit displayRangeChanged();
    subscribe(m_DisplayRange, true);
}

void TTournamentLeaderboardWidgetController::onLeaderboardWidgetUpdated()
{
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    auto* pOld = m_pData;
    m_pData = new norva::tournament::TTournamentLeaderboardData(m_pStorage->getEntries());
    emit dataChanged();
    delete pOld;
}

void TTournamentLeaderboardWidgetController::onWidgetOptionsChanged()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getTournamentLeaderboardWidgetOptions();
    m_DisplayRange = Options.displayRange;
    emit displayRangeChanged();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

void TTournamentLeaderboardWidgetController::saveWidgetOptions()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    norva::config::TTournamentLeaderboardWidgetOptions Options =
        m_pSidebarOptions->getTournamentLeaderboardWidgetOptions();
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    Options.displayRange = m_DisplayRange;
    m_pSidebarOptions->setTournamentLeaderboardWidgetOptions(Options);
}

void TTournamentLeaderboardWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    TContextMenuEntryItem* pOwnRank = pMenu->addEntry(qtTrId("tournament_widget_own_rank"), QString());
    pOwnRank->setCheckable(true);
    pOwnRank->setChecked(m_DisplayRange == OwnRankRange);
    connect(pOwnRank, &TContextMenuEntryItem::triggered, this, [this] { selectDisplayRange(OwnRankRange); });
    TContextMenuEntryItem* pTop10 = pMenu->addEntry(qtTrId("tournament_widget_top10"), QString());
    pTop10->setCheckable(true);
    pTop10->setChecked(m_DisplayRange == Top10Range);
    connect(pTop10, &TContextMenuEntryItem::triggered, this, [this] { selectDisplayRange(Top10Range); });
    pMenu->showAtMousePosition();
}

} // namespace norva::tournament

#include "moc_tournamentleaderboardwidgetcontroller.cpp"
