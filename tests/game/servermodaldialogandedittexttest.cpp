// The server's modal dialogs and its requests to edit texts, lists and the guild message: each
// server message travels through the session's message queue to its handler, the player's answer
// goes back through the handler, and the client message that leaves the queue is checked.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancestestsupport.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/objectappearanceinstance.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_questanddialog.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "support/messagecapture.h"

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

namespace msg = norva::protobuf::protocol;
using game::EEditListType;
using game::TEditTextProtocolMessageHandler;
using game::TServerModalDialogData;
using game::TServerModalDialogProtocolMessageHandler;
using protocol::TProtocolMessageQueue;

// The session's message queue and what leaves it for the server.
struct TQueue
{
    TQueue()
    {
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                         [this](const std::shared_ptr<msg::GameclientMessage>& pMessage) { sent.push_back(pMessage); });
    }

    template <typename TPayload>
    void receive(msg::EGameserverMessageType Type, const TPayload& Payload)
    {
        auto pEnvelope = std::make_shared<msg::GameserverMessage>();
        pEnvelope->set_message_type(Type);
        *pEnvelope->MutableExtension(TPayload::extension) = Payload;
        queue.enqueueGameserverMessage(pEnvelope);
    }

    // The one client message sent so far, of the expected type.
    template <typename TPayload>
    const TPayload& onlySent(msg::GAMECLIENT_MESSAGE_TYPE Type) const
    {
        if (sent.size() != 1 || sent.front()->message_type() != Type ||
            !sent.front()->HasExtension(TPayload::extension))
        {
            throw std::runtime_error("not exactly one client message of the expected type");
        }
        return sent.front()->GetExtension(TPayload::extension);
    }

    TProtocolMessageQueue queue{nullptr};
    std::vector<std::shared_ptr<msg::GameclientMessage>> sent;
};

void addPair(google::protobuf::RepeatedPtrField<msg::LabelValuePair>* pPairs, const std::string& Label,
             std::uint32_t Value)
{
    msg::LabelValuePair* pPair = pPairs->Add();
    pPair->set_label(Label);
    pPair->set_value(Value);
}

struct TModalDialogFixture
{
    TModalDialogFixture()
    {
        QObject::connect(&session.queue, &TProtocolMessageQueue::receivedShowModalDialogMessage, &handler,
                         &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage);
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, &session.queue,
                         &TProtocolMessageQueue::sendAnswerModalDialog);
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog,
                         [this](const TServerModalDialogData& Dialog) { opened.push_back(Dialog); });
    }

    TQueue session;
    TServerModalDialogProtocolMessageHandler handler;
    std::vector<TServerModalDialogData> opened;
};

TEST(ServerModalDialogProtocolMessageHandler, DialogOpensAndTheAnswerNamesTheServersIds)
{
    TModalDialogFixture Fixture;
    msg::GameserverMessageShowModalDialog Message;
    Message.set_dialog_id(0x89ABCDEF);
    Message.set_title("Travel to \xc3\x96stland?");
    Message.set_message("Choose a destination.");
    // Ids that are not the positions.
    addPair(Message.mutable_buttons(), "Go", 7);
    addPair(Message.mutable_buttons(), "Stay", 3);
    addPair(Message.mutable_choices(), "North", 40);
    addPair(Message.mutable_choices(), "South", 2);
    addPair(Message.mutable_choices(), "", 9);
    // Field 6 is the enter button, field 7 the escape button.
    Message.set_default_enter_button(7);
    Message.set_default_escape_button(3);
    Message.set_priority(true);
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, Message);

    ASSERT_EQ(Fixture.opened.size(), 1u);
    const TServerModalDialogData& Dialog = Fixture.opened.front();
    EXPECT_EQ(Dialog.dialogId, 0x89ABCDEFu);
    EXPECT_EQ(Dialog.title, QString::fromUtf8("Travel to \xc3\x96stland?"));
    EXPECT_EQ(Dialog.text, "Choose a destination.");
    ASSERT_EQ(Dialog.buttons.size(), 2u);
    EXPECT_EQ(Dialog.buttons[0].id, 7);
    EXPECT_EQ(Dialog.buttons[0].label, "Go");
    EXPECT_EQ(Dialog.buttons[1].id, 3);
    EXPECT_EQ(Dialog.buttons[1].label, "Stay");
    ASSERT_EQ(Dialog.choices.size(), 3u);
    EXPECT_EQ(Dialog.choices[0].id, 40);
    EXPECT_EQ(Dialog.choices[0].label, "North");
    EXPECT_EQ(Dialog.choices[1].id, 2);
    EXPECT_EQ(Dialog.choices[2].id, 9);
    EXPECT_TRUE(Dialog.choices[2].label.isEmpty());
    EXPECT_EQ(Dialog.defaultEnterButton, 7);
    EXPECT_EQ(Dialog.defaultEscapeButton, 3);
    EXPECT_TRUE(Dialog.keepOpen);

    // The player presses the second button with the second choice selected.
    Fixture.handler.answerModalDialog(Dialog.dialogId, Dialog.buttons[1].id, Dialog.choices[1].id);
    const auto& Answer = Fixture.session.onlySent<msg::GameclientMessageAnswerModalDialog>(
        msg::GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG);
    EXPECT_EQ(Answer.dialog_id(), 0x89ABCDEFu);
    EXPECT_EQ(Answer.button_id(), 3u);
    EXPECT_EQ(Answer.choice_id(), 2u);
}

