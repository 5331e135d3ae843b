// The social dialog with its real QML and stand-in pages on a real test game session, and the
// social button: tab switching and its signals, the open-social-dialog action's tab numbers, the
// account search page's hooks, the friend system's error boxes (the server's text as plain text)
// and the button's light and tabs.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "contracts/dialogs/dialogstackcontroller.h"
#include "contracts/dialogs/idialogtabpage.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "friends/ui/socialbuttoncontroller.h"
#include "friends/ui/socialdialogcontroller.h"
#include "input/actions/gameactionfriendsdialogsearchaccount.h"
#include "input/actions/gameactionopensocialdialog.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace socialdialogtest
{

// A page of the dialog that records what the dialog does with it. It has the members the dialog
// reaches by name on the account search and team pages.
class TRecordingPage : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool showCharacterInfo MEMBER showCharacterInfo)

public:
    TRecordingPage(QString Name, QStringList& Log, QObject* pParent)
        : norva::contracts::IDialogTabPage(pParent)
        , m_Name(std::move(Name))
        , m_Log(Log)
    {
    }

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override
    {
        m_Log << m_Name + (pGameSession ? " session" : " no session");
    }
    Q_INVOKABLE void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
    {
        m_Log << m_Name + (pStorage ? " premium storage" : " no premium storage");
    }

    bool showCharacterInfo = false;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showBackButton(bool Value);

public slots:
    void showDialogTab() override { m_Log << m_Name + " shown"; }
    void hideDialogTab() override { m_Log << m_Name + " hidden"; }
    void onBackButtonPressed() { m_Log << m_Name + " back"; }
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
    {
        m_Log << m_Name + " action " + QString::number(pGameAction->getType());
    }
    void refreshCurrentCharacterInfo() { m_Log << m_Name + " refresh"; }

private:
    QString m_Name;
    QStringList& m_Log;
};

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::friends::TSocialButtonController;
using norva::friends::TSocialDialogController;
using Tab = TSocialDialogController::EDialogTab;

const QStringList PageNames = {"friends", "invites", "search", "badges", "configuration", "join", "assemble"};

class SocialDialog : public testing::Test
{
protected:
    SocialDialog()
    {
        // The friend-system tabs load the pages' own QML, which uses the library's tooltips and
        // draws each friend's outfit.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pDialog->setGameSession(m_pSession);
        m_Log.clear();
    }

