#include "screenshot/screenshotmanager.h"

#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactiontakeautomaticscreenshot.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <iterator>
#include <stdexcept>

namespace norva::screenshot
{

using norva::config::EClientOption;

namespace
{

std::atomic<uint32_t> NextScreenshotId{0};

struct TEventEntry
{
    uint8_t Type;
    const char* Word;
    EClientOption Option;
};

const TEventEntry EventTable[] = {
    {1, "Achievement", EClientOption::screenshotsAchievementEnabled},
    {2, "BestiaryEntryCompleted", EClientOption::screenshotsBestiaryFullEnabled},
    {3, "BestiaryEntryUnlocked", EClientOption::screenshotsBestiaryPartlyEnabled},
    {4, "BossDefeated", EClientOption::screenshotsBossKillEnabled},
    {5, "DeathPvE", EClientOption::screenshotsDeathPvEEnabled},
    {6, "DeathPvP", EClientOption::screenshotsDeathPvPEnabled},
    {7, "LevelUp", EClientOption::screenshotsLevelUpEnabled},
    {8, "PlayerKillAssist", EClientOption::screenshotsPlayerKillAssistEnabled},
    {9, "PlayerKill", EClientOption::screenshotsPlayerKillFullEnabled},
    {10, "PlayerAttacking", EClientOption::screenshotsPvPAttackEnabled},
    {11, "TreasureFound", EClientOption::screenshotsRewardChestEnabled},
    {12, "SkillUp", EClientOption::screenshotsSkillUpEnabled},
    {50, "HighestDamageDealt", EClientOption::screenshotsNewMaxDamageEnabled},
    {51, "HighestHealingDone", EClientOption::screenshotsNewMaxHealingEnabled},
    {52, "ValuableLoot", EClientOption::screenshotsTrackedLootEnabled},
    {53, "LowHealth", EClientOption::screenshotsLowHitPointsEnabled},
};

const TEventEntry* findEvent(uint8_t EventType)
{
    for (const TEventEntry& Entry : EventTable)
    {
        if (Entry.Type == EventType)
        {
            return &Entry;
        }
    }
    return nullptr;
}

constexpr uint8_t BacklogEvent = uint8_t(EScreenshotEventType::Backlog);
constexpr uint8_t HotkeyEvent = uint8_t(EScreenshotEventType::Hotkey);

} // namespace

TOutstandingScreenshot::TOutstandingScreenshot(uint32_t Id, std::shared_ptr<QQuickItemGrabResult> pGrabResult)
    : m_Id(Id)
    , m_pGrabResult(std::move(pGrabResult))
{
}

TScreenshotManager::TScreenshotManager(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                       std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                                       std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowItem,
                                       QObject* pMainObject)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
    , m_pWindowItem(pWindowItem)
{
    if (pMainObject != nullptr)
    {
        m_pMapWindowItem = pMainObject->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    }
    m_BacklogTimer.setInterval(BacklogIntervalMilliseconds);
    m_BacklogTimer.setSingleShot(false);
    connect(&m_BacklogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::screenshotMangerOptionsChanged, this,
            &TScreenshotManager::onScreenshotMangerOptionsChanged);
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>("std::shared_ptr<norva::input::IGameAction>");
}

TScreenshotManager::~TScreenshotManager()
{
    // Saving tasks still running publish through this object.
    QThreadPool::globalInstance()->waitForDone();
}

bool TScreenshotManager::getOption(int Option) const
{
    return m_pClientOptions->getBoolOption(static_cast<EClientOption>(Option));
}

bool TScreenshotManager::isScreenshotEventEnabled(uint8_t EventType) const
{
    const TEventEntry* pEntry = findEvent(EventType);
    if (pEntry == nullptr)
    {
        return true;
    }
    return getOption(int(EClientOption::screenshotsAutoScreenshotsEnabled)) && getOption(int(pEntry->Option));
}

QString TScreenshotManager::getFileNameWord(uint8_t EventType)
{
    if (EventType == HotkeyEvent)
    {
        return QStringLiteral("Hotkey");
    }
    const TEventEntry* pEntry = findEvent(EventType);
    return pEntry != nullptr ? QString::fromLatin1(pEntry->Word) : QStringLiteral("Screenshot");
}

QString TScreenshotManager::makeFileName(const QDateTime& Time, const QString& PlayerName, const QString& Word,
                                         int PictureNumber)
{
    // The name comes from the server: it names a file in the screenshots folder and nothing else.
    const QString Name = ::shared::fileNameFromText(PlayerName);
    return Time.toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz%1%2%3.png"))
        .arg(Name.isEmpty() ? QString() : QStringLiteral("_") + Name, QStringLiteral("_") + Word,
             PictureNumber > 0 ? QStringLiteral("_%1").arg(PictureNumber) : QString());
}

void TScreenshotManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == norva::input::GameActionType::TakeManualScreenshot)
    {
        m_PendingEventType = HotkeyEvent;
        return;
    }
    if (pGameAction->getType() != norva::input::GameActionType::TakeAutomaticScreenshot)
    {
        return;
    }
    const auto pAutomatic = std::dynamic_pointer_cast<norva::input::TGameActionTakeAutomaticScreenshot>(pGameAction);
    if (!pAutomatic)
    {
        return;
    }
    const uint8_t EventType = pAutomatic->getEventType();
    // A backlog frame never replaces a request that was not grabbed yet.
    if ((EventType != BacklogEvent || m_PendingEventType == 0) && isScreenshotEventEnabled(EventType))
    {
        m_PendingEventType = EventType;
    }
}

