// The client's lifecycle slots in a shown main window with the game window built: the exit
// question with its keys (exit, logout, cancel; the tutorial without logout), the disconnect
// reactions handed every session, a disconnect that logs in again after the client's own quit and
// not after the player gave up connecting, and the update the reactions ask for.
#include "gameclienttestsupport.h"

#include "authentication/authenticationprocesscontroller.h"
#include "client/session/testgamesession.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/waitdialogcontroller.h"
#include "cyclopedia/itempricestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsessiondumpstart.h"
#include "input/actions/gameactiontype.h"
#include "news/ui/calendardialogcontroller.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/crashdumpbytes.h"
#include "support/display.h"
#include "support/httpserver/httptestserver.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <QFile>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::client::TGameClient;
using norva::contracts::EMessageDialogButtonIdentifier;
using norva::contracts::TMessageDialogController;

// Replays of every kind become test sessions; nothing is downloaded.
void startTestSession(TGameClient& Client, const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo)
{
    auto pSession = std::make_shared<TTestGameSession>(
        Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(), Client.getAppearanceInstanceFactory(),
        Client.getClientOptions(), Client.getNorvaClipboardHelper(), Client.getUrlTools(), Client.getClockService(),
        Client.getItemPriceStorage());
    pSession->start(pMetaInfo);
    Client.setCurrentGameSession(pSession);
}

class TReplayingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

protected:
    const std::vector<norva::client::TGameSessionKindRow>& getGameSessionKinds() const override
    {
        static const std::vector<norva::client::TGameSessionKindRow> Kinds = {
            {norva::game::TSessiondumpGameSessionMetaInfo().getType(), &startTestSession},
            {norva::game::TTutorialSessiondumpGameSessionMetaInfo().getType(), &startTestSession},
        };
        return Kinds;
    }
};

std::shared_ptr<norva::input::IGameAction> replayStart(int32_t Mode)
{
    return std::make_shared<norva::input::TGameActionSessiondumpStart>(QUrl("https://replays.example/a.dump"), QUrl(),
                                                                       4096, 90000, Mode, 0);
}

QStringList labelsOf(const norva::contracts::TMessageDialogController& Dialog)
{
    QStringList Labels;
    for (const auto* pButton : Dialog.getButtons())
    {
        Labels.append(pButton->getLabel());
    }
    return Labels;
}

void pressKey(norva::contracts::TMessageDialogController& Dialog, int Key)
{
    Dialog.onDialogKeyPressed(Key, Qt::NoModifier);
}

class LifecycleSlots : public ::testing::Test
{
protected:
    // What the installation holds before the client starts.
    virtual void prepareInstallation() {}

    void SetUp() override
    {
        requireDisplay();
        prepareInstallation();
        norva::gamewindow::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        m_Window.resize(1024, 768);
        m_Parts.placeholder.setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pClient = m_Parts.makeClient<TReplayingGameClient>();
        m_pClient->init();
        m_pClient->startGameWindowBuild();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->isGameWindowBuilt(); }, 30000));
        ASSERT_NE(m_pClient->getDisconnectReactionController(), nullptr);
        ASSERT_NE(m_pClient->getExitConfirmationDialog(), nullptr);
    }

    void TearDown() override
    {
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    norva::contracts::TMessageDialogController& exitDialog() { return *m_pClient->getExitConfirmationDialog(); }
    bool exitDialogShown() { return exitDialog().getDialogItem() != nullptr; }

    QQuickWindow m_Window;
    TGameClientParts m_Parts;
    std::unique_ptr<TReplayingGameClient> m_pClient;
};

