#pragma once

#include "tournament/tournamentinformationdata.h"
#include "tournament/tournamentinfoticketconfigurationdata.h"

#include <QObject>

#include <memory>
#include <optional>

namespace shared
{
class IClockService;
}

namespace norva::tournament
{

// What the server has said about the current tournament in one game session. Every record is
// empty until its first message and is only ever replaced; each setter notifies, also when the
// new record equals the old one (the voucher balance notifies only on a change).
class TTournamentInformationStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TTournamentInformationStorage() override;

    void setPurchaseData(const TTournamentInfoPurchaseData& Data);
    void setPhaseData(const TTournamentInfoPhaseData& Data);
    // Whole seconds of the clock when the phase data arrived.
    void setPhaseDataReceiptTime(int64_t Seconds);
    void setConfigurationData(const TTournamentInfoConfigurationData& Data);
    void setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& Data);
    void setRegularCharacterData(const TTournamentInfoCharacterData& Data);
    void setRestrictedStoreCharacterData(const TTournamentInfoCharacterData& Data);
    void setTicketVoucherBalance(int32_t Balance);

    std::optional<TTournamentInfoPurchaseData> getPurchaseData() const;
    std::optional<TTournamentInfoPhaseData> getPhaseData() const;
    std::optional<TTournamentInfoConfigurationData> getConfigurationData() const;
    std::optional<TTournamentInfoTicketConfigurationData> getTicketConfigurationData() const;
    std::optional<TTournamentInfoCharacterData> getRegularCharacterData() const;
    std::optional<TTournamentInfoCharacterData> getRestrictedStoreCharacterData() const;
    int64_t getPhaseDataReceiptTime() const;
    int32_t getTicketVoucherBalance() const;
    std::shared_ptr<::shared::IClockService> getClockService() const;

    // The seconds of the current phase left now; 0 without phase data or when it is over.
    int64_t getRemainingPhaseSeconds() const;

signals:
    void purchaseDataChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void ticketConfigurationDataChanged();
    void infoRegularCharactersDataChanged();
    void infoRestrictedStoreCharactersDataChanged();
    void ticketVoucherBalanceChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::optional<TTournamentInfoPurchaseData> m_PurchaseData;
    std::optional<TTournamentInfoPhaseData> m_PhaseData;
    std::optional<TTournamentInfoConfigurationData> m_ConfigurationData;
    std::optional<TTournamentInfoTicketConfigurationData> m_TicketConfigurationData;
    std::optional<TTournamentInfoCharacterData> m_RegularCharacterData;
    std::optional<TTournamentInfoCharacterData> m_RestrictedStoreCharacterData;
    int64_t m_PhaseDataReceiptTime = 0;
    int32_t m_TicketVoucherBalance = 0;
};

} // namespace norva::tournament
