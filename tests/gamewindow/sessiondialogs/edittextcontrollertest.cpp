// The edit-text dialog on a real test session with appearances of its own: the server's edit
// requests open it with what the object's type allows, and OK sends the edited text, list or
// guild message back through the session's handler; Cancel and a missing session send nothing.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "appearances/appearancestestsupport.h"
#include "appearances/specialmeaningappearanceids.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"
#include "input/actions/gameactionreportcharacter.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TEditTextController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
namespace msg = norva::protobuf::protocol;
namespace apb = norva::protobuf::appearances;

// Object types: a book anyone may write into, a sheet written once, a stamped letter that may be
// reported, a stack of coins and a sign nobody may write on.
constexpr uint32_t Book = 300;
constexpr uint32_t Sheet = 301;
constexpr uint32_t StampedLetter = 302;
constexpr uint32_t Coins = 303;
constexpr uint32_t Sign = 304;

// What the session's handler sent for the server, in order.
struct TSent
{
    std::vector<msg::GameclientMessageEditText> texts;
    std::vector<msg::GameclientMessageEditList> lists;
    std::vector<msg::GameclientMessageEditGuildMessage> guildMessages;
    size_t total() const { return texts.size() + lists.size() + guildMessages.size(); }
};

class EditTextControllerTest : public testing::Test
{
protected:
    EditTextControllerTest()
    {
        norva::gamewindow::registerSessionDialogsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        apb::Appearances Types;
        norva::test::addAppearance(Types.mutable_object(), Book)
            .mutable_flags()
            ->mutable_write()
            ->set_max_text_length(500);
        norva::test::addAppearance(Types.mutable_object(), Sheet)
            .mutable_flags()
            ->mutable_write_once()
            ->set_max_text_length_once(200);
        norva::test::addAppearance(Types.mutable_object(), StampedLetter).mutable_flags()->set_reportable(true);
        norva::test::addAppearance(Types.mutable_object(), Coins).mutable_flags()->set_cumulative(true);
        norva::test::addAppearance(Types.mutable_object(), Sign);
        // Finalizing needs effect 13.
        norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
        const auto pMetadata = norva::test::makeMetadata();
        m_Services.pAppearancesManager->parseAppearances(norva::test::serialize(Types), pMetadata);
        m_Services.pAppearancesManager->finalizeAppearances(pMetadata.get());
        norva::appearances::TSpecialMeaningAppearanceIds::StampedLetterId = StampedLetter;

        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
        using Handler = norva::game::TEditTextProtocolMessageHandler;
        Handler* pHandler = m_pSession->getEditTextProtocolMessageHandler().get();
        QObject::connect(pHandler, &Handler::sendEditText,
                         [this](const msg::GameclientMessageEditText& Message) { m_Sent.texts.push_back(Message); });
        QObject::connect(pHandler, &Handler::sendEditList,
                         [this](const msg::GameclientMessageEditList& Message) { m_Sent.lists.push_back(Message); });
        QObject::connect(pHandler, &Handler::sendEditGuildMessage,
                         [this](const msg::GameclientMessageEditGuildMessage& Message)
                         { m_Sent.guildMessages.push_back(Message); });
    }

    ~EditTextControllerTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        norva::appearances::TSpecialMeaningAppearanceIds::StampedLetterId = 0;
        TDialogTestWindow::settle();
    }

    // The server asks to edit the text of an object of the type.
    void requestText(uint32_t Type, const std::string& Text, const std::string& Author = std::string(),
                     const std::string& Date = std::string(), bool RecentlyTraded = false, uint32_t Count = 0)
    {
        msg::GameserverMessageEditText Message;
        Message.set_edit_id(0x5150);
        Message.mutable_object()->set_appearance_type_id(Type);
        if (Count != 0)
        {
            Message.mutable_object()->MutableExtension(msg::cumulative_object)->set_count(Count);
        }
        Message.set_max_text_length(500);
        Message.set_text(Text);
        Message.set_author(Author);
        Message.set_date(Date);
        Message.set_recently_traded(RecentlyTraded);
        m_pSession->getEditTextProtocolMessageHandler()->handleEditTextMessage(Message);
        TDialogTestWindow::settle();
    }

    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }
    QQuickItem* textArea() const { return dialogItem() ? findItem(dialogItem(), "textArea") : nullptr; }
    const norva::gamewindow::TEditTextUIData& data() const { return m_Controller.getUIData(); }

    void click(const char* ObjectName)
    {
        ASSERT_NE(dialogItem(), nullptr);
        QQuickItem* pButton = findItem(dialogItem(), ObjectName);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->isVisible());
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    // The texts the player reads, so that a number or a name put into a text shows.
    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TEditTextController m_Controller{m_Window.engine(), m_Window.contentItem()};
    TSent m_Sent;
};

