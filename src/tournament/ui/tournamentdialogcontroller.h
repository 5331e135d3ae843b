#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QString>

#include <memory>

namespace norva::contracts
{
class IDialogTabPage;
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::input
{
class IGameAction;
}
namespace norva::tournament
{
class TTournamentInformationStorage;
class TTournamentProtocolMessageHandler;
} // namespace norva::tournament
namespace norva::store
{
class TStoreStorage;
}
namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::tournament
{

class TTournamentInformationPageController;

// The tabbed tournament dialog: the information, leaderboard and characters pages, the player's
// balances in its header and a box for the server's tournament messages. It opens on the
// tournament game action and, once per opening, switches to the leaderboard when the tournament
// starts running. One controller lives as long as the game window and takes each session.
class TTournamentDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(DialogTab dialogTab READ getDialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* informationController READ getInformationController CONSTANT)
    Q_PROPERTY(QObject* leaderboardController READ getLeaderboardController CONSTANT)
    Q_PROPERTY(QObject* characterController READ getCharacterController CONSTANT)
    Q_PROPERTY(qulonglong goldBalance READ getGoldBalance NOTIFY balanceChanged)
    Q_PROPERTY(int norvaCoinBalance READ getNorvaCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentCoinBalance READ getTournamentCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ getTournamentTicketVouchers NOTIFY balanceChanged)

public:
    enum DialogTab
    {
        NoTabInitialState = 0,
        Information = 1,
        Leaderboard = 2,
        Characters = 3,
    };
    Q_ENUM(DialogTab)

    static constexpr const char* QmlUrl = "qrc:/qml/TournamentDialog.qml";

    TTournamentDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTournamentDialogController() override;

    // Closes the dialog, hands the session to the pages and follows its balances and messages.
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    // The leaderboard and characters tabs: the dialog owns the page, hands it each session and
    // forwards its publishGameAction signal when it has one; the dialog's QML loads the page's view
    // from QmlUrl (nothing when empty). A tab without a page stays closed.
    void setLeaderboardPage(norva::contracts::IDialogTabPage* pPage, const QString& QmlUrl);
    void setCharacterPage(norva::contracts::IDialogTabPage* pPage, const QString& QmlUrl);
    // The message box the leaderboard page shows its errors in.
    norva::contracts::TMessageDialogController* getLeaderboardMessageDialog() const { return m_pLeaderboardMessageDialog; }

    void close() override;
    void createQml() override;
    void onBeforeShow() override;

    DialogTab getDialogTab() const { return m_DialogTab; }
    QObject* getInformationController() const;
    QObject* getLeaderboardController() const;
    QObject* getCharacterController() const;
    qulonglong getGoldBalance() const;
    int getNorvaCoinBalance() const;
    int getTournamentCoinBalance() const;
    int getTournamentTicketVouchers() const;
    TTournamentInformationPageController* getInformationPage() const { return m_pInformationPage; }
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog; }

    // The view of a tab's page; empty for a tab without a page or view.
    Q_INVOKABLE QString getPageQmlUrl(int Tab) const;
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestTabSwitch(norva::tournament::TTournamentDialogController::DialogTab NewTab);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void balanceChanged();

public slots:
    void showDialog(norva::tournament::TTournamentDialogController::DialogTab Tab);
    void closeDialog();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onPhaseDataChanged();
    void onRequestShowTournamentMessage(const QString& Text);
    void onTournamentMessageDialogOkay();
    void onOpenNewsButtonClicked();

private:
    norva::contracts::IDialogTabPage* pageOfTab(DialogTab Tab) const;
    void switchToTab(DialogTab NewTab);
    void adoptPage(norva::contracts::IDialogTabPage* pPage);

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::store::TStoreStorage, norva::tournament::TTournamentInformationStorage,
                                   norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    QMetaObject::Connection m_PhaseConnection;
    TTournamentInformationPageController* m_pInformationPage;
    norva::contracts::TMessageDialogController* m_pLeaderboardMessageDialog;
    norva::contracts::IDialogTabPage* m_pLeaderboardPage = nullptr;
    norva::contracts::TMessageDialogController* m_pMessageDialog;
    norva::contracts::IDialogTabPage* m_pCharacterPage = nullptr;
    QString m_LeaderboardPageQmlUrl;
    QString m_CharacterPageQmlUrl;
    DialogTab m_DialogTab = NoTabInitialState;
    bool m_SwitchedToLeaderboard = false;
};

} // namespace norva::tournament