TEST(ServerModalDialogProtocolMessageHandler, EmptyDialogAndAnAnswerWithoutChoiceCarryEveryField)
{
    TModalDialogFixture Fixture;
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, msg::GameserverMessageShowModalDialog());
    ASSERT_EQ(Fixture.opened.size(), 1u);
    const TServerModalDialogData& Dialog = Fixture.opened.front();
    EXPECT_EQ(Dialog.dialogId, 0u);
    EXPECT_TRUE(Dialog.title.isEmpty());
    EXPECT_TRUE(Dialog.text.isEmpty());
    EXPECT_TRUE(Dialog.buttons.empty());
    EXPECT_TRUE(Dialog.choices.empty());
    EXPECT_EQ(Dialog.defaultEnterButton, 0);
    EXPECT_EQ(Dialog.defaultEscapeButton, 0);
    EXPECT_FALSE(Dialog.keepOpen);

    // Nothing to choose: 255 for the choice; zeros are sent as well.
    Fixture.handler.answerModalDialog(0, 0, 255);
    const auto& Answer = Fixture.session.onlySent<msg::GameclientMessageAnswerModalDialog>(
        msg::GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG);
    EXPECT_TRUE(Answer.has_dialog_id());
    EXPECT_TRUE(Answer.has_button_id());
    EXPECT_TRUE(Answer.has_choice_id());
    EXPECT_EQ(Answer.dialog_id(), 0u);
    EXPECT_EQ(Answer.button_id(), 0u);
    EXPECT_EQ(Answer.choice_id(), 255u);
}

// A clock standing still at 4242 ms.
class TClockStoppedAt4242Ms : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 4242 * 1000000LL; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(0); }
};

struct TEditRequest
{
    game::TEditIdentifier identifier = 0;
    QString text;
    size_t maximumLength = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance;
    QString author;
    bool recentlyTraded = false;
    QString date;
};

struct TEditListRequest
{
    game::TEditIdentifier identifier = 0;
    QString text;
    EEditListType type = EEditListType::LIST_TYPE_UNKNOWN;
};

// The handler on a factory with object 300 and a stopped clock, wired to the queue as the session
// wires it.
struct TEditTextFixture
{
    TEditTextFixture()
    {
        addAppearance(appearanceTypes.mutable_object(), 300, {5});
        // Finalizing needs effect 13.
        addAppearance(appearanceTypes.mutable_effect(), 13, {1000});
        auto pMetadata = makeMetadata();
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        pManager->parseAppearances(serialize(appearanceTypes), pMetadata);
        pManager->finalizeAppearances(pMetadata.get());
        pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        pHandler =
            std::make_unique<TEditTextProtocolMessageHandler>(pFactory, std::make_shared<TClockStoppedAt4242Ms>());

        TEditTextProtocolMessageHandler* pRaw = pHandler.get();
        // Connected as the session connects them, under its rule for a message that fails.
        game::connectServerMessage(&session.queue, &TProtocolMessageQueue::receivedEditTextMessage, pRaw,
                                   &TEditTextProtocolMessageHandler::handleEditTextMessage, "EditText");
        game::connectServerMessage(&session.queue, &TProtocolMessageQueue::receivedEditListMessage, pRaw,
                                   &TEditTextProtocolMessageHandler::handleEditListMessage, "EditList");
        game::connectServerMessage(&session.queue, &TProtocolMessageQueue::receivedEditGuildMessageMessage, pRaw,
                                   &TEditTextProtocolMessageHandler::handleEditGuildMessageMessage, "EditGuildMessage");
        QObject::connect(pRaw, &TEditTextProtocolMessageHandler::sendEditText, &session.queue,
                         &TProtocolMessageQueue::sendEditText);
        QObject::connect(pRaw, &TEditTextProtocolMessageHandler::sendEditList, &session.queue,
                         &TProtocolMessageQueue::sendEditList);
        QObject::connect(pRaw, &TEditTextProtocolMessageHandler::sendEditGuildMessage, &session.queue,
                         &TProtocolMessageQueue::sendEditGuildMessage);

        QObject::connect(
            pRaw, &TEditTextProtocolMessageHandler::requestEditTextDialog,
            [this](game::TEditIdentifier Identifier, const QString& Text, size_t MaximumLength,
                   const std::shared_ptr<appearances::TObjectAppearanceInstance>& pInstance, const QString& Author,
                   bool RecentlyTraded, const QString& Date) {
                textRequests.push_back({Identifier, Text, MaximumLength, pInstance, Author, RecentlyTraded, Date});
            });
        QObject::connect(pRaw, &TEditTextProtocolMessageHandler::requestEditListDialog,
                         [this](game::TEditIdentifier Identifier, const QString& Text, EEditListType Type) {
                             listRequests.push_back({Identifier, Text, Type});
                         });
        QObject::connect(pRaw, &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
                         [this](const QString& Text) { guildMessageRequests.push_back(Text); });
    }

