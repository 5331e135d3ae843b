// The server's dialog on a real test session and its real QML: the server's message opens it with
// its texts, list and buttons; each button, key and list choice answers through the session with
// the server's ids, 255 standing for none; sessions replace and close it.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::game::TServerModalDialogProtocolMessageHandler;
using norva::gamewindow::TServerModalDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

struct TAnswer
{
    uint32_t dialogId = 0;
    uint32_t buttonId = 0;
    uint32_t choiceId = 0;
    bool allSet = false;
};

pb::GameserverMessageShowModalDialog makeDialog(uint32_t DialogId, std::vector<std::pair<QString, int>> Buttons,
                                                std::vector<std::pair<QString, int>> Choices, int EnterButton,
                                                int EscapeButton, bool Priority = false)
{
    pb::GameserverMessageShowModalDialog Message;
    Message.set_dialog_id(DialogId);
    Message.set_title("Ferry to the Isles");
    Message.set_message("Where shall the boat take you?");
    for (const auto& [Label, Id] : Buttons)
    {
        auto* pButton = Message.add_buttons();
        pButton->set_label(Label.toStdString());
        pButton->set_value(static_cast<uint32_t>(Id));
    }
    for (const auto& [Label, Id] : Choices)
    {
        auto* pChoice = Message.add_choices();
        pChoice->set_label(Label.toStdString());
        pChoice->set_value(static_cast<uint32_t>(Id));
    }
    Message.set_default_enter_button(static_cast<uint32_t>(EnterButton));
    Message.set_default_escape_button(static_cast<uint32_t>(EscapeButton));
    Message.set_priority(Priority);
    return Message;
}

class ServerModalDialogTest : public testing::Test
{
protected:
    ServerModalDialogTest()
    {
        norva::gamewindow::registerServerModalDialogQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
        QObject::connect(m_pSession->getServerModalDialogProtocolMessageHandler().get(),
                         &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         [this](const pb::GameclientMessageAnswerModalDialog& Message)
                         {
                             m_Answers.push_back({Message.dialog_id(), Message.button_id(), Message.choice_id(),
                                                  Message.has_dialog_id() && Message.has_button_id() &&
                                                      Message.has_choice_id()});
                         });
    }

    ~ServerModalDialogTest() override
    {
        m_Controller.close();
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    void receive(const pb::GameserverMessageShowModalDialog& Message)
    {
        m_pSession->getServerModalDialogProtocolMessageHandler()->handleShowModalDialogMessage(Message);
        TDialogTestWindow::settle();
    }

    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }

    void click(const QString& ObjectName)
    {
        ASSERT_NE(dialogItem(), nullptr);
        // A list creates its entries when the window lays it out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(dialogItem(), ObjectName) != nullptr; }, 20000))
            << ObjectName.toStdString();
        QQuickItem* pItem = findItem(dialogItem(), ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TServerModalDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
    std::vector<TAnswer> m_Answers;
};

TEST_F(ServerModalDialogTest, TheServersMessageShowsItsTextsListAndButtons)
{
    receive(makeDialog(4711, {{"Go", 10}, {"Stay", 20}, {"Later", 30}}, {{"North Isle", 3}, {"South Isle", 9}}, 0, 1));
    ASSERT_NE(dialogItem(), nullptr);
    EXPECT_TRUE(dialogItem()->isVisible());
    EXPECT_EQ(m_Controller.getDialogTitle(), "Ferry to the Isles");
    EXPECT_EQ(dialogItem()->property("caption").toString(), "Ferry to the Isles");
    EXPECT_EQ(findItem(dialogItem(), "dialogText")->property("text").toString(), "Where shall the boat take you?");
    EXPECT_EQ(m_Controller.getSelectionList(), QStringList({"North Isle", "South Isle"}));
    EXPECT_EQ(m_Controller.getAnswerButtons(), QStringList({"Go", "Stay", "Later"}));
    EXPECT_EQ(m_Controller.getDefaultEnterButtonIndex(), 0);
    EXPECT_EQ(m_Controller.getDefaultEscapeButtonIndex(), 1);
    EXPECT_EQ(findItem(dialogItem(), "answerButton_2")->property("text").toString(), "Later");
    EXPECT_NE(findItem(dialogItem(), "choice_1"), nullptr);
    EXPECT_TRUE(m_Answers.empty());
}

// Each way of answering, on a dialog with three buttons and two choices: the ids the server gets.
TEST_F(ServerModalDialogTest, EveryButtonKeyAndChoiceAnswersWithTheServersIds)
{
    struct TCase
    {
        const char* name;
        int enterButton;
        int escapeButton;
        std::vector<QString> clicks;
        int key;
        uint32_t buttonId;
        uint32_t choiceId;
    };
    const std::vector<TCase> Cases = {
        {"the first button, the first choice preselected", 0, 1, {"answerButton_0"}, 0, 10, 3},
        {"the third button after choosing the second entry", 0, 1, {"choice_1", "answerButton_2"}, 0, 30, 9},
        {"Return presses the enter button", 2, 1, {}, Qt::Key_Return, 30, 3},
        {"Escape presses the escape button", 0, 1, {"choice_1"}, Qt::Key_Escape, 20, 9},
        {"an escape button outside the list answers 255", 0, 7, {}, Qt::Key_Escape, 255, 3},
    };
    uint32_t DialogId = 100;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Answers.clear();
        receive(makeDialog(++DialogId, {{"Go", 10}, {"Stay", 20}, {"Later", 30}}, {{"North", 3}, {"South", 9}},
                           Case.enterButton, Case.escapeButton));
        QSignalSpy Closed(&m_Controller, &TServerModalDialogController::dialogClosed);
        for (const QString& Name : Case.clicks)
        {
            click(Name);
        }
        if (Case.key != 0)
        {
            norva::test::sendKey(dialogItem(), Case.key);
            TDialogTestWindow::settle();
        }
        ASSERT_EQ(m_Answers.size(), 1u);
        EXPECT_EQ(m_Answers[0].dialogId, DialogId);
        EXPECT_EQ(m_Answers[0].buttonId, Case.buttonId);
        EXPECT_EQ(m_Answers[0].choiceId, Case.choiceId);
        EXPECT_TRUE(m_Answers[0].allSet);
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_GE(Closed.size(), 1);
    }
}

TEST_F(ServerModalDialogTest, IndexesOutsideTheListsAnswer255AndADialogWithoutChoicesToo)
{
    receive(makeDialog(7, {{"Yes", 1}, {"No", 2}}, {}, 0, 1));
    EXPECT_EQ(findItem(dialogItem(), "choiceList")->property("count").toInt(), 0);
    click("answerButton_1");
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].buttonId, 2u);
    EXPECT_EQ(m_Answers[0].choiceId, 255u);

    // The controller's own checks, for indexes the QML never passes by itself.
    const std::vector<std::pair<std::pair<int, int>, std::pair<uint32_t, uint32_t>>> Cases = {
        {{-1, 0}, {255, 5}}, {{2, 1}, {255, 6}}, {{1, -1}, {2, 255}}, {{0, 2}, {1, 255}}};
    for (const auto& [Indexes, Ids] : Cases)
    {
        m_Answers.clear();
        receive(makeDialog(8, {{"Yes", 1}, {"No", 2}}, {{"a", 5}, {"b", 6}}, 0, 1));
        m_Controller.answerButtonClicked(Indexes.first, Indexes.second);
        ASSERT_EQ(m_Answers.size(), 1u);
        EXPECT_EQ(m_Answers[0].buttonId, Ids.first) << Indexes.first << "," << Indexes.second;
        EXPECT_EQ(m_Answers[0].choiceId, Ids.second) << Indexes.first << "," << Indexes.second;
    }
}

TEST_F(ServerModalDialogTest, ASecondDialogReplacesTheFirstWithoutAnsweringIt)
{
    receive(makeDialog(1, {{"One", 1}}, {}, 0, 0));
    QSignalSpy Closed(&m_Controller, &TServerModalDialogController::dialogClosed);
    receive(makeDialog(2, {{"Two", 2}}, {}, 0, 0));
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_EQ(findItem(dialogItem(), "answerButton_0")->property("text").toString(), "Two");
    click("answerButton_0");
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].dialogId, 2u);
}

TEST_F(ServerModalDialogTest, APriorityDialogOutlivesItsSessionUntilTheNextOne)
{
    struct TCase
    {
        bool priority;
        bool openAfterDisconnect;
    };
    for (const TCase Case : {TCase{false, false}, TCase{true, true}})
    {
        SCOPED_TRACE(Case.priority);
        m_Controller.connectToGameSession(m_pSession);
        receive(makeDialog(3, {{"Ok", 1}}, {}, 0, 0, Case.priority));
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem() != nullptr, Case.openAfterDisconnect);

        // Without a session a button only closes the dialog.
        if (dialogItem())
        {
            click("answerButton_0");
            EXPECT_TRUE(m_Answers.empty());
            EXPECT_EQ(dialogItem(), nullptr);
        }
    }

    m_Controller.connectToGameSession(m_pSession);
    receive(makeDialog(4, {{"Ok", 1}}, {}, 0, 0, true));
    auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Controller.connectToGameSession(pNext);
    TDialogTestWindow::settle();
    EXPECT_EQ(dialogItem(), nullptr) << "the next session closes even a priority dialog";
    receive(makeDialog(5, {{"Ok", 1}}, {}, 0, 0));
    EXPECT_EQ(dialogItem(), nullptr) << "the old session no longer reaches the dialog";
}

} // namespace
