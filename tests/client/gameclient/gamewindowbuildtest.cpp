// The game window build in a shown main window: the controller with its start screen, the dialog
// placeholder that the login state machine and the client's message boxes use, a login typed into
// the start screen reaching the login web service peer, and what the build reports at its end.
#include "gameclienttestsupport.h"

#include "authentication/authenticationprocesscontroller.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/session/testgamesession.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/messagedialogbuttons.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/loginservice/loginwebservicepeer.h"
#include "worldmap/lightmapitem/lightmappainteditem.h"
#include "worldmap/quickitem/worldmapquickitem.h"

#include <QJsonDocument>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

using norva::authentication::TAuthenticationProcessController;
using norva::client::TGameClient;
using norva::gamewindow::TGameWindowController;

const QByteArray Accounts = R"({
    "worlds": [{"id": 4, "name": "Localia", "externaladdressunprotected": "127.0.0.1",
                "externaladdressprotected": "127.0.0.1", "externalportunprotected": 7171,
                "externalportprotected": 7172, "previewstate": 0, "location": "EUR", "pvptype": 0}],
    "accounts": [{"email": "typed@local", "password": "pw", "characters": [{"name": "Typed One", "worldid": 4}]}]})";

// Whether a dialog shows in the placeholder; the context menu's hidden shield lives there too.
bool showsADialog(const QQuickItem* pPlaceholder)
{
    const QList<QQuickItem*> Children = pPlaceholder->childItems();
    return std::any_of(Children.begin(), Children.end(), [](const QQuickItem* pChild) { return pChild->isVisible(); });
}

// Notes what the build tells the login state machine and the player, in order; starts no session.
class TBuildRecordingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

    void setAuthenticationProcessController(std::shared_ptr<TAuthenticationProcessController> pController) override
    {
        TGameClient::setAuthenticationProcessController(pController);
        if (pController)
        {
            QObject::connect(pController.get(), &TAuthenticationProcessController::abort,
                             [this] { events.push_back("abort"); });
        }
    }

    std::vector<std::string> events;

protected:
    const std::vector<norva::client::TGameSessionKindRow>& getGameSessionKinds() const override
    {
        static const std::vector<norva::client::TGameSessionKindRow> NoKinds;
        return NoKinds;
    }
};