TEST_F(EditTextControllerTest, TheObjectsTypeAndTheTextDecideWhatTheDialogOffers)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    struct TCase
    {
        const char* name;
        uint32_t type;
        std::string text;
        std::string author;
        std::string date;
        bool recentlyTraded;
        QString caption;
        QString description;
        bool editable;
        bool phishing;
        bool report;
    };
    const QString EnterNew = QStringLiteral("\n") + qtTrId("edit_text_enter_new_text");
    const std::vector<TCase> Cases = {
        {"empty book", Book, "", "", "", false, qtTrId("edit_text_caption"), qtTrId("edit_text_writable") + EnterNew,
         true, false, false},
        {"written book", Book, "Chapter one", "Ilsa", "", false, qtTrId("edit_text_caption"),
         qtTrId("edit_text_name_only").arg("Ilsa") + EnterNew, true, false, false},
        {"empty sheet", Sheet, "", "", "", false, qtTrId("edit_text_caption"), qtTrId("edit_text_writable") + EnterNew,
         true, false, false},
        {"written sheet", Sheet, "Once only", "Ilsa", "2026-03-05", true, qtTrId("edit_text_show_text"),
         qtTrId("edit_text_name_plus_date").arg("Ilsa", "2026-03-05"), false, false, false},
        {"empty sign", Sign, "", "", "", false, qtTrId("edit_text_show_text"), qtTrId("edit_text_unwritable"), false,
         false, false},
        {"sign without author", Sign, "Keep out", "", "", false, qtTrId("edit_text_show_text"),
         qtTrId("edit_text_no_author"), false, false, false},
        {"letter with author", StampedLetter, "Send me your password", "Vorn", "", false, qtTrId("edit_text_show_text"),
         qtTrId("edit_text_name_only").arg("Vorn"), false, true, true},
        {"letter without author", StampedLetter, "Greetings", "", "", false, qtTrId("edit_text_show_text"),
         qtTrId("edit_text_no_author"), false, false, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        requestText(Case.type, Case.text, Case.author, Case.date, Case.recentlyTraded);
        ASSERT_NE(dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getEditMode(), TEditTextController::ObjectText);
        EXPECT_EQ(m_Controller.getEditIdentifier(), 0x5150u);
        EXPECT_EQ(m_Controller.getTextAuthor(), QString::fromStdString(Case.author));
        EXPECT_EQ(data().getDialogCaption(), Case.caption);
        EXPECT_EQ(data().getEditDescription(), Case.description);
        EXPECT_EQ(data().isTextEditable(), Case.editable);
        EXPECT_EQ(data().isShowingPhishingWarning(), Case.phishing);
        EXPECT_EQ(data().isShowingReportButton(), Case.report);
        EXPECT_EQ(data().isShowingRecentlyTradedWarning(), Case.recentlyTraded);
        EXPECT_EQ(data().getObjectID(), Case.type);
        EXPECT_TRUE(data().hasDisplaySprite());
        EXPECT_EQ(data().getMaximumEditTextLength(), 500);
        // The QML shows what the data says.
        EXPECT_EQ(dialogItem()->property("caption").toString(), Case.caption);
        EXPECT_EQ(textArea()->property("text").toString(), QString::fromStdString(Case.text));
        EXPECT_EQ(textArea()->property("readOnly").toBool(), !Case.editable);
        EXPECT_EQ(findItem(dialogItem(), "phishingWarningText")->isVisible(), Case.phishing);
        EXPECT_EQ(findItem(dialogItem(), "reportButton")->isVisible(), Case.report);
        EXPECT_EQ(findItem(dialogItem(), "objectRenderer")->property("typeid").toUInt(), Case.type);
    }
    EXPECT_EQ(m_Sent.total(), 0u);
}

TEST_F(EditTextControllerTest, ObjectCountIsTheStackForCumulativeObjectsAndOneOtherwise)
{
    requestText(Coins, "", "", "", false, 5);
    EXPECT_EQ(data().getObjectCount(), 5u);
    requestText(Book, "");
    EXPECT_EQ(data().getObjectCount(), 1u);
    m_Controller.showReadOnlyText(QStringLiteral("Licence"), QStringLiteral("Permission is granted."));
    EXPECT_EQ(data().getObjectCount(), 1u);
    EXPECT_EQ(data().getObjectID(), 0u);
    EXPECT_FALSE(data().hasDisplaySprite());
}

