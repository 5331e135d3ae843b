// TCP and packet connections against the test game server over 127.0.0.1.
#include "loopbackclient.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "support/clientprocess.h"
#include "support/gameserver/gameserverpacketbuilder.h"

#include <gtest/gtest.h>

using namespace norva::network;
using norva::test::TGameServerPacketBuilder;
using norva::test::TLoopbackClient;
using norva::test::TTestGameServer;
using norva::test::TTestGameServerConnection;

namespace
{

QByteArray plainFrame(uint32_t SequenceWord, const QByteArray& Payload)
{
    return TGameServerPacketBuilder::frame(SequenceWord, Payload);
}

} // namespace

TEST(GameserverTCPConnection, WritesTheConnectionLineBeforeAnyFrame)
{
    for (const QString& line : {QStringLiteral("Testworld"), QString()})
    {
        TTestGameServer server;
        TLoopbackClient client;
        // Slots of connected() run before the line is written, with the socket options set.
        bool lineWrittenInSlot = true;
        QVariant lowDelay;
        QVariant keepAlive;
        QObject::connect(client.tcpConnection.get(), &TGameserverTCPConnection::connected,
                         [&]
                         {
                             lineWrittenInSlot = client.socket->bytesToWrite() > 0;
                             lowDelay = client.socket->socketOption(QAbstractSocket::LowDelayOption);
                             keepAlive = client.socket->socketOption(QAbstractSocket::KeepAliveOption);
                         });
        TTestGameServerConnection* peer = client.connectTo(server, line);
        ASSERT_NE(peer, nullptr);
        EXPECT_FALSE(lineWrittenInSlot);
        EXPECT_EQ(lowDelay.toInt(), 1);
        EXPECT_EQ(keepAlive.toInt(), 0);

        TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, "xy");
        packet.sequenceNumber = 3;
        client.connection->sendPacket(packet);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return peer->getFrames().size() == 1; }));
        EXPECT_EQ(peer->getReceivedBytes(), line.toLocal8Bit() + "\n" + plainFrame(3, "xy"));
        EXPECT_EQ(client.connectedCount, 1);
    }
}

TEST(GameserverTCPConnection, ReportsARefusedConnectionAsErrorOnly)
{
    TLoopbackClient client;
    client.connection->connectToGameserver(TTestGameServer::makeUrl(TTestGameServer::findUnusedPort()), "Testworld");
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateRequested);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !client.errors.isEmpty(); }));
    EXPECT_EQ(client.errors.front(), client.socket->errorString());
    EXPECT_FALSE(client.errors.front().isEmpty());
    EXPECT_EQ(client.connectedCount, 0);
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    EXPECT_TRUE(client.connection->isUnconnected());
}

TEST(GameserverNetworkPacketConnection, CutsFramesFromOneReadAndFromSingleBytes)
{
    TTestGameServer server;
    TLoopbackClient client;
    int reads = 0;
    QObject::connect(client.tcpConnection.get(), &TGameserverTCPConnection::readyRead, [&] { ++reads; });
    TTestGameServerConnection* peer = client.connectTo(server);
    ASSERT_NE(peer, nullptr);

    // Three frames in one write arrive in one read and come out in wire order.
    peer->send(plainFrame(1, "one") + plainFrame(0x80000002, "two") + plainFrame(0xC0000003, QByteArray()));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == 3; }));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(client.packets[0].payload, QByteArray("one"));
    EXPECT_EQ(client.packets[1].sequenceNumber, 2u);
    EXPECT_EQ(client.packets[1].compression, 1);
    EXPECT_EQ(client.packets[2].sequenceNumber, 3u);
    EXPECT_EQ(client.packets[2].compression, 2);

    // One frame byte by byte: nothing until its last byte.
    const QByteArray frame = plainFrame(4, "four");
    for (int i = 0; i < frame.size(); ++i)
    {
        const int readsBefore = reads;
        peer->send(frame.mid(i, 1));
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return reads > readsBefore; }));
        EXPECT_EQ(client.packets.size(), i + 1 < frame.size() ? 3u : 4u) << "byte " << i;
    }
    EXPECT_EQ(client.packets.back().payload, QByteArray("four"));
}

