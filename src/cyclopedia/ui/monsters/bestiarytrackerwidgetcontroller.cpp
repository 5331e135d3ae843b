#include "cyclopedia/ui/monsters/bestiarytrackerwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/ui/monsters/bestiarytrackersortproxymodel.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopencyclopedia.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::cyclopedia
{

TBestiaryTrackerWidgetController::TBestiaryTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                   QQmlEngine* pQmlEngine)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pSortProxy(std::make_unique<TBestiaryTrackerSortProxyModel>())
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TBestiaryTrackerWidgetController::~TBestiaryTrackerWidgetController()
{
    m_SessionConnections.disconnectAll();
}

QObject* TBestiaryTrackerWidgetController::getTrackedMonsters() const
{
    return m_pSortProxy.get();
}

void TBestiaryTrackerWidgetController::connectToGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pStorage = m_SessionParts.get<norva::cyclopedia::TBestiaryTrackerStorage>())
    {
        m_SessionConnections.add(connect(pStorage.get(),
                                         &norva::cyclopedia::TBestiaryTrackerStorage::trackedMonstersChanged, this,
                                         &TBestiaryTrackerWidgetController::onTrackedMonstersChanged));
    }
    onTrackedMonstersChanged();
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pManager->getSidebarOptions();
        m_SessionConnections.add(
            connect(pManager.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TBestiaryTrackerWidgetController::onWidgetOptionsChanged));
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, this,
                                         &TBestiaryTrackerWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
}

void TBestiaryTrackerWidgetController::onTrackedMonstersChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pStorage = m_SessionParts.get<norva::cyclopedia::TBestiaryTrackerStorage>())
    {
        m_pSortProxy->getTrackerModel().setEntries(pStorage->getTrackedMonsters());
    }
}

void TBestiaryTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto Options = m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    m_pSortProxy->setSortCriterion(Options.sortKey);
    m_pSortProxy->setSortDirection(Options.sortOrder);
}

void TBestiaryTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TBestiaryTrackerWidgetOptions Options = m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    Options.sortKey = m_pSortProxy->getSortCriterion();
    Options.sortOrder = m_pSortProxy->getSortDirection();
    m_pSidebarOptions->setBestiaryTrackerWidgetOptions(Options);
}

void TBestiaryTrackerWidgetController::chooseSortCriterion(int Criterion)
{
    m_pSortProxy->setSortCriterion(Criterion);
    saveWidgetOptions();
}

void TBestiaryTrackerWidgetController::chooseSortDirection(int Direction)
{
    m_pSortProxy->setSortDirection(Direction);
    saveWidgetOptions();
}

void TBestiaryTrackerWidgetController::requestWidgetConfigurationMenu()
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    const auto addChoice = [&](const char* TextId, bool Checked, auto Choose)
    {
        contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId));
        pEntry->setCheckable(true);
        pEntry->setChecked(Checked);
        connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this, Choose);
    };
    const int Criterion = m_pSortProxy->getSortCriterion();
    const int Direction = m_pSortProxy->getSortDirection();
    using Proxy = TBestiaryTrackerSortProxyModel;
    addChoice("bestiary_tracker_sort_name", Criterion == Proxy::SortByName,
              [this] { chooseSortCriterion(Proxy::SortByName); });
    addChoice("bestiary_tracker_sort_percentage", Criterion == Proxy::SortByPercentage,
              [this] { chooseSortCriterion(Proxy::SortByPercentage); });
    addChoice("bestiary_tracker_sort_remaining", Criterion == Proxy::SortByRemainingKills,
              [this] { chooseSortCriterion(Proxy::SortByRemainingKills); });
    pMenu->addSeparator();
    addChoice("bestiary_tracker_sort_ascending", Direction == Proxy::Ascending,
              [this] { chooseSortDirection(Proxy::Ascending); });
    addChoice("bestiary_tracker_sort_descending", Direction == Proxy::Descending,
              [this] { chooseSortDirection(Proxy::Descending); });
    pMenu->showAtMousePosition();
}

void TBestiaryTrackerWidgetController::requestContextMenu(uint RaceID, const QString& RaceName)
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    // The name only fills the text: arg() takes it as it is, markup and all, into a plain label.
    contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId("bestiary_tracker_stop_tracking").arg(RaceName));
    connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this,
            [Parts = m_SessionParts, RaceID]
            {
                if (const auto pHandler = Parts.get<norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>())
                {
                    pHandler->trackBestiaryRace(std::uint16_t(RaceID), false);
                }
            });
    pMenu->showAtMousePosition();
}

void TBestiaryTrackerWidgetController::publishOpenBestiary(uint RaceID)
{
    auto pAction = std::make_shared<norva::input::TGameActionOpenCyclopedia>(CyclopediaMonstersPage, 0, std::nullopt);
    pAction->setMonsterRaceID(quint16(RaceID));
    emit publishGameAction(pAction);
}

void TBestiaryTrackerWidgetController::requestOpenBestiary()
{
    publishOpenBestiary(0);
}

void TBestiaryTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    publishOpenBestiary(RaceID);
}

} // namespace norva::cyclopedia

#include "moc_bestiarytrackerwidgetcontroller.cpp"
