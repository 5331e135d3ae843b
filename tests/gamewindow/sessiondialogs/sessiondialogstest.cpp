// The client's session dialogs together: a session change reaches every dialog that answers the
// server, the client's actions reach the dialogs that answer actions, and what any dialog
// publishes leaves through the one publishGameAction.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "container/protocol/containerprotocolmessagehandler.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/sessiondialogs/deathdialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogs.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"
#include "input/actions/gameactionshowsplitstackdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationunknowncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TSessionDialogs;
using norva::input::IGameAction;
using norva::test::TDialogTestWindow;
namespace msg = norva::protobuf::protocol;

class SessionDialogsTest : public testing::Test
{
protected:
    SessionDialogsTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    }

    ~SessionDialogsTest() override
    {
        m_Dialogs.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    // The server asks for each of the three dialogs that answer it.
    void requestAll()
    {
        msg::GameserverMessageEditList List;
        List.set_list_type(msg::LIST_TYPE(1));
        List.set_edit_id(5);
        List.set_text("Anna");
        m_pSession->getEditTextProtocolMessageHandler()->handleEditListMessage(List);
        msg::GameserverMessageHirelingNameChange Rename;
        Rename.set_creature_id(0x40000001);
        Rename.set_object_id(9);
        m_pSession->getPlayerProtocolMessageHandler()->handleHirelingNameChangeMessage(Rename);
        msg::GameserverMessageDead Dead;
        Dead.set_death_kind(msg::DeathKind(2));
        m_pSession->getGameProtocolMessageHandler()->handleDeadMessage(Dead);
        for (int Frame = 0; Frame < norva::gamewindow::TDeathDialogController::FramesBeforeShowing; ++Frame)
        {
            m_Dialogs.onFrame();
        }
        TDialogTestWindow::settle();
    }

    int openDialogs() const
    {
        return (m_Dialogs.getEditTextDialog().getDialogItem() != nullptr) +
               (m_Dialogs.getHirelingNameChange().getNameDialog()->getDialogItem() != nullptr) +
               (m_Dialogs.getDeathDialog().getDialogItem() != nullptr);
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TSessionDialogs m_Dialogs{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(SessionDialogsTest, OnlyTheCurrentSessionsRequestsOpenDialogsAndASessionChangeClosesThem)
{
    requestAll();
    EXPECT_EQ(openDialogs(), 0) << "no session was handed over yet";

    m_Dialogs.connectToGameSession(m_pSession);
    requestAll();
    EXPECT_EQ(openDialogs(), 3);
    EXPECT_EQ(m_Dialogs.getEditTextDialog().getEditIdentifier(), 5u);

    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Dialogs.connectToGameSession(pNext);
    TDialogTestWindow::settle();
    EXPECT_EQ(openDialogs(), 0);
    requestAll();
    EXPECT_EQ(openDialogs(), 0) << "the old session's requests no longer count";
}

TEST_F(SessionDialogsTest, ActionsReachTheirDialogsAndEveryDialogPublishesThroughOneSignal)
{
    QSignalSpy Published(&m_Dialogs, &TSessionDialogs::publishGameAction);
    m_Dialogs.connectToGameSession(m_pSession);

    m_Dialogs.handleGameAction(
        std::make_shared<norva::input::TGameActionRequestConformationForCopyingTextToClipboard>("a link"));
    const auto pRetrieve = std::make_shared<norva::input::TGameActionStashRetrieve>(3031, 40, 0);
    m_Dialogs.handleGameAction(std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(pRetrieve));
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialogs.getLinkCopyWarning().getMessageDialog().getDialogItem(), nullptr);
    ASSERT_NE(m_Dialogs.getSelectObjectAmountDialog().getDialogItem(), nullptr);

    // Each dialog's own publishing: the copy, the retrieve, the logout from the death dialog, the
    // hireling's new name and the report of an object's text.
    m_Dialogs.getLinkCopyWarning().onYesClicked();
    m_Dialogs.getSelectObjectAmountDialog().okButtonClicked();
    m_Dialogs.getDeathDialog().onLogoutRequested();
    m_Dialogs.getHirelingNameChange().showHirelingNameDialog(1, 2);
    m_Dialogs.getHirelingNameChange().getNameDialog()->onOkClicked(QStringLiteral("Gormund"));
    m_Dialogs.getEditTextDialog().reportText();
    TDialogTestWindow::settle();

    std::vector<int> Types;
    for (const QList<QVariant>& Arguments : Published)
    {
        Types.push_back(Arguments.at(0).value<std::shared_ptr<IGameAction>>()->getType());
    }
    EXPECT_EQ(Types, (std::vector<int>{140, 270, 66, 103, 150}));
}

// The bug report actions reach the bug report dialog, which follows the handed-over session's
// permission and publishes its status line through the one signal.
TEST_F(SessionDialogsTest, TheBugReportActionsOpenTheBugReportDialogOnceTheSessionAllowsIt)
{
    QSignalSpy Published(&m_Dialogs, &TSessionDialogs::publishGameAction);
    m_Dialogs.connectToGameSession(m_pSession);
    const auto pTypo = std::make_shared<norva::input::TGameActionReportTypo>("Sam", "teh");
    m_Dialogs.handleGameAction(pTypo);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialogs.getBugReportDialog().getDialogItem(), nullptr);
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getType(),
              norva::input::GameActionType::SetStatusLine);

    emit m_pSession->getGameProtocolMessageHandler()->canReportBugsSettingReceived(true);
    m_Dialogs.handleGameAction(pTypo);
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialogs.getBugReportDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialogs.getBugReportDialog().getReportedText(), "teh");

    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Dialogs.connectToGameSession(pNext);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialogs.getBugReportDialog().getDialogItem(), nullptr);
    EXPECT_FALSE(m_Dialogs.getBugReportDialog().canReportBugs());
}