void sendKey(QQuickItem* pItem, int Key)
{
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(pItem, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
    QCoreApplication::sendEvent(pItem, &Release);
}

class GameWindowBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        ASSERT_TRUE(m_Peer.load(QJsonDocument::fromJson(Accounts).object()));
        m_Parts.installation.writeFile("conf/config.ini",
                                       "[URLS]\nloginWebService=" + m_Peer.url().toString().toUtf8() + "\n");
        // The main window: the client's placeholder lies in it, as in the program.
        m_Window.resize(1024, 768);
        m_Parts.placeholder.setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    void TearDown() override
    {
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void makeClient()
    {
        m_pClient = m_Parts.makeClient<TBuildRecordingGameClient>();
        QObject::connect(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog,
                         [this](const QString&) { m_pClient->events.push_back("error"); });
        m_pClient->init();
    }

    void build()
    {
        m_pClient->startGameWindowBuild();
        ASSERT_TRUE(processEventsUntil([&] { return m_pClient->isGameWindowBuilt(); }));
    }

    QQuickWindow m_Window;
    TGameClientParts m_Parts;
    TLoginWebServicePeer m_Peer;
    std::unique_ptr<TBuildRecordingGameClient> m_pClient;
};

TEST_F(GameWindowBuild, TheMainWindowShowsTheStartScreenAndEveryDialogGoesToItsPlaceholder)
{
    makeClient();
    EXPECT_EQ(m_pClient->getGameWindowController(), nullptr);
    build();

    const auto pController = m_pClient->getGameWindowController();
    ASSERT_NE(pController, nullptr);
    ASSERT_NE(pController->getGameWindowRoot(), nullptr);
    EXPECT_EQ(pController->getGameWindowRoot()->window(), &m_Window);
    EXPECT_EQ(m_pClient->getMainWindow(), &m_Window);
    EXPECT_EQ(pController->getGameWindowState(), "");

    QQuickItem* pPlaceholder = m_pClient->getDialogPlaceholder();
    ASSERT_NE(pPlaceholder, nullptr);
    EXPECT_EQ(pPlaceholder, pController->findItem("dialogPlaceholder"));
    ASSERT_NE(m_pClient->getAuthenticationProcessController(), nullptr);
    for (norva::gamewindow::TMessageDialogController* pDialog :
         {&m_pClient->getAuthenticationProcessController()->getMessageDialog(), &m_pClient->getConnectingDialog(),
          m_pClient->getReturnToCharacterSelectionDialog(), m_pClient->getLoginAdviceDialog(),
          m_pClient->getConfigurationProblemsDialog()})
    {
        ASSERT_NE(pDialog, nullptr);
        pDialog->showDialog("caption", "message", norva::gamewindow::createOkButtons());
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        EXPECT_TRUE(pPlaceholder->isAncestorOf(pDialog->getDialogItem()));
        pDialog->close();
    }
    EXPECT_FALSE(m_pClient->getConnectingDialog().isCloseOnButtonClick());
    EXPECT_TRUE(m_pClient->getLoginAdviceDialog()->isCloseOnButtonClick());
    // Nothing was pending and the options are fine: nothing is shown.
    EXPECT_TRUE(m_pClient->events.empty());
    EXPECT_EQ(m_pClient->getConfigurationProblemsDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(pController->getKeepRendererDialog(), nullptr);
}

// Lens help exists once the window does, puts its box under the window's main frame and is
// switched on by the game action that the client publishes through the router.
TEST_F(GameWindowBuild, LensHelpStandsOverTheMainFrameAndAnswersTheRoutedGameAction)
{
    using norva::qmlcomponents::TLenshelpManager;
    makeClient();
    EXPECT_EQ(TLenshelpManager::currentManager(), nullptr);
    build();

    TLenshelpManager* pManager = TLenshelpManager::currentManager();
    ASSERT_NE(pManager, nullptr);
    const auto pController = m_pClient->getGameWindowController();
    ASSERT_NE(pController, nullptr);
    QQuickItem* pMainFrame = pController->findItem("mainFrame");
    ASSERT_NE(pMainFrame, nullptr);
    EXPECT_EQ(pManager->getController().getParentItem(), pMainFrame);

    EXPECT_FALSE(TLenshelpManager::isLenshelpEnabled());
    emit m_pClient->publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowLenshelp));
    EXPECT_TRUE(processEventsUntil([] { return TLenshelpManager::isLenshelpEnabled(); }));
    pManager->disableLenshelp();

    // The manager goes with the client.
    m_pClient.reset();
    EXPECT_EQ(TLenshelpManager::currentManager(), nullptr);
}

TEST_F(GameWindowBuild, ALoginTypedIntoTheStartScreenReachesTheLoginServiceAndOpensTheCharacterList)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    QQuickItem* pEMail = pController->findItem("emailField");
    QQuickItem* pPassword = pController->findItem("passwordField");
    ASSERT_NE(pEMail, nullptr);
    ASSERT_NE(pPassword, nullptr);
    pEMail->setProperty("text", "typed@local");
    pPassword->setProperty("text", "pw");
    sendKey(pPassword, Qt::Key_Return);

    ASSERT_TRUE(processEventsUntil([&] { return pController->isAuthenticated(); }));
    ASSERT_EQ(m_Peer.receivedRequests().size(), 1u);
    EXPECT_EQ(m_Peer.receivedRequests()[0].value("email").toString(), "typed@local");
    EXPECT_TRUE(m_pClient->getAuthenticationProcessController()->isAuthenticated());
    // The character list stands in the game window's dialog placeholder.
    EXPECT_TRUE(processEventsUntil([&] { return showsADialog(m_pClient->getDialogPlaceholder()); }));
}