TEST_F(LifecycleSlots, ExitQuestionOffersExitLogoutAndCancelByTheirKeys)
{
    m_pClient->handleGameAction(replayStart(0));
    ASSERT_NE(m_pClient->getCurrentGameSession(), nullptr);
    // The reactions follow the session the client made current.
    const auto pReactions = m_pClient->getDisconnectReactionController();
    emit m_pClient->getCurrentGameSession()->pingTimeout();
    EXPECT_NE(pReactions->getPingTimeoutWaitDialog().getDialogItem(), nullptr);
    emit m_pClient->getCurrentGameSession()->pingTimeoutRecovered();

    QSignalSpy Closes(m_pClient.get(), &TGameClient::clientReadyToClose);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pClient.get(), &TGameClient::publishGameAction,
                     [&](std::shared_ptr<norva::input::IGameAction> pAction) { Published.push_back(pAction); });

    m_pClient->onExitClientRequested();
    ASSERT_TRUE(exitDialogShown());
    EXPECT_EQ(exitDialog().getDialogItem()->property("caption").toString(), qtTrId("warning"));
    EXPECT_EQ(exitDialog().getDialogItem()->property("message").toString(), qtTrId("quit_game_logout_warning"));
    EXPECT_EQ(labelsOf(exitDialog()),
              QStringList({qtTrId("quit_game_exit_button"), qtTrId("quit_game_logout_button"), qtTrId("cancel")}));

    // Esc cancels: nothing leaves, the client stays.
    pressKey(exitDialog(), Qt::Key_Escape);
    EXPECT_FALSE(exitDialogShown());
    EXPECT_TRUE(Published.empty());

    // A second request asks again; Enter logs out: exactly one quit, the player's own.
    m_pClient->onExitClientRequested();
    m_pClient->onExitClientRequested();
    EXPECT_EQ(exitDialog().getButtons().size(), 3u);
    pressKey(exitDialog(), Qt::Key_Enter);
    EXPECT_FALSE(exitDialogShown());
    ASSERT_EQ(Published.size(), 1u);
    ASSERT_EQ(Published[0]->getType(), norva::input::GameActionType::QuitGame);
    EXPECT_TRUE(std::static_pointer_cast<norva::input::TGameActionQuitGame>(Published[0])->isFromLogoutHotkey());
    EXPECT_FALSE(pReactions->isQuitWithoutCharacterSelection());
    EXPECT_EQ(Closes.count(), 0);

    EXPECT_EQ(m_pClient->getCrashReportSender(), nullptr) << "no crash dump, no report";
    EXPECT_EQ(m_pClient->getCrashReportDialog()->getDialogItem(), nullptr);

    // E exits.
    m_pClient->onExitClientRequested();
    pressKey(exitDialog(), Qt::Key_E);
    EXPECT_EQ(Closes.count(), 1);
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(Published.size(), 1u);
}

TEST_F(LifecycleSlots, TutorialExitQuestionHasNoLogout)
{
    m_pClient->handleGameAction(replayStart(1));
    ASSERT_NE(m_pClient->getCurrentGameSession(), nullptr);
    QSignalSpy Closes(m_pClient.get(), &TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    ASSERT_TRUE(exitDialogShown());
    EXPECT_EQ(exitDialog().getDialogItem()->property("message").toString(), qtTrId("quit_game_end_tutorial_warning"));
    EXPECT_EQ(labelsOf(exitDialog()), QStringList({qtTrId("quit_game_exit_button"), qtTrId("cancel")}));
    pressKey(exitDialog(), Qt::Key_Return);
    EXPECT_TRUE(exitDialogShown()) << "no button answers Return in the tutorial";
    m_pClient->onConfirmOrCancelExitGame(norva::contracts::EMessageDialogButtonIdentifier::Ok);
    EXPECT_FALSE(exitDialogShown());
    EXPECT_EQ(Closes.count(), 1);
}

TEST_F(LifecycleSlots, ClientsOwnQuitConnectsAgainAfterTheDisconnectUnlessThePlayerGaveUp)
{
    const auto pReactions = m_pClient->getDisconnectReactionController();
    // Giving up first: it leaves no stale connect-again flag behind for the second round.
    for (const bool GiveUp : {true, false})
    {
        SCOPED_TRACE(GiveUp ? "gave up" : "connects again");
        m_pClient->getConnectingDialog().close();
        m_pClient->handleGameAction(replayStart(0));
        const auto pSession = m_pClient->getCurrentGameSession();
        ASSERT_NE(pSession, nullptr);
        // The client ends the session to log in again: its quit reaches the reactions. Asked again
        // before the session has ended, it sends no second quit.
        int Quits = 0;
        const QMetaObject::Connection Counting =
            QObject::connect(m_pClient.get(), &TGameClient::publishGameAction,
                             [&Quits](std::shared_ptr<norva::input::IGameAction> pAction)
                             { Quits += pAction->getType() == norva::input::GameActionType::QuitGame ? 1 : 0; });
        m_pClient->connectClientToGameserverWithExistingCredentials();
        ASSERT_TRUE(pReactions->isQuitWithoutCharacterSelection());
        m_pClient->connectClientToGameserverWithExistingCredentials();
        QObject::disconnect(Counting);
        EXPECT_EQ(Quits, 1);
        if (GiveUp)
        {
            m_pClient->onAbortConnectClientToGameserver();
            EXPECT_FALSE(pReactions->isQuitWithoutCharacterSelection());
        }
        else
        {
            emit pSession->sessionEndInformation(norva::game::ESessionEndInformation(0));
            emit pSession->disconnected();
        }
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->getCurrentGameSession() == nullptr; }, 30000));
        QCoreApplication::processEvents();
        // Connecting again shows the connecting box.
        EXPECT_EQ(m_pClient->getConnectingDialog().getDialogItem() != nullptr, !GiveUp);
        EXPECT_TRUE(m_pClient->getGameWindowController()->findItem("startScreen")->isVisible());
    }
}

