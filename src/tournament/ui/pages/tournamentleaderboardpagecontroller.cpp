#include "tournament/ui/pages/tournamentleaderboardpagecontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "shared/clockservice.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <algorithm>
#include <cmath>

namespace norva::tournament
{

TTournamentLeaderboardPageController::TTournamentLeaderboardPageController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<::shared::IClockService> pClock)
    : m_pData(new norva::tournament::TTournamentLeaderboardData({}))
    , m_pMessageDialog(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
    , m_pClock(std::move(pClock))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(10000);
    m_CountdownTimer.setSingleShot(false);
    m_CountdownTimer.setInterval(CountdownIntervalMilliseconds);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::onRefreshTimerTimeout);
    connect(&m_CountdownTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::onCountdownTimerTimeout);
}

TTournamentLeaderboardPageController::~TTournamentLeaderboardPageController()
{
    m_Connections.disconnectAll();
    delete m_pData;
}

void TTournamentLeaderboardPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pMessageDialog->close();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pHandler.reset();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::tournament::TTournamentLeaderboardStorage>();
        m_pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>();
    }
    if (bound())
    {
        const auto pStorage = leaderboardStorage();
        m_Connections.add(connect(pStorage.get(),
                                  &norva::tournament::TTournamentLeaderboardStorage::tournamentLeaderboardUpdated, this,
                                  &TTournamentLeaderboardPageController::onLeaderboardUpdated));
        m_Connections.add(connect(pStorage.get(),
                                  &norva::tournament::TTournamentLeaderboardStorage::tournamentLeaderboardError, this,
                                  &TTournamentLeaderboardPageController::onLeaderboardError));
    }
    if (m_pGameSession)
    {
        m_Connections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::worldTournamentTypeSet, this,
                                  &TTournamentLeaderboardPageController::onWorldTournamentTypeSet));
    }
    setShowLoadingComponent(true);
}

QStringList TTournamentLeaderboardPageController::getAvailableWorlds() const
{
    QStringList Worlds;
    const auto pStorage = leaderboardStorage();
    if (!pStorage)
    {
        return Worlds;
    }
    for (const auto& World : pStorage->getWorlds())
    {
        Worlds.append(qtTrId("tournament_leaderboard_world_info").arg(World.worldName, World.worldInfo));
    }
    return Worlds;
}

QString TTournamentLeaderboardPageController::getSelectedWorld() const
{
    const auto pStorage = leaderboardStorage();
    return pStorage ? pStorage->getSelectedWorld() : QString();
}

int TTournamentLeaderboardPageController::getSelectedPage() const
{
    const auto pStorage = leaderboardStorage();
    return pStorage ? static_cast<int>(pStorage->getCurrentPage()) : 0;
}

int TTournamentLeaderboardPageController::getTotalPages() const
{
    const auto pStorage = leaderboardStorage();
    return pStorage ? static_cast<int>(pStorage->getTotalPages()) : 0;
}

int TTournamentLeaderboardPageController::getIndexOfSelectedWorld() const
{
    const auto pStorage = leaderboardStorage();
    if (!pStorage)
    {
        return 0;
    }
    const auto& Worlds = pStorage->getWorlds();
    const QString Selected = pStorage->getSelectedWorld();
    for (size_t Index = 0; Index < Worlds.size(); ++Index)
    {
        if (Worlds[Index].worldName == Selected)
        {
            return static_cast<int>(Index);
        }
    }
    return 0;
}

int TTournamentLeaderboardPageController::getSelectedIndex() const
{
    const auto pStorage = leaderboardStorage();
    return pStorage ? pStorage->getSelectedIndex() : -1;
}

int TTournamentLeaderboardPageController::roundedSeconds(int64_t RemainingMilliseconds)
{
    return static_cast<int>(std::llround(static_cast<double>(RemainingMilliseconds) / 1000.0));
}

void TTournamentLeaderboardPageController::showDialogTab()
{
    if (bound())
    {
        protocolHandler()->requestDefaultLeaderboardPage();
    }
    setShowLoadingComponent(true);
    setDataAvailable(true);
}

void TTournamentLeaderboardPageController::hideDialogTab()
{
    m_RefreshTimer.stop();
    m_CountdownTimer.stop();
    setShowLoadingComponent(true);
    setDataAvailable(false);
    m_RemainingSeconds = 0;
    if (bound())
    {
        // The next showing starts from the default page; the selected index, the refresh period
        // and the last result stay.
        const auto pStorage = leaderboardStorage();
        pStorage->setSelectedWorld(QString());
        pStorage->setCurrentPage(0);
        pStorage->setTotalPages(0);
        pStorage->setWorlds({});
        pStorage->setEntries({});
    }
    m_pMessageDialog->close();
}

void TTournamentLeaderboardPageController::onSelectedWorldChanged(int CurrentIndex)
{
    if (!bound())
    {
        return;
    }
    const auto& Worlds = leaderboardStorage()->getWorlds();
    if (CurrentIndex < 0 || static_cast<size_t>(CurrentIndex) >= Worlds.size())
    {
        return;
    }
    requestPage(Worlds[static_cast<size_t>(CurrentIndex)].worldName, 1);
}

