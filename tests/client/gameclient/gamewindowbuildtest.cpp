// The game window build in a shown main window: the controller with its start screen, the dialog
// placeholder that the login state machine and the client's message boxes use, a login typed into
// the start screen reaching the login web service peer, and what the build reports at its end.
#include "gamewindowbuildfixture.h"

namespace norva::test
{
namespace
{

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
    for (norva::contracts::TMessageDialogController* pDialog :
         {&m_pClient->getAuthenticationProcessController()->getMessageDialog(), &m_pClient->getConnectingDialog(),
          m_pClient->getReturnToCharacterSelectionDialog(), m_pClient->getExitConfirmationDialog(),
          m_pClient->getLoginAdviceDialog(), m_pClient->getConfigurationProblemsDialog()})
    {
        ASSERT_NE(pDialog, nullptr);
        pDialog->showDialog("caption", "message", norva::contracts::createOkButtons());
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        EXPECT_TRUE(pPlaceholder->isAncestorOf(pDialog->getDialogItem()));
        pDialog->close();
    }
    EXPECT_FALSE(m_pClient->getConnectingDialog().isCloseOnButtonClick());
    EXPECT_FALSE(m_pClient->getExitConfirmationDialog()->isCloseOnButtonClick());
    EXPECT_TRUE(m_pClient->getLoginAdviceDialog()->isCloseOnButtonClick());
    // Nothing was pending and the options are fine: nothing is shown.
    EXPECT_TRUE(m_pClient->events.empty());
    EXPECT_EQ(m_pClient->getConfigurationProblemsDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(pController->getKeepRendererDialog(), nullptr);
}

// The event schedule that the news' uploader reads from its cache while the window is built is in
// the start screen's preview, and each showing of the start screen reads the schedule again.
TEST_F(GameWindowBuild, TheStartScreensPreviewShowsTheCachedEventScheduleAndLooksAgainWhenItShows)
{
    const qint64 Now = QDateTime::currentSecsSinceEpoch();
    const auto writeSchedule = [&](const QString& Name)
    {
        const QJsonObject Event{{"startdate", Now - 3 * 86400}, {"enddate", Now + 3 * 86400}, {"name", Name},
                                {"description", "desc"},        {"colorlight", "#ff0000"},    {"colordark", "navy"},
                                {"displaypriority", 1},         {"isseasonal", false}};
        // Stamped after today's server save, so the copy counts as current.
        const QJsonObject Cache{{"eventlist", QJsonArray{Event}}, {"lastupdatetimestamp", Now + 86400}};
        m_Parts.installation.writeFile("cache/eventschedule.json", QJsonDocument(Cache).toJson());
    };
    const auto currentTitles = [&]
    {
        QStringList Titles;
        for (QObject* pEntry : m_pClient->getGameWindowController()->getEventsScheduleCurrent())
        {
            Titles << qobject_cast<norva::news::TEventQMLEntry*>(pEntry)->getTitle();
        }
        return Titles;
    };

    writeSchedule("Harvest Fair");
    makeClient();
    build();
    EXPECT_EQ(currentTitles(), QStringList{"Harvest Fair"});

    writeSchedule("Moon Festival");
    m_pClient->getGameWindowController()->showStartScreen();
    EXPECT_EQ(currentTitles(), QStringList{"Moon Festival"});
}

// Once the game window stands, every frame asks for the next one, also on the start screen before
// any session: the window keeps rendering although nothing on it changes.
TEST_F(GameWindowBuild, EveryFrameAsksForTheNextOneOnceTheWindowStandsAlsoWithoutASession)
{
    // Without the text cursor's blinks a still start screen would make no frame at all, so every
    // frame counted here was asked for by the one before it.
    struct TNoCursorBlinks
    {
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        TNoCursorBlinks() { QGuiApplication::styleHints()->setCursorFlashTime(0); }
        ~TNoCursorBlinks() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }
    } NoCursorBlinks;
    makeClient();
    build();
    ASSERT_EQ(m_pClient->getCurrentGameSession(), nullptr);
    QSignalSpy Frames(&m_Window, &QQuickWindow::afterAnimating);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Frames.count() >= 20; }, 30000));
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
    EXPECT_TRUE(norva::test::waitWithEvents([] { return TLenshelpManager::isLenshelpEnabled(); }, 30000));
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

    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->isAuthenticated(); }, 30000));
    ASSERT_EQ(m_Peer.receivedRequests().size(), 1u);
    EXPECT_EQ(m_Peer.receivedRequests()[0].value("email").toString(), "typed@local");
    EXPECT_TRUE(m_pClient->getAuthenticationProcessController()->isAuthenticated());
    // The character list stands in the game window's dialog placeholder.
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return showsADialog(m_pClient->getDialogPlaceholder()); }, 30000));
}

