// The disconnect reactions on their real dialogs: each way a session fails or ends, driven by the
// session's own signals, and what the player sees, whether the character list or the start screen
// follows, and when the client is asked to log in again or to update.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/waitdialogcontroller.h"
#include "game/types/sessionendinformation.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "input/actions/gameactionattacknexttarget.h"
#include "input/actions/gameactionquitgame.h"

#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace
{

using norva::game::ESessionEndInformation;
using norva::contracts::EMessageDialogButtonIdentifier;
using norva::gamewindow::TGameSessionDisconnectReactionController;
using norva::contracts::TMessageDialogController;
using norva::contracts::TWaitDialogController;
using norva::test::TDialogTestWindow;

// A live session as far as the reactions see it: closing its connection reports disconnected.
class TClosableSession : public norva::test::TTestGameSession
{
public:
    using TTestGameSession::TTestGameSession;
    void closeConnection() override
    {
        ++closed;
        emit disconnected();
    }
    int closed = 0;
};

// Counts what the controller asks of the login state machine and the game window.
class TRecordingController : public TGameSessionDisconnectReactionController
{
public:
    TRecordingController(QQmlEngine* pEngine, QQuickItem* pParent)
        : TGameSessionDisconnectReactionController(nullptr, nullptr, pEngine, pParent)
    {
    }
    int characterSelections = 0;
    int startScreens = 0;
    int resets = 0;

protected:
    void openCharacterSelection() override { ++characterSelections; }
    void showStartScreen() override { ++startScreens; }
    void resetAuthentication() override { ++resets; }
};

bool isShown(const norva::contracts::TDialogControllerBase& Dialog)
{
    return Dialog.getDialogItem() != nullptr && Dialog.getDialogItem()->isVisible();
}

QString captionOf(const norva::contracts::TMessageDialogController& Dialog)
{
    return isShown(Dialog) ? Dialog.getDialogItem()->property("caption").toString() : QString();
}

QString messageOf(const norva::contracts::TMessageDialogController& Dialog)
{
    return isShown(Dialog) ? Dialog.getDialogItem()->property("message").toString() : QString();
}

// Runs a wait dialog's countdown to its end without waiting for it.
void runOut(norva::contracts::TWaitDialogController& Dialog)
{
    while (Dialog.getRemainingDurationMs() > 0 && isShown(Dialog))
    {
        QMetaObject::invokeMethod(&Dialog, "reduceRemainingWaitDurationByOneSecond");
    }
}

class DisconnectReactionTest : public testing::Test
{
protected:
    // The English texts, so each message is checked with its reason filled in.
    DisconnectReactionTest()
    {
        static QTranslator Translator;
        static const bool Loaded = Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")) &&
                                   QCoreApplication::installTranslator(&Translator);
        EXPECT_TRUE(Loaded);
    }

    std::shared_ptr<TClosableSession> makeSession() const
    {
        return std::make_shared<TClosableSession>(m_Services.pFileSystemHelper, m_Services.pAppearancesManager,
                                                  m_Services.pInstanceFactory, m_Services.pClientOptions,
                                                  m_Services.pClipboardHelper, m_Services.pUrlTools, m_Services.pClock,
                                                  m_Services.pItemPrices);
    }
    std::shared_ptr<TClosableSession> newSession()
    {
        auto pSession = makeSession();
        m_Controller.setGameSession(pSession);
        return pSession;
    }

    QTemporaryDir m_Folder;
    norva::test::TGameSessionServices m_Services{QDir(m_Folder.path())};
    TDialogTestWindow m_Window;
    TRecordingController m_Controller{m_Window.engine(), m_Window.contentItem()};
    QSignalSpy m_LoginAgain{&m_Controller, &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed};
    QSignalSpy m_Patch{&m_Controller, &TGameSessionDisconnectReactionController::quitAndPatchClient};
};

using TController = TGameSessionDisconnectReactionController;

// How a session that reached the server ends, what message that leaves, and where the player goes
// on the session's disconnected signal and after answering the message.
struct TEndCase
{
    const char* name;
    std::function<void(TController&, TClosableSession&)> end;
    // The message dialog left open; null when none may show.
    norva::contracts::TMessageDialogController& (TController::*dialog)() const;
    const char* captionId;
    // The message's text id with the reason as its %1; none: the reason is the whole message.
    const char* messageId;
    QString reason;
    int characterSelectionsOnDisconnect;
    int startScreensOnDisconnect;
    int characterSelectionsAfterAnswer;
};

TEST_F(DisconnectReactionTest, EachSessionEndShowsItsMessageAndLeadsToTheRightScreen)
{
    const std::vector<TEndCase> Cases = {
        {"refused login", [](TController&, TClosableSession& S) { emit S.gameLoginErrorMessage("Account locked."); },
         &TController::getLoginErrorDialog, "loginerror_caption", nullptr, "Account locked.", 0, 2, 1},
        {"link lost in the world",
         [](TController&, TClosableSession& S)
         {
             emit S.gameLoginSuccessful();
             emit S.worldEntered();
             emit S.connectionError("Connection reset by peer");
         },
         &TController::getConnectionErrorDialog, "connection_lost_caption", "connection_lost_with_reason",
         "Connection reset by peer", 0, 2, 1},
        {"link fails before the login",
         [](TController&, TClosableSession& S) { emit S.connectionError("Remote host closed"); },
         &TController::getConnectionErrorDialog, "connection_failed_caption", "connection_failed_with_reason",
         "Remote host closed", 0, 2, 1},
        {"logout by the player",
         [](TController& C, TClosableSession& S)
         {
             emit S.worldEntered();
             C.handleGameAction(std::make_shared<norva::input::TGameActionQuitGame>(true));
             emit S.sessionEndInformation(ESessionEndInformation(0));
         },
         nullptr,
         nullptr,
         nullptr,
         {},
         1,
         1,
         1},
        {"logout by the client to log in again",
         [](TController& C, TClosableSession& S)
         {
             emit S.worldEntered();
             C.handleGameAction(std::make_shared<norva::input::TGameActionQuitGame>(false));
             emit S.sessionEndInformation(ESessionEndInformation(0));
             // An error while the expected end runs shows nothing.
             emit S.connectionError("closed");
         },
         nullptr,
         nullptr,
         nullptr,
         {},
         0,
         2,
         0},
        {"death",
         [](TController&, TClosableSession& S)
         {
             emit S.gameLoginSuccessful();
             emit S.worldEntered();
             emit S.deadMessage();
             emit S.connectionError("closed by the server");
         },
         nullptr,
         nullptr,
         nullptr,
         {},
         1,
         2,
         1},
        {"announced end (reason 2) still reports the lost link",
         [](TController&, TClosableSession& S)
         {
             emit S.gameLoginSuccessful();
             emit S.sessionEndInformation(ESessionEndInformation(2));
             emit S.connectionError("closed by the server");
         },
         &TController::getConnectionErrorDialog, "connection_lost_caption", "connection_lost_with_reason",
         "closed by the server", 0, 2, 1},
        {"unknown end reason changes nothing",
         [](TController&, TClosableSession& S)
         {
             emit S.worldEntered();
             emit S.sessionEndInformation(ESessionEndInformation(50));
         },
         nullptr,
         nullptr,
         nullptr,
         {},
         1,
         1,
         1},
    };
    for (const TEndCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TRecordingController Controller(m_Window.engine(), m_Window.contentItem());
        const auto pSession = makeSession();
        Controller.setGameSession(pSession);
        Controller.onGameSessionConnected();
        Case.end(Controller, *pSession);
        emit pSession->disconnected();
        TDialogTestWindow::settle();

        for (auto Dialog : {&TController::getLoginErrorDialog, &TController::getConnectionErrorDialog})
        {
            EXPECT_EQ(isShown((Controller.*Dialog)()), Dialog == Case.dialog);
        }
        EXPECT_FALSE(isShown(Controller.getReconnectionWaitDialog()));
        EXPECT_EQ(Controller.characterSelections, Case.characterSelectionsOnDisconnect);
        EXPECT_EQ(Controller.startScreens, Case.startScreensOnDisconnect);
        if (Case.dialog != nullptr)
        {
            norva::contracts::TMessageDialogController& Dialog = (Controller.*Case.dialog)();
            EXPECT_EQ(captionOf(Dialog), qtTrId(Case.captionId));
            EXPECT_EQ(messageOf(Dialog), Case.messageId ? qtTrId(Case.messageId).arg(Case.reason) : Case.reason);
            EXPECT_TRUE(messageOf(Dialog).contains(Case.reason));
            // It answers the keys at once, in front of the start screen.
            EXPECT_TRUE(Dialog.getDialogItem()->hasActiveFocus());
            Dialog.onDialogReturnKeyPressed();
            TDialogTestWindow::settle();
            EXPECT_FALSE(isShown(Dialog));
        }
        EXPECT_EQ(Controller.characterSelections, Case.characterSelectionsAfterAnswer);
        EXPECT_EQ(Controller.getReconnectAttempts(), 0);
    }
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

// A server that cannot be reached is tried again nine times with growing pauses, each a new
// session; the tenth failure is reported and ends at the start screen.
TEST_F(DisconnectReactionTest, UnreachableServerIsRetriedNineTimesThenReported)
{
    const std::vector<int> Waits = {1, 1, 1, 2, 4, 5, 5, 5, 5};
    for (size_t Attempt = 1; Attempt <= Waits.size(); ++Attempt)
    {
        SCOPED_TRACE(Attempt);
        const auto pSession = newSession();
        emit pSession->connectionError("Connection refused");
        norva::contracts::TWaitDialogController& Wait = m_Controller.getReconnectionWaitDialog();
        ASSERT_TRUE(isShown(Wait));
        EXPECT_EQ(m_Controller.getReconnectAttempts(), static_cast<int>(Attempt));
        EXPECT_EQ(Wait.getRemainingDurationMs(), Waits[Attempt - 1] * 1000);
        EXPECT_EQ(Wait.getDialogCaption(), qtTrId("login_wait_please_wait"));
        EXPECT_EQ(Wait.getDialogText(), qtTrId("gameserver_reconnection_attempt").arg(Attempt));
        EXPECT_FALSE(isShown(m_Controller.getConnectionErrorDialog()));
        EXPECT_EQ(m_Controller.startScreens, 0);
        runOut(Wait);
        EXPECT_EQ(m_LoginAgain.count(), static_cast<int>(Attempt));
    }
    const auto pLast = newSession();
    emit pLast->connectionError("Connection refused");
    EXPECT_EQ(captionOf(m_Controller.getConnectionErrorDialog()), qtTrId("connection_failed_caption"));
    EXPECT_TRUE(messageOf(m_Controller.getConnectionErrorDialog()).contains("Connection refused"));
    EXPECT_EQ(m_Controller.getReconnectAttempts(), 0);
    EXPECT_EQ(m_Controller.startScreens, 1);
    EXPECT_EQ(m_LoginAgain.count(), 9);
    // The disconnect after the message leaves the way back to the message's answer.
    emit pLast->disconnected();
    EXPECT_EQ(m_Controller.characterSelections, 0);
    m_Controller.getConnectionErrorDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_Controller.characterSelections, 1);
}

TEST_F(DisconnectReactionTest, ServerAnswerOrGivingUpRestartsTheReconnectionCount)
{
    for (int Attempt = 0; Attempt < 3; ++Attempt)
    {
        emit newSession()->connectionError("Connection refused");
    }
    ASSERT_EQ(m_Controller.getReconnectAttempts(), 3);
    // The server answered: a later failure starts a fresh series after the reached server's report.
    const auto pReached = newSession();
    emit pReached->gameLoginChallengeMessage();
    EXPECT_EQ(m_Controller.getReconnectAttempts(), 0);

    emit newSession()->connectionError("Connection refused");
    ASSERT_EQ(m_Controller.getReconnectAttempts(), 1);
    m_Controller.getReconnectionWaitDialog().abortWait();
    EXPECT_EQ(m_Controller.getReconnectAttempts(), 0);
    EXPECT_EQ(m_Controller.startScreens, 1);
    EXPECT_EQ(m_Controller.resets, 1);
    EXPECT_EQ(m_LoginAgain.count(), 0);
}

TEST_F(DisconnectReactionTest, LoginWaitCountsDownThenLogsInAgainOrReturnsToTheList)
{
    auto pSession = newSession();
    emit pSession->gameLoginChallengeMessage();
    emit pSession->gameLoginWaitMessage("Too many players online.", 3);
    norva::contracts::TWaitDialogController& Wait = m_Controller.getLoginWaitDialog();
    ASSERT_TRUE(isShown(Wait));
    EXPECT_EQ(Wait.getDialogText(), "Too many players online.");
    EXPECT_EQ(Wait.getRemainingDurationMs(), 3000);
    EXPECT_EQ(m_Controller.startScreens, 1);
    // The server closes the link after its answer: no message, no character list.
    emit pSession->connectionError("closed");
    emit pSession->disconnected();
    EXPECT_FALSE(isShown(m_Controller.getConnectionErrorDialog()));
    EXPECT_EQ(m_Controller.characterSelections, 0);
    ASSERT_TRUE(isShown(Wait));
    runOut(Wait);
    EXPECT_EQ(m_LoginAgain.count(), 1);
    EXPECT_FALSE(isShown(Wait));

    pSession = newSession();
    emit pSession->gameLoginWaitMessage("Still full.", 3);
    m_Controller.getLoginWaitDialog().abortWait();
    EXPECT_EQ(m_Controller.characterSelections, 1);
    EXPECT_EQ(m_LoginAgain.count(), 1);
}

TEST_F(DisconnectReactionTest, PingTimeoutWaitsAMinuteThenClosesTheConnection)
{
    auto pSession = newSession();
    emit pSession->gameLoginChallengeMessage();
    emit pSession->worldEntered();
    emit pSession->pingTimeout();
    norva::contracts::TWaitDialogController& Wait = m_Controller.getPingTimeoutWaitDialog();
    ASSERT_TRUE(isShown(Wait));
    EXPECT_EQ(Wait.getDialogCaption(), qtTrId("warning"));
    EXPECT_EQ(Wait.getDialogText(), qtTrId("game_server_not_responding"));
    EXPECT_TRUE(Wait.getWaitTextWithRemainingDuration().contains("60"))
        << Wait.getWaitTextWithRemainingDuration().toStdString();
    EXPECT_EQ(Wait.getRemainingDurationMs(), 60000);
    emit pSession->pingTimeoutRecovered();
    EXPECT_FALSE(isShown(Wait));
    EXPECT_EQ(pSession->closed, 0);

    emit pSession->pingTimeout();
    runOut(Wait);
    EXPECT_EQ(pSession->closed, 1);
    EXPECT_FALSE(isShown(Wait));
    EXPECT_EQ(m_Controller.characterSelections, 1);
    EXPECT_EQ(m_Controller.startScreens, 1);

    // Giving up waiting does the same; without a session nothing is closed.
    pSession = newSession();
    emit pSession->pingTimeout();
    Wait.abortWait();
    EXPECT_EQ(pSession->closed, 1);
    m_Controller.setGameSession(nullptr);
    m_Controller.onPingTimeoutWaitTimeElapsed();
    EXPECT_EQ(pSession->closed, 1);
}

TEST_F(DisconnectReactionTest, ClientTooOldOffersTheUpdate)
{
    const std::vector<std::pair<QString, bool>> Messages = {
        {"Your client version is too old.", true}, {"The client version is outdated, please update.", true},
        {"client version invalid", true},          {"Client Version too old", false},
        {"This client is too old.", false},        {"client version 12 required", false},
    };
    for (const auto& [Message, TooOld] : Messages)
    {
        EXPECT_EQ(TController::isClientTooOldMessage(Message), TooOld) << Message.toStdString();
    }

    emit newSession()->gameLoginErrorMessage("The client version is outdated.");
    norva::contracts::TMessageDialogController& Question = m_Controller.getClientTooOldDialog();
    ASSERT_TRUE(isShown(Question));
    EXPECT_EQ(captionOf(Question), qtTrId("info"));
    EXPECT_EQ(messageOf(Question), qtTrId("client_too_old"));
    EXPECT_FALSE(isShown(m_Controller.getLoginErrorDialog()));
    EXPECT_EQ(m_Controller.startScreens, 0);
    Question.onDialogKeyPressed(Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(m_Patch.count(), 1);
    EXPECT_FALSE(isShown(Question));
    EXPECT_EQ(m_Controller.characterSelections, 0);

    emit newSession()->gameLoginErrorMessage("Your client version is too old.");
    ASSERT_TRUE(isShown(Question));
    Question.onDialogEscapeKeyPressed();
    EXPECT_EQ(m_Patch.count(), 1);
    EXPECT_FALSE(isShown(Question));
    EXPECT_EQ(m_Controller.startScreens, 1);
    EXPECT_EQ(m_Controller.characterSelections, 1);
}

TEST_F(DisconnectReactionTest, NewSessionReplacesTheConnectionsOfThePreviousOne)
{
    const auto pFirst = newSession();
    emit pFirst->gameLoginChallengeMessage();
    emit pFirst->pingTimeout();
    ASSERT_TRUE(isShown(m_Controller.getPingTimeoutWaitDialog()));
    const auto pSecond = newSession();
    EXPECT_FALSE(isShown(m_Controller.getPingTimeoutWaitDialog()));
    EXPECT_FALSE(m_Controller.isServerReached());

    emit pFirst->connectionError("late error of the old session");
    emit pFirst->disconnected();
    emit pFirst->gameLoginErrorMessage("late refusal");
    EXPECT_FALSE(isShown(m_Controller.getConnectionErrorDialog()));
    EXPECT_FALSE(isShown(m_Controller.getLoginErrorDialog()));
    EXPECT_FALSE(isShown(m_Controller.getReconnectionWaitDialog()));
    EXPECT_EQ(m_Controller.startScreens, 0);

    emit pSecond->disconnected();
    EXPECT_EQ(m_Controller.startScreens, 1);
    // Other actions than the quit leave the flags alone.
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionAttackNextTarget>());
    EXPECT_FALSE(m_Controller.isQuitWithoutCharacterSelection());
}

} // namespace