void TTournamentLeaderboardPageController::onClickedFirstPage()
{
    if (bound())
    {
        requestPage(getSelectedWorld(), 1);
    }
}

void TTournamentLeaderboardPageController::onClickedPreviousPage()
{
    if (bound() && getSelectedPage() > 1)
    {
        requestPage(getSelectedWorld(), getSelectedPage() - 1);
    }
}

void TTournamentLeaderboardPageController::onClickedNextPage()
{
    if (bound() && getSelectedPage() < getTotalPages())
    {
        requestPage(getSelectedWorld(), getSelectedPage() + 1);
    }
}

void TTournamentLeaderboardPageController::onClickedLastPage()
{
    if (bound())
    {
        requestPage(getSelectedWorld(), getTotalPages());
    }
}

void TTournamentLeaderboardPageController::onClickedShowMyPlaceButton()
{
    if (!bound())
    {
        return;
    }
    protocolHandler()->requestOwnCharacterLeaderboardPage();
    finishRequest();
}

void TTournamentLeaderboardPageController::onClickedSearchForCharacter(QString SearchString)
{
    if (!bound())
    {
        return;
    }
    protocolHandler()->requestLeaderboardNameSearch(SearchString, getSelectedWorld());
    finishRequest();
}

void TTournamentLeaderboardPageController::requestPage(const QString& WorldName, int Page)
{
    protocolHandler()->requestLeaderboardPage(WorldName, Page);
    finishRequest();
}

void TTournamentLeaderboardPageController::finishRequest()
{
    m_RefreshTimer.stop();
    m_CountdownTimer.stop();
    setShowLoadingComponent(true);
}

void TTournamentLeaderboardPageController::onWorldTournamentTypeSet(norva::game::EWorldTournamentType TournamentType)
{
    const bool Enabled = TournamentType != norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld;
    if (Enabled != m_ShowOwnRankEnabled)
    {
        m_ShowOwnRankEnabled = Enabled;
        emit showOwnRankEnabledChanged();
    }
}

void TTournamentLeaderboardPageController::onLeaderboardUpdated()
{
    m_RefreshTimer.stop();
    m_CountdownTimer.stop();
    std::vector<norva::tournament::TTournamentLeaderboardEntry> Entries;
    if (bound())
    {
        const auto pStorage = leaderboardStorage();
        Entries = pStorage->getEntries();
        // Seconds as the server sent them; a QTimer interval holds about 24 days of them.
        m_RefreshIntervalMilliseconds =
            std::min<int64_t>(static_cast<int64_t>(pStorage->getSecondsUntilUpdate()) * 1000, INT32_MAX);
        m_RefreshTimer.setInterval(static_cast<int>(m_RefreshIntervalMilliseconds));
    }
    m_RefreshStartMilliseconds = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    m_RefreshTimer.start();
    m_CountdownTimer.start();
    updateRemainingSeconds();

    auto* pOld = m_pData;
    m_pData = new norva::tournament::TTournamentLeaderboardData(std::move(Entries));
    emit dataChanged();
    delete pOld;
    setShowLoadingComponent(false);
    emit worldSelectionChanged();
}

void TTournamentLeaderboardPageController::onLeaderboardError()
{
    if (!bound())
    {
        return;
    }
    switch (static_cast<int>(leaderboardStorage()->getResult()))
    {
    case 1:
        setDataAvailable(false);
        break;
    case 2:
        onLeaderboardUpdated();
        m_pMessageDialog->showDialog(qtTrId("tournament_leaderboard_no_search_results_caption"),
                                     qtTrId("tournament_leaderboard_no_search_results_text"), norva::contracts::createOkButtons());
        break;
    default:
        break;
    }
}

void TTournamentLeaderboardPageController::onRefreshTimerTimeout()
{
    if (bound())
    {
        protocolHandler()->requestLeaderboardPage(getSelectedWorld(), getSelectedPage());
    }
}

void TTournamentLeaderboardPageController::onCountdownTimerTimeout()
{
    updateRemainingSeconds();
}

int64_t TTournamentLeaderboardPageController::refreshRemainingMilliseconds() const
{
    if (!m_RefreshTimer.isActive() || !m_pClock)
    {
        return 0;
    }
    const int64_t Elapsed = m_pClock->elapsedMilliseconds() - m_RefreshStartMilliseconds;
    return std::max<int64_t>(0, m_RefreshIntervalMilliseconds - Elapsed);
}

void TTournamentLeaderboardPageController::updateRemainingSeconds()
{
    const int Seconds = roundedSeconds(refreshRemainingMilliseconds());
    if (Seconds != m_RemainingSeconds)
    {
        m_RemainingSeconds = Seconds;
        emit remainingSecondsChanged();
    }
}

void TTournamentLeaderboardPageController::setShowLoadingComponent(bool Show)
{
    m_ShowLoadingComponent = Show;
    emit showLoadingComponentChanged();
}

void TTournamentLeaderboardPageController::setDataAvailable(bool Available)
{
    if (Available != m_DataAvailable)
    {
        m_DataAvailable = Available;
        emit dataAvailableChanged();
    }
}

} // namespace norva::tournament

#include "moc_tournamentleaderboardpagecontroller.cpp"
