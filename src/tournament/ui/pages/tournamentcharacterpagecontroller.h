#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class TPremiumTimeStorage;
}
namespace norva::tournament
{
class TTournamentInformationStorage;
class TTournamentProtocolMessageHandler;
} // namespace norva::tournament

namespace norva::cyclopedia
{
class TCharacterInfoDialogController;
}
namespace norva::tournament
{

class TTournamentCharacterInfoQml;

// The tournament dialog's character tab: the player's regular and restricted-store tournament
// characters with their statistics, outfits and rewards, the claim of reward items after a
// confirmation, the web page for creating a tournament character and the full character
// information of one of them. GUI thread only.
class TTournamentCharacterPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* regularCharacter READ getRegularCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* restrictedCharacter READ getRestrictedCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* characterInfoController READ getCharacterInfoController CONSTANT)
    Q_PROPERTY(bool showOverview READ isShowOverview NOTIFY pageDisplayModeChanged)
    Q_PROPERTY(bool isTournamentWorld READ isTournamentWorld NOTIFY isTournamentWorldChanged)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPhase currentTournamentPhase READ getPhase NOTIFY
                   phaseChanged)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentTicketPurchaseState ticketPurchaseState READ
                   getTicketPurchaseState NOTIFY ticketPurchaseStateChanged)

public:
    using EPhase = norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPhase;
    using EPurchaseState = norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentTicketPurchaseState;

    TTournamentCharacterPageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                       std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TTournamentCharacterPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QObject* getRegularCharacter() const;
    QObject* getRestrictedCharacter() const;
    TTournamentCharacterInfoQml* regularCharacter() const { return m_pRegularCharacter; }
    TTournamentCharacterInfoQml* restrictedCharacter() const { return m_pRestrictedCharacter; }
    QObject* getCharacterInfoController() const;
    bool isShowOverview() const { return m_ShowOverview; }
    bool isTournamentWorld() const;
    EPhase getPhase() const { return m_Phase; }
    EPurchaseState getTicketPurchaseState() const { return m_PurchaseState; }
    norva::contracts::TMessageDialogController* getConfirmationDialog() const { return m_pConfirmationDialog; }

    Q_INVOKABLE void createTournamentCharacter();
    Q_INVOKABLE void showCharacterInfoForTournamentCharacter(int CharacterID);
    Q_INVOKABLE void claimItems(QList<int> ItemIDs);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void tournamentCharacterChanged();
    void pageDisplayModeChanged();
    void phaseChanged();
    void ticketPurchaseStateChanged();
    void isTournamentWorldChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

private slots:
    void onTournamentCharacterChanged();
    void onTournamentCharacterLoadingError();
    void onPhaseDataChanged();
    void onPurchaseDataChanged();
    void onConfirmClaimReward(std::vector<uint8_t> ItemIDs);

private:
    void deleteCharacters();

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_ClaimConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::tournament::TTournamentInformationStorage,
                                                     norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::tournament::TTournamentInformationStorage> m_pStorage;
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler;
    cyclopedia::TCharacterInfoDialogController* m_pCharacterInfoController = nullptr;
    norva::contracts::TMessageDialogController* m_pConfirmationDialog = nullptr;
    TTournamentCharacterInfoQml* m_pRegularCharacter = nullptr;
    TTournamentCharacterInfoQml* m_pRestrictedCharacter = nullptr;
    bool m_ShowOverview = true;
    EPhase m_Phase = norva::qmlcomponents::TNorvaEnumsQmlType::TournamentPhaseFinished;
    EPurchaseState m_PurchaseState = norva::qmlcomponents::TNorvaEnumsQmlType::TournamentTicketPurchaseStateNoTicket;
};

} // namespace norva::tournament