    ~SocialDialog() override
    {
        m_pDialog->setGameSession(nullptr);
        TDialogStackControllerReset();
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    static void TDialogStackControllerReset() { norva::contracts::TDialogStackController::setSharedInstance(nullptr); }

    TSocialDialogController::TPageFactory recordingPages()
    {
        return [this](Tab PageTab, const norva::friends::TSocialDialogPageContext& Context)
        { return new TRecordingPage(PageNames.at(static_cast<int>(PageTab) - 1), m_Log, Context.pParent); };
    }

    TRecordingPage* page(Tab PageTab) const { return static_cast<TRecordingPage*>(m_pDialog->pageOfTab(PageTab)); }

    void receiveFriendData(const pb::GameserverMessageFriendSystemData& Message)
    {
        const auto pHandler = m_pSession->findPart<norva::friends::TFriendsProtocolMessageHandler>();
        ASSERT_NE(pHandler, nullptr);
        pHandler->handleFriendSystemDataMessage(Message);
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    norva::test::TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    QStringList m_Log;
    std::shared_ptr<TSocialDialogController> m_pDialog = std::make_shared<TSocialDialogController>(
        m_Window.engine(), &m_Placeholder, m_Services.pClientOptions, recordingPages());
};

TEST_F(SocialDialog, OpensOnTheTabOfTheActionAndTheFriendListForAnUnknownNumber)
{
    const std::vector<std::pair<int, Tab>> Cases = {
        {0, Tab::FriendList},           {1, Tab::Invites},  {2, Tab::AccountSearch}, {3, Tab::Badges},
        {4, Tab::FriendsConfiguration}, {5, Tab::JoinTeam}, {6, Tab::AssembleTeam},  {9, Tab::FriendList},
        {-1, Tab::FriendList},
    };
    for (const auto& [Number, Expected] : Cases)
    {
        SCOPED_TRACE(Number);
        m_pDialog->handleGameAction(std::make_shared<norva::input::TGameActionOpenSocialDialog>(Number));
        ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
        EXPECT_TRUE(m_pDialog->getDialogItem()->isVisible());
        EXPECT_EQ(m_pDialog->getDialogTab(), Expected);
        EXPECT_EQ(m_pDialog->isRefreshButtonVisible(), Expected == Tab::JoinTeam);
    }
    // Every action reaches the account search page too.
    EXPECT_EQ(m_Log.filter("search action").size(), static_cast<int>(Cases.size()));
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->getDialogTab(), Tab::NoTabInitialState);
}

TEST_F(SocialDialog, ReopensAnOpenDialogAndSwitchesTabsWithTheirSignals)
{
    m_pDialog->showDialog(Tab::Invites);
    QSignalSpy Closed(m_pDialog.get(), &TSocialDialogController::dialogClosed);
    QStringList Signals;
    QObject Context;
    QObject::connect(m_pDialog.get(), &TSocialDialogController::dialogTabChanged, &Context,
                     [&Signals] { Signals << "tab"; });
    QObject::connect(m_pDialog.get(), &TSocialDialogController::buttonVisibleChanged, &Context,
                     [&Signals] { Signals << "buttons"; });
    m_Log.clear();

    m_pDialog->showDialog(Tab::Badges);
    EXPECT_EQ(Closed.count(), 1);
    EXPECT_EQ(m_Log, (QStringList{"invites hidden", "badges shown"}));
    EXPECT_EQ(m_pDialog->getDialogTab(), Tab::Badges);

    Signals.clear();
    m_Log.clear();
    m_pDialog->requestTabSwitch(Tab::Badges);
    EXPECT_TRUE(Signals.isEmpty());
    m_pDialog->requestTabSwitch(Tab::JoinTeam);
    EXPECT_EQ(Signals, (QStringList{"tab", "buttons"}));
    EXPECT_EQ(m_Log, (QStringList{"badges hidden", "join shown"}));
    EXPECT_TRUE(m_pDialog->isRefreshButtonVisible());
    EXPECT_TRUE(m_pDialog->pageSource(Tab::NoTabInitialState).isEmpty());
}

TEST_F(SocialDialog, SearchActionSwitchesToTheSearchTabAndTheBackButtonFollowsTheSearchPage)
{
    m_pDialog->handleGameAction(std::make_shared<norva::input::TGameActionFriendsDialogSearchAccount>("Ada"));
    EXPECT_EQ(m_pDialog->getDialogTab(), Tab::AccountSearch);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(m_Log, (QStringList{"search shown", "search action 281"}));

    QSignalSpy Buttons(m_pDialog.get(), &TSocialDialogController::buttonVisibleChanged);
    emit page(Tab::AccountSearch)->showBackButton(true);
    emit page(Tab::AccountSearch)->showBackButton(true);
    EXPECT_TRUE(m_pDialog->isBackButtonVisible());
    EXPECT_EQ(Buttons.count(), 1);

    m_Log.clear();
    m_pDialog->signalBackButtonClicked();
    EXPECT_EQ(m_Log, QStringList{"search back"});

    // Shown again while the search page shows character information, it asks for it anew.
    m_Log.clear();
    m_pDialog->onBeforeShow();
    page(Tab::AccountSearch)->showCharacterInfo = true;
    m_pDialog->onBeforeShow();
    EXPECT_EQ(m_Log, QStringList{"search refresh"});
}

TEST_F(SocialDialog, ShowsTheServersErrorTextAsPlainTextAndClosesWhenTheFriendSystemCannotBeUsed)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    m_pDialog->showDialog(Tab::FriendList);
    const auto* pBox = m_pDialog->getMessageDialog();

    pb::GameserverMessageFriendSystemData Generic;
    Generic.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ERROR);
    Generic.mutable_error()->set_error_type(pb::FRIENDSYSTEM_ERROR_OTHER);
    Generic.mutable_error()->set_error_message("<b>Try</b> later");
    receiveFriendData(Generic);
    ASSERT_NE(pBox->getDialogItem(), nullptr);
    EXPECT_EQ(pBox->getDialogItem()->property("message").toString(), "<b>Try</b> later");
    EXPECT_FALSE(pBox->getDialogItem()->property("useStyledText").toBool());
    EXPECT_EQ(pBox->getDialogItem()->property("caption").toString(), "Error");
    EXPECT_EQ(m_pDialog->getDialogTab(), Tab::FriendList);
    EXPECT_NE(m_pDialog->getDialogItem(), nullptr);

    pb::GameserverMessageFriendSystemData CannotUse;
    CannotUse.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ERROR);
    receiveFriendData(CannotUse);
    ASSERT_NE(pBox->getDialogItem(), nullptr);
    EXPECT_EQ(pBox->getDialogItem()->property("message").toString(), qtTrId("friends_function_not_available"));
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->getDialogTab(), Tab::NoTabInitialState);

    // Without a session the old session's errors show nothing.
    m_pDialog->setGameSession(nullptr);
    EXPECT_EQ(pBox->getDialogItem(), nullptr);
    receiveFriendData(Generic);
    EXPECT_EQ(pBox->getDialogItem(), nullptr);
}

