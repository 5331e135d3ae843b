#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"

#include "authentication/authenticationprocesscontroller.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/waitdialogcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/igameaction.h"

#include <QDebug>
#include <QKeySequence>
#include <QQuickItem>

namespace norva::gamewindow
{

namespace
{

// The type id of a quit-game action.
constexpr int QuitGameActionType = 66;

// The message answers Return and Esc, so it takes the keyboard from the start screen's fields and
// the game screen's chat line.
void takeKeyboard(norva::contracts::TDialogControllerBase& Dialog)
{
    if (QQuickItem* pItem = Dialog.getDialogItem())
    {
        pItem->forceActiveFocus();
    }
}

} // namespace

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<norva::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
    std::shared_ptr<TGameWindowController> pGameWindowController, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_pLoginErrorDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pConnectionErrorDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pClientTooOldDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pLoginWaitDialog(std::make_shared<norva::contracts::TWaitDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pPingTimeoutWaitDialog(std::make_shared<norva::contracts::TWaitDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pReconnectionWaitDialog(std::make_shared<norva::contracts::TWaitDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pAuthenticationProcessController(std::move(pAuthenticationProcessController))
    , m_pGameWindowController(std::move(pGameWindowController))
{
    m_pLoginErrorDialog->setCloseOnButtonClick(true);
    m_pConnectionErrorDialog->setCloseOnButtonClick(true);
    // The answer decides what follows, so the question closes itself only then.
    m_pClientTooOldDialog->setCloseOnButtonClick(false);

    using Self = TGameSessionDisconnectReactionController;
    connect(m_pLoginErrorDialog.get(), &norva::contracts::TMessageDialogController::buttonClicked, this,
            &Self::onDialogResponseShowCharacterSelection);
    connect(m_pConnectionErrorDialog.get(), &norva::contracts::TMessageDialogController::buttonClicked, this,
            &Self::onDialogResponseShowCharacterSelection);
    connect(m_pLoginWaitDialog.get(), &norva::contracts::TWaitDialogController::waitTimeElapsed, this,
            &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &norva::contracts::TWaitDialogController::waitAborted, this,
            &Self::onWaitAbortedShowCharacterSelection);
    connect(m_pPingTimeoutWaitDialog.get(), &norva::contracts::TWaitDialogController::waitTimeElapsed, this,
            &Self::onPingTimeoutWaitTimeElapsed);
    connect(m_pPingTimeoutWaitDialog.get(), &norva::contracts::TWaitDialogController::waitAborted, this,
            &Self::onPingTimeoutWaitTimeAborted);
    connect(m_pReconnectionWaitDialog.get(), &norva::contracts::TWaitDialogController::waitTimeElapsed, this,
            &Self::loginAgainAfterLoginWaitElapsed);
    connect(m_pReconnectionWaitDialog.get(), &norva::contracts::TWaitDialogController::waitAborted, this,
            &Self::onFailedConnectionWaitAborted);
    connect(m_pClientTooOldDialog.get(), &norva::contracts::TMessageDialogController::buttonClicked, this,
            &Self::onClientTooOldDialogButtonClicked);
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController()
{
    m_SessionConnections.disconnectAll();
}

void TGameSessionDisconnectReactionController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pPingTimeoutWaitDialog->close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    // The outcome of the previous session's end (character list or not, the quit kind) and the
    // reconnection count carry over; the rest describes the new session.
    m_ServerReached = false;
    m_LoginSuccessful = false;
    m_DisconnectExpected = false;

    using norva::game::IGameSession;
    using Self = TGameSessionDisconnectReactionController;
    IGameSession* pSession = m_pGameSession.get();
    m_SessionConnections.add(connect(pSession, &IGameSession::connectionError, this, &Self::onConnectionError));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::gameLoginErrorMessage, this, &Self::onGameLoginErrorMessage));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::gameLoginWaitMessage, this, &Self::onGameLoginWaitMessage));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::gameLoginChallengeMessage, this, &Self::onGameLoginChallengeMessage));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::gameLoginSuccessful, this, &Self::onGameSessionLoginSuccessful));
    m_SessionConnections.add(connect(pSession, &IGameSession::worldEntered, this, &Self::onWorldEntered));
    m_SessionConnections.add(connect(pSession, &IGameSession::deadMessage, this, &Self::onDeadMessage));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::sessionEndInformation, this, &Self::onSessionEndInformation));
    m_SessionConnections.add(connect(pSession, &IGameSession::disconnected, this, &Self::onGameSessionDisconnected));
    m_SessionConnections.add(connect(pSession, &IGameSession::pingTimeout, this, &Self::onGameSessionPingTimeout));
    m_SessionConnections.add(
        connect(pSession, &IGameSession::pingTimeoutRecovered, this, &Self::onGameSessionPingTimeoutRecovered));
}