void TScreenshotManager::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_BacklogTimer.stop();
    clearBacklog();
    uint8_t Backlog = BacklogEvent;
    m_PendingEventType.compare_exchange_strong(Backlog, 0);
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession && getOption(int(EClientOption::screenshotsUseBacklog)))
    {
        m_BacklogTimer.start();
    }
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    if (!getOption(int(EClientOption::screenshotsUseBacklog)))
    {
        m_BacklogTimer.stop();
        clearBacklog();
        uint8_t Backlog = BacklogEvent;
        m_PendingEventType.compare_exchange_strong(Backlog, 0);
        return;
    }
    if (!m_BacklogTimer.isActive())
    {
        requestBacklogFrame();
        if (m_pGameSession)
        {
            m_BacklogTimer.start();
        }
    }
}

void TScreenshotManager::onBacklockUpdateTriggered()
{
    requestBacklogFrame();
}

void TScreenshotManager::requestBacklogFrame()
{
    uint8_t None = 0;
    m_PendingEventType.compare_exchange_strong(None, BacklogEvent);
}

void TScreenshotManager::clearBacklog()
{
    std::lock_guard<std::mutex> Lock(m_BacklogMutex);
    m_Backlog.clear();
}

std::size_t TScreenshotManager::getBacklogSize() const
{
    std::lock_guard<std::mutex> Lock(m_BacklogMutex);
    return m_Backlog.size();
}

std::size_t TScreenshotManager::getOutstandingScreenshotCount() const
{
    std::lock_guard<std::mutex> Lock(m_OutstandingMutex);
    return std::size_t(m_QueuedGrabs.load()) +
           std::size_t(std::distance(m_OutstandingScreenshots.begin(), m_OutstandingScreenshots.end()));
}

bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (QThread::currentThread() == thread())
    {
        const uint8_t EventType = m_PendingEventType.exchange(0);
        if (EventType == 0)
        {
            return false;
        }
        startGrab(EventType);
        return true;
    }
    // A threaded render loop swaps frames on its own thread, and items are grabbed on the GUI
    // thread. The grab counts as outstanding before the request is taken: whoever sees the request
    // gone also sees its grab.
    ++m_QueuedGrabs;
    const uint8_t EventType = m_PendingEventType.exchange(0);
    if (EventType == 0)
    {
        --m_QueuedGrabs;
        return false;
    }
    QMetaObject::invokeMethod(
        this,
        [this, EventType]
        {
            startGrab(EventType);
            --m_QueuedGrabs;
        },
        Qt::QueuedConnection);
    return true;
}