// The character list that closes by itself ends the account's login: the form keeps the address
// but no password, so a Return alone opens nothing.
TEST_F(GameWindowBuild, TheCharacterListsTimeoutLeavesTheFormWithoutThePassword)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    QQuickItem* pPlaceholder = m_pClient->getDialogPlaceholder();
    QQuickItem* pEMail = pController->findItem("emailField");
    QQuickItem* pPassword = pController->findItem("passwordField");
    ASSERT_NE(pEMail, nullptr);
    ASSERT_NE(pPassword, nullptr);
    // The controller of the shown character list, found through the dialog that the login put up.
    const auto characterListController = [pPlaceholder]() -> QObject*
    {
        QList<QQuickItem*> Items = pPlaceholder->childItems();
        while (!Items.isEmpty())
        {
            QQuickItem* pItem = Items.takeFirst();
            auto* pDialogController = pItem->property("controller").value<QObject*>();
            if (pItem->isVisible() && pDialogController != nullptr &&
                pDialogController->inherits("norva::authentication::TCharacterSelectionController"))
            {
                return pDialogController;
            }
            Items.append(pItem->childItems());
        }
        return nullptr;
    };

    pEMail->setProperty("text", "typed@local");
    pPassword->setProperty("text", "pw");
    sendKey(pPassword, Qt::Key_Return);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->isAuthenticated(); }, 30000));
    QObject* pList = nullptr;
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return (pList = characterListController()) != nullptr; }, 30000));

    // Half a minute without input runs out the list's timer.
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "onAutocloseTimer"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !showsADialog(pPlaceholder); }, 30000));
    EXPECT_FALSE(pController->isAuthenticated());
    EXPECT_EQ(pEMail->property("text").toString().toStdString(), "typed@local");
    EXPECT_EQ(pPassword->property("text").toString().toStdString(), "");

    // Return on the form as the list left it asks for the account without the old password.
    sendKey(pPassword, Qt::Key_Return);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_Peer.receivedRequests().size() == 2; }, 30000));
    EXPECT_EQ(m_Peer.receivedRequests().back().value("password").toString().toStdString(), "");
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
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->isAuthenticated(); }, 30000));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return showsADialog(pPlaceholder); }, 30000));

    auto pSession = std::make_shared<TTestGameSession>(
        m_pClient->getNorvaFileSystemHelper(), m_pClient->getAppearancesManager(),
        m_pClient->getAppearanceInstanceFactory(), m_pClient->getClientOptions(), m_pClient->getNorvaClipboardHelper(),
        m_pClient->getUrlTools(), m_pClient->getClockService(), m_pClient->getItemPriceStorage());
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_pClient->setCurrentGameSession(pSession);
    // The game screen's world map and light map show the session's world from now on.
    auto* pWorldMap = qobject_cast<norva::worldmap::TWorldMapQuickItem*>(pController->findItem("worldmap"));
    auto* pLightMap = qobject_cast<norva::worldmap::TLightmapPaintedItem*>(pController->findItem("lightmap"));
    ASSERT_NE(pWorldMap, nullptr);
    ASSERT_NE(pLightMap, nullptr);
    ASSERT_NE(pSession->getWorldMapRenderProvider(), nullptr);
    EXPECT_TRUE(pWorldMap->isReady());
    EXPECT_EQ(pLightMap->getViewport(), pSession->getWorldMapViewport());
    // The map window's controller was made with the window and follows the session.
    ASSERT_NE(m_pClient->getMapWindowController(), nullptr);
    EXPECT_EQ(m_pClient->getMapWindowController()->getGameSession(), pSession);
    EXPECT_EQ(m_pClient->getMapWindowController()->getWorldMapItem(), pWorldMap);
    // The connection stands: the login's character list goes.
    emit pSession->connected();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !showsADialog(pPlaceholder); }, 30000));
    EXPECT_EQ(pController->getGameWindowState(), "");

    // Each sidebar column fits its widgets into the window once the player stands in the world.
    const auto pSidebars = m_pClient->findService<norva::gamewindow::TSidebarManager>();
    ASSERT_NE(pSidebars, nullptr);
    ASSERT_FALSE(pSidebars->getSidebars().empty());
    std::vector<std::unique_ptr<QSignalSpy>> BoundsChecks;
    for (const auto& [SidebarId, pSidebar] : pSidebars->getSidebars())
    {
        BoundsChecks.push_back(
            std::make_unique<QSignalSpy>(pSidebar.get(), &norva::gamewindow::TSidebarController::checkBounds));
    }
    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setName("Typed One");
    pSession->getCreatureStorage()->announcePlayer(pPlayer);
    for (const auto& pSpy : BoundsChecks)
    {
        EXPECT_EQ(pSpy->count(), 1);
    }
    EXPECT_EQ(pController->getGameWindowState(), "") << "the switch waits for the next turn";
    // The light map item takes the light map's size on the GUI thread: a change of an item's
    // geometry from the render thread would reach the QML bound to it from the wrong thread.
    std::atomic_int SizeChangesOffTheGuiThread{0};
    const auto countOffThread = [&SizeChangesOffTheGuiThread]
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
        {
            ++SizeChangesOffTheGuiThread;
        }
    };
    QObject::connect(pLightMap, &QQuickItem::widthChanged, pLightMap, countOffThread, Qt::DirectConnection);
    QObject::connect(pLightMap, &QQuickItem::heightChanged, pLightMap, countOffThread, Qt::DirectConnection);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 30000));
    EXPECT_TRUE(pController->findItem("gameScreen")->isVisible());
    const auto pLight = pSession->getWorldMapRenderProvider()->getLightMap();
    ASSERT_NE(pLight, nullptr);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return pLightMap->size() == QSizeF(pLight->toImage().size()); }, 30000));
    EXPECT_EQ(SizeChangesOffTheGuiThread.load(), 0);

    emit pSession->disconnected();
    // The start screen comes at once; the client lets go of the session on the next turn.
    EXPECT_TRUE(pController->getGameWindowState().isEmpty());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->getCurrentGameSession() == nullptr; }, 30000));
    EXPECT_TRUE(pController->findItem("startScreen")->isVisible());
    EXPECT_FALSE(pWorldMap->isReady()) << "the ended session's world is released";
    EXPECT_EQ(pLightMap->getViewport(), nullptr);
    EXPECT_EQ(m_pClient->getMapWindowController()->getGameSession(), nullptr);
    // The characters of the last login come back without a new login.
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return showsADialog(pPlaceholder); }, 30000));
    EXPECT_EQ(m_Peer.receivedRequests().size(), 1u);
}

// While the application restores the window's geometry the columns hold their widgets: a column's
// free height stays as it was through a change of the window's height and is shared out for the
// height reached once the columns may fit their widgets again. Before the build nothing is there.
TEST_F(GameWindowBuild, SidebarColumnsHoldTheirWidgetsWhileTheWindowGeometryIsRestored)
{
    using norva::gamewindow::TSidebarManager;
    makeClient();
    m_pClient->setSidebarsTriggerCheckBoundsEnabled(false);
    build();
    const auto pSidebars = m_pClient->findService<TSidebarManager>();
    ASSERT_NE(pSidebars, nullptr);
    ASSERT_FALSE(pSidebars->getSidebars().empty());
    for (const auto& [SidebarId, pSidebar] : pSidebars->getSidebars())
    {
        EXPECT_TRUE(pSidebar->getSidebarItem()->property("triggerCheckBoundsEnabled").toBool())
            << "the call before the build reached no column";
    }

    QQuickItem* pColumn = pSidebars->getSidebar(0)->getSidebarItem();
    m_pClient->setSidebarsTriggerCheckBoundsEnabled(false);
    for (const auto& [SidebarId, pSidebar] : pSidebars->getSidebars())
    {
        EXPECT_FALSE(pSidebar->getSidebarItem()->property("triggerCheckBoundsEnabled").toBool());
    }
    const int FreeBefore = pColumn->property("remainingHeight").toInt();
    const qreal HeightBefore = pColumn->height();
    m_Window.resize(m_Window.width(), m_Window.height() + 120);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pColumn->height() > HeightBefore; }, 30000));
    EXPECT_EQ(pColumn->property("remainingHeight").toInt(), FreeBefore);

    m_pClient->setSidebarsTriggerCheckBoundsEnabled(true);
    EXPECT_EQ(pColumn->property("remainingHeight").toInt(), FreeBefore + 120);
}

// Right column 0 holds the fixed panels in the panels manager's order, the minimap first, each
// with the item its controller adopted. The + button follows the room the map window
// leaves beside the map, from the width it had when the sidebars were made on.
TEST_F(GameWindowBuild, RightColumnZeroHoldsTheFivePanelsAndThePlusButtonFollowsTheRoomBesideTheMap)
{
    using norva::gamewindow::TSidebarManager;
    using norva::gamewindow::TSidebarPanelsManager;
    // Wide enough that the map, scaled to the pane's height, leaves a column's room beside it.
    m_Window.resize(1400, 768);
    makeClient();
    build();
    const auto pSidebars = m_pClient->findService<TSidebarManager>();
    const auto pPanels = m_pClient->findService<TSidebarPanelsManager>();
    ASSERT_NE(pSidebars, nullptr);
    ASSERT_NE(pPanels, nullptr);
    const auto pColumn = pSidebars->getSidebar(0);
    ASSERT_NE(pColumn, nullptr);

    const std::vector<std::pair<int, const QMetaObject*>> Expected = {
        {TSidebarPanelsManager::MINIMAP, &norva::minimap::TMinimapController::staticMetaObject},
        {TSidebarPanelsManager::INVENTORY_STATUS,
         &norva::gamewindow::TPlayerInventoryAndStatusController::staticMetaObject},
        {TSidebarPanelsManager::HITPOINT_MANABAR, &norva::gamewindow::THitpointManabarController::staticMetaObject},
        {TSidebarPanelsManager::BUTTONS, &norva::gamewindow::TButtonBarController::staticMetaObject},
        {TSidebarPanelsManager::PremiumPanelIndex, &norva::gamewindow::TPremiumPanelController::staticMetaObject},
    };
    int PreviousIdentifier = -1;
    for (const auto& [Id, pMetaObject] : Expected)
    {
        SCOPED_TRACE(pMetaObject->className());
        norva::contracts::TSidebarPanelControllerBase* pPanel = pPanels->getPanel(Id);
        ASSERT_NE(pPanel, nullptr);
        EXPECT_EQ(pPanel->metaObject(), pMetaObject);
        QQuickItem* pItem = pPanel->getPanelItem();
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->parentItem(), pColumn->getUpperPane());
        EXPECT_EQ(pItem->property("panelController").value<QObject*>(), pPanel);
        EXPECT_GT(pPanel->getPanelItemIdentifier(), PreviousIdentifier);
        PreviousIdentifier = pPanel->getPanelItemIdentifier();
    }

    const auto pController = m_pClient->getGameWindowController();
    QQuickItem* pPane = pController->findItem("mapWindowPane");
    QQuickItem* pPlus = pController->findItem("openRightSidebarButton");
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPlus, nullptr);
    ASSERT_GE(pPane->property("unusedWidth").toInt(), TSidebarManager::SidebarWidth)
        << "the window leaves room beside the map";
    EXPECT_TRUE(pSidebars->canOpenSidebar()) << "the width the map window had at the build counts";
    // The button takes part once the game screen is shown.
    pController->showGameScreen();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return pPlus->isEnabled(); }, 30000));

    m_Window.resize(560, 768);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pPane->property("unusedWidth").toInt() < TSidebarManager::SidebarWidth; }, 30000));
    EXPECT_FALSE(pPlus->isEnabled());
    m_Window.resize(1400, 768);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pPlus->isEnabled(); }, 30000));
    EXPECT_TRUE(pSidebars->canOpenSidebar());
}