TEST(GameserverNetworkPacketConnection, TurnsEncryptedAfterItsLoginPacket)
{
    TTestGameServer server;
    TLoopbackClient client;
    TTestGameServerConnection* peer = client.connectTo(server);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateRequested);

    peer->send(plainFrame(1, "challenge"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == 1; }));
    EXPECT_EQ(client.packets[0].encryptionState, 0);

    // An encrypted packet sent before the login changes nothing.
    TGameserverNetworkPacket encrypted(TGameserverNetworkPacket::DirectionSent, "e");
    encrypted.encryptionState = 2;
    client.connection->sendPacket(encrypted);
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateRequested);

    TGameserverNetworkPacket login(TGameserverNetworkPacket::DirectionSent, "login");
    login.encryptionState = 1;
    client.connection->sendPacket(login);
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateLoginSent);

    peer->send(plainFrame(2, "first encrypted") + plainFrame(3, "second encrypted"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == 3; }));
    EXPECT_EQ(client.packets[1].encryptionState, 2);
    EXPECT_EQ(client.packets[2].encryptionState, 2);
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateEncrypted);

    // A lost connection returns to idle; the next one is plain again until its own login.
    peer->close();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.disconnectedCount == 1; }));
    EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    TTestGameServerConnection* secondPeer = client.connectTo(server);
    ASSERT_NE(secondPeer, nullptr);
    secondPeer->send(plainFrame(1, "again"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == 4; }));
    EXPECT_EQ(client.packets[3].encryptionState, 0);
    EXPECT_EQ(client.connection->getUrl(), server.getUrl());
}

TEST(GameserverNetworkPacketConnection, ANestedReadReturnsAndTheOuterReadTakesTheNewFrames)
{
    TTestGameServer server;
    TLoopbackClient client;
    TTestGameServerConnection* peer = client.connectTo(server);
    ASSERT_NE(peer, nullptr);
    bool nestedDone = false;
    size_t packetsAfterNestedCall = 0;
    QObject::connect(client.connection.get(), &TGameserverNetworkPacketConnection::packetReceived,
                     [&]
                     {
                         if (nestedDone)
                         {
                             return;
                         }
                         nestedDone = true;
                         // More frames arrive while the first is still being handed out; reading them from here
                         // returns at once, and the running read picks them up.
                         peer->send(plainFrame(2, "late") + plainFrame(3, "later"));
                         client.socket->waitForReadyRead(5000);
                         client.connection->processPendingData();
                         packetsAfterNestedCall = client.packets.size();
                     });
    peer->send(plainFrame(1, "first"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == 3; }));
    EXPECT_EQ(packetsAfterNestedCall, 1u);
    EXPECT_EQ(client.packets[1].payload, QByteArray("late"));
    EXPECT_EQ(client.packets[2].payload, QByteArray("later"));
}

TEST(GameserverNetworkPacketConnection, EndsTheConnectionOnAnUnreadableStream)
{
    struct TCase
    {
        const char* name;
        QByteArray bytes;
        bool throwFromSlot;
        // Packets passed on before the connection ended: none from a malformed frame, the one
        // packet whose consumer failed.
        size_t packets;
    };
    const TCase cases[] = {
        {"size below the sequence word",
         QByteArray::fromHex("0200"
                             "01000000"
                             "0700"
                             "02000000"
                             "616263"),
         false, 0},
        {"a consumer fails on the packet", plainFrame(1, "bad"), true, 1},
    };
    for (const TCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        TTestGameServer server;
        TLoopbackClient client;
        bool throwNow = testCase.throwFromSlot;
        QObject::connect(client.connection.get(), &TGameserverNetworkPacketConnection::packetReceived,
                         [&]
                         {
                             if (throwNow)
                             {
                                 throwNow = false;
                                 throw std::runtime_error("Error during inflating (-3)");
                             }
                         });
        TTestGameServerConnection* peer = client.connectTo(server);
        ASSERT_NE(peer, nullptr);
        peer->send(testCase.bytes);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.disconnectedCount == 1; }));
        ASSERT_EQ(client.errors.size(), 1);
        EXPECT_TRUE(client.errors.front().startsWith("Gameserver stream error: "))
            << client.errors.front().toStdString();
        EXPECT_EQ(client.connection->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return !peer->isConnected(); }));
        // Nothing of the broken stream was passed on as a packet after the failure.
        EXPECT_EQ(client.packets.size(), testCase.packets);

        // The same connection object reads frames again on its next connection.
        const size_t packetsBefore = client.packets.size();
        TTestGameServerConnection* nextPeer = client.connectTo(server);
        ASSERT_NE(nextPeer, nullptr);
        nextPeer->send(plainFrame(9, "fresh"));
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return client.packets.size() == packetsBefore + 1; }));
        EXPECT_EQ(client.packets.back().payload, QByteArray("fresh"));
    }
}
