#include "tournament/tournamentinformationstorage.h"

#include "shared/clockservice.h"

#include <algorithm>

namespace norva::tournament
{

TTournamentInformationStorage::TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClock,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
{
}

TTournamentInformationStorage::~TTournamentInformationStorage() = default;

void TTournamentInformationStorage::setPurchaseData(const TTournamentInfoPurchaseData& Data)
{
    m_PurchaseData = Data;
    emit purchaseDataChanged();
}

void TTournamentInformationStorage::setPhaseData(const TTournamentInfoPhaseData& Data)
{
    m_PhaseData = Data;
    emit phaseDataChanged();
}

void TTournamentInformationStorage::setPhaseDataReceiptTime(int64_t Seconds)
{
    m_PhaseDataReceiptTime = Seconds;
}

void TTournamentInformationStorage::setConfigurationData(const TTournamentInfoConfigurationData& Data)
{
    m_ConfigurationData = Data;
    emit configurationDataChanged();
}

void TTournamentInformationStorage::setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& Data)
{
    m_TicketConfigurationData = Data;
    emit ticketConfigurationDataChanged();
}

void TTournamentInformationStorage::setRegularCharacterData(const TTournamentInfoCharacterData& Data)
{
    m_RegularCharacterData = Data;
    emit infoRegularCharactersDataChanged();
}

void TTournamentInformationStorage::setRestrictedStoreCharacterData(const TTournamentInfoCharacterData& Data)
{
    m_RestrictedStoreCharacterData = Data;
    emit infoRestrictedStoreCharactersDataChanged();
}

void TTournamentInformationStorage::setTicketVoucherBalance(int32_t Balance)
{
    if (Balance == m_TicketVoucherBalance)
    {
        return;
    }
    m_TicketVoucherBalance = Balance;
    emit ticketVoucherBalanceChanged();
}

std::optional<TTournamentInfoPurchaseData> TTournamentInformationStorage::getPurchaseData() const
{
    return m_PurchaseData;
}

std::optional<TTournamentInfoPhaseData> TTournamentInformationStorage::getPhaseData() const
{
    return m_PhaseData;
}

std::optional<TTournamentInfoConfigurationData> TTournamentInformationStorage::getConfigurationData() const
{
    return m_ConfigurationData;
}

std::optional<TTournamentInfoTicketConfigurationData> TTournamentInformationStorage::getTicketConfigurationData() const
{
    return m_TicketConfigurationData;
}

std::optional<TTournamentInfoCharacterData> TTournamentInformationStorage::getRegularCharacterData() const
{
    return m_RegularCharacterData;
}

std::optional<TTournamentInfoCharacterData> TTournamentInformationStorage::getRestrictedStoreCharacterData() const
{
    return m_RestrictedStoreCharacterData;
}

int64_t TTournamentInformationStorage::getPhaseDataReceiptTime() const
{
    return m_PhaseDataReceiptTime;
}

int32_t TTournamentInformationStorage::getTicketVoucherBalance() const
{
    return m_TicketVoucherBalance;
}

std::shared_ptr<::shared::IClockService> TTournamentInformationStorage::getClockService() const
{
    return m_pClock;
}

int64_t TTournamentInformationStorage::getRemainingPhaseSeconds() const
{
    if (!m_PhaseData)
    {
        return 0;
    }
    const int64_t Now = m_pClock->elapsedMilliseconds() / 1000;
    return std::max<int64_t>(0, m_PhaseDataReceiptTime + m_PhaseData->remainingPhaseSeconds - Now);
}

} // namespace norva::tournament

#include "moc_tournamentinformationstorage.cpp"
