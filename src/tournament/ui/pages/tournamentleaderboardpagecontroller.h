#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "game/types/worldtournamenttype.h"
#include "shared/qtconnectionmanager.h"
#include "tournament/tournamentleaderboardentriesmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace shared
{
class IClockService;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::tournament
{
class TTournamentLeaderboardStorage;
class TTournamentProtocolMessageHandler;

// The tournament dialog's leaderboard tab: one page of the leaderboard of one world, with the
// choice of world, paging, the own character's place and a name search. After each answer it
// asks for the shown page again once the period the server named has passed, and counts the
// seconds down to that. GUI thread only.
class TTournamentLeaderboardPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QStringList availableWorlds READ getAvailableWorlds NOTIFY dataChanged)
    Q_PROPERTY(norva::tournament::TTournamentLeaderboardData* tournamentLeaderboardData READ
                   getTournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString selectedWorld READ getSelectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int selectedPage READ getSelectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ getTotalPages NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ getIndexOfSelectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int remainingSeconds READ getRemainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool showLoadingComponent READ isShowLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ isDataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(bool showOwnRankEnabled READ isShowOwnRankEnabled NOTIFY showOwnRankEnabledChanged)
    Q_PROPERTY(int selectedIndex READ getSelectedIndex NOTIFY dataChanged)

public:
    // Every request asks for pages of this many entries.
    static constexpr int EntriesPerPage = 20;
    static constexpr int CountdownIntervalMilliseconds = 200;

    // The no-search-result message shows in pParentItem; pClock measures the time to the next
    // refresh.
    TTournamentLeaderboardPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                         std::shared_ptr<::shared::IClockService> pClock);
    ~TTournamentLeaderboardPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;

    QStringList getAvailableWorlds() const;
    norva::tournament::TTournamentLeaderboardData* getTournamentLeaderboardData() const { return m_pData; }
    QString getSelectedWorld() const;
    int getSelectedPage() const;
    int getTotalPages() const;
    int getIndexOfSelectedWorld() const;
    int getRemainingSeconds() const { return m_RemainingSeconds; }
    bool isShowLoadingComponent() const { return m_ShowLoadingComponent; }
    bool isDataAvailable() const { return m_DataAvailable; }
    bool isShowOwnRankEnabled() const { return m_ShowOwnRankEnabled; }
    int getSelectedIndex() const;

    bool isRefreshTimerActive() const { return m_RefreshTimer.isActive(); }
    bool isCountdownTimerActive() const { return m_CountdownTimer.isActive(); }
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog; }

    // Whole seconds of a remaining time, halves rounded up.
    static int roundedSeconds(int64_t RemainingMilliseconds);

signals:
    void dataChanged();
    void worldSelectionChanged();
    void remainingSecondsChanged();
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void showOwnRankEnabledChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void onSelectedWorldChanged(int CurrentIndex);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void onClickedSearchForCharacter(QString SearchString);

private slots:
    void onWorldTournamentTypeSet(norva::game::EWorldTournamentType TournamentType);
    void onLeaderboardUpdated();
    void onLeaderboardError();
    void onRefreshTimerTimeout();
    void onCountdownTimerTimeout();

private:
    void requestPage(const QString& WorldName, int Page);
    void finishRequest();
    void setShowLoadingComponent(bool Show);
    void setDataAvailable(bool Available);
    void updateRemainingSeconds();
    int64_t refreshRemainingMilliseconds() const;
    // A session with the tournament's parts is bound.
    bool bound() const { return m_pStorage && m_pHandler; }
    const std::shared_ptr<norva::tournament::TTournamentLeaderboardStorage>& leaderboardStorage() const
    {
        return m_pStorage;
    }
    const std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler>& protocolHandler() const
    {
        return m_pHandler;
    }

    norva::tournament::TTournamentLeaderboardData* m_pData = nullptr;
    norva::contracts::TMessageDialogController* m_pMessageDialog = nullptr;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::tournament::TTournamentLeaderboardStorage,
                                                     norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::tournament::TTournamentLeaderboardStorage> m_pStorage;
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QTimer m_RefreshTimer;
    QTimer m_CountdownTimer;
    // When the refresh timer was started, on m_pClock, and for how long.
    int64_t m_RefreshStartMilliseconds = 0;
    int64_t m_RefreshIntervalMilliseconds = 0;
    int m_RemainingSeconds = 0;
    bool m_ShowLoadingComponent = true;
    bool m_ShowOwnRankEnabled = false;
    bool m_DataAvailable = true;
};

} // namespace norva::tournament
