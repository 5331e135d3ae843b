#include "tournament/ui/pages/dailyremainingtournamentplaytimeindicatorcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"

#include <QVariant>

namespace norva::tournament
{

TDailyRemainingTournamentPlaytimeIndicatorController::TDailyRemainingTournamentPlaytimeIndicatorController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(),
                &norva::config::TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged, this,
                &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
    }
    emit visibilityChanged();
}

TDailyRemainingTournamentPlaytimeIndicatorController::~TDailyRemainingTournamentPlaytimeIndicatorController()
{
    releaseItem();
    m_Connections.disconnectAll();
    m_pGameSession.reset();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::connectToGameSession(
    std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
    {
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
        {
            m_Connections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                      &TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged));
        }
        m_Connections.add(connect(m_pGameSession.get(), &norva::game::IGameSession::worldTournamentTypeSet, this,
                                  &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged));
    }
    emit visibilityChanged();
    emit remainingTimeChanged();
}

bool TDailyRemainingTournamentPlaytimeIndicatorController::isVisible() const
{
    return m_pClientOptions &&
           m_pClientOptions->getBoolOption(norva::config::EClientOption::showDailyRemainingTournamentPlaytimeIndicator) &&
           m_pGameSession && static_cast<int>(m_pGameSession->getWorldTournamentType()) != 0;
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
    {
        return;
    }
    m_PlaytimeType = pPlayerData->getTournamentPlaytimeType();
    m_RemainingDailySeconds = pPlayerData->getDailyRemainingTournamentPlaytime();
    m_RemainingEntireSeconds = pPlayerData->getEntireRemainingTournamentPlaytime();
    m_ReductionOnlyWithActiveBattleSign = pPlayerData->isTournamentPlaytimeOnlyWhileFighting();
    emit remainingTimeChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onOptionsChanged()
{
    emit visibilityChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::setIndicatorItem(QObject* pItem)
{
    releaseItem();
    if (pItem == nullptr)
    {
        return;
    }
    m_pItem = pItem;
    m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    connect(m_pItem, &QObject::destroyed, this,
            &TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed);
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed()
{
    // The item is going away: only forget it, its properties are no longer written.
    m_pItem = nullptr;
}

void TDailyRemainingTournamentPlaytimeIndicatorController::releaseItem()
{
    if (m_pItem == nullptr)
    {
        return;
    }
    disconnect(m_pItem, &QObject::destroyed, this,
               &TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed);
    m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_pItem = nullptr;
}

} // namespace norva::tournament

#include "moc_dailyremainingtournamentplaytimeindicatorcontroller.cpp"
