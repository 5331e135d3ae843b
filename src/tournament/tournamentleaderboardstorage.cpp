#include "tournament/tournamentleaderboardstorage.h"

namespace norva::tournament
{

TTournamentLeaderboardStorage::TTournamentLeaderboardStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTournamentLeaderboardStorage::~TTournamentLeaderboardStorage() = default;

void TTournamentLeaderboardStorage::setWorlds(std::vector<TTournamentLeaderboardWorld> Worlds)
{
    m_Worlds = std::move(Worlds);
}

void TTournamentLeaderboardStorage::setSelectedWorld(const QString& World)
{
    m_SelectedWorld = World;
}

void TTournamentLeaderboardStorage::setSecondsUntilUpdate(uint32_t Seconds)
{
    m_SecondsUntilUpdate = Seconds;
}

void TTournamentLeaderboardStorage::setCurrentPage(uint32_t Page)
{
    m_CurrentPage = Page;
}

void TTournamentLeaderboardStorage::setTotalPages(uint32_t Pages)
{
    m_TotalPages = Pages;
}

void TTournamentLeaderboardStorage::setEntries(TTournamentLeaderboardEntries Entries)
{
    m_Entries = std::move(Entries);
}

void TTournamentLeaderboardStorage::setSelectedIndex(int32_t Index)
{
    m_SelectedIndex = Index;
}

void TTournamentLeaderboardStorage::setResult(ETournamentLeaderboardResult Result)
{
    m_Result = Result;
}

const std::vector<TTournamentLeaderboardWorld>& TTournamentLeaderboardStorage::getWorlds() const
{
    return m_Worlds;
}

QString TTournamentLeaderboardStorage::getSelectedWorld() const
{
    return m_SelectedWorld;
}

uint32_t TTournamentLeaderboardStorage::getSecondsUntilUpdate() const
{
    return m_SecondsUntilUpdate;
}

uint32_t TTournamentLeaderboardStorage::getCurrentPage() const
{
    return m_CurrentPage;
}

uint32_t TTournamentLeaderboardStorage::getTotalPages() const
{
    return m_TotalPages;
}

const TTournamentLeaderboardEntries& TTournamentLeaderboardStorage::getEntries() const
{
    return m_Entries;
}

int32_t TTournamentLeaderboardStorage::getSelectedIndex() const
{
    return m_SelectedIndex;
}

ETournamentLeaderboardResult TTournamentLeaderboardStorage::getResult() const
{
    return m_Result;
}

TTournamentLeaderboardWidgetStorage::TTournamentLeaderboardWidgetStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTournamentLeaderboardWidgetStorage::~TTournamentLeaderboardWidgetStorage() = default;

void TTournamentLeaderboardWidgetStorage::setEntries(TTournamentLeaderboardEntries Entries)
{
    m_Entries = std::move(Entries);
}

const TTournamentLeaderboardEntries& TTournamentLeaderboardWidgetStorage::getEntries() const
{
    return m_Entries;
}

} // namespace norva::tournament

#include "moc_tournamentleaderboardstorage.cpp"
