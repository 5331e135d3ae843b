#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"
#include "tournament/tournamentinformationdata.h"
#include "tournament/ui/tournamentconfigurationmodels.h"

#include <memory>

namespace norva::input
{
class IGameAction;
}
namespace norva::store
{
class TStoreStorage;
}
namespace norva::tournament
{
class TTournamentInformationStorage;
class TTournamentProtocolMessageHandler;
} // namespace norva::tournament
namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::tournament
{

// One purchase record for QML.
class TTournamentInfoPurchaseDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentTicketPurchaseState ticketPurchaseState READ
                   getTicketPurchaseState CONSTANT)
    Q_PROPERTY(int regularTicketGoldPrice READ getRegularTicketGoldPrice CONSTANT)
    Q_PROPERTY(bool restrictedTicketCoinPriceAvailable READ isRestrictedTicketCoinPriceAvailable CONSTANT)
    Q_PROPERTY(int restrictedTicketCoinPrice READ getRestrictedTicketCoinPrice CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPossibleTicketAction possibleTicketAction READ
                   getPossibleTicketAction CONSTANT)
    Q_PROPERTY(bool hasRegularTournamentCharacter READ hasRegularTournamentCharacter CONSTANT)
    Q_PROPERTY(bool hasRestrictedTournamentCharacter READ hasRestrictedTournamentCharacter CONSTANT)
    Q_PROPERTY(int minimumLevelForTicket READ getMinimumLevelForTicket CONSTANT)

public:
    explicit TTournamentInfoPurchaseDataWrapper(const norva::tournament::TTournamentInfoPurchaseData& Data,
                                                QObject* pParent = nullptr);

    norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentTicketPurchaseState getTicketPurchaseState() const;
    int getRegularTicketGoldPrice() const { return int(m_Data.regularTicketGoldPrice); }
    bool isRestrictedTicketCoinPriceAvailable() const { return m_Data.restrictedTicketCoinPriceAvailable; }
    int getRestrictedTicketCoinPrice() const { return int(m_Data.restrictedTicketCoinPrice); }
    norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPossibleTicketAction getPossibleTicketAction() const;
    bool hasRegularTournamentCharacter() const { return m_Data.hasRegularTournamentCharacter; }
    bool hasRestrictedTournamentCharacter() const { return m_Data.hasRestrictedTournamentCharacter; }
    int getMinimumLevelForTicket() const { return m_Data.minimumLevelForTicket; }

private:
    norva::tournament::TTournamentInfoPurchaseData m_Data;
};

// One phase record for QML; the dates in local time as "yyyy-MM-dd".
class TTournamentInfoPhaseDataWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString registrationBeginDate READ getRegistrationBeginDate CONSTANT)
    Q_PROPERTY(QString cycleBeginDate READ getCycleBeginDate CONSTANT)
    Q_PROPERTY(QString cycleEndDate READ getCycleEndDate CONSTANT)
    Q_PROPERTY(int completePhaseSeconds READ getCompletePhaseSeconds CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPhase currentTournamentPhase READ
                   getCurrentTournamentPhase CONSTANT)

public:
    explicit TTournamentInfoPhaseDataWrapper(const norva::tournament::TTournamentInfoPhaseData& Data,
                                             QObject* pParent = nullptr);

    QString getRegistrationBeginDate() const;
    QString getCycleBeginDate() const;
    QString getCycleEndDate() const;
    int getCompletePhaseSeconds() const { return int(m_Data.completePhaseSeconds); }
    norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPhase getCurrentTournamentPhase() const;

private:
    norva::tournament::TTournamentInfoPhaseData m_Data;
};

// The first tab of the tournament dialog: the ticket state and prices, the phase with its dates
// and remaining time, and the rules, scores and rewards; it offers buying or configuring a ticket
// and creating a tournament character. Between sessions the data objects keep their contents.
class TTournamentInformationPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(norva::tournament::TTournamentInfoPurchaseDataWrapper* purchaseData READ getPurchaseData NOTIFY
                   purchaseDataChanged)
    Q_PROPERTY(norva::tournament::TTournamentInfoPhaseDataWrapper* phaseData READ getPhaseData NOTIFY phaseDataChanged)
    Q_PROPERTY(norva::tournament::TTournamentInfoConfigurationDataWrapper* configurationData READ getConfigurationData
                   NOTIFY configurationDataChanged)
    Q_PROPERTY(int currentPlayerLevel READ getCurrentPlayerLevel NOTIFY currentPlayerLevelChanged)
    Q_PROPERTY(bool isPremiumAccount READ isPremiumAccount NOTIFY premiumStateChanged)

public:
    explicit TTournamentInformationPageController(QObject* pParent = nullptr);
    ~TTournamentInformationPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    TTournamentInfoPurchaseDataWrapper* getPurchaseData() const { return m_pPurchaseData.get(); }
    TTournamentInfoPhaseDataWrapper* getPhaseData() const { return m_pPhaseData.get(); }
    TTournamentInfoConfigurationDataWrapper* getConfigurationData() const { return m_pConfigurationData.get(); }
    int getCurrentPlayerLevel() const;
    bool isPremiumAccount() const;

    Q_INVOKABLE int calculateCurrentRemainingPhaseSeconds() const;
    Q_INVOKABLE void buyTicket(int ServerType);
    Q_INVOKABLE void configureTicket(int ServerType);
    Q_INVOKABLE void createTournamentCharacter();

signals:
    void tournamentCycleInformationChanged();
    void balanceChanged();
    void remainingPhaseSecondsChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void purchaseDataChanged();
    void currentPlayerLevelChanged();
    void premiumStateChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void onPhaseDataChanged();
    void onConfigurationDataChanged();
    void onPurchaseDataChanged();

private:
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::tournament::TTournamentInformationStorage, norva::store::TStoreStorage,
                                   norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    // QML lets go of a replaced object while it handles the signal; it goes once control is back.
    struct TLaterDeleter
    {
        void operator()(QObject* pObject) const { pObject->deleteLater(); }
    };
    std::unique_ptr<TTournamentInfoPurchaseDataWrapper, TLaterDeleter> m_pPurchaseData;
    std::unique_ptr<TTournamentInfoPhaseDataWrapper, TLaterDeleter> m_pPhaseData;
    std::unique_ptr<TTournamentInfoConfigurationDataWrapper, TLaterDeleter> m_pConfigurationData;
};

} // namespace norva::tournament
