// The button bar on a real test session and its real QML: the action each button publishes, the
// shown-widget flags, the list model fed by the client options, the control buttons kept in the
// character's sidebar options, the highlights, the store and news buttons and the logout confirmation.
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "config/buttonbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/optionpages/buttonbarqmloptionspage.h"
#include "config/sidebaroptions.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/buttonbarcontroller.h"
#include "gamewindow/sidebarpanels/buttonbarmodel.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionopentournamentdialog.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "news/ui/newsbuttoncontroller.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/storeopenparameters.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>
#include <numeric>

#include <functional>

namespace
{

using norva::gamewindow::TButtonBarController;
using norva::gamewindow::TButtonBarModel;
using norva::input::IGameAction;
using norva::test::findItem;
using norva::test::publishedAction;
using norva::test::TDialogTestWindow;
namespace ActionType = norva::input::GameActionType;

class ButtonBarTest : public testing::Test
{
protected:
    ButtonBarTest()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        norva::input::registerGameActionMetaType();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pItem = norva::test::createPanelItem(m_Window, QStringLiteral("qrc:/qml/ButtonBarPanel.qml"));
        m_Controller.setPanelItem(m_pItem);
        m_Controller.connectToGameSession(m_pSession);
        m_Controller.connectToPremiumTimeStorage(m_pPremiumTime);
    }
    ~ButtonBarTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.destroyPanelItem();
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::config::TSidebarOptions> sidebarOptions() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void setEnabledButtons(const std::vector<int>& Buttons)
    {
        norva::config::TButtonBarOptions options = m_Services.pClientOptions->getControlButtonsOptions();
        options.enabledButtons = Buttons;
        options.disabledButtons.clear();
        m_Services.pClientOptions->setControlButtonsOptions(options);
    }

    std::vector<int> modelButtons() const
    {
        std::vector<int> buttons;
        TButtonBarModel* pModel = m_Controller.getButtonsModel();
        for (int row = 0; row < pModel->rowCount(); ++row)
        {
            buttons.push_back(pModel->data(pModel->index(row), TButtonBarModel::ButtonIdRole).toInt());
        }
        return buttons;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTime =
        std::make_shared<norva::game::TPremiumTimeStorage>(nullptr);
    TDialogTestWindow m_Window;
    TButtonBarController m_Controller{m_Window.engine(), m_Window.contentItem(), nullptr, m_Services.pClientOptions};
    QQuickItem* m_pItem = nullptr;
};

TEST_F(ButtonBarTest, EachButtonPublishesItsAction)
{
    m_pPremiumTime->setPremiumTime(true, 0);
    struct TCase
    {
        const char* name;
        void (TButtonBarController::*click)();
        int type;
        // The widget of a toggle, -1 for other actions.
        int widgetType;
    };
    const TCase cases[] = {
        {"skills", &TButtonBarController::onSkillButtonClicked, ActionType::ToggleWidget, 0},
        {"battle list", &TButtonBarController::onBattleListButtonClicked, ActionType::ToggleWidget, 1},
        {"party list", &TButtonBarController::onPartyListButtonClicked, ActionType::ToggleWidget, 2},
        {"vip", &TButtonBarController::onVipWidgetButtonClicked, ActionType::ToggleWidget, 3},
        {"quest log", &TButtonBarController::onQuestLogButtonClicked, ActionType::ShowQuestlog, -1},
        {"quest tracker", &TButtonBarController::onQuestTrackerButtonClicked, ActionType::ToggleWidget, 10},
        {"bestiary tracker", &TButtonBarController::onBestiaryTrackerButtonClicked, ActionType::ToggleWidget, 11},
        {"unjustified", &TButtonBarController::onUnjustifiedPointsButtonClicked, ActionType::ToggleWidget, 4},
        {"prey widget", &TButtonBarController::onPreyWidgetButtonClicked, ActionType::ToggleWidget, 5},
        {"prey dialog", &TButtonBarController::onPreyDialogButtonClicked, ActionType::OpenPreyDialog, -1},
        {"spell list", &TButtonBarController::onSpellListWidgetButtonClicked, ActionType::ToggleWidget, 6},
        {"options", &TButtonBarController::onOptionsButtonClicked, ActionType::OpenOptionsMenuDialog, -1},
        {"reward wall", &TButtonBarController::onRewardWallButtonClicked, ActionType::OpenRewardWall, -1},
        {"analytics", &TButtonBarController::onAnalyticsSelectorWidgetButtonClicked, ActionType::ToggleWidget, 19},
        {"tournament", &TButtonBarController::onTournamentButtonClicked, ActionType::OpenTournamentDialog, -1},
        {"leaderboard", &TButtonBarController::onLeaderboardButtonClicked, ActionType::ToggleWidget, 20},
        {"lens help", &TButtonBarController::onLenshelpButtonClicked, ActionType::ShowLenshelp, -1},
        {"highscores", &TButtonBarController::onHighscoresDialogButtonClicked, ActionType::OpenHighscoresDialog, -1},
        {"forge", &TButtonBarController::onExaltationForgeDialogButtonClicked, ActionType::OpenExaltationForgeDialog,
         -1},
    };
    for (const TCase& button : cases)
    {
        SCOPED_TRACE(button.name);
        QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
        (m_Controller.*button.click)();
        ASSERT_EQ(published.count(), 1);
        const auto pAction = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->getType(), button.type);
        if (button.widgetType >= 0)
        {
            const auto pToggle = publishedAction<norva::input::TGameActionToggleWidget>(published, 0);
            ASSERT_NE(pToggle, nullptr);
            EXPECT_EQ(pToggle->getWidgetType(), button.widgetType);
            EXPECT_EQ(pToggle->getSidebarID(), 255);
        }
    }

    QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
    m_Controller.onPreyDialogButtonClicked();
    m_Controller.onOptionsButtonClicked();
    m_Controller.onTournamentButtonClicked();
    EXPECT_EQ(publishedAction<norva::input::TGameActionOpenPreyDialog>(published, 0)->getTab(), 0);
    EXPECT_FALSE(publishedAction<norva::input::TGameActionOpenOptionsMenuDialog>(published, 1)->isShowHotkeys());
    EXPECT_EQ(publishedAction<norva::input::TGameActionOpenTournamentDialog>(published, 2)->getPage(), 0);
}

TEST_F(ButtonBarTest, ThePartyListWithoutPremiumOpensTheStoreInstead)
{
    for (const auto& premium : std::vector<std::shared_ptr<norva::game::TPremiumTimeStorage>>{nullptr, m_pPremiumTime})
    {
        m_Controller.connectToPremiumTimeStorage(premium);
        EXPECT_FALSE(m_Controller.hasPremiumStatus());
        QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
        m_Controller.onPartyListButtonClicked();
        ASSERT_EQ(published.count(), 1);
        const auto pStore = publishedAction<norva::input::TGameActionOpenStore>(published, 0);
        ASSERT_NE(pStore, nullptr);
        EXPECT_EQ(pStore->getParameters().openType, 1);
        // The category of premium time: a category the store's wire form knows.
        EXPECT_EQ(pStore->getParameters().categoryDeeplink, 0);
        EXPECT_EQ(pStore->getParameters().offerDeeplink, -1);
        EXPECT_TRUE(pStore->getParameters().text.isEmpty());
        EXPECT_EQ(pStore->getParameters().offerId, 0u);
    }

    // The storage's changes reach the premium status of the QML.
    QSignalSpy premium(&m_Controller, &TButtonBarController::premiumTimeChanged);
    m_pPremiumTime->setPremiumTime(true, 0);
    EXPECT_EQ(premium.count(), 1);
    EXPECT_TRUE(m_Controller.hasPremiumStatus());
}

