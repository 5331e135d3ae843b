#pragma once

#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "game/types/sessionendinformation.h"
#include "shared/clockservice.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
class TWaitDialogController;
} // namespace norva::contracts

namespace norva::authentication
{
class TAuthenticationProcessController;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

class TGameWindowController;

// Decides what the player sees when a game-server session cannot be opened, is refused, has to
// wait, stops answering or ends: a countdown before logging in again, a limited series of automatic
// reconnection attempts, an error message, the offer to update a client that is too old, the
// character list or the start screen. One for the whole run; the game client hands it every
// session. GUI thread only.
class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT

public:
    // Automatic reconnection attempts before a failed connection is reported.
    static constexpr int MaximumReconnectAttempts = 9;
    // How long a session may stop answering before it is closed.
    static constexpr ::shared::TSeconds PingTimeoutWaitSeconds = 60;

    TGameSessionDisconnectReactionController(
        std::shared_ptr<norva::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
        std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TGameSessionDisconnectReactionController() override;

    // Follows pGameSession (may be empty) from now on and forgets the previous one.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // The wait before reconnection attempt Attempt (counted from 1).
    static ::shared::TSeconds getReconnectWaitSeconds(int Attempt);
    // Whether a refused login means that this client is too old for the server.
    static bool isClientTooOldMessage(const QString& ErrorMessage);

    int getReconnectAttempts() const { return m_ReconnectAttempts; }
    // A count at or beyond MaximumReconnectAttempts lets a failed connection be reported at once.
    void setReconnectAttempts(int Attempts) { m_ReconnectAttempts = Attempts; }
    bool isServerReached() const { return m_ServerReached; }
    bool isLoginSuccessful() const { return m_LoginSuccessful; }
    bool isDisconnectExpected() const { return m_DisconnectExpected; }
    bool isShowCharacterSelectionAfterDisconnect() const { return m_ShowCharacterSelectionAfterDisconnect; }
    // A new character login clears it: whether a disconnect leads back to the character list is
    // then decided by the new session's own course, not by how the session before it ended.
    void setShowCharacterSelectionAfterDisconnect(bool Show) { m_ShowCharacterSelectionAfterDisconnect = Show; }
    // Set by a quit that was not a plain logout: the game client connects again after the
    // disconnect instead of leaving the player at the character list.
    bool isQuitWithoutCharacterSelection() const { return m_QuitWithoutCharacterSelection; }
    void setQuitWithoutCharacterSelection(bool Quit) { m_QuitWithoutCharacterSelection = Quit; }

    norva::contracts::TMessageDialogController& getLoginErrorDialog() const { return *m_pLoginErrorDialog; }
    norva::contracts::TMessageDialogController& getConnectionErrorDialog() const { return *m_pConnectionErrorDialog; }
    norva::contracts::TMessageDialogController& getClientTooOldDialog() const { return *m_pClientTooOldDialog; }
    norva::contracts::TWaitDialogController& getLoginWaitDialog() const { return *m_pLoginWaitDialog; }
    norva::contracts::TWaitDialogController& getPingTimeoutWaitDialog() const { return *m_pPingTimeoutWaitDialog; }
    norva::contracts::TWaitDialogController& getReconnectionWaitDialog() const { return *m_pReconnectionWaitDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

public slots:
    // A quit-game action tells whether the coming disconnect was asked for by the player.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(norva::game::ESessionEndInformation Reason);
    void onGameSessionDisconnected();
    void onConnectionError(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();

protected:
    // The three effects on the login state machine and the game window.
    virtual void openCharacterSelection();
    virtual void showStartScreen();
    virtual void resetAuthentication();

private:
    // The character list, which a later disconnect shows again.
    void showCharacterSelection();
    void onClientTooOldDialogButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onServerAnswered();
    void closeConnectionAfterPingTimeout();

    std::shared_ptr<norva::contracts::TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pConnectionErrorDialog;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<norva::contracts::TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<norva::contracts::TWaitDialogController> m_pPingTimeoutWaitDialog;
    std::shared_ptr<norva::contracts::TWaitDialogController> m_pReconnectionWaitDialog;
    int m_ReconnectAttempts = 0;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::shared_ptr<TGameWindowController> m_pGameWindowController;
    bool m_ServerReached = false;
    bool m_LoginSuccessful = false;
    bool m_DisconnectExpected = false;
    bool m_ShowCharacterSelectionAfterDisconnect = true;
    bool m_QuitWithoutCharacterSelection = false;
};

} // namespace norva::gamewindow
