#include "questlog/ui/questtrackerwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionchangetrackedquestflags.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "questlog/questlogstorage.h"
#include "questlog/ui/questtrackerinfo.h"
#include "shared/clockservice.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace norva::questlog
{

namespace
{

constexpr int32_t TrackerUntrackMode = 1;

} // namespace

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    m_SessionConnections.disconnectAll();
    QList<QObject*> Old;
    Old.swap(m_QuestTrackerList);
    emit questTrackerListChanged();
    qDeleteAll(Old);
}

void TQuestTrackerWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        // Without a session clock the highlight simply ends.
        m_pClock.reset();
        return;
    }
    m_pStorage = m_SessionParts.get<norva::questlog::TQuestLogStorage>();
    m_pClock = m_pGameSession->getClockService();
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pManager->getSidebarOptions();
    }
    if (m_pStorage)
    {
        m_SessionConnections.add(connect(m_pStorage.get(), &norva::questlog::TQuestLogStorage::trackedQuestFlagsChanged,
                                         this, &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::questTrackerWidgetOptionsChanged, this,
                                         &TQuestTrackerWidgetController::onWidgetOptionsChanged));
    }
    onWidgetOptionsChanged();
    onTrackedQuestFlagsChanged();
}

int64_t TQuestTrackerWidgetController::now() const
{
    return m_pClock ? m_pClock->elapsedMilliseconds() : 0;
}

bool TQuestTrackerWidgetController::isUpdated(int64_t LastUpdate, int64_t Now)
{
    // Entries of a full list carry the update time 0: the list sent at login is highlighted only
    // while the session clock is within its first 5,000 ms. A negative difference counts too.
    return Now - LastUpdate <= HighlightMilliseconds;
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    QList<QObject*> Old;
    Old.swap(m_QuestTrackerList);
    if (m_pStorage)
    {
        auto Entries = m_pStorage->getTrackedQuestflags();
        std::stable_sort(Entries.begin(), Entries.end(),
                         [](const auto& Left, const auto& Right)
                         {
                             const int Line = Left.questLineName.compare(Right.questLineName);
                             return Line != 0 ? Line < 0 : Left.questflagName.compare(Right.questflagName) < 0;
                         });
        const int64_t Now = now();
        for (const auto& Entry : Entries)
        {
            const bool Updated = m_pClock && isUpdated(Entry.lastUpdate, Now);
            m_HighlightActive = m_HighlightActive || Updated;
            auto* pInfo = new TQuestTrackerInfo(Entry.questflagId, Entry.questLineName, Entry.questflagName,
                                                Entry.description, Entry.lastUpdate, Updated);
            QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::CppOwnership);
            m_QuestTrackerList.append(pInfo);
        }
    }
    emit questTrackerListChanged();
    qDeleteAll(Old);
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    if (!m_HighlightActive)
    {
        return;
    }
    m_HighlightActive = false;
    if (!m_pClock)
    {
        for (QObject* pObject : m_QuestTrackerList)
        {
            static_cast<TQuestTrackerInfo*>(pObject)->setUpdated(false);
        }
        return;
    }
    const int64_t Now = now();
    for (QObject* pObject : m_QuestTrackerList)
    {
        auto* pInfo = static_cast<TQuestTrackerInfo*>(pObject);
        const bool Updated = isUpdated(pInfo->getLastUpdate(), Now);
        m_HighlightActive = m_HighlightActive || Updated;
        pInfo->setUpdated(Updated);
    }
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options = m_pSidebarOptions->getQuestTrackerWidgetOptions();
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setQuestTrackerWidgetOptions(Options);
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getQuestTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

void TQuestTrackerWidgetController::publishUntrack(const std::vector<uint16_t>& Ids)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionChangeTrackedQuestflags>(Ids, TrackerUntrackMode));
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    const auto Id = static_cast<uint16_t>(static_cast<uint32_t>(QuestflagIDRaw) & 0xFFFFu);
    contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId("quest_tracker_remove_tracked"), QString());
    connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this, [this, Id] { publishUntrack({Id}); });
    pMenu->showAtMousePosition();
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!m_pStorage || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    contracts::TContextMenuEntryItem* pTrackNew = pMenu->addEntry(qtTrId("quest_tracker_track_new"), QString());
    connect(pTrackNew, &contracts::TContextMenuEntryItem::triggered, this,
            &TQuestTrackerWidgetController::requestOpenQuestLogDialog);
    contracts::TContextMenuEntryItem* pRemoveAll = pMenu->addEntry(qtTrId("quest_tracker_remove_all"), QString());
    connect(pRemoveAll, &contracts::TContextMenuEntryItem::triggered, this,
            [this]
            {
                std::vector<uint16_t> Ids;
                if (m_pStorage)
                {
                    for (const auto& Entry : m_pStorage->getTrackedQuestflags())
                    {
                        Ids.push_back(Entry.questflagId);
                    }
                }
                publishUntrack(Ids);
            });
    pMenu->showAtMousePosition();
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowQuestlog));
}

} // namespace norva::questlog

#include "moc_questtrackerwidgetcontroller.cpp"
