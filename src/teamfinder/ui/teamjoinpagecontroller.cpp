#include "teamfinder/ui/teamjoinpagecontroller.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "shared/clockservice.h"
#include "shared/timerservice.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"
#include "teamfinder/ui/teamfinderstoreaction.h"
#include "teamfinder/ui/teamslistmodel.h"

using norva::contracts::IContextMenuController;
using norva::contracts::TContextMenuEntryItem;

namespace
{

// How often the start tags are measured again while the tab shows.
constexpr int CurrentTimeIntervalMilliseconds = 30 * 1000;

} // namespace

namespace norva::teamfinder
{

TTeamJoinPageController::TTeamJoinPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
    , m_pModel(new TTeamsListModel(this))
    , m_pProxy(new TTeamsListSortProxyModel(m_pModel, this))
{
}

TTeamJoinPageController::~TTeamJoinPageController()
{
    m_pCurrentTimeTimer.reset();
    m_Connections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
}

void TTeamJoinPageController::setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimerService)
{
    m_pCurrentTimeTimer.reset();
    m_pTimerService = std::move(pTimerService);
}

void TTeamJoinPageController::updateCurrentTime()
{
    const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    m_pProxy->setCurrentTime(pClock ? static_cast<uint>(pClock->currentDateTime().toSecsSinceEpoch()) : 0);
    if (!pClock)
    {
        return;
    }
    if (!m_pCurrentTimeTimer)
    {
        if (!m_pTimerService)
        {
            m_pTimerService = norva::shared::TQtTimerService::instance();
        }
        m_pCurrentTimeTimer =
            m_pTimerService->makeSingleShotTimer(CurrentTimeIntervalMilliseconds, [this] { updateCurrentTime(); });
    }
    m_pCurrentTimeTimer->start();
}

void TTeamJoinPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pProxy->resetFilters();
}

void TTeamJoinPageController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TTeamJoinPageController::premiumTimeChanged);
    }
    emit premiumTimeChanged();
}

void TTeamJoinPageController::setMapStaticData(
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData)
{
    m_pMapStaticData = std::move(pMapStaticData);
}

std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> TTeamJoinPageController::mapStaticData() const
{
    if (m_pMapStaticData || !m_pGameSession)
    {
        return m_pMapStaticData;
    }
    const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage();
    return pMapStorage ? pMapStorage->getStaticDataStorage() : nullptr;
}

bool TTeamJoinPageController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->hasPremium();
}

QObject* TTeamJoinPageController::getTeamsListObject() const
{
    return m_pProxy;
}

void TTeamJoinPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    m_pStorage.reset();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::teamfinder::TTeamFinderStorage>();
        if (m_pStorage)
        {
            m_Connections.add(connect(m_pStorage.get(), &norva::teamfinder::TTeamFinderStorage::teamsChanged, this,
                                      &TTeamJoinPageController::onTeamsChanged));
        }
        if (const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
        {
            m_Connections.add(connect(pHandler.get(),
                                      &norva::teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable,
                                      this, &TTeamJoinPageController::onTeamLisUpdateAvailable));
        }
        const auto pCreature = m_pGameSession->getPlayerCreature().lock();
        if (!m_pProxy->isInitialisedFromPlayer() && pCreature)
        {
            m_pModel->setOwnName(pCreature->getDisplayName());
            const auto pPlayerData = m_pGameSession->getPlayerData();
            m_pProxy->initialiseFromPlayer(pPlayerData ? pPlayerData->getLevel() : 0,
                                           pPlayerData ? pPlayerData->getVocation() : 0);
        }
    }
    if (const auto pMapStaticData = mapStaticData())
    {
        m_pModel->setResolver(std::make_shared<norva::teamfinder::TTeamfinderActivityNameResolver>(pMapStaticData));
    }
    updateCurrentTime();
    if (m_pStorage)
    {
        onTeamsChanged();
    }
    onTeamLisUpdateAvailable();
}

void TTeamJoinPageController::hideDialogTab()
{
    m_Connections.disconnectAll();
    if (m_pCurrentTimeTimer)
    {
        m_pCurrentTimeTimer->stop();
    }
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    const auto pMenu = IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    const std::weak_ptr<norva::teamfinder::TTeamFinderProtocolMessageHandler> pWeakHandler =
        m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>();
    const auto TeamId = static_cast<std::uint16_t>(TeamIDRaw);
    pMenu->clearEntries();
    if (CurrentStatusRaw == 0)
    {
        connect(pMenu->addEntry(qtTrId("temfinder_join"), QString()), &TContextMenuEntryItem::triggered, this,
                [pWeakHandler, TeamId]()
                {
                    if (const auto pHandler = pWeakHandler.lock())
                    {
                        pHandler->joinTeam(TeamId);
                    }
                });
    }
    else if (CurrentStatusRaw >= 1 && CurrentStatusRaw <= 3)
    {
        connect(pMenu->addEntry(qtTrId("temfinder_leave"), QString()), &TContextMenuEntryItem::triggered, this,
                [pWeakHandler, TeamId]()
                {
                    if (const auto pHandler = pWeakHandler.lock())
                    {
                        pHandler->leaveTeam(TeamId);
                    }
                });
    }
    pMenu->showAtMousePosition();
}

void TTeamJoinPageController::getPremiumClicked()
{
    emit publishGameAction(makeTeamFinderPremiumStoreAction());
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
    {
        pHandler->requestTeamList();
    }
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (!m_pStorage)
    {
        return;
    }
    m_pModel->setEntries(m_pStorage->getTeams());
    m_pProxy->invalidate();
    emit m_pProxy->numberOfTeamsChagned();
}

} // namespace norva::gamewindow

#include "moc_teamjoinpagecontroller.cpp"
