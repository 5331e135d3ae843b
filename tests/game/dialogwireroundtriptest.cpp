// The server's dialog and edit requests from their bytes on the wire to the bytes of the answer:
// the session's translators and message queue around the handlers, nothing but the network left out.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/specialappearancesforprotocolparsing.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "network/unencryptedrawmessagestream.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"
#include "shared/clockservice.h"
#include "shared/iodevicereader.h"
#include "shared/iodevicewriter.h"
#include "shared/rsahelper.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using game::EEditListType;
using game::TEditTextProtocolMessageHandler;
using game::TServerModalDialogData;
using game::TServerModalDialogProtocolMessageHandler;
using protocol::TProtocolMessageQueue;

// Object 300 stacks: a count follows its id on the wire.
constexpr std::uint16_t StackableObject = 300;

appearances::TSpecialAppearancesForProtocolParsing specialAppearances()
{
    return appearances::TSpecialAppearancesForProtocolParsing({StackableObject}, {}, {}, {}, {});
}

// Little-endian message bytes as the game server writes them.
class TBytes
{
public:
    TBytes& u8(std::uint8_t Value)
    {
        m_Bytes.append(static_cast<char>(Value));
        return *this;
    }
    TBytes& u16(std::uint16_t Value) { return u8(Value & 0xFF).u8(Value >> 8); }
    TBytes& u32(std::uint32_t Value) { return u16(Value & 0xFFFF).u16(Value >> 16); }
    TBytes& text(const QByteArray& Utf8)
    {
        u16(static_cast<std::uint16_t>(Utf8.size()));
        m_Bytes.append(Utf8);
        return *this;
    }
    const QByteArray& bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

// Server bytes in, through the server translator into the queue; every client message the queue
// lets out, through the client translator into bytes.
class TWireSession
{
public:
    TWireSession()
        : m_pOutgoing(std::make_shared<network::TUnencryptedRawMessageStream>())
    {
        auto pTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
            std::make_shared<protocol::TProtobufObjectPositionHelper>(), specialAppearances(),
            std::make_shared<protocol::TProtocolWriter>(
                std::make_shared<norva::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pOutgoing)),
            std::make_shared<::shared::TRsaHelper>());
        m_pClientProcessor = std::make_unique<protocol::TProtocolClientMessageProcessor>(pTranslator, m_pOutgoing);
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
                         [this](const std::shared_ptr<protobuf::protocol::GameclientMessage>& pMessage)
                         { sentBytes.append(m_pClientProcessor->processClientMessage(pMessage).payload); });
    }

    void receive(const QByteArray& Bytes)
    {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(Bytes);
        pBuffer->open(QIODevice::ReadOnly);
        auto pReader = std::make_shared<norva::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        protocol::TProtobufServerMessageTranslator Translator(specialAppearances(),
                                                              std::make_shared<protocol::TProtocolReader>(pReader));
        queue.enqueueGameserverMessage(Translator.readServerMessage());
        ASSERT_EQ(pBuffer->bytesAvailable(), 0) << "bytes left after the message";
    }

    TProtocolMessageQueue queue{nullptr};
    // One entry per client message, as written on the wire.
    QList<QByteArray> sentBytes;

private:
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pOutgoing;
    std::unique_ptr<protocol::TProtocolClientMessageProcessor> m_pClientProcessor;
};

TEST(DialogWireRoundTrip, ModalDialogAnswerCarriesTheChosenIds)
{
    TWireSession Session;
    TServerModalDialogProtocolMessageHandler Handler;
    QObject::connect(&Session.queue, &TProtocolMessageQueue::receivedShowModalDialogMessage, &Handler,
                     &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage);
    QObject::connect(&Handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, &Session.queue,
                     &TProtocolMessageQueue::sendAnswerModalDialog);
    std::vector<TServerModalDialogData> Opened;
    QObject::connect(&Handler, &TServerModalDialogProtocolMessageHandler::openModalDialog,
                     [&Opened](const TServerModalDialogData& Dialog) { Opened.push_back(Dialog); });

    TBytes Message;
    Message.u8(0xFA).u32(0x01020304).text("Ferry").text("Where to, traveller?");
    Message.u8(2).text("Sail").u8(7).text("Stay").u8(3);
    // Texts travel in Latin-1.
    Message.u8(2)
        .text("Port Elm")
        .u8(40)
        .text("S\xfc"
              "dmark")
        .u8(2);
    // The Enter key's default button comes first, then the Escape key's, then the flag.
    Message.u8(3).u8(7).u8(1);
    Session.receive(Message.bytes());

    ASSERT_EQ(Opened.size(), 1u);
    const TServerModalDialogData& Dialog = Opened.front();
    EXPECT_EQ(Dialog.dialogId, 0x01020304u);
    EXPECT_EQ(Dialog.title, "Ferry");
    EXPECT_EQ(Dialog.text, "Where to, traveller?");
    ASSERT_EQ(Dialog.buttons.size(), 2u);
    EXPECT_EQ(Dialog.buttons[1].label, "Stay");
    EXPECT_EQ(Dialog.buttons[1].id, 3);
    ASSERT_EQ(Dialog.choices.size(), 2u);
    EXPECT_EQ(Dialog.choices[1].label, QString::fromUtf8("S\xc3\xbc"
                                                         "dmark"));
    EXPECT_EQ(Dialog.defaultEnterButton, 3);
    EXPECT_EQ(Dialog.defaultEscapeButton, 7);
    EXPECT_TRUE(Dialog.keepOpen);

    // The first button with the second choice; then a button without a valid choice.
    Handler.answerModalDialog(Dialog.dialogId, Dialog.buttons[0].id, Dialog.choices[1].id);
    Handler.answerModalDialog(Dialog.dialogId, Dialog.buttons[1].id, 255);
    ASSERT_EQ(Session.sentBytes.size(), 2);
    EXPECT_EQ(Session.sentBytes[0], TBytes().u8(0xF9).u32(0x01020304).u8(7).u8(2).bytes());
    EXPECT_EQ(Session.sentBytes[1], TBytes().u8(0xF9).u32(0x01020304).u8(3).u8(255).bytes());
}