TEST_F(GameWindowBuild, ThePlayersCreatureBringsTheGameScreenAndTheSessionsEndTheStartScreenWithTheList)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    QQuickItem* pPlaceholder = m_pClient->getDialogPlaceholder();
    pController->findItem("emailField")->setProperty("text", "typed@local");
    pController->findItem("passwordField")->setProperty("text", "pw");
    sendKey(pController->findItem("passwordField"), Qt::Key_Return);
    ASSERT_TRUE(processEventsUntil([&] { return pController->isAuthenticated(); }));
    ASSERT_TRUE(processEventsUntil([&] { return showsADialog(pPlaceholder); }));

    auto pSession = std::make_shared<TTestGameSession>(
        m_pClient->getNorvaFileSystemHelper(), m_pClient->getAppearancesManager(),
        m_pClient->getAppearanceInstanceFactory(), m_pClient->getClientOptions(), m_pClient->getNorvaClipboardHelper(),
        m_pClient->getUrlTools(), m_pClient->getClockService(), m_pClient->getItemPriceStorage());
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_pClient->setCurrentGameSession(pSession);
    // The game screen's world map and light map show the session's world from now on.
    auto* pWorldMap = qobject_cast<norva::worldmap::TWorldMapQuickItem*>(pController->findItem("worldMap"));
    auto* pLightMap = qobject_cast<norva::worldmap::TLightmapPaintedItem*>(pController->findItem("lightmap"));
    ASSERT_NE(pWorldMap, nullptr);
    ASSERT_NE(pLightMap, nullptr);
    ASSERT_NE(pSession->getWorldMapRenderProvider(), nullptr);
    EXPECT_TRUE(pWorldMap->isReady());
    EXPECT_EQ(pLightMap->getViewport(), pSession->getWorldMapViewport());
    // The connection stands: the login's character list goes.
    emit pSession->connected();
    ASSERT_TRUE(processEventsUntil([&] { return !showsADialog(pPlaceholder); }));
    EXPECT_EQ(pController->getGameWindowState(), "");

    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setName("Typed One");
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    EXPECT_EQ(pController->getGameWindowState(), "") << "the switch waits for the next turn";
    ASSERT_TRUE(processEventsUntil([&] { return pController->getGameWindowState() == "INGAME"; }));
    EXPECT_TRUE(pController->findItem("gameScreen")->isVisible());

    emit pSession->disconnected();
    ASSERT_TRUE(processEventsUntil([&] { return pController->getGameWindowState().isEmpty(); }));
    EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    EXPECT_TRUE(pController->findItem("startScreen")->isVisible());
    EXPECT_FALSE(pWorldMap->isReady()) << "the ended session's world is released";
    EXPECT_EQ(pLightMap->getViewport(), nullptr);
    // The characters of the last login come back without a new login.
    EXPECT_TRUE(processEventsUntil([&] { return showsADialog(pPlaceholder); }));
    EXPECT_EQ(m_Peer.receivedRequests().size(), 1u);
}

TEST_F(GameWindowBuild, TheServersLoginAdviceIsShownAndItsLoginErrorEndsTheConnectingBox)
{
    makeClient();
    build();
    m_pClient->onGameSessionLoginAdvice("Mind the server save.");
    QQuickItem* pAdvice = m_pClient->getLoginAdviceDialog()->getDialogItem();
    ASSERT_NE(pAdvice, nullptr);
    EXPECT_EQ(pAdvice->property("caption").toString(), qtTrId("login_advice_dialog_caption"));
    EXPECT_EQ(pAdvice->property("message").toString(), "Mind the server save.");

    m_pClient->getConnectingDialog().showDialog("connecting", "wait", norva::gamewindow::createCancelButtons());
    ASSERT_NE(m_pClient->getConnectingDialog().getDialogItem(), nullptr);
    m_pClient->onGameSessionLoginError("Refused.");
    EXPECT_EQ(m_pClient->getConnectingDialog().getDialogItem(), nullptr);
}

TEST_F(GameWindowBuild, APendingErrorAbortsTheLoginBeforeItIsShown)
{
    makeClient();
    // The launcher has just reported the files as current: the reason waits for the window.
    m_pClient->setPackageIsUpToDate(true);
    EXPECT_FALSE(m_pClient->patchClient());
    EXPECT_TRUE(m_pClient->events.empty());
    ASSERT_TRUE(processEventsUntil([&] { return m_pClient->isGameWindowBuilt(); }));
    EXPECT_EQ(m_pClient->events, (std::vector<std::string>{"abort", "error"}));
    EXPECT_TRUE(m_pClient->getPendingErrorText().isEmpty());
}