// The server taking the stash away (the handed-over session's container handler) closes an open
// stow or retrieve question; a question about splitting a stack on the map stays open.
TEST_F(SessionDialogsTest, TheServerTakingTheStashAwayClosesOnlyTheStashAmountQuestion)
{
    m_Dialogs.connectToGameSession(m_pSession);
    const auto pObject = std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(3031);
    const auto pStow = std::make_shared<norva::input::TGameActionStashStowStack>(
        std::make_shared<norva::input::TLocationUnknownContext>(), pObject, 20);
    const auto pMove = std::make_shared<norva::input::TGameActionMoveObject>(
        std::make_shared<norva::input::TLocationUnknownContext>(), pObject, 20);
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> request;
        bool closedByTheServer;
    };
    const TCase Cases[] = {
        {"stow", std::make_shared<norva::input::TGameActionStashOpenStowStackDialog>(pStow), true},
        {"retrieve",
         std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(
             std::make_shared<norva::input::TGameActionStashRetrieve>(3031, 40, 0)),
         true},
        {"split stack", std::make_shared<norva::input::TGameActionShowSplitStackDialog>(pMove), false},
    };
    const auto& Amount = m_Dialogs.getSelectObjectAmountDialog();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Dialogs.handleGameAction(Case.request);
        TDialogTestWindow::settle();
        ASSERT_NE(Amount.getDialogItem(), nullptr);

        msg::GameserverMessageSpecialContainersAvailable Unavailable;
        Unavailable.set_stash_available(false);
        m_pSession->getContainerProtocolMessageHandler()->handleSpecialContainersAvailableMessage(Unavailable);
        TDialogTestWindow::settle();
        EXPECT_EQ(Amount.getDialogItem() == nullptr, Case.closedByTheServer);
        EXPECT_EQ(Amount.getPendingAction() == nullptr, Case.closedByTheServer);
    }
}

} // namespace
