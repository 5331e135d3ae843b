#include "tournament/ui/tournamentinformationpagecontroller.h"

#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionopentournamentticketconfigurationdialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "store/storeopenparameters.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QDateTime>

namespace norva::tournament
{

namespace
{

using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;

constexpr int ServerTypeRegular = 1;
constexpr int ServerTypeRestrictedStore = 2;
// The store's offers of a restricted-store ticket, during the registration and while running.
constexpr int RestrictedTicketOfferDeeplink = 13;
constexpr int RestrictedTicketLateRegistrationOfferDeeplink = 15;

QString localDate(uint32_t Seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(Seconds), Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

TTournamentInfoPurchaseDataWrapper::TTournamentInfoPurchaseDataWrapper(
    const norva::tournament::TTournamentInfoPurchaseData& Data, QObject* pParent)
    : QObject(pParent)
    , m_Data(Data)
{
}

TEnums::ETournamentTicketPurchaseState TTournamentInfoPurchaseDataWrapper::getTicketPurchaseState() const
{
    return static_cast<TEnums::ETournamentTicketPurchaseState>(m_Data.ticketPurchaseState);
}

TEnums::ETournamentPossibleTicketAction TTournamentInfoPurchaseDataWrapper::getPossibleTicketAction() const
{
    return static_cast<TEnums::ETournamentPossibleTicketAction>(m_Data.possibleTicketAction);
}

TTournamentInfoPhaseDataWrapper::TTournamentInfoPhaseDataWrapper(
    const norva::tournament::TTournamentInfoPhaseData& Data, QObject* pParent)
    : QObject(pParent)
    , m_Data(Data)
{
}

QString TTournamentInfoPhaseDataWrapper::getRegistrationBeginDate() const
{
    return localDate(m_Data.registrationBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::getCycleBeginDate() const
{
    return localDate(m_Data.cycleBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::getCycleEndDate() const
{
    return localDate(m_Data.cycleEndDate);
}

TEnums::ETournamentPhase TTournamentInfoPhaseDataWrapper::getCurrentTournamentPhase() const
{
    return static_cast<TEnums::ETournamentPhase>(m_Data.currentTournamentPhase);
}

TTournamentInformationPageController::TTournamentInformationPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
{
}

TTournamentInformationPageController::~TTournamentInformationPageController() = default;

void TTournamentInformationPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    // The level shown beside the ticket's minimum level is the new session's player's, or 0.
    emit currentPlayerLevelChanged();
    if (!m_pGameSession)
    {
        return;
    }
    using norva::tournament::TTournamentInformationStorage;
    if (const auto pInformation = m_SessionParts.get<TTournamentInformationStorage>())
    {
        m_SessionConnections.add(connect(pInformation.get(), &TTournamentInformationStorage::purchaseDataChanged, this,
                                         &TTournamentInformationPageController::onPurchaseDataChanged));
        m_SessionConnections.add(connect(pInformation.get(), &TTournamentInformationStorage::phaseDataChanged, this,
                                         &TTournamentInformationPageController::onPhaseDataChanged));
        m_SessionConnections.add(connect(pInformation.get(), &TTournamentInformationStorage::configurationDataChanged,
                                         this, &TTournamentInformationPageController::onConfigurationDataChanged));
        m_SessionConnections.add(connect(pInformation.get(),
                                         &TTournamentInformationStorage::ticketVoucherBalanceChanged, this,
                                         &TTournamentInformationPageController::balanceChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        m_SessionConnections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TTournamentInformationPageController::balanceChanged));
        // The page binds the level, so a level gained while it is open reaches the ticket's
        // requirement and the buy buttons.
        m_SessionConnections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TTournamentInformationPageController::currentPlayerLevelChanged));
    }
    if (const auto pStore = m_SessionParts.get<norva::store::TStoreStorage>())
    {
        m_SessionConnections.add(connect(pStore.get(), &norva::store::TStoreStorage::balanceChanged, this,
                                         &TTournamentInformationPageController::balanceChanged));
    }
    emit balanceChanged();
}

void TTournamentInformationPageController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TTournamentInformationPageController::premiumStateChanged);
    }
    emit premiumStateChanged();
}

int TTournamentInformationPageController::getCurrentPlayerLevel() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? int(pPlayerData->getLevel()) : 0;
}

bool TTournamentInformationPageController::isPremiumAccount() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTournamentInformationPageController::showDialogTab()
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>())
    {
        pHandler->requestTournamentInformation();
    }
}

void TTournamentInformationPageController::hideDialogTab() {}

void TTournamentInformationPageController::onPurchaseDataChanged()
{
    m_pPurchaseData.reset();
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    if (!pInformation)
    {
        return;
    }
    if (const auto Data = pInformation->getPurchaseData())
    {
        m_pPurchaseData.reset(new TTournamentInfoPurchaseDataWrapper(*Data));
        emit purchaseDataChanged();
    }
}

void TTournamentInformationPageController::onPhaseDataChanged()
{
    m_pPhaseData.reset();
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    if (!pInformation)
    {
        return;
    }
    if (const auto Data = pInformation->getPhaseData())
    {
        m_pPhaseData.reset(new TTournamentInfoPhaseDataWrapper(*Data));
        emit phaseDataChanged();
    }
}

void TTournamentInformationPageController::onConfigurationDataChanged()
{
    m_pConfigurationData.reset();
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    if (!pInformation)
    {
        return;
    }
    if (const auto Data = pInformation->getConfigurationData())
    {
        m_pConfigurationData.reset(new TTournamentInfoConfigurationDataWrapper(*Data));
        emit configurationDataChanged();
    }
}

int TTournamentInformationPageController::calculateCurrentRemainingPhaseSeconds() const
{
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    return pInformation ? int(pInformation->getRemainingPhaseSeconds()) : 0;
}

void TTournamentInformationPageController::buyTicket(int ServerType)
{
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    const bool HasVouchers = pInformation && pInformation->getTicketVoucherBalance() != 0;
    if (ServerType == ServerTypeRegular || HasVouchers)
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>(ServerType, false));
        return;
    }
    if (ServerType != ServerTypeRestrictedStore || !m_pGameSession)
    {
        return;
    }
    const auto Phase = pInformation ? pInformation->getPhaseData() : std::nullopt;
    const bool Running = Phase && Phase->currentTournamentPhase == norva::tournament::TournamentPhaseRunning;
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenOfferDeeplink;
    Parameters.offerDeeplink = Running ? RestrictedTicketLateRegistrationOfferDeeplink : RestrictedTicketOfferDeeplink;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

void TTournamentInformationPageController::configureTicket(int ServerType)
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>(ServerType, true));
}

void TTournamentInformationPageController::createTournamentCharacter()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::OpenCreateTournamentCharacterUrl));
}

} // namespace norva::tournament

#include "moc_tournamentinformationpagecontroller.cpp"