// A recording that fails to load is reported at once; it is never retried as a game server that
// was not reached would be.
TEST_F(LifecycleSlots, ARecordingThatFailsIsReportedAndNeverConnectedAgain)
{
    const auto pReactions = m_pClient->getDisconnectReactionController();
    for (const int32_t Mode : {0, 1})
    {
        SCOPED_TRACE(Mode == 1 ? "tutorial" : "recording");
        m_pClient->handleGameAction(replayStart(Mode));
        const auto pSession = m_pClient->getCurrentGameSession();
        ASSERT_NE(pSession, nullptr);
        emit pSession->connectionError(QStringLiteral("the recording could not be read"));
        EXPECT_EQ(pReactions->getReconnectionWaitDialog().getDialogItem(), nullptr);
        ASSERT_NE(pReactions->getConnectionErrorDialog().getDialogItem(), nullptr);
        EXPECT_EQ(pReactions->getConnectionErrorDialog().getDialogItem()->property("message").toString(),
                  qtTrId("connection_failed_with_reason").arg("the recording could not be read"));
        pReactions->getConnectionErrorDialog().close();
    }
}

// The market prices the client holds are those of the world the chosen character plays on.
TEST_F(LifecycleSlots, ALoginTakesTheMarketPricesOfTheCharactersWorld)
{
    const auto pPrices = m_pClient->getItemPriceStorage();
    ASSERT_NE(pPrices, nullptr);
    pPrices->setMarketPriceKey("Aldora");
    pPrices->setMarketPrices({{3031, 50}});
    QSignalSpy Available(pPrices.get(), &norva::cyclopedia::TItemPriceStorage::marketPricesAvailable);
    norva::authentication::TCharacterLoginData Character;
    Character.characterName = "Typed One";
    for (const auto& [World, HasPrices, Signals] :
         std::vector<std::tuple<QString, bool, int>>{{"Belmor", false, 0}, {"Aldora", true, 1}})
    {
        SCOPED_TRACE(World.toStdString());
        Character.worldName = World;
        m_pClient->queueGameSessionsOfLogin(norva::authentication::TGameserverLoginRequestData(), {Character});
        EXPECT_EQ(pPrices->hasMarketPrices(), HasPrices);
        EXPECT_EQ(Available.count(), Signals);
    }
}

// A character login is a new start: the end of the session before it no longer decides whether a
// disconnect leads back to the character list; the new session's own course does.
TEST_F(LifecycleSlots, ACharacterLoginClearsTheReturnToTheCharacterListOfTheSessionBefore)
{
    const auto pReactions = m_pClient->getDisconnectReactionController();
    // As built, and after a logout, a disconnect leads back to the character list.
    ASSERT_TRUE(pReactions->isShowCharacterSelectionAfterDisconnect());
    norva::authentication::TCharacterLoginData Character;
    Character.characterName = "Typed One";
    Character.worldName = "Aldora";
    const auto Descriptions =
        m_pClient->createGameSessionMetaInfos(norva::authentication::TGameserverLoginRequestData(), Character);
    ASSERT_EQ(Descriptions.size(), 1U);
    EXPECT_FALSE(pReactions->isShowCharacterSelectionAfterDisconnect());
}

// Entering full screen brings the map window's zoom and the creature marks up to the window's new
// size at once; the slot is reached by name through the meta-object.
TEST_F(LifecycleSlots, EnteringFullScreenBringsTheMapWindowUpToItsSize)
{
    m_pClient->handleGameAction(replayStart(0));
    ASSERT_NE(m_pClient->getCurrentGameSession(), nullptr);
    const auto pMapWindow = m_pClient->getMapWindowController();
    ASSERT_NE(pMapWindow, nullptr);
    norva::worldmap::TWorldMapQuickItem* pMapItem = pMapWindow->getWorldMapItem();
    ASSERT_NE(pMapItem, nullptr);
    QQuickItem* pPane = m_pClient->getGameWindowController()->findItem("mapWindowPane");
    ASSERT_NE(pPane, nullptr);
    const float Scale = pPane->property("mapWindowScaleFactor").toFloat();
    ASSERT_GT(Scale, 0.0f);
    // The map item lags behind the pane, as it does while the window changes its state.
    pMapItem->setRenderScaleFactor(Scale + 1.0f);

    ASSERT_TRUE(QMetaObject::invokeMethod(m_pClient.get(), "onFullscreenModeEntered"));
    EXPECT_FLOAT_EQ(pMapItem->getRenderScaleFactor(), Scale);
}

