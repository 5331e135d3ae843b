#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <cstdint>
#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::questlog
{
class TQuestLogStorage;
}

namespace norva::questlog
{

// The quest tracker sidebar widget: the descriptions of the tracked quest flags sorted by quest
// line and quest flag name, an entry highlighted for 5,000 ms after the server updated it, and
// menus to stop tracking one or all entries or to open the quest log. Entries of a full list
// carry the update time 0, so the list sent at login lights up only while the session clock is
// within its first 5,000 ms. GUI thread only.
class TQuestTrackerWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questTrackerList READ getQuestTrackerList NOTIFY questTrackerListChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/questtrackerwidget.qml";
    static constexpr int64_t HighlightMilliseconds = 5000;

    TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TQuestTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    const QList<QObject*>& getQuestTrackerList() const { return m_QuestTrackerList; }
    bool isHighlightActive() const { return m_HighlightActive; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void questTrackerListChanged();

public slots:
    // The highlight pass of every frame; returns at once while nothing is highlighted.
    void triggerUpdate();
    void saveWidgetOptions() override;

private slots:
    void onTrackedQuestFlagsChanged();
    void onWidgetOptionsChanged() override;

private:
    int64_t now() const;
    static bool isUpdated(int64_t LastUpdate, int64_t Now);
    void publishUntrack(const std::vector<uint16_t>& Ids);

    std::shared_ptr<norva::questlog::TQuestLogStorage> m_pStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QList<QObject*> m_QuestTrackerList;
    bool m_HighlightActive = false;
    using TSessionParts = norva::game::TSessionParts<norva::questlog::TQuestLogStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::questlog