TEST_F(ButtonBarTest, TheStoreButtonFollowsTheSessionAndPublishesThroughTheBar)
{
    m_Controller.connectToGameSession(m_pSession);
    auto* pStoreButton = qobject_cast<norva::store::TStoreButtonController*>(
        m_Controller.property("storeButtonController").value<QObject*>());
    ASSERT_NE(pStoreButton, nullptr);
    const norva::store::TStoreOpenParameters deeplink(norva::store::TStoreOpenParameters::SourceStoreButton, 77);
    emit m_pSession->findPart<norva::store::TStoreProtocolMessageHandler>()->storeButtonDeeplinkChanged(deeplink);
    EXPECT_TRUE(pStoreButton->isHighlighted());

    QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
    pStoreButton->onOpenStoreButtonClicked();
    ASSERT_EQ(published.count(), 1);
    const auto pStore = publishedAction<norva::input::TGameActionOpenStore>(published, 0);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters(), deeplink);

    m_Controller.connectToGameSession(nullptr);
    emit m_pSession->findPart<norva::store::TStoreProtocolMessageHandler>()->storeButtonIndicatorsChanged(true, true);
    EXPECT_FALSE(pStoreButton->getSaleFlag()) << "without a session the button follows no handler";
}

TEST_F(ButtonBarTest, TheStoreButtonOfTheQmlClicksAndShowsTheLightAndIndicators)
{
    const auto pHandler = m_pSession->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_NE(pHandler, nullptr);
    TDialogTestWindow::settle();
    QQuickItem* pButton = findItem(m_pItem, "storeButton");
    QQuickItem* pHighlight = findItem(m_pItem, "storeButtonHighlight");
    QQuickItem* pNew = findItem(m_pItem, "storeNewIndicator");
    QQuickItem* pSale = findItem(m_pItem, "storeSaleIndicator");
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pHighlight, nullptr);
    ASSERT_NE(pNew, nullptr);
    ASSERT_NE(pSale, nullptr);
    EXPECT_TRUE(pButton->isVisible());
    EXPECT_FALSE(pHighlight->isVisible());
    EXPECT_FALSE(pNew->isVisible());
    EXPECT_FALSE(pSale->isVisible());

    // A click on the button publishes the open-store action with the server's deep link.
    const norva::store::TStoreOpenParameters deeplink(norva::store::TStoreOpenParameters::SourceStoreButton, 41);
    emit pHandler->storeButtonDeeplinkChanged(deeplink);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pHighlight->isVisible());
    QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
    const QPointF centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    TDialogTestWindow::settle();
    ASSERT_EQ(published.count(), 1);
    const auto pStore = publishedAction<norva::input::TGameActionOpenStore>(published, 0);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getType(), ActionType::OpenStore);
    EXPECT_EQ(pStore->getParameters(), deeplink);

    // The indicators follow the server's flags one by one; the light an indicator starts outlasts
    // the indicator and ends when the store opens, which leaves the indicators shown.
    struct TStep
    {
        bool sale;
        bool isNew;
    };
    const TStep steps[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const TStep& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "sale " << step.sale << ", new " << step.isNew);
        emit pHandler->storeButtonIndicatorsChanged(step.sale, step.isNew);
        TDialogTestWindow::settle();
        EXPECT_EQ(pSale->isVisible(), step.sale);
        EXPECT_EQ(pNew->isVisible(), step.isNew);
        EXPECT_TRUE(pHighlight->isVisible());
    }
    emit pHandler->storeButtonIndicatorsChanged(true, true);
    emit pHandler->requestOpenStoreDialog();
    TDialogTestWindow::settle();
    EXPECT_FALSE(pHighlight->isVisible());
    EXPECT_TRUE(pSale->isVisible());

    // With both indicators the row still fits the bar, also with texts longer than the English
    // ones (this test shows the text ids): the button and the indicators are cut, none vanishes.
    QQuickItem* pRow = findItem(m_pItem, "storeRow");
    ASSERT_NE(pRow, nullptr);
    // The row's own width follows only when the window lays it out: the shown parts are added up.
    qreal taken = 0;
    int shown = 0;
    for (QQuickItem* pChild : pRow->childItems())
    {
        if (pChild->isVisible() && pChild->width() > 0)
        {
            taken += pChild->width();
            ++shown;
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_LE(taken + (shown - 1) * pRow->property("spacing").toReal(), m_pItem->width());
    for (QQuickItem* pPart : {pButton, pNew, pSale})
        EXPECT_GE(pPart->width(), 30) << pPart->objectName().toStdString();
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join("\n").toStdString();
}

TEST_F(ButtonBarTest, WidgetFlagsFollowTheWidgetsManager)
{
    using TGetter = bool (TButtonBarController::*)() const;
    const std::pair<int, TGetter> flags[] = {
        {0, &TButtonBarController::isSkillWidgetVisible},
        {1, &TButtonBarController::isBattleListVisible},
        {2, &TButtonBarController::isPartyListVisible},
        {3, &TButtonBarController::isVipWidgetVisible},
        {4, &TButtonBarController::isUnjustifiedWidgetVisible},
        {5, &TButtonBarController::isPreyWidgetVisible},
        {6, &TButtonBarController::isSpellListWidgetVisible},
        {10, &TButtonBarController::isQuestTrackerVisible},
        {11, &TButtonBarController::isBestiaryTrackerVisible},
        {19, &TButtonBarController::isAnalyticsSelectorWidgetVisible},
        {20, &TButtonBarController::isLeaderboardWidgetVisible},
    };
    auto shownFlags = [&]
    {
        std::vector<int> shown;
        for (const auto& flag : flags)
        {
            if ((m_Controller.*flag.second)())
            {
                shown.push_back(flag.first);
            }
        }
        return shown;
    };

    QSignalSpy down(&m_Controller, &TButtonBarController::buttonDownChanged);
    for (const auto& flag : flags)
    {
        SCOPED_TRACE(flag.first);
        m_Controller.onWidgetVisible(flag.first);
        EXPECT_EQ(shownFlags(), std::vector<int>{flag.first});
        m_Controller.onWidgetHidden(flag.first);
        EXPECT_TRUE(shownFlags().empty());
    }
    EXPECT_EQ(down.count(), 22);

    // A widget without a button changes no flag but is still announced.
    m_Controller.onWidgetVisible(1);
    m_Controller.onWidgetVisible(13);
    EXPECT_EQ(shownFlags(), std::vector<int>{1});
    EXPECT_EQ(down.count(), 24);

    // The QML button of a shown widget stands pressed.
    setEnabledButtons({0, 1});
    TDialogTestWindow::settle();
    QQuickItem* pBattle = findItem(m_pItem, "button_1");
    QQuickItem* pSkills = findItem(m_pItem, "button_0");
    ASSERT_NE(pBattle, nullptr);
    ASSERT_NE(pSkills, nullptr);
    EXPECT_TRUE(pBattle->property("checked").toBool());
    EXPECT_FALSE(pSkills->property("checked").toBool());
}

TEST_F(ButtonBarTest, TheModelFollowsTheButtonListKeepingRowIdentity)
{
    TButtonBarModel* pModel = m_Controller.getButtonsModel();
    EXPECT_EQ(m_Controller.property("buttonsModel").value<QObject*>(), pModel);
    EXPECT_EQ(pModel->roleNames().value(Qt::UserRole + 1), QByteArray("buttonId"));
    // The client options' list from the start.
    std::vector<int> initial;
    for (const int button : m_Services.pClientOptions->getControlButtonsOptions().enabledButtons)
    {
        initial.push_back(button);
    }
    EXPECT_EQ(modelButtons(), initial);

    setEnabledButtons({3, 0, 7});
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);

    struct TCase
    {
        std::vector<int> buttons;
        // Rows removed or inserted (first, last), -1 for none; the last changed row, -1 for none.
        int removedFirst, removedLast, insertedFirst, insertedLast, changedLast;
    };
    const TCase cases[] = {
        {{3, 0}, 2, 2, -1, -1, 1}, {{3, 0, 20, 19}, -1, -1, 2, 3, 1}, {{19, 20, 0, 3}, -1, -1, -1, -1, 3},
        {{}, 0, 3, -1, -1, -1},    {{5}, -1, -1, 0, 0, -1},
    };
    for (const TCase& step : cases)
    {
        SCOPED_TRACE(testing::PrintToString(step.buttons));
        removed.clear();
        inserted.clear();
        changed.clear();
        setEnabledButtons(step.buttons);
        EXPECT_EQ(modelButtons(), step.buttons);
        ASSERT_EQ(removed.count(), step.removedFirst < 0 ? 0 : 1);
        if (step.removedFirst >= 0)
        {
            EXPECT_EQ(removed.at(0).at(1).toInt(), step.removedFirst);
            EXPECT_EQ(removed.at(0).at(2).toInt(), step.removedLast);
        }
        ASSERT_EQ(inserted.count(), step.insertedFirst < 0 ? 0 : 1);
        if (step.insertedFirst >= 0)
        {
            EXPECT_EQ(inserted.at(0).at(1).toInt(), step.insertedFirst);
            EXPECT_EQ(inserted.at(0).at(2).toInt(), step.insertedLast);
        }
        ASSERT_EQ(changed.count(), step.changedLast < 0 ? 0 : 1);
        if (step.changedLast >= 0)
        {
            EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
            EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), step.changedLast);
        }
    }
    EXPECT_EQ(reset.count(), 0);

    // Roles and rows the model does not have.
    EXPECT_FALSE(pModel->data(pModel->index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(pModel->data(pModel->index(1), TButtonBarModel::ButtonIdRole).isValid());

    // The QML shows one button per row.
    setEnabledButtons({2, 17});
    TDialogTestWindow::settle();
    EXPECT_NE(findItem(m_pItem, "button_2"), nullptr);
    EXPECT_NE(findItem(m_pItem, "button_17"), nullptr);
    EXPECT_EQ(findItem(m_pItem, "button_5"), nullptr);
}

// The options' control-buttons page lists each button under the name the bar shows on it, so a
// button switched on there is found on the bar by that name.
TEST_F(ButtonBarTest, EachButtonShowsTheNameTheOptionsListItUnder)
{
    const norva::test::TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    std::vector<int> all(21);
    std::iota(all.begin(), all.end(), 0);
    setEnabledButtons({});
    setEnabledButtons(all);
    TDialogTestWindow::settle();

    norva::config::TButtonBarQMLOptionsPage page;
    page.loadFromClientOptions(*m_Services.pClientOptions);
    const QStringList listed = page.enabledButtons();
    ASSERT_EQ(listed.size(), 21);
    for (const int button : all)
    {
        QQuickItem* pButton = findItem(m_pItem, QStringLiteral("button_") + QString::number(button));
        ASSERT_NE(pButton, nullptr) << button;
        EXPECT_EQ(pButton->property("text").toString().toStdString(), listed.at(button).toStdString());
    }
}

TEST_F(ButtonBarTest, ControlButtonsAreKeptInTheCharactersSidebarOptions)
{
    const bool stored = sidebarOptions()->getSidebarPanelsOptions().controlButtonsVisible;
    EXPECT_EQ(m_Controller.isControlButtonsVisible(), stored);

    QSignalSpy changed(&m_Controller, &TButtonBarController::controlButtonsVisibleChanged);
    QSignalSpy optionsChanged(sidebarOptions().get(), &norva::config::TSidebarOptions::sidebarPanelsOptionsChanged);
    m_Controller.setControlButtonsVisible(stored);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(optionsChanged.count(), 0);

    m_Controller.onDropdownButtonClicked();
    EXPECT_EQ(m_Controller.isControlButtonsVisible(), !stored);
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().controlButtonsVisible, !stored);
    EXPECT_EQ(changed.count(), 1);

    // A change made in the options (another window, a loaded file) reaches the panel and its QML.
    norva::config::TSidebarPanelsOptions options = sidebarOptions()->getSidebarPanelsOptions();
    options.controlButtonsVisible = true;
    sidebarOptions()->setSidebarPanelsOptions(options);
    EXPECT_TRUE(m_Controller.isControlButtonsVisible());
    TDialogTestWindow::settle();
    QQuickItem* pLogout = findItem(m_pItem, "logoutButton");
    ASSERT_NE(pLogout, nullptr);
    EXPECT_TRUE(pLogout->isVisible());
    options.controlButtonsVisible = false;
    sidebarOptions()->setSidebarPanelsOptions(options);
    TDialogTestWindow::settle();
    EXPECT_FALSE(pLogout->isVisible());
}