// A clock standing still at 9000 ms.
class TClockStoppedAt9000Ms : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 9000 * 1000000LL; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(0); }
};

TEST(DialogWireRoundTrip, EditedTextAndListGoBackUnderTheServersIdentifier)
{
    TWireSession Session;
    // Without appearance data the factory makes blank instances of the right kind.
    TEditTextProtocolMessageHandler Handler(std::make_shared<appearances::TAppearanceInstanceFactory>(nullptr),
                                            std::make_shared<TClockStoppedAt9000Ms>());
    QObject::connect(&Session.queue, &TProtocolMessageQueue::receivedEditTextMessage, &Handler,
                     &TEditTextProtocolMessageHandler::handleEditTextMessage);
    QObject::connect(&Session.queue, &TProtocolMessageQueue::receivedEditListMessage, &Handler,
                     &TEditTextProtocolMessageHandler::handleEditListMessage);
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::sendEditText, &Session.queue,
                     &TProtocolMessageQueue::sendEditText);
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::sendEditList, &Session.queue,
                     &TProtocolMessageQueue::sendEditList);

    game::TEditIdentifier TextIdentifier = 0;
    size_t MaximumLength = 0;
    QString Author;
    QString Date;
    bool RecentlyTraded = false;
    std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::requestEditTextDialog,
                     [&](game::TEditIdentifier Identifier, const QString&, size_t Length,
                         const std::shared_ptr<appearances::TObjectAppearanceInstance>& pInstance,
                         const QString& TextAuthor, bool Traded, const QString& TextDate)
                     {
                         TextIdentifier = Identifier;
                         MaximumLength = Length;
                         pObject = pInstance;
                         Author = TextAuthor;
                         RecentlyTraded = Traded;
                         Date = TextDate;
                     });
    game::TEditIdentifier ListIdentifier = 0;
    EEditListType ListType = EEditListType::LIST_TYPE_UNKNOWN;
    QObject::connect(&Handler, &TEditTextProtocolMessageHandler::requestEditListDialog,
                     [&](game::TEditIdentifier Identifier, const QString&, EEditListType Type)
                     {
                         ListIdentifier = Identifier;
                         ListType = Type;
                     });

    TBytes Text;
    Text.u8(0x96).u32(0xA0B0C0D0).u16(StackableObject).u8(4).u16(1024);
    Text.text("Notes").text("Ilsa").u8(1).text("5.3.2024");
    Session.receive(Text.bytes());
    EXPECT_EQ(TextIdentifier, 0xA0B0C0D0u);
    EXPECT_EQ(MaximumLength, 1024u);
    EXPECT_EQ(Author, "Ilsa");
    EXPECT_EQ(Date, "5.3.2024");
    EXPECT_TRUE(RecentlyTraded);
    const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
    ASSERT_NE(pStack, nullptr);
    EXPECT_EQ(pStack->getCount(), 4);
    EXPECT_EQ(pStack->getCreation().startTime, 9000);

    protobuf::protocol::GameclientMessageEditText Edited;
    Edited.set_edit_identifier(TextIdentifier);
    Edited.set_text("New notes");
    emit Handler.sendEditText(Edited);

    TBytes List;
    List.u8(0x97).u8(2).u32(0x00C0FFEE).text("Ilsa\nBo");
    Session.receive(List.bytes());
    EXPECT_EQ(ListIdentifier, 0x00C0FFEEu);
    EXPECT_EQ(ListType, EEditListType::LIST_TYPE_HOUSE_SUBOWNERS);
    Handler.sendEditListAnswer(ListIdentifier, "Ilsa\nBo\nJ\xc3\xb6rn", ListType);

    ASSERT_EQ(Session.sentBytes.size(), 2);
    EXPECT_EQ(Session.sentBytes[0], TBytes().u8(0x89).u32(0xA0B0C0D0).text("New notes").bytes());
    EXPECT_EQ(Session.sentBytes[1], TBytes().u8(0x8A).u8(2).u32(0x00C0FFEE).text("Ilsa\nBo\nJ\xf6rn").bytes());
}

} // namespace
} // namespace norva::test