TEST_F(GameWindowBuild, UnreadableOptionsAreReportedAndTheRendererQuestionWaits)
{
    m_Parts.installation.writeFile("conf/clientoptions.json", "{ broken");
    makeClient();
    ASSERT_TRUE(m_Parts.pOptions->hasLoadingFailed());
    m_Parts.pOptions->setRendererChangeConfirmationRequired(true);
    m_Parts.pOptions->setRendererIndex(4);
    build();

    QQuickItem* pDialog = m_pClient->getConfigurationProblemsDialog()->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("caption").toString(), qtTrId("configuration_invalid_caption"));
    const QString Error = m_Parts.pOptions->loadingErrorText();
    ASSERT_FALSE(Error.isEmpty());
    EXPECT_EQ(pDialog->property("message").toString(), Error + "\n\n" + qtTrId("configuration_invalid"));
    // The renderer check waits for a run whose options could be read.
    EXPECT_TRUE(m_Parts.pOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(m_Parts.pOptions->getRendererIndex(), 4);
    EXPECT_EQ(m_pClient->getGameWindowController()->getKeepRendererDialog(), nullptr);
}

TEST_F(GameWindowBuild, AnUnconfirmedRendererFallsBackToAutomaticUntilThePlayerKeepsIt)
{
    makeClient();
    m_Parts.pOptions->setRendererChangeConfirmationRequired(true);
    m_Parts.pOptions->setRendererIndex(4);
    build();

    EXPECT_FALSE(m_Parts.pOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(m_Parts.pOptions->getRendererIndex(), 0);
    // Saved that way, so that a crash on this run does not bring the renderer back.
    const norva::config::TClientOptions Saved(m_Parts.pFileSystemHelper);
    EXPECT_FALSE(Saved.hasLoadingFailed());
    EXPECT_EQ(Saved.getRendererIndex(), 0);
    EXPECT_FALSE(Saved.isRendererChangeConfirmationRequired());
    auto* pQuestion = m_pClient->getGameWindowController()->getKeepRendererDialog();
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_NE(pQuestion->getDialogItem(), nullptr);
    EXPECT_EQ(pQuestion->getDialogItem()->property("caption").toString(), qtTrId("info"));
    EXPECT_EQ(m_pClient->getConfigurationProblemsDialog()->getDialogItem(), nullptr);
}

// The build makes the process-wide context menu in the dialog placeholder and the window's target
// selection; both answer the game actions the client routes, and the menu goes with the client.
TEST_F(GameWindowBuild, TheContextMenuAndTheTargetSelectionAnswerTheRoutedGameActions)
{
    using norva::gamewindow::TContextMenuController;
    using norva::gamewindow::TTargetSelectionController;
    makeClient();
    build();

    TContextMenuController* pMenu = TContextMenuController::getInstance();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_TRUE(m_pClient->getDialogPlaceholder()->isAncestorOf(pMenu->getMenuItem()));
    emit m_pClient->publishGameAction(std::make_shared<norva::input::TGameActionChangeContextMenuEnabled>(false));
    EXPECT_FALSE(pMenu->isEnabled());

    QQmlContext* pContext = QQmlEngine::contextForObject(m_pClient->getGameWindowController()->getGameWindowRoot());
    ASSERT_NE(pContext, nullptr);
    auto* pTargetSelection = qobject_cast<TTargetSelectionController*>(
        pContext->engine()->rootContext()->contextProperty("norvaTargetSelectionController").value<QObject*>());
    ASSERT_NE(pTargetSelection, nullptr);
    std::vector<int> Routed;
    QObject::connect(pTargetSelection, &TTargetSelectionController::publishGameAction,
                     [&Routed](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Routed.push_back(pAction->getType()); });
    emit m_pClient->publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::StartTargetSelection));
    EXPECT_TRUE(pTargetSelection->isSelecting());
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &Release);
    EXPECT_TRUE(processEventsUntil([&] { return !pTargetSelection->isSelecting(); }));
    EXPECT_EQ(Routed, std::vector<int>{norva::input::GameActionType::TargetSelectionFinished});

    m_pClient.reset();
    EXPECT_EQ(TContextMenuController::getInstance(), nullptr);
}

} // namespace
} // namespace norva::test