TEST_F(ButtonBarTest, HighlightsFollowTheirGameActions)
{
    QSignalSpy rewardWall(&m_Controller, &TButtonBarController::highlightRewardWallButtonChanged);
    const std::pair<int, bool> rewardSteps[] = {{ActionType::HighlightRewardWallButton, true},
                                                {ActionType::HighlightRewardWallButton, true},
                                                {ActionType::UnhighlightRewardWallButton, false},
                                                {ActionType::UnhighlightRewardWallButton, false}};
    for (const auto& step : rewardSteps)
    {
        m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(step.first));
        EXPECT_EQ(m_Controller.isHighlightRewardWallButton(), step.second);
    }
    EXPECT_EQ(rewardWall.count(), 2);

    // The tournament highlight: switching it off stamps the date, switching it on or repeating does not.
    const auto option = norva::config::EClientOption::tournamentButtonLastHighlightDateTime;
    const QDateTime before = m_Services.pClientOptions->getDateTimeOption(option);
    QSignalSpy tournament(&m_Controller, &TButtonBarController::highlightTournamentButtonChanged);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(true));
    EXPECT_TRUE(m_Controller.isHighlightTournamentButton());
    EXPECT_EQ(m_Services.pClientOptions->getDateTimeOption(option), before);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(true));
    EXPECT_EQ(tournament.count(), 1);

    const QDateTime switchedOff = QDateTime::currentDateTime();
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(false));
    EXPECT_FALSE(m_Controller.isHighlightTournamentButton());
    EXPECT_EQ(tournament.count(), 2);
    const QDateTime stamped = m_Services.pClientOptions->getDateTimeOption(option);
    EXPECT_LE(std::abs(stamped.secsTo(switchedOff)), 2);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(false));
    EXPECT_EQ(tournament.count(), 2);

    // Other actions leave everything as it is.
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::ShowQuestlog));
    m_Controller.handleGameAction(nullptr);
    EXPECT_EQ(rewardWall.count(), 2);
    EXPECT_EQ(tournament.count(), 2);
}

