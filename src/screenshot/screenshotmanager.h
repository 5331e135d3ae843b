#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <deque>
#include <forward_list>
#include <memory>
#include <mutex>
#include <vector>

class QQuickItem;
class QQuickItemGrabResult;

namespace shared
{
class IClockService;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}
namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::screenshot
{

// Why a screenshot is taken. 1 to 12 come from the server, 50 to 53 from the client, 100 is a
// backlog frame (never saved alone) and 101 the player's hotkey.
enum class EScreenshotEventType : uint8_t
{
    None = 0,
    Achievement = 1,
    BestiaryEntryCompleted = 2,
    BestiaryEntryUnlocked = 3,
    BossDefeated = 4,
    DeathPvE = 5,
    DeathPvP = 6,
    LevelUp = 7,
    PlayerKillAssist = 8,
    PlayerKill = 9,
    PlayerAttacking = 10,
    TreasureFound = 11,
    SkillUp = 12,
    HighestDamageDealt = 50,
    HighestHealingDone = 51,
    ValuableLoot = 52,
    LowHealth = 53,
    Backlog = 100,
    Hotkey = 101,
};

// One grab in progress: its id and the grab result that will hold the picture.
class TOutstandingScreenshot : public QObject
{
    Q_OBJECT

public:
    TOutstandingScreenshot(uint32_t Id, std::shared_ptr<QQuickItemGrabResult> pGrabResult);

    uint32_t getId() const { return m_Id; }
    const std::shared_ptr<QQuickItemGrabResult>& getGrabResult() const { return m_pGrabResult; }

signals:
    void ready(uint Id);

private:
    uint32_t m_Id;
    std::shared_ptr<QQuickItemGrabResult> m_pGrabResult;
};

// Takes the screenshots the player asks for and those of notable game events the options enable:
// the picture is grabbed from the window (or the map window alone) at the next frame swap,
// stamped with text metadata and written as PNG into the installation's "screenshots" folder on
// Qt's global thread pool; the chat console names the event and the folder. With the backlog
// option the last five frames, one about every second, are saved together with the event frame.
class TScreenshotManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int BacklogIntervalMilliseconds = 997;
    static constexpr std::size_t BacklogSize = 5;

    // MainObject's child named "mapWindow" is the picture when only the map window is wanted;
    // without one the whole window is.
    TScreenshotManager(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                       std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                       std::shared_ptr<::shared::IClockService> pClockService, QQuickItem* pWindowItem,
                       QObject* pMainObject);
    ~TScreenshotManager() override;

    bool isScreenshotEventEnabled(uint8_t EventType) const;
    // "Achievement", "LevelUp", ...; "Screenshot" for a value without a word of its own.
    static QString getFileNameWord(uint8_t EventType);
    // "yyyy-MM-dd_hhmmsszzz", then "_" + the player's name when there is one (made fit for a file
    // name: "/" and the like become "_"), "_" + the word and, for one picture of several, "_" +
    // its number from 1.
    static QString makeFileName(const QDateTime& Time, const QString& PlayerName, const QString& Word,
                                int PictureNumber);

    // Called at each session hand-over; the backlog starts over.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // Writes the pictures, one file each, and reports the outcome in the chat console. Runs on a
    // pool thread; the player's name is read on the GUI thread before.
    void saveScreenshots(const std::vector<QImage>& Pictures, const QString& Word, const QString& PlayerName) const;

    uint8_t getPendingEventType() const { return m_PendingEventType.load(); }
    std::size_t getBacklogSize() const;
    bool isBacklogTimerActive() const { return m_BacklogTimer.isActive(); }
    // Grabs asked for at a frame swap whose picture has not arrived yet.
    std::size_t getOutstandingScreenshotCount() const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onScreenshotMangerOptionsChanged();
    // The frame-swapped step while in game: grabs when an event is pending and says whether one was.
    bool takeScreenshotIfEventIsWainting();
    void processReadyScreenshot(uint ScreenshotId);
    void onBacklockUpdateTriggered();

private:
    struct TOutstandingEntry
    {
        std::shared_ptr<TOutstandingScreenshot> pScreenshot;
        uint8_t EventType;
    };

    bool getOption(int Option) const;
    void clearBacklog();
    // Sets the pending event unless another one is pending already.
    void requestBacklogFrame();
    // Starts the grab of the pending event's picture; GUI thread.
    void startGrab(uint8_t EventType);
    QString getPlayerName() const;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QPointer<QQuickItem> m_pWindowItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    std::shared_ptr<QQuickItemGrabResult> m_pGrabResult;
    // The swap step and the GUI thread share these two.
    mutable std::mutex m_OutstandingMutex;
    std::forward_list<TOutstandingEntry> m_OutstandingScreenshots;
    std::atomic<uint8_t> m_PendingEventType{0};
    // Grabs handed from the render thread to the GUI thread and not started yet.
    std::atomic<int> m_QueuedGrabs{0};
    QTimer m_BacklogTimer;
    mutable std::mutex m_BacklogMutex;
    std::deque<QImage> m_Backlog;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
};

} // namespace norva::screenshot