::shared::TSeconds TGameSessionDisconnectReactionController::getReconnectWaitSeconds(int Attempt)
{
    // Quick retries first, then longer pauses so that a server that is restarting is not flooded.
    if (Attempt <= 3)
    {
        return 1;
    }
    if (Attempt == 4)
    {
        return 2;
    }
    if (Attempt == 5)
    {
        return 4;
    }
    return 5;
}

bool TGameSessionDisconnectReactionController::isClientTooOldMessage(const QString& ErrorMessage)
{
    return ErrorMessage.contains(QLatin1String("client version")) &&
           (ErrorMessage.contains(QLatin1String("too old")) || ErrorMessage.contains(QLatin1String("outdated")) ||
            ErrorMessage.contains(QLatin1String("invalid")));
}

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != QuitGameActionType)
    {
        return;
    }
    const auto* pQuit = dynamic_cast<const norva::input::TGameActionQuitGame*>(pGameAction.get());
    if (pQuit == nullptr)
    {
        return;
    }
    // A quit that is not the player's logout means the client ends the session to log in again.
    m_QuitWithoutCharacterSelection = !pQuit->isFromLogoutHotkey();
    if (m_QuitWithoutCharacterSelection)
    {
        m_DisconnectExpected = true;
    }
}

void TGameSessionDisconnectReactionController::onServerAnswered()
{
    m_ServerReached = true;
    m_DisconnectExpected = false;
    m_ShowCharacterSelectionAfterDisconnect = true;
    m_ReconnectAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    onServerAnswered();
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    onServerAnswered();
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    m_LoginSuccessful = true;
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    m_DisconnectExpected = false;
    m_ShowCharacterSelectionAfterDisconnect = true;
    m_QuitWithoutCharacterSelection = false;
}