// The program's widget table offers the unjustified points widget under its widget type.
TEST_F(GameWindowBuild, TheWidgetsManagerOpensTheUnjustifiedPointsWidget)
{
    makeClient();
    build();
    const auto pWidgets = m_pClient->findService<norva::gamewindow::TSidebarWidgetsManager>();
    ASSERT_NE(pWidgets, nullptr);
    pWidgets->handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(
        norva::contracts::UNJUSTIFIED_POINTS_WIDGET, norva::contracts::TSidebarID(0)));
    auto* pWidget = dynamic_cast<norva::gamewindow::TUnjustifiedPointsWidgetController*>(
        pWidgets->getWidget(norva::contracts::UNJUSTIFIED_POINTS_WIDGET));
    ASSERT_NE(pWidget, nullptr);
    ASSERT_NE(pWidget->getWidgetItem(), nullptr);
    EXPECT_EQ(pWidget->getWidgetItem()->property("points").value<QObject*>(), &pWidget->getUnjustifiedPoints());
}

// In game, the hotkeys' actions reach the overlay of frame rate and latency, which the frames
// update, and the screenshot manager, which writes the window's picture named after the character.
TEST_F(GameWindowBuild, InGameTheOverlayFollowsTheFramesAndAHotkeyScreenshotIsWritten)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    const auto pSession = enterGame();
    ASSERT_EQ(pController->getGameWindowState(), "INGAME");

    QQuickItem* pIndicator = pController->findFpsLatencyIndicator();
    ASSERT_NE(pIndicator, nullptr);
    EXPECT_FALSE(pIndicator->isVisible());
    emit m_pClient->publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ToggleFpsLagIndicator));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pIndicator->isVisible(); }, 30000));
    // The overlay shows the session's count of prepared frames as it was at the overlay's last
    // update: one of the frames prepared since the overlay came, none still to come.
    QQuickItem* pFpsText = pController->findItem("fpsText");
    ASSERT_NE(pFpsText, nullptr);
    const int Frames = pSession->getPreparedFrameCount();
    const QRegularExpression CountPattern(QStringLiteral("\\((\\d+) frames\\)$"));
    int Shown = -1;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const QRegularExpressionMatch Match = CountPattern.match(pFpsText->property("text").toString());
            Shown = Match.hasMatch() ? Match.captured(1).toInt() : -1;
            return Shown > Frames && Shown <= pSession->getPreparedFrameCount();
        },
        30000))
        << pFpsText->property("text").toString().toStdString() << " after " << Frames;
    // No link: the latency is not measured.
    EXPECT_EQ(pController->findItem("latencyText")->property("text").toString().left(6), "Ping: ");

    // At the smallest, a middle and a large window the overlay stands in the map pane, clear of
    // the status bar's strip, its experience bar at the strip's right end and the map's fields.
    const auto pStatusbar = pSession->getCharacterConfigurationManager()->getStatusbarStorage();
    ASSERT_NE(pStatusbar, nullptr);
    pStatusbar->position = norva::game::TStatusbarStorage::PositionTop;
    pStatusbar->showExperience = true;
    emit pStatusbar->configurationChangedFromUserInput();
    QQuickItem* pStrip = pController->findItem("statusBarStrip");
    QQuickItem* pExperience = pController->findItem("statusBarExperience");
    QQuickItem* pPane = pController->findItem("mapWindowPane");
    QQuickItem* pMap = pController->findItem("worldmap");
    ASSERT_NE(pStrip, nullptr);
    ASSERT_NE(pExperience, nullptr);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pMap, nullptr);
    const auto sceneRect = [](QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    for (const QSize& Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        m_Window.resize(Size);
        ASSERT_TRUE(
            norva::test::waitWithEvents([&] { return m_Window.contentItem()->width() == Size.width(); }, 30000));
        norva::test::layOutAsTheNextFrame(m_Window.contentItem());
        ASSERT_TRUE(pStrip->isVisible()) << Size.width();
        ASSERT_TRUE(pExperience->isVisible()) << Size.width();
        const QRectF Indicator = sceneRect(pIndicator);
        EXPECT_FALSE(Indicator.intersects(sceneRect(pStrip)))
            << Size.width() << ": the overlay stands over the status bar";
        EXPECT_FALSE(Indicator.intersects(sceneRect(pExperience))) << Size.width();
        EXPECT_TRUE(sceneRect(pPane).contains(Indicator)) << Size.width();
        EXPECT_FALSE(Indicator.intersects(sceneRect(pMap))) << Size.width() << ": the overlay covers the map's fields";
        EXPECT_GT(Indicator.width(), 0) << Size.width();
    }
    // The picture is taken of the window as it stands: the resize has reached the items first.
    m_Window.resize(1024, 768);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_Window.contentItem()->width() == 1024; }, 30000));
    norva::test::layOutAsTheNextFrame(m_Window.contentItem());

    const QDir Screenshots(m_Parts.installation.path("screenshots"));
    emit m_pClient->publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::TakeManualScreenshot));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Screenshots.entryList(QDir::Files).isEmpty(); }, 30000));
    QThreadPool::globalInstance()->waitForDone();
    const QStringList Files = Screenshots.entryList(QDir::Files);
    ASSERT_EQ(Files.size(), 1);
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}-\\d{2}-\\d{2}_\\d{9}_Typed One_Hotkey\\.png$").match(Files.front()).hasMatch())
        << Files.front().toStdString();
    const QImage Picture(Screenshots.filePath(Files.front()));
    // By default the picture shows the map window only.
    ASSERT_TRUE(m_pClient->getClientOptions()->getBoolOption(norva::config::EClientOption::screnshotsOnlyGameWindow));
    QQuickItem* pMapWindow = pController->findItem("mapWindow");
    ASSERT_NE(pMapWindow, nullptr);
    EXPECT_EQ(Picture.size(), QSize(int(pMapWindow->width()), int(pMapWindow->height())));
    EXPECT_EQ(Picture.text("Software"), "Norva Client");
    m_pClient->setCurrentGameSession(nullptr);
}

