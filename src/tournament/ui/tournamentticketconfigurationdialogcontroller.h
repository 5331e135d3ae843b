#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"
#include "store/offerid.h"
#include "tournament/tournamentinfoticketconfigurationdata.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace norva::input
{
class IGameAction;
}
namespace norva::game
{
class IGameSession;
}

namespace norva::tournament
{
class TTournamentInformationStorage;
class TTournamentProtocolMessageHandler;
} // namespace norva::tournament
namespace norva::store
{
class TStoreProtocolMessageHandler;
}
namespace norva::tournament
{

// The modal dialog in which the player chooses the region, vocation and starting location of a
// tournament ticket before it is bought, redeemed or changed. It opens on the information page's
// game action or on the store's request for a restricted-store ticket; the QML reads its state
// once when created, so every opening builds the state first. Accept and close end reset.
class TTournamentTicketConfigurationDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentServerType serverTournamentType READ
                   getServerTournamentType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentTicketConfigurationState configurationType READ
                   getConfigurationType CONSTANT)
    Q_PROPERTY(QString characterName READ getCharacterName CONSTANT)
    Q_PROPERTY(QStringList regions READ getRegions CONSTANT)
    Q_PROPERTY(uint initialRegionId READ getInitialRegionId CONSTANT)
    Q_PROPERTY(QStringList vocations READ getVocations CONSTANT)
    Q_PROPERTY(uint initialVocationId READ getInitialVocationId CONSTANT)
    Q_PROPERTY(QStringList startingLocations READ getStartingLocations CONSTANT)
    Q_PROPERTY(uint initialStartingLocationId READ getInitialStartingLocationId CONSTANT)
    Q_PROPERTY(bool isLateRegistrationTicket READ isLateRegistrationTicket CONSTANT)

public:
    using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;
    static constexpr const char* QmlUrl = "qrc:/qml/TournamentTicketConfigurationDialog.qml";

    TTournamentTicketConfigurationDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                   QObject* pParent = nullptr);
    ~TTournamentTicketConfigurationDialogController() override;

    // Closes, then follows the new session's store requests for a restricted-store ticket.
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    void close() override;
    void createQml() override;

    TEnums::ETournamentServerType getServerTournamentType() const { return m_ServerTournamentType; }
    TEnums::ETournamentTicketConfigurationState getConfigurationType() const { return m_ConfigurationType; }
    QString getCharacterName() const { return m_CharacterName; }
    QStringList getRegions() const { return m_Regions; }
    uint getInitialRegionId() const { return m_InitialRegionId; }
    QStringList getVocations() const { return m_Vocations; }
    uint getInitialVocationId() const { return m_InitialVocationId; }
    QStringList getStartingLocations() const { return m_StartingLocations; }
    uint getInitialStartingLocationId() const { return m_InitialStartingLocationId; }
    bool isLateRegistrationTicket() const { return m_LateRegistrationTicket; }
    // The vocation behind each entry of the vocation list.
    const std::vector<std::pair<QString, uint8_t>>& getVocationChoices() const { return m_VocationChoices; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void acceptConfigClicked(const QString& RegionName, int VocationNameIndex, const QString& StartingLocationName);
    void onRequestRestrictedTournamentTicketConfigurationDialog(
        norva::store::TOfferID OfferId, QString CharacterName,
        norva::tournament::TTournamentInfoTicketConfigurationData Configuration, bool LateRegistration);

private:
    void reset();
    void buildLists(const norva::tournament::TTournamentInfoTicketConfigurationData& Configuration, bool Regular);
    void open();

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::store::TStoreProtocolMessageHandler,
                                                     norva::tournament::TTournamentInformationStorage,
                                                     norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    TEnums::ETournamentServerType m_ServerTournamentType = TEnums::TournamentServerTypeUnknown;
    TEnums::ETournamentTicketConfigurationState m_ConfigurationType = TEnums::Reconfigure;
    QString m_CharacterName;
    QStringList m_Regions;
    uint m_InitialRegionId = 0;
    QStringList m_Vocations;
    uint m_InitialVocationId = 0;
    QStringList m_StartingLocations;
    uint m_InitialStartingLocationId = 0;
    bool m_LateRegistrationTicket = false;
    std::vector<std::pair<QString, uint8_t>> m_VocationChoices;
    norva::store::TOfferID m_OfferId = 0;
};

} // namespace norva::tournament