void TScreenshotManager::startGrab(uint8_t EventType)
{
    // Without a map window the whole window is the picture.
    QQuickItem* pItem = getOption(int(EClientOption::screnshotsOnlyGameWindow)) && m_pMapWindowItem
                            ? m_pMapWindowItem.data()
                            : m_pWindowItem.data();
    if (pItem == nullptr)
    {
        return;
    }
    QSharedPointer<QQuickItemGrabResult> pResult = pItem->grabToImage(QSize(int(pItem->width()), int(pItem->height())));
    if (pResult.isNull())
    {
        return;
    }
    // The grab result lives as long as either owner holds it.
    m_pGrabResult = std::shared_ptr<QQuickItemGrabResult>(pResult.data(), [pResult](QQuickItemGrabResult*) {});
    const uint32_t Id = NextScreenshotId++;
    auto pScreenshot = std::make_shared<TOutstandingScreenshot>(Id, m_pGrabResult);
    TOutstandingScreenshot* pRaw = pScreenshot.get();
    connect(pResult.data(), &QQuickItemGrabResult::ready, pRaw, [pRaw, Id] { emit pRaw->ready(Id); });
    {
        std::lock_guard<std::mutex> Lock(m_OutstandingMutex);
        m_OutstandingScreenshots.push_front({pScreenshot, EventType});
    }
    connect(pRaw, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    processReadyScreenshot(Id);
}

QString TScreenshotManager::getPlayerName() const
{
    if (!m_pGameSession)
    {
        return QString();
    }
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer ? pPlayer->getDisplayName() : QString();
}

void TScreenshotManager::processReadyScreenshot(uint ScreenshotId)
{
    std::shared_ptr<TOutstandingScreenshot> pScreenshot;
    uint8_t EventType = 0;
    {
        std::lock_guard<std::mutex> Lock(m_OutstandingMutex);
        for (const TOutstandingEntry& Entry : m_OutstandingScreenshots)
        {
            if (Entry.pScreenshot->getId() == ScreenshotId)
            {
                pScreenshot = Entry.pScreenshot;
                EventType = Entry.EventType;
                break;
            }
        }
    }
    if (!pScreenshot)
    {
        return;
    }
    QImage Image = pScreenshot->getGrabResult()->image();
    if (Image.isNull())
    {
        return;
    }
    disconnect(pScreenshot.get(), &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    Image.setText(QStringLiteral("Software"), QStringLiteral("Norva Client"));
    Image.setText(QStringLiteral("Creation Time"),
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));

    if (EventType == BacklogEvent)
    {
        if (getOption(int(EClientOption::screenshotsUseBacklog)))
        {
            std::lock_guard<std::mutex> Lock(m_BacklogMutex);
            m_Backlog.push_back(Image);
            while (m_Backlog.size() > BacklogSize)
            {
                m_Backlog.pop_front();
            }
        }
    }
    else
    {
        std::vector<QImage> Pictures;
        {
            std::lock_guard<std::mutex> Lock(m_BacklogMutex);
            Pictures.assign(m_Backlog.begin(), m_Backlog.end());
        }
        Pictures.push_back(Image);
        const QString Word = getFileNameWord(EventType);
        const QString PlayerName = getPlayerName();
        QtConcurrent::run(QThreadPool::globalInstance(),
                          [this, Pictures, Word, PlayerName] { saveScreenshots(Pictures, Word, PlayerName); });
    }

    std::lock_guard<std::mutex> Lock(m_OutstandingMutex);
    m_OutstandingScreenshots.remove_if([ScreenshotId](const TOutstandingEntry& Entry)
                                       { return Entry.pScreenshot->getId() == ScreenshotId; });
}

void TScreenshotManager::saveScreenshots(const std::vector<QImage>& Pictures, const QString& Word,
                                         const QString& PlayerName) const
{
    const QDateTime Now = m_pClockService->currentDateTime();
    try
    {
        for (std::size_t Index = 0; Index < Pictures.size(); ++Index)
        {
            const int Number = Pictures.size() == 1 ? 0 : int(Index + 1);
            m_pFileSystemHelper->saveScreenshot(makeFileName(Now, PlayerName, Word, Number), Pictures[Index]);
        }
        emit const_cast<TScreenshotManager*>(this)->publishGameAction(
            std::make_shared<norva::input::TGameActionAddTextMessage>(
                norva::input::GameActionType::AddTextMessageToConsole,
                qtTrId("screenshot_saved")
                    .arg(Word, QDir::toNativeSeparators(m_pFileSystemHelper->getScreenshotsDirectory().absolutePath())),
                norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status)));
    }
    catch (const std::runtime_error& Error)
    {
        const QString Text = QStringLiteral("Error while writing screenshot. %1").arg(QString::fromUtf8(Error.what()));
        qCritical().noquote() << Text;
        emit const_cast<TScreenshotManager*>(this)->publishGameAction(
            std::make_shared<norva::input::TGameActionAddTextMessage>(Text));
    }
}

} // namespace norva::screenshot

#include "moc_screenshotmanager.cpp"