TEST_F(ButtonBarTest, TheNewsButtonShowsItsControllersLightAndOpensTheNewsWithThePendingType)
{
    QQuickItem* pNews = findItem(m_pItem, "newsButton");
    QQuickItem* pLight = findItem(m_pItem, "newsButtonHighlight");
    ASSERT_NE(pNews, nullptr);
    ASSERT_NE(pLight, nullptr);
    EXPECT_FALSE(pNews->isVisible()) << "no button before the news module sets one";

    auto pButton = std::make_unique<norva::news::TNewsButtonController>();
    QSignalSpy changed(&m_Controller, &TButtonBarController::newsButtonControllerChanged);
    m_Controller.setNewsButtonController(pButton.get());
    m_Controller.setNewsButtonController(pButton.get());
    EXPECT_EQ(changed.count(), 1);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pNews->isVisible());
    EXPECT_FALSE(pLight->isVisible());

    // A notice that only announces news lights the bar's button; a click there opens the dialog with
    // the announced type and puts the light out.
    pButton->onShowGameNewsMessage(norva::news::ENewsType::Returner, true);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pLight->isVisible());
    QSignalSpy published(pButton.get(), &norva::news::TNewsButtonController::publishGameAction);
    ASSERT_TRUE(QMetaObject::invokeMethod(pNews, "clicked"));
    ASSERT_EQ(published.count(), 1);
    const auto pOpen = publishedAction<norva::input::TGameActionOpenNewsDialog>(published, 0);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getType(), ActionType::OpenNewsDialog);
    EXPECT_EQ(pOpen->getNewsType(), static_cast<int32_t>(norva::news::ENewsType::Returner));
    TDialogTestWindow::settle();
    EXPECT_FALSE(pLight->isVisible());

    // The compendium's button of the list opens the news dialog too.
    setEnabledButtons({12});
    TDialogTestWindow::settle();
    QQuickItem* pCompendium = findItem(m_pItem, "button_12");
    ASSERT_NE(pCompendium, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pCompendium, "clicked"));
    ASSERT_EQ(published.count(), 2);
    const auto pCompendiumOpen = publishedAction<norva::input::TGameActionOpenNewsDialog>(published, 1);
    ASSERT_NE(pCompendiumOpen, nullptr);
    EXPECT_EQ(pCompendiumOpen->getType(), ActionType::OpenNewsDialog);

    // A button that goes away leaves the bar without one rather than with a dangling one.
    pButton.reset();
    EXPECT_EQ(m_Controller.getNewsButtonController(), nullptr);
    TDialogTestWindow::settle();
    EXPECT_FALSE(pNews->isVisible());
}