TEST_F(SocialDialog, HandsSessionAndPremiumTimeToThePages)
{
    m_pDialog->showDialog(Tab::Invites);
    m_Log.clear();
    m_pDialog->setGameSession(nullptr);
    QStringList Expected{"invites hidden"};
    for (const auto& Name : PageNames)
        Expected << Name + " no session";
    EXPECT_EQ(m_Log, Expected);

    m_Log.clear();
    QSignalSpy Premium(m_pDialog.get(), &TSocialDialogController::premiumTimeChanged);
    const auto pStorage = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    m_pDialog->setPremiumTimeStorage(pStorage);
    EXPECT_EQ(m_Log, (QStringList{"join premium storage", "assemble premium storage"}));
    EXPECT_EQ(Premium.count(), 1);
    EXPECT_FALSE(m_pDialog->hasPremium());
    pStorage->setPremiumTime(true, 0);
    EXPECT_EQ(Premium.count(), 2);
    EXPECT_TRUE(m_pDialog->hasPremium());
    m_pDialog->setPremiumTimeStorage(nullptr);
    emit pStorage->premiumTimeChanged();
    EXPECT_EQ(Premium.count(), 3);
    EXPECT_FALSE(m_pDialog->hasPremium());
}

TEST_F(SocialDialog, ButtonLightsOnlyWhileTheDialogIsClosedAndOpensTheTabOfItsReason)
{
    const auto pFilters = std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    auto pStack = std::make_shared<norva::contracts::TDialogStackController>(pFilters);
    norva::contracts::TDialogStackController::setSharedInstance(pStack);
    TSocialButtonController Button(m_pDialog);
    Button.setGameSession(m_pSession);
    std::vector<int> Pages;
    QObject::connect(&Button, &TSocialButtonController::publishGameAction, &Button,
                     [&Pages](const auto& pAction)
                     {
                         const auto pOpen =
                             std::dynamic_pointer_cast<norva::input::TGameActionOpenSocialDialog>(pAction);
                         Pages.push_back(pOpen ? pOpen->getPage() : -100);
                     });
    QSignalSpy Changed(&Button, &TSocialButtonController::changed);

    // Unlit: the join-team tab.
    Button.onSocialButtonClicked();
    EXPECT_EQ(Changed.count(), 0);

    // The server's notices light it while the dialog is closed; each click opens the fitting tab.
    const auto notice = [](pb::FriendSystemDataType Kind)
    {
        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(Kind);
        return Message;
    };
    receiveFriendData(notice(pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_TRUE(Button.isHighlighted());
    receiveFriendData(notice(pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_EQ(Changed.count(), 1);
    Button.onSocialButtonClicked();
    EXPECT_FALSE(Button.isHighlighted());
    receiveFriendData(notice(pb::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE));
    Button.onSocialButtonClicked();
    Button.onOwnTeamUpdateAvailable();
    Button.onSocialButtonClicked();
    Button.onTeamLisUpdateAvailable();
    Button.onSocialButtonClicked();
    EXPECT_EQ(Pages, (std::vector<int>{5, 1, 0, 6, 5}));

    // While the dialog is open an invite does not light it.
    m_pDialog->showDialog(Tab::FriendList);
    ASSERT_TRUE(m_pDialog->isOnDialogStack());
    const int ChangesBefore = Changed.count();
    receiveFriendData(notice(pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(Changed.count(), ChangesBefore);

    // A light of a closed dialog ends with the session.
    m_pDialog->requestClose();
    Button.onOwnTeamUpdateAvailable();
    ASSERT_TRUE(Button.isHighlighted());
    Button.setGameSession(nullptr);
    EXPECT_FALSE(Button.isHighlighted());
    receiveFriendData(notice(pb::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_FALSE(Button.isHighlighted());
}

} // namespace
} // namespace socialdialogtest

#include "socialdialogtest.moc"