// The chat input's copy and cut keys take the way of every copy in game: the clipboard handler
// puts a plain text on the clipboard and asks before it copies a text that holds a link. The field
// never fills the clipboard itself.
TEST_F(GameWindowBuild, TheChatInputsCopyAndCutKeysReachTheClipboardThroughItsLinkCheck)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    const auto pSession = enterGame();
    ASSERT_EQ(pController->getGameWindowState(), "INGAME");
    ASSERT_TRUE(m_pClient->getClientOptions()->getBoolOption(norva::config::EClientOption::linkCopyWarningEnabled));
    QQuickItem* pInput = pController->findItem("chatInput");
    ASSERT_NE(pInput, nullptr);
    ASSERT_TRUE(pInput->isVisible());
    struct TCase
    {
        const char* name;
        QString text;
        int selectionStart;
        int selectionEnd;
        int key;
        QString clipboard;
        QString textAfter;
    };
    const TCase Cases[] = {
        {"copy", "hello world", 0, 5, Qt::Key_C, "hello", "hello world"},
        {"cut", "hello world", 0, 5, Qt::Key_X, "hello", " world"},
        {"copy of a link waits for the player", "see norva.test now", 4, 14, Qt::Key_C, "before", "see norva.test now"},
        {"cut of a link waits for the player", "see norva.test now", 4, 14, Qt::Key_X, "before", "see  now"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        pInput->setProperty("text", Case.text);
        pInput->forceActiveFocus();
        QMetaObject::invokeMethod(pInput, "select", Q_ARG(int, Case.selectionStart), Q_ARG(int, Case.selectionEnd));
        ASSERT_EQ(m_Window.activeFocusItem(), pInput);
        QKeyEvent Press(QEvent::KeyPress, Case.key, Qt::ControlModifier);
        QCoreApplication::sendEvent(pInput, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Case.key, Qt::ControlModifier);
        QCoreApplication::sendEvent(pInput, &Release);
        norva::test::waitWithEvents([&] { return QGuiApplication::clipboard()->text() != QStringLiteral("before"); },
                                    200);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Case.clipboard);
        EXPECT_EQ(pInput->property("text").toString(), Case.textAfter);
    }
    m_pClient->setCurrentGameSession(nullptr);
}

// Both chat views stay where the player scrolled back to while new lines arrive, and follow the
// newest line again once the player is back at it. A line whose keyword the tutorial points at
// shows a frame round the keyword.
TEST_F(GameWindowBuild, AChatViewScrolledBackKeepsItsPlaceAndTheTutorialsKeywordIsFramed)
{
    makeClient();
    build();
    const auto pController = m_pClient->getGameWindowController();
    const auto pSession = enterGame();
    const auto pChat = m_pClient->findService<norva::chat::TChatController>();
    ASSERT_NE(pChat, nullptr);
    const auto pStorage = pSession->getChatChannelStorage();
    const auto pNpc = std::make_shared<norva::chat::TNpcChatChannelIdentifier>();
    const auto pNpcChannel = pStorage->openChannel(pNpc);
    const auto addLines = [](norva::chat::TChatChannel& Channel, int Count)
    {
        for (int Line = 0; Line < Count; ++Line)
        {
            Channel.addEntry(norva::chat::TChatEntry(QDateTime::currentDateTime(), Qt::white,
                                                     QStringLiteral("line %1 of a long talk").arg(Line)));
        }
    };
    addLines(*pNpcChannel, 60);
    pChat->handleGameAction(std::make_shared<norva::input::TGameActionChatChannel>(50, pNpc));
    ASSERT_EQ(pChat->getSecondaryView().getChatChannel(), pNpcChannel);
    const auto pMainChannel = pChat->getMainView().getChatChannel();
    ASSERT_NE(pMainChannel, nullptr);
    addLines(*pMainChannel, 60);

    for (const char* Name : {"chatList", "secondaryChatList"})
    {
        SCOPED_TRACE(Name);
        norva::chat::TChatChannel& Channel = std::string(Name) == "chatList" ? *pMainChannel : *pNpcChannel;
        QQuickItem* pView = pController->findItem(Name);
        ASSERT_NE(pView, nullptr);
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] {
                return pView->isVisible() && pView->width() > 0 &&
                       pView->property("contentHeight").toReal() > pView->height();
            },
            5000));
        // A view starts at the newest line, also the one a channel was just given to.
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pView->property("atYEnd").toBool(); }, 5000));
        // Back to the oldest lines, as the wheel or the scroll bar takes the player there; the
        // view lays its rows out from the bottom up, so the newest line stands at its end.
        QMetaObject::invokeMethod(pView, "positionViewAtEnd");
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pView->property("atYEnd").toBool(); }, 5000));
        const qreal ReadingAt = pView->property("contentY").toReal();
        addLines(Channel, 3);
        QTest::qWait(50);
        EXPECT_FALSE(pView->property("atYEnd").toBool());
        EXPECT_NEAR(pView->property("contentY").toReal(), ReadingAt, 1.0);
        // Back at the newest line, the view follows again.
        QMetaObject::invokeMethod(pView, "positionViewAtBeginning");
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pView->property("atYEnd").toBool(); }, 5000));
        addLines(Channel, 3);
        QTest::qWait(50);
        EXPECT_TRUE(pView->property("atYEnd").toBool());
    }

    // The tutorial points at the keyword of the newest line of a trader that holds it.
    norva::chat::TChatEntry Said(QDateTime::currentDateTime(), Qt::white,
                                 QStringLiteral("Ask me about a {trade} today."));
    Said.kind = norva::chat::TChatEntry::SpeakerText;
    Said.speakerName = QStringLiteral("Ilka");
    pNpcChannel->addEntry(Said);
    pStorage->setNpcChannelTutorialMarker(4, QStringLiteral("trade"));
    QQuickItem* pSecondary = pController->findItem("secondaryChatList");
    // The rows' frames, found through the visual tree the view draws.
    const auto tutorialFrames = [](QQuickItem* pRoot)
    {
        QList<QQuickItem*> Found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* pItem)
        {
            if (pItem->objectName() == QLatin1String("chatRowTutorialMarker"))
            {
                Found.append(pItem);
            }
            for (QQuickItem* pChild : pItem->childItems())
            {
                walk(pChild);
            }
        };
        walk(pRoot);
        return Found;
    };
    QQuickItem* pFrame = nullptr;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const auto Frames = tutorialFrames(pSecondary);
            const auto Shown = std::find_if(Frames.begin(), Frames.end(), [](QQuickItem* p) { return p->isVisible(); });
            pFrame = Shown == Frames.end() ? nullptr : *Shown;
            return pFrame != nullptr;
        },
        5000));
    const auto Frames = tutorialFrames(pSecondary);
    EXPECT_EQ(std::count_if(Frames.begin(), Frames.end(), [](QQuickItem* p) { return p->isVisible(); }), 1);
    auto* pRow = pFrame->parentItem();
    ASSERT_NE(pRow, nullptr);
    // The frame stands round the keyword: inside the line, after its first words, about a word wide.
    EXPECT_GT(pFrame->x(), 10.0);
    EXPECT_GT(pFrame->width(), 10.0);
    EXPECT_LT(pFrame->x() + pFrame->width(), pRow->width());
    EXPECT_LT(pFrame->width(), pRow->width() / 2);
    pStorage->clearAllTutorialMarkers();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !pFrame->isVisible(); }, 5000));
    m_pClient->setCurrentGameSession(nullptr);
}

using TSteppedFrameClockClient = norva::test::TSteppedClockClient<TBuildRecordingGameClient>;