// The calendar shows the events as the session before saw them: every change of the current
// session closes it, the start of a session as much as the end of one.
TEST_F(LifecycleSlots, EveryChangeOfTheCurrentSessionClosesTheCalendar)
{
    // The calendar's days carry tooltips.
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    const auto pCalendar = m_pClient->findService<norva::news::TCalendarDialogController>();
    ASSERT_NE(pCalendar, nullptr);
    pCalendar->showDialog();
    ASSERT_NE(pCalendar->getDialogItem(), nullptr);
    m_pClient->handleGameAction(replayStart(0));
    ASSERT_NE(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_EQ(pCalendar->getDialogItem(), nullptr);

    pCalendar->showDialog();
    ASSERT_NE(pCalendar->getDialogItem(), nullptr);
    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_EQ(pCalendar->getDialogItem(), nullptr);
}

TEST_F(LifecycleSlots, TheUpdateTheReactionsAskForSavesAndHandsOverToThePatch)
{
    // The launcher has just reported the files as current: the patch is marked, not started.
    m_pClient->setPackageIsUpToDate(true);
    QStringList Errors;
    QObject::connect(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog,
                     [&](const QString& Text) { Errors.append(Text); });
    QSignalSpy Closes(m_pClient.get(), &TGameClient::clientReadyToClose);
    emit m_pClient->getDisconnectReactionController()->quitAndPatchClient();
    EXPECT_EQ(Errors, QStringList({qtTrId("launcher_start_pointless_due_to_files_uptodate")}));
    EXPECT_TRUE(QFile::exists(m_Parts.installation.path("FORCE_PATCH")));
    EXPECT_EQ(Closes.count(), 0);
}

// An earlier run crashed: its dump, its crash information and its session recording lie in the
// crash dump folder, and the report goes to the crash report service of config.ini.
class LifecycleSlotsAfterACrash : public LifecycleSlots
{
protected:
    void prepareInstallation() override
    {
        ASSERT_TRUE(m_Service.isListening());
        m_Service.setRoute("/crash", 200, "ok");
        m_Parts.installation.writeFile("conf/config.ini",
                                       "[URLS]\ncrashReportUrl=" + m_Service.url("/crash").toString().toUtf8() + "\n");
        m_Parts.installation.writeFile("crashdump/run.dmp",
                                       norva::test::crashDumpBytes("MINIDUMP-BYTES", "STACK-BYTES"));
        m_Parts.installation.writeFile("crashdump/run.dmp.json", R"({"Character": "Aria", "Server": "Lumen"})");
        m_Parts.installation.writeFile("crashdump/run.dmp.session", "SESSION-BYTES");
    }

    THttpTestServer m_Service;
};

TEST_F(LifecycleSlotsAfterACrash, TheReportIsOfferedAndTheFullReportCarriesTheDumpAndTheRecording)
{
    const auto pSender = m_pClient->getCrashReportSender();
    ASSERT_NE(pSender, nullptr);
    EXPECT_EQ(pSender->getMinidumpFilePath(), m_Parts.installation.path("crashdump/run.dmp"));
    EXPECT_EQ(pSender->getSessionFilePath(), m_Parts.installation.path("crashdump/run.dmp.session"));
    auto* pDialog = m_pClient->getCrashReportDialog();
    ASSERT_NE(pDialog->getDialogItem(), nullptr);
    ASSERT_NE(pDialog->getCrashReportData(), nullptr);
    EXPECT_EQ(pDialog->getCrashReportData()->value("Character"), "Aria");
    EXPECT_TRUE(pDialog->getSubmittedInformation().contains("Server: Lumen"));

    pDialog->sendReport("It froze.", true);
    ASSERT_TRUE(m_Service.waitForRequests(1));
    const QByteArray Body = m_Service.requests().front().body;
    EXPECT_EQ(m_Service.requests().front().path, "/crash");
    EXPECT_TRUE(Body.contains("MINIDUMP-BYTES"));
    EXPECT_FALSE(Body.contains("STACK-BYTES")) << "the raw stack stays on the machine";
    EXPECT_TRUE(Body.contains("SESSION-BYTES"));
    EXPECT_TRUE(Body.contains("It froze."));
}

} // namespace
} // namespace norva::test