    norva::protobuf::appearances::Appearances appearanceTypes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory;
    TQueue session;
    std::unique_ptr<TEditTextProtocolMessageHandler> pHandler;
    std::vector<TEditRequest> textRequests;
    std::vector<TEditListRequest> listRequests;
    QStringList guildMessageRequests;
};

TEST(EditTextProtocolMessageHandler, TextOfAnObjectRoundTrip)
{
    TEditTextFixture Fixture;
    msg::GameserverMessageEditText Message;
    Message.set_edit_id(0xFEDC0001);
    Message.mutable_object()->set_appearance_type_id(300);
    Message.mutable_object()->MutableExtension(msg::cumulative_object)->set_count(5);
    // A length of 0 still opens the dialog; the handler does not enforce it.
    Message.set_max_text_length(0);
    Message.set_text("Dear Gr\xc3\xbcnwald,\nthe text already written.");
    Message.set_author("Ilsa");
    Message.set_date("2024-03-05");
    Message.set_recently_traded(true);
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITTEXT, Message);

    ASSERT_EQ(Fixture.textRequests.size(), 1u);
    const TEditRequest& Request = Fixture.textRequests.front();
    EXPECT_EQ(Request.identifier, 0xFEDC0001u);
    EXPECT_EQ(Request.text, QString::fromUtf8("Dear Gr\xc3\xbcnwald,\nthe text already written."));
    EXPECT_EQ(Request.maximumLength, 0u);
    EXPECT_EQ(Request.author, "Ilsa");
    EXPECT_EQ(Request.date, "2024-03-05");
    EXPECT_TRUE(Request.recentlyTraded);
    ASSERT_NE(Request.pInstance, nullptr);
    EXPECT_EQ(Request.pInstance->getAppearanceType().getId(), 300);
    const auto* pCumulative =
        dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(Request.pInstance.get());
    ASSERT_NE(pCumulative, nullptr);
    EXPECT_EQ(pCumulative->getCount(), 5);
    EXPECT_EQ(Request.pInstance->getCreation().startTime, 4242);
    EXPECT_EQ(Request.pInstance->getCreation().reserved, 0);

    // The dialog sends the edited text with the identifier it was given.
    msg::GameclientMessageEditText Edited;
    Edited.set_edit_identifier(Request.identifier);
    Edited.set_text(QString::fromUtf8("Dear Gr\xc3\xbcnwald, a new text.").toStdString());
    emit Fixture.pHandler->sendEditText(Edited);
    const auto& Sent = Fixture.session.onlySent<msg::GameclientMessageEditText>(msg::GAMECLIENT_MESSAGE_TYPE_EDITTEXT);
    EXPECT_EQ(Sent.edit_identifier(), 0xFEDC0001u);
    EXPECT_EQ(Sent.text(), "Dear Gr\xc3\xbcnwald, a new text.");
}

