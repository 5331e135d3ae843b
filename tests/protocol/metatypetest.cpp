// The envelopes are Qt meta types: they travel by value through queued signals as deep copies.
#include "protocol/wirebytes.h"

#include "protocol/protocolmetatypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <QVector>

namespace pb = norva::protobuf::protocol;
using norva::test::TWireBytes;

namespace
{

class TEnvelopeSender : public QObject
{
    Q_OBJECT
signals:
    void serverMessage(norva::protobuf::protocol::GameserverMessage envelope);
    void clientMessage(norva::protobuf::protocol::GameclientMessage envelope);
};

pb::GameserverMessage sampleServerEnvelope(unsigned sequenceNumber)
{
    pb::GameserverMessage envelope;
    envelope.set_message_type(pb::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    envelope.MutableExtension(pb::GameserverMessageUnknown::extension)->set_opcode(0x5A);
    envelope.mutable_meta_data()->set_packet_sequence_number(sequenceNumber);
    envelope.MergeFromString(TWireBytes().varint(4000, 1)); // unknown bytes travel along
    return envelope;
}

TEST(ProtocolMetaTypes, theEnvelopesAreDeclaredUnderTheirQualifiedNames)
{
    norva::protocol::registerProtocolMetaTypes();

    const int serverId = QMetaType::type("norva::protobuf::protocol::GameserverMessage");
    ASSERT_NE(serverId, QMetaType::UnknownType);
    EXPECT_EQ(qMetaTypeId<pb::GameserverMessage>(), serverId);
    EXPECT_STREQ(QMetaType::typeName(serverId), "norva::protobuf::protocol::GameserverMessage");
    EXPECT_EQ(static_cast<int>(QMetaType::typeFlags(serverId)),
              QMetaType::NeedsConstruction | QMetaType::NeedsDestruction | QMetaType::MovableType |
                  QMetaType::WasDeclaredAsMetaType);
    EXPECT_EQ(QMetaType::sizeOf(serverId), static_cast<int>(sizeof(pb::GameserverMessage)));
    EXPECT_EQ(QMetaType::metaObjectForType(serverId), nullptr);

    const int clientId = QMetaType::type("norva::protobuf::protocol::GameclientMessage");
    ASSERT_NE(clientId, QMetaType::UnknownType);
    EXPECT_EQ(qMetaTypeId<pb::GameclientMessage>(), clientId);
    EXPECT_EQ(static_cast<int>(QMetaType::typeFlags(clientId)), 259);

    // Registering again changes nothing.
    norva::protocol::registerProtocolMetaTypes();
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::GameclientMessage"), clientId);

    // The payloads of unknown opcodes never travel on their own and are not declared.
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::GameclientMessageUnknown"), QMetaType::UnknownType);
    EXPECT_EQ(QMetaType::type("norva::protobuf::protocol::GameserverMessageUnknown"), QMetaType::UnknownType);
}

TEST(ProtocolMetaTypes, metaTypeConstructionCopiesDeeplyOrBuildsDefaults)
{
    const int id = qMetaTypeId<pb::GameserverMessage>();
    const auto source = sampleServerEnvelope(3);

    void* copy = QMetaType::create(id, &source);
    EXPECT_EQ(static_cast<pb::GameserverMessage*>(copy)->SerializeAsString(), source.SerializeAsString());
    static_cast<pb::GameserverMessage*>(copy)->mutable_meta_data()->set_packet_sequence_number(4);
    EXPECT_EQ(source.meta_data().packet_sequence_number(), 3u);
    QMetaType::destroy(id, copy);

    void* fresh = QMetaType::create(id);
    EXPECT_FALSE(static_cast<pb::GameserverMessage*>(fresh)->has_message_type());
    QMetaType::destroy(id, fresh);

    const QVariant variant = QVariant::fromValue(source);
    EXPECT_EQ(variant.value<pb::GameserverMessage>().SerializeAsString(), source.SerializeAsString());

    // Declared movable: containers relocate envelopes by their bytes, and nothing is lost.
    QVector<pb::GameserverMessage> envelopes;
    for (unsigned n = 0; n < 100; ++n)
    {
        envelopes.append(sampleServerEnvelope(n));
    }
    envelopes.remove(0, 10);
    for (int n = 0; n < envelopes.size(); ++n)
    {
        EXPECT_EQ(envelopes[n].SerializeAsString(), sampleServerEnvelope(n + 10).SerializeAsString());
    }
}

TEST(ProtocolMetaTypes, envelopesTravelThroughQueuedSignals)
{
    norva::protocol::registerProtocolMetaTypes();
    TEnvelopeSender sender;
    QObject receiver;
    std::string receivedServer;
    std::string receivedClient;
    QObject::connect(
        &sender, &TEnvelopeSender::serverMessage, &receiver,
        [&](const pb::GameserverMessage& envelope) { receivedServer = envelope.SerializeAsString(); },
        Qt::QueuedConnection);
    QObject::connect(
        &sender, &TEnvelopeSender::clientMessage, &receiver,
        [&](const pb::GameclientMessage& envelope) { receivedClient = envelope.SerializePartialAsString(); },
        Qt::QueuedConnection);

    auto server = sampleServerEnvelope(9);
    pb::GameclientMessage client;
    client.set_message_type(static_cast<pb::GAMECLIENT_MESSAGE_TYPE>(255));
    client.MutableExtension(pb::GameclientMessageUnknown::extension)->set_message_type(255);
    emit sender.serverMessage(server);
    emit sender.clientMessage(client);
    // The signals carried copies: changing the originals now changes nothing that arrives.
    server.mutable_meta_data()->set_packet_sequence_number(10);
    client.Clear();
    EXPECT_TRUE(receivedServer.empty());
    QCoreApplication::processEvents();

    EXPECT_EQ(receivedServer, sampleServerEnvelope(9).SerializeAsString());
    EXPECT_EQ(receivedClient, TWireBytes().varint(1, 255).delimited(300, TWireBytes().varint(1, 255)).str());
}

} // namespace

#include "metatypetest.moc"