void TGameSessionDisconnectReactionController::onDeadMessage()
{
    onSessionEndInformation(norva::game::ESessionEndInformation(101));
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(norva::game::ESessionEndInformation Reason)
{
    switch (static_cast<int>(Reason))
    {
    case 0:
        // A logout: back to the character list unless the client logs in again at once.
        m_DisconnectExpected = true;
        m_ShowCharacterSelectionAfterDisconnect = !m_QuitWithoutCharacterSelection;
        return;
    case 1:
    case 3:
    case 4:
    case 101:
        m_DisconnectExpected = true;
        m_ShowCharacterSelectionAfterDisconnect = true;
        return;
    case 2:
    case 99:
        // The end is announced but still reported as a connection problem.
        m_DisconnectExpected = false;
        m_ShowCharacterSelectionAfterDisconnect = true;
        return;
    case 100:
        m_QuitWithoutCharacterSelection = false;
        return;
    default:
        return;
    }
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    if (m_ShowCharacterSelectionAfterDisconnect)
    {
        showCharacterSelection();
    }
    m_pPingTimeoutWaitDialog->close();
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    if (!m_ServerReached && m_ReconnectAttempts < MaximumReconnectAttempts)
    {
        // The server was never reached: try again after a pause, without a message.
        ++m_ReconnectAttempts;
        qInfo().noquote() << "Game server not reached (" + ErrorDescription + "): reconnection attempt"
                          << m_ReconnectAttempts << "in" << getReconnectWaitSeconds(m_ReconnectAttempts) << "s";
        m_pReconnectionWaitDialog->showWaitDialog(
            qtTrId("login_wait_please_wait"),
            qtTrId("gameserver_reconnection_attempt").arg(QString::number(m_ReconnectAttempts)),
            qtTrId("login_wait_delay"), getReconnectWaitSeconds(m_ReconnectAttempts));
        return;
    }
    if (!m_DisconnectExpected)
    {
        // The message leads to the character list, not the disconnect.
        m_ShowCharacterSelectionAfterDisconnect = false;
        m_ReconnectAttempts = 0;
        qInfo().noquote() << (m_LoginSuccessful ? "Connection to the game server lost:"
                                                : "Connection to the game server failed:")
                          << ErrorDescription;
        if (m_LoginSuccessful)
        {
            m_pConnectionErrorDialog->showDialog(qtTrId("connection_lost_caption"),
                                                 qtTrId("connection_lost_with_reason").arg(ErrorDescription),
                                                 norva::contracts::createOkButtons());
        }
        else
        {
            m_pConnectionErrorDialog->showDialog(qtTrId("connection_failed_caption"),
                                                 qtTrId("connection_failed_with_reason").arg(ErrorDescription),
                                                 norva::contracts::createOkButtons());
        }
        showStartScreen();
        takeKeyboard(*m_pConnectionErrorDialog);
        return;
    }
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionAfterDisconnect = false;
    qInfo().noquote() << "The game server refused the login:" << ErrorMessage;
    if (isClientTooOldMessage(ErrorMessage))
    {
        m_pClientTooOldDialog->showDialog(qtTrId("info"), qtTrId("client_too_old"),
                                          {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Yes, qtTrId("restart"),
                                                                norva::contracts::TMessageDialogButton::ReturnAndEnterKeys),
                                           norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel,
                                                                qtTrId("cancel"), norva::contracts::TMessageDialogButton::EscapeKey)});
        takeKeyboard(*m_pClientTooOldDialog);
        return;
    }
    m_pLoginErrorDialog->showDialog(qtTrId("loginerror_caption"), ErrorMessage, norva::contracts::createOkButtons());
    showStartScreen();
    takeKeyboard(*m_pLoginErrorDialog);
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(QString WaitMessage,
                                                                      ::shared::TSeconds WaitSeconds)
{
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionAfterDisconnect = false;
    qInfo().noquote() << "The game server asks to wait" << WaitSeconds << "s:" << WaitMessage;
    m_pLoginWaitDialog->showWaitDialog(qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"),
                                       WaitSeconds);
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(
    norva::contracts::EMessageDialogButtonIdentifier)
{
    showCharacterSelection();
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    showCharacterSelection();
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    qInfo() << "The game server stopped answering pings";
    m_pPingTimeoutWaitDialog->showWaitDialog(qtTrId("warning"), qtTrId("game_server_not_responding"),
                                             qtTrId("game_server_not_responding_delay"), PingTimeoutWaitSeconds);
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    m_pPingTimeoutWaitDialog->close();
}

void TGameSessionDisconnectReactionController::closeConnectionAfterPingTimeout()
{
    if (!m_pGameSession)
    {
        return;
    }
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionAfterDisconnect = true;
    // Keeps the session alive through its own disconnected signal.
    const std::shared_ptr<norva::game::IGameSession> pSession = m_pGameSession;
    pSession->closeConnection();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    closeConnectionAfterPingTimeout();
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    closeConnectionAfterPingTimeout();
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    m_ReconnectAttempts = 0;
    showStartScreen();
    resetAuthentication();
}

void TGameSessionDisconnectReactionController::onClientTooOldDialogButtonClicked(
    norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == norva::contracts::EMessageDialogButtonIdentifier::Yes)
    {
        emit quitAndPatchClient();
        m_pClientTooOldDialog->close();
        return;
    }
    showStartScreen();
    showCharacterSelection();
    m_pClientTooOldDialog->close();
}

void TGameSessionDisconnectReactionController::showCharacterSelection()
{
    qInfo() << "Back to the character list";
    openCharacterSelection();
    m_ShowCharacterSelectionAfterDisconnect = true;
}

void TGameSessionDisconnectReactionController::openCharacterSelection()
{
    if (m_pAuthenticationProcessController)
    {
        m_pAuthenticationProcessController->showCharacterSelection();
    }
}

void TGameSessionDisconnectReactionController::showStartScreen()
{
    if (m_pGameWindowController)
    {
        m_pGameWindowController->showStartScreen();
    }
}

void TGameSessionDisconnectReactionController::resetAuthentication()
{
    if (m_pAuthenticationProcessController)
    {
        m_pAuthenticationProcessController->resetAuthentication();
    }
}

} // namespace norva::gamewindow

#include "moc_gamesessiondisconnectreactioncontroller.cpp"