TEST_F(ButtonBarTest, TheLeaderboardIsEnabledOnTournamentWorlds)
{
    QSignalSpy enabled(&m_Controller, &TButtonBarController::leaderboardButtonEnabledChanged);
    using norva::game::EWorldTournamentType;
    const std::pair<EWorldTournamentType, bool> steps[] = {
        {EWorldTournamentType::WorldTournamentTypeRegular, true},
        {EWorldTournamentType::WorldTournamentTypeRestrictedStore, true},
        {EWorldTournamentType::WorldTournamentTypeNoTournamentWorld, false},
    };
    for (const auto& step : steps)
    {
        emit m_pSession->worldTournamentTypeSet(step.first);
        EXPECT_EQ(m_Controller.isLeaderboardWidgetEnabled(), step.second);
    }
    EXPECT_EQ(enabled.count(), 2);
}

TEST_F(ButtonBarTest, OnlyAConfirmedLogoutQuitsTheGame)
{
    QSignalSpy published(&m_Controller, &TButtonBarController::publishGameAction);
    norva::contracts::TMessageDialogController* pDialog = m_Controller.getLogoutDialog();

    // The question reads as English text, not as its text ids. "No", and a session change while
    // the question is open, publish nothing.
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    m_Controller.onLogoutButtonClicked();
    TDialogTestWindow::settle();
    ASSERT_NE(pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(pDialog->getDialogItem()->property("caption").toString(), "Warning");
    EXPECT_EQ(pDialog->getDialogItem()->property("message").toString(), "Do you really want to leave the game?");
    pDialog->onDialogButtonClicked(QVariant(static_cast<int>(norva::contracts::No)));
    TDialogTestWindow::settle();
    EXPECT_EQ(pDialog->getDialogItem(), nullptr);

    m_Controller.onLogoutButtonClicked();
    TDialogTestWindow::settle();
    ASSERT_NE(pDialog->getDialogItem(), nullptr);
    m_Controller.connectToGameSession(m_pSession);
    TDialogTestWindow::settle();
    EXPECT_EQ(pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(published.count(), 0);

    m_Controller.onLogoutButtonClicked();
    TDialogTestWindow::settle();
    pDialog->onDialogButtonClicked(QVariant(static_cast<int>(norva::contracts::Yes)));
    TDialogTestWindow::settle();
    ASSERT_EQ(published.count(), 1);
    const auto pQuit = publishedAction<norva::input::TGameActionQuitGame>(published, 0);
    ASSERT_NE(pQuit, nullptr);
    EXPECT_TRUE(pQuit->isFromLogoutHotkey());
    EXPECT_EQ(pDialog->getDialogItem(), nullptr);
}

} // namespace
