#pragma once

// The game window build in a shown main window of 1024 x 768, as the program builds it, on a
// login web service peer with one account; the tests of the build and of the pointer over it.
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/statusbarstorage.h"
#include "gameclienttestsupport.h"
#include "support/legibility.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "authentication/authenticationprocesscontroller.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatentry.h"
#include "chat/chatmodemanager.h"
#include "chat/ui/chatcontroller.h"
#include "chat/ui/whiteblacklistdialogcontroller.h"
#include "client/session/testgamesession.h"
#include "config/clientoptionsmode/clientoptionsmodeswitcher.h"
#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"
#include "container/ui/containerstoragecontroller.h"
#include "container/ui/depotwindows.h"
#include "container/ui/stashdialogcontroller.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "dailyreward/ui/rewardwalldialogcontroller.h"
#include "exaltation/ui/exaltationforgedialogcontroller.h"
#include "friends/ui/socialbuttoncontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/internalgameactionrouter.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/actionbars/actionbarmanager.h"
#include "gamewindow/actionbars/actionbars.h"
#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/disconnectreaction/gamesessiondisconnectreactioncontroller.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "gamewindow/sidebar/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/premiumpanelcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "imbuing/ui/imbuingdialogcontroller.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsethirelingname.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "input/clipboardgameactionhandler.h"
#include "input/keyboardshortcuthandler.h"
#include "input/openwebsitegameactionhandler.h"
#include "market/ui/marketcontroller.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/ui/panel/editminimapmarkerdialogcontroller.h"
#include "minimap/ui/panel/minimapcontroller.h"
#include "news/eventqmlentry.h"
#include "news/ui/calendardialogcontroller.h"
#include "news/ui/newsbuttoncontroller.h"
#include "news/ui/newsdialogcontroller.h"
#include "prey/ui/preydialogcontroller.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "questlog/ui/questlogcontroller.h"
#include "quickloot/ui/managelootcontainerdialogcontroller.h"
#include "screenshot/screenshotmanager.h"
#include "shared/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/ringbufferstopwatch.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/crashdumpbytes.h"
#include "support/display.h"
#include "support/httpserver/httptestserver.h"
#include "support/httpserver/multipartparser.h"
#include "support/loginservice/loginwebservicepeer.h"
#include "tournament/ui/tournamentdialogcontroller.h"
#include "tournament/ui/tournamentticketconfigurationdialogcontroller.h"
#include "traceroptions/ui/traceroptionsdialogcontroller.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/ui/charactertrade/charactertradedialogcontroller.h"
#include "tutorial/ui/tutorialhintdialogcontroller.h"
#include "tutorial/ui/tutorialoverlaycontroller.h"
#include "worldmap/lightmapitem/lightmappainteditem.h"
#include "worldmap/model/lightmap.h"
#include "worldmap/quickitem/worldmapquickitem.h"
#include "worldmap/render/worldmaprenderprovider.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <QThread>
#include <QThreadPool>
#include <functional>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace norva::test
{

using norva::authentication::TAuthenticationProcessController;
using norva::client::TGameClient;
using norva::gamewindow::TGameWindowController;

inline const QByteArray GameWindowAccounts = R"({
    "worlds": [{"id": 4, "name": "Localia", "externaladdressunprotected": "127.0.0.1",
                "externaladdressprotected": "127.0.0.1", "externalportunprotected": 7171,
                "externalportprotected": 7172, "previewstate": 0, "location": "EUR", "pvptype": 0}],
    "accounts": [{"email": "typed@local", "password": "pw", "characters": [{"name": "Typed One", "worldid": 4}]}]})";

// Whether a dialog shows in the placeholder; the context menu's hidden shield lives there too.
inline bool showsADialog(const QQuickItem* pPlaceholder)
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

inline void sendKey(QQuickItem* pItem, int Key)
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
        ASSERT_TRUE(m_Peer.load(QJsonDocument::fromJson(GameWindowAccounts).object()));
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
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->isGameWindowBuilt(); }, 30000));
    }

    // The social button that the social dialog's module put on the button bar.
    QObject* socialButton() const
    {
        const auto pPanels = m_pClient->findService<norva::gamewindow::TSidebarPanelsManager>();
        auto* pBar = pPanels ? qobject_cast<norva::gamewindow::TButtonBarController*>(
                                   pPanels->getPanel(norva::gamewindow::TSidebarPanelsManager::BUTTONS))
                             : nullptr;
        return pBar ? pBar->getSocialButtonController() : nullptr;
    }

    // Signs in through the start screen and brings a session whose player stands in the world;
    // returns once the game screen shows.
    std::shared_ptr<TTestGameSession> enterGame()
    {
        const auto pController = m_pClient->getGameWindowController();
        pController->findItem("emailField")->setProperty("text", "typed@local");
        pController->findItem("passwordField")->setProperty("text", "pw");
        sendKey(pController->findItem("passwordField"), Qt::Key_Return);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return pController->isAuthenticated(); }, 30000));
        auto pSession = std::make_shared<TTestGameSession>(
            m_pClient->getNorvaFileSystemHelper(), m_pClient->getAppearancesManager(),
            m_pClient->getAppearanceInstanceFactory(), m_pClient->getClientOptions(),
            m_pClient->getNorvaClipboardHelper(), m_pClient->getUrlTools(), m_pClient->getClockService(),
            m_pClient->getItemPriceStorage());
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pClient->setCurrentGameSession(pSession);
        emit pSession->connected();
        auto pPlayer = std::make_shared<norva::creatures::TCreature>();
        pPlayer->setName("Typed One");
        pSession->getCreatureStorage()->announcePlayer(pPlayer);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 30000));
        return pSession;
    }

    QQuickWindow m_Window;
    TGameClientParts m_Parts;
    TLoginWebServicePeer m_Peer;
    std::unique_ptr<TBuildRecordingGameClient> m_pClient;
};

} // namespace norva::test