// A screenshot grabbed at the end of a frame makes the following frames slow; that spike is not
// reported as a frame drop, while the same spike without a screenshot is.
TEST_F(GameWindowBuild, TheSlowFramesAfterAScreenshotAtTheFrameSwapAreNotReportedAsADrop)
{
    norva::test::THttpTestServer Diagnostics;
    Diagnostics.setRoute(QStringLiteral("/diagnostics"), 200, "{}");
    m_Parts.installation.writeFile(
        "conf/config.ini", "[URLS]\nloginWebService=" + m_Peer.url().toString().toUtf8() + "\nfpsHistoryRecipient=" +
                               Diagnostics.url(QStringLiteral("/diagnostics")).toString().toUtf8() + "\n");
    auto pOwnedClient = m_Parts.makeClient<TSteppedFrameClockClient>();
    TSteppedFrameClockClient* pClient = pOwnedClient.get();
    m_pClient = std::move(pOwnedClient);
    pClient->init();
    build();
    const auto pController = pClient->getGameWindowController();
    pController->showGameScreen();
    ASSERT_EQ(pController->getGameWindowState(), "INGAME");
    // No report comes in the first minute of the frame-drop logger.
    pClient->pClock->nanoseconds = 1'000'000'000;
    pClient->onFpsTrackingActiveChanged(true);
    ASSERT_NE(pClient->getFPSDropsLogger(), nullptr);

    // Steady 16 ms frames with one of 1000 ms after frame 150, each frame ended by its swap. A
    // spike is judged 100 frames after it, against the 100 frames before: the first interval
    // (from the build's last frame) is out of that window.
    const auto pScreenshots = pClient->findService<norva::screenshot::TScreenshotManager>();
    ASSERT_NE(pScreenshots, nullptr);
    int64_t Milliseconds = 62'000;
    const auto runFramesWithASpike = [&](bool ScreenshotBeforeTheSpike)
    {
        for (int Frame = 0; Frame <= 300; ++Frame)
        {
            Milliseconds += Frame == 150 ? 1000 : 16;
            pClient->pClock->nanoseconds = Milliseconds * 1'000'000;
            pClient->onBeforeRenderFrameMainThread();
            if (ScreenshotBeforeTheSpike && Frame == 149)
            {
                emit pClient->publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
                    norva::input::GameActionType::TakeManualScreenshot));
                EXPECT_NE(pScreenshots->getPendingEventType(), 0);
            }
            pClient->onRenderThreadFrameSwapped();
            EXPECT_EQ(pScreenshots->getPendingEventType(), 0) << "the swap takes a waiting screenshot";
        }
    };
    runFramesWithASpike(true);
    EXPECT_FALSE(Diagnostics.waitForRequests(1, 500)) << "the spike followed a screenshot";

    runFramesWithASpike(false);
    EXPECT_TRUE(Diagnostics.waitForRequests(1, 10000));
    QThreadPool::globalInstance()->waitForDone();
}

// The window renders on after its client closes, and Qt's render thread announces the end of each
// frame whenever it comes. A frame swapped while the client is destroyed reaches none of it: here
// the swap comes when the client's frame watchdog goes, one of its last members, after its own
// hold on the frame stopwatch and its frame mutex have gone.
TEST_F(GameWindowBuild, AFrameSwappedWhileTheClientClosesNoLongerReachesIt)
{
    makeClient();
    build();
    const auto pStopWatch = m_pClient->findService<::shared::TRingBufferStopWatch>();
    ASSERT_NE(pStopWatch, nullptr);
    bool Swapped = false;
    bool LapStillRunning = false;
    QObject::connect(&m_pClient->getFrameWatchdog(), &QObject::destroyed,
                     [&]
                     {
                         pStopWatch->start();
                         emit m_Window.frameSwapped();
                         Swapped = true;
                         LapStillRunning = pStopWatch->isRunning();
                     });
    m_pClient.reset();
    ASSERT_TRUE(Swapped);
    EXPECT_TRUE(LapStillRunning) << "the swap ended a lap of a client that was gone";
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

    m_pClient->getConnectingDialog().showDialog("connecting", "wait", norva::contracts::createCancelButtons());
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
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->isGameWindowBuilt(); }, 30000));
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

// A session whose stop tells the test what it sees at that moment.
class TStopObservingSession : public TTestGameSession
{
public:
    using TTestGameSession::TTestGameSession;
    void stop() override
    {
        TTestGameSession::stop();
        if (onStop)
        {
            onStop();
        }
    }
    std::function<void()> onStop;
};

template <typename TSession = TTestGameSession>
std::shared_ptr<TSession> makeStartedSession(const TGameClient& Client)
{
    auto pSession = std::make_shared<TSession>(Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(),
                                               Client.getAppearanceInstanceFactory(), Client.getClientOptions(),
                                               Client.getNorvaClipboardHelper(), Client.getUrlTools(),
                                               Client.getClockService(), Client.getItemPriceStorage());
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    return pSession;
}

