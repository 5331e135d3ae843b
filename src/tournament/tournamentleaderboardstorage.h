#pragma once

#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>

namespace norva::tournament
{

// The leaderboard page the server last sent for the tournament dialog. The setters only store;
// the protocol handler emits the signals once a whole answer is stored.
class TTournamentLeaderboardStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentLeaderboardStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardStorage() override;

    void setWorlds(std::vector<TTournamentLeaderboardWorld> Worlds);
    void setSelectedWorld(const QString& World);
    void setSecondsUntilUpdate(uint32_t Seconds);
    void setCurrentPage(uint32_t Page);
    void setTotalPages(uint32_t Pages);
    void setEntries(TTournamentLeaderboardEntries Entries);
    void setSelectedIndex(int32_t Index);
    void setResult(ETournamentLeaderboardResult Result);

    const std::vector<TTournamentLeaderboardWorld>& getWorlds() const;
    QString getSelectedWorld() const;
    uint32_t getSecondsUntilUpdate() const;
    uint32_t getCurrentPage() const;
    uint32_t getTotalPages() const;
    const TTournamentLeaderboardEntries& getEntries() const;
    int32_t getSelectedIndex() const;
    ETournamentLeaderboardResult getResult() const;

signals:
    void tournamentLeaderboardUpdated();
    // The last request failed; getResult tells why.
    void tournamentLeaderboardError();

private:
    std::vector<TTournamentLeaderboardWorld> m_Worlds;
    QString m_SelectedWorld;
    uint32_t m_SecondsUntilUpdate = 0;
    uint32_t m_CurrentPage = 0;
    uint32_t m_TotalPages = 0;
    TTournamentLeaderboardEntries m_Entries;
    int32_t m_SelectedIndex = 0;
    ETournamentLeaderboardResult m_Result = LeaderboardResultNoError;
};

// The short leaderboard of the sidebar widget.
class TTournamentLeaderboardWidgetStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentLeaderboardWidgetStorage(QObject* pParent = nullptr);
    ~TTournamentLeaderboardWidgetStorage() override;

    void setEntries(TTournamentLeaderboardEntries Entries);
    const TTournamentLeaderboardEntries& getEntries() const;

signals:
    void tournamentLeaderboardWidgetUpdated();

private:
    TTournamentLeaderboardEntries m_Entries;
};

} // namespace norva::tournament