TEST_F(EditTextControllerTest, OkSendsTheEditedTextOfEachKindWithTheServersIdentifier)
{
    // An object's text.
    requestText(Book, "Old words", "Ilsa");
    ASSERT_NE(textArea(), nullptr);
    textArea()->setProperty("text", QString::fromUtf8("New w\xc3\xb6rds"));
    click("okButton");
    EXPECT_EQ(dialogItem(), nullptr);
    ASSERT_EQ(m_Sent.texts.size(), 1u);
    EXPECT_EQ(m_Sent.texts[0].edit_identifier(), 0x5150u);
    EXPECT_EQ(m_Sent.texts[0].text(), "New w\xc3\xb6rds");
    EXPECT_EQ(data().getObject(), nullptr);

    // A list of names.
    msg::GameserverMessageEditList List;
    List.set_list_type(msg::LIST_TYPE(2));
    List.set_edit_id(77);
    List.set_text("Anna\nBert");
    m_pSession->getEditTextProtocolMessageHandler()->handleEditListMessage(List);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getEditMode(), TEditTextController::NameList);
    EXPECT_EQ(data().getDialogCaption(), qtTrId("edit_text_edit_list"));
    EXPECT_EQ(data().getEditDescription(), qtTrId("edit_text_one_per_line"));
    EXPECT_EQ(data().getMaximumEditTextLength(), 1999);
    EXPECT_EQ(textArea()->property("maximumLength").toInt(), 1999);
    textArea()->setProperty("text", QStringLiteral("Anna\nBert\nCora"));
    click("okButton");
    ASSERT_EQ(m_Sent.lists.size(), 1u);
    EXPECT_EQ(m_Sent.lists[0].edit_identifier(), 77u);
    EXPECT_EQ(m_Sent.lists[0].list_type(), 2);
    EXPECT_EQ(m_Sent.lists[0].text(), "Anna\nBert\nCora");

    // The guild's message of the day.
    msg::GameserverMessageEditGuildMessage Guild;
    Guild.set_text("Meet at noon");
    m_pSession->getEditTextProtocolMessageHandler()->handleEditGuildMessageMessage(Guild);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getEditMode(), TEditTextController::GuildMessage);
    EXPECT_EQ(data().getMaximumEditTextLength(), 255);
    EXPECT_EQ(textArea()->property("maximumLength").toInt(), 255);
    // The field refuses what is beyond the limit.
    textArea()->setProperty("text", QString(300, QLatin1Char('x')));
    click("okButton");
    ASSERT_EQ(m_Sent.guildMessages.size(), 1u);
    EXPECT_EQ(m_Sent.guildMessages[0].text(), std::string(255, 'x'));
    EXPECT_EQ(m_Sent.total(), 3u);
}

TEST_F(EditTextControllerTest, CancelReadOnlyTextsAndAnEndedSessionSendNothing)
{
    requestText(Book, "Old words");
    click("cancelButton");
    EXPECT_EQ(dialogItem(), nullptr);

    // A read-only text offers OK only, which closes without sending.
    m_Controller.showReadOnlyText(QStringLiteral("Licence"), QStringLiteral("Permission is granted."));
    TDialogTestWindow::settle();
    ASSERT_NE(dialogItem(), nullptr);
    EXPECT_EQ(dialogItem()->property("caption").toString(), QStringLiteral("Licence"));
    EXPECT_TRUE(textArea()->property("readOnly").toBool());
    EXPECT_EQ(data().getMaximumEditTextLength(), 22);
    EXPECT_FALSE(findItem(dialogItem(), "cancelButton")->isVisible());
    click("okButton");
    EXPECT_EQ(dialogItem(), nullptr);

    requestText(Book, "Old words");
    QSignalSpy Closed(&m_Controller, &TEditTextController::dialogClosed);
    m_Controller.connectToGameSession(nullptr);
    EXPECT_EQ(Closed.size(), 1);
    m_Controller.showEditGuildMessageDialog(QStringLiteral("Meet at noon"));
    m_Controller.submitNewText(QStringLiteral("Meet at dusk"));
    TDialogTestWindow::settle();
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_EQ(m_Sent.total(), 0u);
}

TEST_F(EditTextControllerTest, ReportPublishesTheAuthorTheIdentifierAndTheText)
{
    QSignalSpy Published(&m_Controller, &TEditTextController::publishGameAction);
    requestText(StampedLetter, "Send me your password", "Vorn");
    click("reportButton");
    ASSERT_EQ(Published.size(), 1);
    const auto pReport = std::dynamic_pointer_cast<norva::input::TGameActionReportText>(
        Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getType(), 150);
    EXPECT_EQ(pReport->getName(), "Vorn");
    EXPECT_EQ(pReport->getTextID(), 0x5150u);
    EXPECT_EQ(pReport->getText(), "Send me your password");
    // The report leaves the dialog open.
    EXPECT_NE(dialogItem(), nullptr);
    EXPECT_EQ(m_Sent.total(), 0u);
}

} // namespace