// The actions a router's handlers see, after every handler connected so far.
std::vector<const norva::input::IGameAction*>& recordActions(const norva::game::TGameActionRouter& Router,
                                                             std::vector<const norva::input::IGameAction*>& Seen)
{
    QObject::connect(
        Router.getInternalRouter().get(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
        [&Seen](const std::shared_ptr<norva::input::IGameAction>& pAction) { Seen.push_back(pAction.get()); });
    return Seen;
}

// A type no handler knows: it passes every handler untouched.
std::shared_ptr<norva::input::IGameAction> neutralAction()
{
    return std::make_shared<norva::input::TGameActionSimple>(99999);
}

TEST_F(GameWindowBuild, TheWindowsObjectsJoinTheClientsRoutingAfterTheBaseServicesInTheWiringOrder)
{
    makeClient();
    EXPECT_FALSE(m_pClient->areGameActionsWired());
    build();
    ASSERT_TRUE(m_pClient->areGameActionsWired());

    const auto pInternal = m_pClient->getGameActionRouter()->getInternalRouter();
    const auto pSessionDialogs = m_pClient->findService<norva::gamewindow::TSessionDialogs>();
    const auto pDepotWindows = m_pClient->findService<norva::container::TDepotWindows>();
    const auto pActionBars = m_pClient->findService<norva::gamewindow::TActionBars>();
    const auto pPanels = m_pClient->findService<norva::gamewindow::TSidebarPanelsManager>();
    ASSERT_TRUE(pSessionDialogs && pDepotWindows && pActionBars && pPanels);
    QObject* pMinimapPanel = pPanels->getPanel(norva::gamewindow::TSidebarPanelsManager::MINIMAP);
    ASSERT_NE(pMinimapPanel, nullptr);
    // The order in which every action reaches the client's handlers, row by row of the wiring's
    // handler table: the game client first, the exaltation forge dialog last.
    const std::vector<QObject*> Expected = {
        m_pClient.get(),
        m_pClient->getKeyboardShortcutHandler().get(),
        m_pClient->getMapWindowController().get(),
        m_pClient->findService<norva::gamewindow::TSidebarWidgetsManager>().get(),
        pPanels.get(),
        m_pClient->findService<norva::chat::TChatController>().get(),
        m_pClient->findService<norva::gamewindow::TOptionsMenuDialogController>().get(),
        pMinimapPanel->findChild<norva::minimap::TEditMinimapMarkerDialogController*>(),
        m_pClient->getMinimapMarkerGameActionHandler().get(),
        m_pClient->findService<norva::questlog::TQuestLogController>().get(),
        &pSessionDialogs->getReportViolationDialog(),
        m_pClient->findService<norva::chat::TWhiteBlacklistDialogController>().get(),
        m_pClient->findService<norva::gamewindow::TFPSLatencyIndicatorController>().get(),
        &pSessionDialogs->getBugReportDialog(),
        m_pClient->getOpenWebsiteGameActionHandler().get(),
        m_pClient->findService<norva::news::TNewsDialogController>().get(),
        m_pClient->getClipboardGameActionHandler().get(),
        norva::qmlcomponents::TLenshelpManager::currentManager(),
        m_pClient->getDisconnectReactionController().get(),
        m_pClient->findService<norva::tutorial::TTutorialHintDialogController>().get(),
        m_pClient->getAuthenticationProcessController().get(),
        &pSessionDialogs->getLinkCopyWarning(),
        m_pClient->findService<norva::tutorial::TTutorialOverlayController>().get(),
        norva::gamewindow::TContextMenuController::getSharedInstance().get(),
        m_pClient->findService<norva::config::TClientOptionsModeSwitcher>().get(),
        m_pClient->findService<norva::prey::TPreyDialogController>().get(),
        m_pClient->getChatModeManager().get(),
        &pActionBars->manager(norva::gamewindow::ACTION_BAR_POSITION_BOTTOM),
        &pActionBars->manager(norva::gamewindow::ACTION_BAR_POSITION_LEFT),
        &pActionBars->manager(norva::gamewindow::ACTION_BAR_POSITION_RIGHT),
        m_pClient->findService<norva::dailyreward::TRewardWallDialogController>().get(),
        m_pClient->findService<norva::gamewindow::TInspectObjectDialogController>().get(),
        m_pClient->findService<norva::cyclopedia::TCyclopediaDialogController>().get(),
        m_pClient->findService<norva::tournament::TTournamentDialogController>().get(),
        m_pClient->findService<norva::friends::TSocialDialogController>().get(),
        m_pClient->findService<norva::quickloot::TManageLootContainerDialogController>().get(),
        m_pClient->findService<norva::container::TContainerStorageController>().get(),
        m_pClient->findService<norva::traceroptions::TTracerOptionsDialogController>().get(),
        m_pClient->findService<norva::screenshot::TScreenshotManager>().get(),
        &pSessionDialogs->getSelectObjectAmountDialog(),
        &pDepotWindows->getStashDialog(),
        &pDepotWindows->getConfirmDialog(),
        m_pClient->findService<norva::news::TCalendarDialogController>().get(),
        m_pClient->findService<norva::tournament::TTournamentTicketConfigurationDialogController>().get(),
        m_pClient->findService<norva::store::TStoreDialogController>().get(),
        m_pClient->findService<norva::highscores::THighscoresDialogController>().get(),
        m_pClient->findService<norva::trade::TCharacterTradeDialogController>().get(),
        m_pClient->findService<norva::exaltation::TExaltationForgeDialogController>().get(),
    };
    ASSERT_EQ(Expected.size(), 48u);
    for (QObject* pExpected : Expected)
    {
        ASSERT_NE(pExpected, nullptr);
    }
    std::vector<QObject*> Handlers;
    for (const QPointer<QObject>& pHandler : pInternal->getGameActionHandlers())
    {
        Handlers.push_back(pHandler.data());
    }
    // The base services (sprite resolver, minimap tiles, ...) joined when the main window came.
    ASSERT_GT(Handlers.size(), Expected.size());
    EXPECT_EQ(std::vector<QObject*>(Handlers.end() - static_cast<std::ptrdiff_t>(Expected.size()), Handlers.end()),
              Expected);

    // Every publisher of the window reaches the router once; so does the client's own action.
    std::vector<const norva::input::IGameAction*> Seen;
    recordActions(*m_pClient->getGameActionRouter(), Seen);
    const auto publishFrom = [](auto* pPublisher)
    {
        const auto pAction = neutralAction();
        emit pPublisher->publishGameAction(pAction);
        return pAction;
    };
    const std::vector<std::pair<const char*, std::shared_ptr<norva::input::IGameAction>>> Published = {
        {"keyboard shortcut handler", publishFrom(m_pClient->getKeyboardShortcutHandler().get())},
        {"game window controller", publishFrom(m_pClient->getGameWindowController().get())},
        {"login state machine", publishFrom(m_pClient->getAuthenticationProcessController().get())},
        {"clipboard handler", publishFrom(m_pClient->getClipboardGameActionHandler().get())},
        {"text copy controller", publishFrom(norva::gamewindow::TTextCopyController::getSharedInstance().get())},
        {"hireling name change", publishFrom(m_pClient->getHirelingNameChangeController())},
        {"inspect object dialog",
         publishFrom(m_pClient->findService<norva::gamewindow::TInspectObjectDialogController>().get())},
        {"inspect player dialog",
         publishFrom(m_pClient->findService<norva::gamewindow::TInspectPlayerDialogController>().get())},
        {"prey dialog", publishFrom(m_pClient->findService<norva::prey::TPreyDialogController>().get())},
        {"imbuing dialog", publishFrom(m_pClient->findService<norva::imbuing::TImbuingDialogController>().get())},
        {"news dialog", publishFrom(m_pClient->findService<norva::news::TNewsDialogController>().get())},
        {"news button", publishFrom(m_pClient->findService<norva::news::TNewsButtonController>().get())},
        {"character trade dialog",
         publishFrom(m_pClient->findService<norva::trade::TCharacterTradeDialogController>().get())},
        {"store dialog", publishFrom(m_pClient->findService<norva::store::TStoreDialogController>().get())},
        {"social dialog", publishFrom(m_pClient->findService<norva::friends::TSocialDialogController>().get())},
        {"social button", publishFrom(qobject_cast<norva::friends::TSocialButtonController*>(socialButton()))},
        {"outfit dialog",
         publishFrom(m_pClient->findService<norva::gamewindow::TSelectOutfitDialogController>().get())},
        {"blessings dialog",
         publishFrom(m_pClient->findService<norva::gamewindow::TBlessingsDialogController>().get())},
        {"exaltation forge dialog",
         publishFrom(m_pClient->findService<norva::exaltation::TExaltationForgeDialogController>().get())},
        {"tournament dialog",
         publishFrom(m_pClient->findService<norva::tournament::TTournamentDialogController>().get())},
        {"tournament ticket configuration dialog",
         publishFrom(
             m_pClient->findService<norva::tournament::TTournamentTicketConfigurationDialogController>().get())},
        {"location-search options dialog",
         publishFrom(m_pClient->findService<norva::traceroptions::TTracerOptionsDialogController>().get())},
        {"cyclopedia dialog",
         publishFrom(m_pClient->findService<norva::cyclopedia::TCyclopediaDialogController>().get())},
        {"quest log dialog", publishFrom(m_pClient->findService<norva::questlog::TQuestLogController>().get())},
        {"reward wall", publishFrom(m_pClient->findService<norva::dailyreward::TRewardWallDialogController>().get())},
        {"market dialog", publishFrom(m_pClient->findService<norva::market::TMarketController>().get())},
        {"game client", publishFrom(m_pClient.get())},
    };
    ASSERT_EQ(Seen.size(), Published.size());
    for (size_t Index = 0; Index < Published.size(); ++Index)
    {
        EXPECT_EQ(Seen[Index], Published[Index].second.get()) << Published[Index].first;
    }

    // The button bar shows the news module's own button, the one that publishes above.
    auto* pBar = qobject_cast<norva::gamewindow::TButtonBarController*>(
        pPanels->getPanel(norva::gamewindow::TSidebarPanelsManager::BUTTONS));
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getNewsButtonController(), m_pClient->findService<norva::news::TNewsButtonController>().get());
}

TEST_F(GameWindowBuild, TheHirelingRenameAndTheCrashReportStandInThePlaceholder)
{
    makeClient();
    EXPECT_EQ(m_pClient->getHirelingNameChangeController(), nullptr);
    EXPECT_EQ(m_pClient->getCrashReportDialog(), nullptr);
    build();
    QQuickItem* pPlaceholder = m_pClient->getDialogPlaceholder();
    auto* pHireling = m_pClient->getHirelingNameChangeController();
    ASSERT_NE(pHireling, nullptr);
    pHireling->showHirelingNameDialog(1, 2);
    ASSERT_NE(pHireling->getNameDialog()->getDialogItem(), nullptr);
    EXPECT_TRUE(pPlaceholder->isAncestorOf(pHireling->getNameDialog()->getDialogItem()));
    pHireling->getNameDialog()->close();

    auto* pCrashReport = m_pClient->getCrashReportDialog();
    ASSERT_NE(pCrashReport, nullptr);
    pCrashReport->createQml();
    ASSERT_NE(pCrashReport->getDialogItem(), nullptr);
    EXPECT_TRUE(pPlaceholder->isAncestorOf(pCrashReport->getDialogItem()));
    pCrashReport->close();
}