TEST(EditTextProtocolMessageHandler, TextWithoutObjectGetsTheInstanceOfAnEmptyObject)
{
    TEditTextFixture Fixture;
    msg::GameserverMessageEditText Message;
    Message.set_edit_id(12);
    Message.set_max_text_length(512);
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITTEXT, Message);

    ASSERT_EQ(Fixture.textRequests.size(), 1u);
    const TEditRequest& Request = Fixture.textRequests.front();
    EXPECT_EQ(Request.identifier, 12u);
    EXPECT_EQ(Request.maximumLength, 512u);
    EXPECT_TRUE(Request.text.isEmpty());
    EXPECT_TRUE(Request.author.isEmpty());
    EXPECT_TRUE(Request.date.isEmpty());
    EXPECT_FALSE(Request.recentlyTraded);
    ASSERT_NE(Request.pInstance, nullptr);
    EXPECT_EQ(Request.pInstance->getAppearanceType().getId(), 0);
    EXPECT_EQ(Request.pInstance->getCreation().startTime, 4242);
}

TEST(EditTextProtocolMessageHandler, ListsRoundTripWithEveryListType)
{
    for (const int Type : {0, 1, 2, 3})
    {
        SCOPED_TRACE(Type);
        TEditTextFixture Fixture;
        msg::GameserverMessageEditList Message;
        Message.set_list_type(static_cast<msg::LIST_TYPE>(Type));
        Message.set_edit_id(0x80000000u + Type);
        // One text; names are neither split nor joined.
        Message.set_text("Ilsa\nBo\n\n# guests of the week");
        Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITLIST, Message);

        ASSERT_EQ(Fixture.listRequests.size(), 1u);
        const TEditListRequest& Request = Fixture.listRequests.front();
        EXPECT_EQ(Request.identifier, 0x80000000u + Type);
        EXPECT_EQ(Request.text, "Ilsa\nBo\n\n# guests of the week");
        EXPECT_EQ(static_cast<int>(Request.type), Type);

        Fixture.pHandler->sendEditListAnswer(Request.identifier, QString::fromUtf8("Ilsa\nJ\xc3\xb6rn"), Request.type);
        const auto& Sent =
            Fixture.session.onlySent<msg::GameclientMessageEditList>(msg::GAMECLIENT_MESSAGE_TYPE_EDITLIST);
        EXPECT_EQ(Sent.list_type(), Type);
        EXPECT_EQ(Sent.edit_identifier(), 0x80000000u + Type);
        EXPECT_EQ(Sent.text(), "Ilsa\nJ\xc3\xb6rn");
    }
}

TEST(EditTextProtocolMessageHandler, UnknownListTypeIsRefusedBothWays)
{
    TEditTextFixture Fixture;
    msg::GameserverMessageEditList Message;
    // A value the schema does not declare arrives as read.
    Message.set_list_type(static_cast<msg::LIST_TYPE>(4));
    Message.set_edit_id(1);
    Message.set_text("x");
    {
        TMessageCapture Capture;
        Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITLIST, Message);
        EXPECT_TRUE(Fixture.listRequests.empty());
        EXPECT_EQ(Capture.messages(QtCriticalMsg),
                  QStringList{"Handling the server message EditList failed: Invalid enum value"});
    }

    for (const int Type : {4, 255})
    {
        try
        {
            Fixture.pHandler->sendEditListAnswer(1, "x", static_cast<EEditListType>(Type));
            ADD_FAILURE() << "no exception for " << Type;
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_STREQ(Error.what(), "Invalid enum value");
        }
    }
    EXPECT_TRUE(Fixture.session.sent.empty());

    // The next message is handled as usual.
    Message.set_list_type(msg::LIST_TYPE_NAME_DOOR);
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITLIST, Message);
    EXPECT_EQ(Fixture.listRequests.size(), 1u);
}

TEST(EditTextProtocolMessageHandler, GuildMessageRoundTrip)
{
    TEditTextFixture Fixture;
    msg::GameserverMessageEditGuildMessage Message;
    Message.set_text("Meet at the \xc3\xa9glise at noon.");
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE, Message);
    Fixture.session.receive(msg::GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE, msg::GameserverMessageEditGuildMessage());
    EXPECT_EQ(Fixture.guildMessageRequests, (QStringList{QString::fromUtf8("Meet at the \xc3\xa9glise at noon."), ""}));

    msg::GameclientMessageEditGuildMessage Edited;
    Edited.set_text("Meet at the gate.");
    emit Fixture.pHandler->sendEditGuildMessage(Edited);
    const auto& Sent =
        Fixture.session.onlySent<msg::GameclientMessageEditGuildMessage>(msg::GAMECLIENT_MESSAGE_TYPE_EDITGUILDMESSAGE);
    EXPECT_EQ(Sent.text(), "Meet at the gate.");
}

} // namespace
} // namespace norva::test