// The old session is stopped before any controller hears of the new one; the hireling rename then
// listens to the new session only, and the name entered goes through the client's router to it.
TEST_F(GameWindowBuild, TheHandOverStopsTheOldSessionFirstAndTheRenameFollowsTheNewOne)
{
    makeClient();
    build();
    auto* pHireling = m_pClient->getHirelingNameChangeController();
    const auto nameDialogShown = [pHireling] { return pHireling->getNameDialog()->getDialogItem() != nullptr; };

    const auto pOld = makeStartedSession<TStopObservingSession>(*m_pClient);
    m_pClient->setCurrentGameSession(pOld);
    emit pOld->getPlayerProtocolMessageHandler()->showHirelingNameChangeConfiguration(7, 8);
    ASSERT_TRUE(nameDialogShown());

    std::vector<bool> ShownAtStop;
    pOld->onStop = [&] { ShownAtStop.push_back(nameDialogShown()); };
    const auto pNew = makeStartedSession(*m_pClient);
    m_pClient->setCurrentGameSession(pNew);
    EXPECT_EQ(ShownAtStop, std::vector<bool>{true})
        << "the old session stopped before the controllers heard of the new one";
    EXPECT_FALSE(nameDialogShown());
    emit pOld->getPlayerProtocolMessageHandler()->showHirelingNameChangeConfiguration(7, 8);
    EXPECT_FALSE(nameDialogShown());

    std::vector<std::shared_ptr<norva::input::IGameAction>> Kept;
    QObject::connect(pNew->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Kept](const std::shared_ptr<norva::input::IGameAction>& pAction) { Kept.push_back(pAction); });
    emit pNew->getPlayerProtocolMessageHandler()->showHirelingNameChangeConfiguration(9, 10);
    ASSERT_TRUE(nameDialogShown());
    QQuickItem* pField = pHireling->getNameDialog()->getDialogItem()->findChild<QQuickItem*>("textField");
    QQuickItem* pOk = pHireling->getNameDialog()->getDialogItem()->findChild<QQuickItem*>("okButton");
    ASSERT_NE(pField, nullptr);
    ASSERT_NE(pOk, nullptr);
    pField->setProperty("text", "Gormund");
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                      pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2)).toPoint());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Kept.empty(); }, 5000));
    ASSERT_EQ(Kept.size(), 1u);
    const auto* pRename = dynamic_cast<const norva::input::TGameActionSetHirelingName*>(Kept[0].get());
    ASSERT_NE(pRename, nullptr);
    EXPECT_EQ(pRename->getName(), "Gormund");
    EXPECT_EQ(pRename->getCreatureId(), 9u);
    EXPECT_EQ(pRename->getObjectId(), 10u);

    // Without a session the rename listens to nobody.
    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_FALSE(nameDialogShown());
}

// A session that notes, whenever its camera is asked for, whether it is the client's current one.
class TCameraObservingSession : public TTestGameSession
{
public:
    using TTestGameSession::TTestGameSession;
    std::shared_ptr<norva::renderer::TWorldMapCamera> getWorldMapCamera() const override
    {
        if (isCurrent)
        {
            currentWhenAsked.push_back(isCurrent());
        }
        return TTestGameSession::getWorldMapCamera();
    }
    std::function<bool()> isCurrent;
    mutable std::vector<bool> currentWhenAsked;
};

// The map window takes the session's world with the other controllers, before the session becomes
// current, and lets it go when the client is left without one.
TEST_F(GameWindowBuild, TheMapWindowTakesTheNewSessionBeforeItBecomesCurrent)
{
    makeClient();
    build();
    const auto pSession = makeStartedSession<TCameraObservingSession>(*m_pClient);
    pSession->isCurrent = [this, pRaw = pSession.get()] { return m_pClient->getCurrentGameSession().get() == pRaw; };
    m_pClient->setCurrentGameSession(pSession);
    pSession->isCurrent = nullptr;
    ASSERT_FALSE(pSession->currentWhenAsked.empty()) << "the map window took the session's camera";
    EXPECT_EQ(pSession->currentWhenAsked, std::vector<bool>(pSession->currentWhenAsked.size(), false));

    m_pClient->setCurrentGameSession(nullptr);
    const auto pMapWindow = m_pClient->findService<norva::gamewindow::TMapWindowController>();
    ASSERT_NE(pMapWindow, nullptr);
    EXPECT_EQ(pMapWindow->getGameSession(), nullptr);
}

// The cursor over the hovered inventory slot is worked out again on every frame of a session, so
// that what else set the container region's cursor in between does not stay.
TEST_F(GameWindowBuild, EveryFrameOfASessionSetsTheCursorOverTheHoveredInventorySlotAgain)
{
    using norva::gamewindow::TMouseCursorController;
    makeClient();
    build();
    const auto pPanels = m_pClient->findService<norva::gamewindow::TSidebarPanelsManager>();
    ASSERT_NE(pPanels, nullptr);
    auto* pInventory = pPanels->getPanel(norva::gamewindow::TSidebarPanelsManager::INVENTORY_STATUS);
    ASSERT_NE(pInventory, nullptr);
    const auto pCursor = TMouseCursorController::getSharedInstance();
    ASSERT_NE(pCursor, nullptr);
    const auto pSession = makeStartedSession(*m_pClient);
    m_pClient->setCurrentGameSession(pSession);

    QMetaObject::invokeMethod(pInventory->getPanelItem(), "slotEntered", Q_ARG(int, 1));
    ASSERT_EQ(pCursor->getTopRegion(), TMouseCursorController::RegionContainer);
    pCursor->setRegionCursor(TMouseCursorController::RegionContainer, TMouseCursorController::CursorAttack);
    pCursor->updateCursor();
    ASSERT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorAttack);

    m_pClient->onBeforeRenderFrameMainThread();
    pCursor->updateCursor();
    EXPECT_EQ(pCursor->getChosenCursorType(), TMouseCursorController::CursorDefault)
        << "an empty slot offers nothing to click";
    QMetaObject::invokeMethod(pInventory->getPanelItem(), "slotExited", Q_ARG(int, 1));
    m_pClient->setCurrentGameSession(nullptr);
}

// The trades' inspect entries travel through the sidebar widgets manager to the client's router,
// where the inspect-object dialog sends them through the current session's trade handler.
TEST_F(GameWindowBuild, TheTradesInspectEntriesReachTheInspectDialog)
{
    makeClient();
    build();
    const auto pSession = makeStartedSession(*m_pClient);
    m_pClient->setCurrentGameSession(pSession);
    std::vector<norva::protobuf::protocol::GameclientMessageInspectObject> Sent;
    QObject::connect(pSession->getPlayerTradeProtocolMessageHandler().get(),
                     &norva::trade::TPlayerTradeProtocolMessageHandler::sendInspectObject,
                     [&Sent](const norva::protobuf::protocol::GameclientMessageInspectObject& Message)
                     { Sent.push_back(Message); });

    emit m_pClient->findService<norva::gamewindow::TSidebarWidgetsManager>()->publishGameAction(
        std::make_shared<norva::input::TGameActionInspectObject>(
            std::make_shared<norva::input::TLocationPlayerTradeGameActionContext>(2, 1)));
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].location(), norva::protobuf::protocol::LOCATION_IDENTIFIER_SAFE_TRADE);
    EXPECT_EQ(Sent[0].index(), 2u);
    EXPECT_EQ(static_cast<int>(Sent[0].trade_side()), 1);
    m_pClient->setCurrentGameSession(nullptr);
}

// When the current session ends, the dialogs of its play close; the next queued session or the
// start screen does not find them open.
TEST_F(GameWindowBuild, TheEndOfTheSessionClosesTheDialogsOfItsPlay)
{
    // The list dialog's check boxes carry tooltips.
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    makeClient();
    build();
    const auto pLists = m_pClient->findService<norva::chat::TWhiteBlacklistDialogController>();
    const auto pDepotWindows = m_pClient->findService<norva::container::TDepotWindows>();
    const auto pInspectObject = m_pClient->findService<norva::gamewindow::TInspectObjectDialogController>();
    const auto pInspectPlayer = m_pClient->findService<norva::gamewindow::TInspectPlayerDialogController>();
    ASSERT_NE(pLists, nullptr);
    ASSERT_NE(pDepotWindows, nullptr);
    ASSERT_NE(pInspectObject, nullptr);
    ASSERT_NE(pInspectPlayer, nullptr);
    const auto pSession = makeStartedSession(*m_pClient);
    m_pClient->setCurrentGameSession(pSession);
    pLists->openWithCurrentLists();
    pDepotWindows->getConfirmDialog().showDialog();
    norva::contracts::TInspectObjectData Sword;
    Sword.name = QStringLiteral("sword");
    pInspectObject->showDialog({Sword});
    // The player dialog hears the current session's player inspections.
    emit pSession->getGameProtocolMessageHandler()->requestOpenInspectPlayerDialog({Sword});
    ASSERT_NE(pLists->getDialogItem(), nullptr);
    ASSERT_NE(pDepotWindows->getConfirmDialog().getDialogItem(), nullptr);
    ASSERT_NE(pInspectObject->getDialogItem(), nullptr);
    ASSERT_NE(pInspectPlayer->getDialogItem(), nullptr);

    emit pSession->disconnected();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->getCurrentGameSession() == nullptr; }, 30000));
    EXPECT_EQ(pLists->getDialogItem(), nullptr);
    EXPECT_EQ(pDepotWindows->getConfirmDialog().getDialogItem(), nullptr);
    EXPECT_EQ(pInspectObject->getDialogItem(), nullptr);
    EXPECT_EQ(pInspectPlayer->getDialogItem(), nullptr);
    EXPECT_TRUE(pInspectPlayer->getInspectObjectList().isEmpty());
}

// An undecompressable sprite sheet: the player reads why in the status line and the console, and
// the installation is marked for repair.
TEST_F(GameWindowBuild, AnUndecompressableSpriteSheetAsksForARestartAndMarksTheInstallationForRepair)
{
    makeClient();
    std::vector<std::shared_ptr<norva::input::IGameAction>> Kept;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Kept](const std::shared_ptr<norva::input::IGameAction>& pAction) { Kept.push_back(pAction); });
    const QString Marker = norva::shared::getForcePatchMarkerPath(
        QDir(m_Parts.pFileSystemHelper->getDirectoryBasePath(norva::shared::EDirectory::Assets)));
    ASSERT_FALSE(QFile::exists(Marker));

    m_pClient->onSpritesheetUncompressFailed("sheet-12");
    ASSERT_EQ(Kept.size(), 2u);
    const QColor Red(248, 96, 96, 255);
    const QString Text = qtTrId("asset_file_corrupted_please_restart");
    const auto* pStatus = dynamic_cast<const norva::input::TGameActionSetStatusLine*>(Kept[0].get());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), Text);
    EXPECT_EQ(pStatus->getColor(), Red);
    const auto* pMessage = dynamic_cast<const norva::input::TGameActionAddTextMessage*>(Kept[1].get());
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->getType(), norva::input::GameActionType::AddTextMessageToConsole);
    EXPECT_EQ(pMessage->getText(), Text);
    EXPECT_EQ(pMessage->getColor(), Red);
    EXPECT_TRUE(QFile::exists(Marker));
}

// The exit confirmation closes itself only through its answer: exit closes the client, log out
// asks the session to log out, cancel does nothing more.
TEST_F(GameWindowBuild, TheExitConfirmationsAnswerClosesLogsOutOrDoesNothing)
{
    using norva::contracts::EMessageDialogButtonIdentifier;
    struct TCase
    {
        norva::contracts::EMessageDialogButtonIdentifier button;
        int closes;
        int logouts;
    };
    const TCase Cases[] = {
        {norva::contracts::EMessageDialogButtonIdentifier::Ok, 1, 0},
        {norva::contracts::EMessageDialogButtonIdentifier::Custom, 0, 1},
        {norva::contracts::EMessageDialogButtonIdentifier::Cancel, 0, 0},
    };
    makeClient();
    build();
    int Logouts = 0;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Logouts](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     {
                         const auto* pQuit = dynamic_cast<const norva::input::TGameActionQuitGame*>(pAction.get());
                         Logouts += (pQuit != nullptr && pQuit->isFromLogoutHotkey()) ? 1 : 0;
                     });
    QSignalSpy Closes(m_pClient.get(), &TGameClient::clientReadyToClose);
    auto* pDialog = m_pClient->getExitConfirmationDialog();
    for (const TCase& Case : Cases)
    {
        Closes.clear();
        Logouts = 0;
        pDialog->showDialog("warning", "quit?", norva::contracts::createOkButtons());
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        emit pDialog->buttonClicked(Case.button);
        EXPECT_EQ(pDialog->getDialogItem(), nullptr) << Case.button;
        EXPECT_EQ(Closes.count(), Case.closes) << Case.button;
        EXPECT_EQ(Logouts, Case.logouts) << Case.button;
    }
}

// The crash report dialog's answer posts the report of the earlier run to "crashReportUrl": the
// dump and the recording only in the full report; the reported files go.
class CrashReportAnswer : public GameWindowBuild, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CrashReportAnswer, PostsTheEarlierRunsReportToTheConfiguredAddress)
{
    const bool Full = GetParam();
    norva::test::THttpTestServer Server;
    Server.setRoute("/crash", 200, "ok");
    m_Parts.installation.writeFile("conf/config.ini",
                                   "[URLS]\nloginWebService=" + m_Peer.url().toString().toUtf8() +
                                       "\ncrashReportUrl=" + Server.url("/crash").toString().toUtf8() + "\n");
    m_Parts.installation.writeFile("crash/a.dmp", norva::test::crashDumpBytes("dump bytes"));
    m_Parts.installation.writeFile("crash/a.dmp.session", "session bytes");
    const QString Dump = m_Parts.installation.path("crash/a.dmp");
    const QString Session = m_Parts.installation.path("crash/a.dmp.session");
    makeClient();
    build();
    // Without a report of an earlier run there is nothing to send.
    emit m_pClient->getCrashReportDialog()->requestSendCrashReport(Full);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Server.requests().empty());

    auto pData = std::make_shared<::shared::TCrashReportData>();
    pData->insert("ReportType", Full ? "Full" : "Minimal");
    auto pSender = std::make_shared<::shared::TCrashReportSender>(Dump, Session, pData);
    QSignalSpy Sent(pSender.get(), &::shared::TCrashReportSender::crashReportSent);
    m_pClient->setCrashReportSender(pSender);
    emit m_pClient->getCrashReportDialog()->requestSendCrashReport(Full);
    ASSERT_TRUE(Sent.size() == 1 || Sent.wait(10000));
    ASSERT_EQ(Server.requests().size(), 1u);

    const auto& Request = Server.requests().back();
    std::map<QByteArray, QByteArray> Parts;
    for (const auto& Part : norva::test::parseMultipart(Request.body, Request.header("content-type")))
    {
        Parts[Part.name] = Part.body;
    }
    EXPECT_EQ(Parts["ReportType"], Full ? "Full" : "Minimal");
    EXPECT_EQ(Parts.count("minidump"), Full ? 1u : 0u);
    EXPECT_EQ(Parts.count("sessiondump"), Full ? 1u : 0u);
    if (Full)
    {
        EXPECT_EQ(Parts["minidump"], norva::test::crashDumpBytes("dump bytes"));
        EXPECT_EQ(Parts["sessiondump"], "session bytes");
    }
    EXPECT_FALSE(QFile::exists(Dump));
}

INSTANTIATE_TEST_SUITE_P(FullAndShort, CrashReportAnswer, ::testing::Bool());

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
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return !pTargetSelection->isSelecting(); }, 30000));
    EXPECT_EQ(Routed, std::vector<int>{norva::input::GameActionType::TargetSelectionFinished});

    m_pClient.reset();
    EXPECT_EQ(TContextMenuController::getInstance(), nullptr);
}

} // namespace
} // namespace norva::test
