// The dual connection against two test game servers standing in for a world's protected and
// unprotected address, with the session clock under the test's control.
#include "config/clientoptions.h"
#include "manualclock.h"
#include "network/dualconnectioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "support/clientprocess.h"
#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/testgameserver.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

using namespace norva::network;
using norva::config::EClientOption;
using norva::test::TGameServerPacketBuilder;
using norva::test::TTestGameServer;
using norva::test::TTestGameServerConnection;

namespace
{

std::shared_ptr<TGameserverNetworkPacketConnection> makePacketConnection()
{
    return std::make_shared<TGameserverNetworkPacketConnection>(
        std::make_shared<TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
}

class DualConnection : public testing::Test
{
protected:
    DualConnection()
        : clock(std::make_shared<norva::test::TManualClock>())
        , options(std::make_shared<norva::config::TClientOptions>())
        , first(makePacketConnection())
        , second(makePacketConnection())
    {
    }

    // Builds the link; a refused address points at a port nothing listens on.
    void create(bool ProtectedRefuses = false, bool UnprotectedRefuses = false)
    {
        protectedUrl =
            ProtectedRefuses ? TTestGameServer::makeUrl(TTestGameServer::findUnusedPort()) : protectedServer.getUrl();
        unprotectedUrl = UnprotectedRefuses ? TTestGameServer::makeUrl(TTestGameServer::findUnusedPort())
                                            : unprotectedServer.getUrl();
        urls = std::make_shared<TDualConnectionUrlInfo>();
        urls->addUrl(protectedUrl, true);
        urls->addUrl(unprotectedUrl, false);
        dual = std::make_unique<TGameserverDualConnection>(
            std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections{first, second}), clock, options);
        QObject::connect(dual.get(), &TGameserverDualConnection::connected,
                         [this](const QUrl& Url) { connectedUrls.push_back(Url); });
        QObject::connect(dual.get(), &TGameserverDualConnection::secondaryConnected,
                         [this](const QUrl& Url) { secondaryUrls.push_back(Url); });
        QObject::connect(dual.get(), &TGameserverDualConnection::disconnected, [this] { ++disconnectedCount; });
        QObject::connect(dual.get(), &TGameserverDualConnection::error,
                         [this](const QString& Text) { errors.append(Text); });
        QObject::connect(dual.get(), &TGameserverDualConnection::connectionsUsedChanged,
                         [this](EConnectionsUsed Used) { connectionsUsed.push_back(Used); });
        QObject::connect(dual.get(), &TGameserverDualConnection::packetReceived,
                         [this](const TGameserverNetworkPacket& Packet) { packets.push_back(Packet); });
    }

    // What the session's 50 ms timer does.
    void housekeeping()
    {
        dual->processPendingData();
        dual->checkForStateChange();
    }

    static bool hasFailed(const std::shared_ptr<TGameserverNetworkPacketConnection>& Connection)
    {
        return Connection->getConnectionState() == TGameserverNetworkPacketConnection::ConnectionStateIdle &&
               Connection->isUnconnected();
    }

    // Waits until a server has a connection with its line.
    static TTestGameServerConnection* waitForPeer(TTestGameServer& Server, size_t Count = 1)
    {
        if (!norva::test::waitWithEvents(
                [&] {
                    return Server.getConnections().size() >= Count &&
                           Server.getConnections()[Count - 1]->hasConnectionLine();
                }))
        {
            return nullptr;
        }
        return Server.getConnections()[Count - 1];
    }

    // Sends a login packet on the connection waiting for one and lets the server answer, which
    // turns that connection encrypted.
    void logIn(TTestGameServerConnection* Peer, const std::shared_ptr<TGameserverNetworkPacketConnection>& Connection)
    {
        TGameserverNetworkPacket login(TGameserverNetworkPacket::DirectionSent, "login");
        login.encryptionState = TGameserverNetworkPacket::EncryptionLogin;
        dual->prepareOutgoingPacket(login);
        dual->sendPacket(login);
        const size_t framesBefore = Peer->getFrames().size();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Peer->getFrames().size() > framesBefore; }));
        Peer->send(TGameServerPacketBuilder::frame(1, "welcome"));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&] {
                return Connection->getConnectionState() == TGameserverNetworkPacketConnection::ConnectionStateEncrypted;
            }));
    }

    TTestGameServer protectedServer;
    TTestGameServer unprotectedServer;
    QUrl protectedUrl;
    QUrl unprotectedUrl;
    std::shared_ptr<norva::test::TManualClock> clock;
    std::shared_ptr<norva::config::TClientOptions> options;
    std::shared_ptr<TGameserverNetworkPacketConnection> first;
    std::shared_ptr<TGameserverNetworkPacketConnection> second;
    std::shared_ptr<TDualConnectionUrlInfo> urls;
    std::unique_ptr<TGameserverDualConnection> dual;

    std::vector<QUrl> connectedUrls;
    std::vector<QUrl> secondaryUrls;
    int disconnectedCount = 0;
    QStringList errors;
    std::vector<EConnectionsUsed> connectionsUsed;
    std::vector<TGameserverNetworkPacket> packets;
};

} // namespace

TEST_F(DualConnection, FallsBackToTheUnprotectedAddressWhenTheProtectedOneRefuses)
{
    create(true, false);
    clock->set(100);
    dual->connectToGameserver(urls, "Testworld");
    EXPECT_EQ(first->getUrl(), protectedUrl);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasFailed(first); }));

    // The failure is judged at the next housekeeping: not the end, and the unprotected address
    // (due since 101) is requested on the now idle first connection.
    clock->set(150);
    housekeeping();
    EXPECT_EQ(disconnectedCount, 0);
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(connectionsUsed.size(), 1u);
    EXPECT_EQ(connectionsUsed[0], ConnectionsUsedNone);
    EXPECT_EQ(first->getUrl(), unprotectedUrl);

    TTestGameServerConnection* peer = waitForPeer(unprotectedServer);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->getConnectionLine(), QByteArray("Testworld"));
    ASSERT_EQ(connectedUrls.size(), 1u);
    EXPECT_EQ(connectedUrls[0], unprotectedUrl);
    EXPECT_EQ(dual->getConnectionsUsed(), ConnectionsUsedUnprotected);

    peer->send(TGameServerPacketBuilder::frame(1, "hello"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return packets.size() == 1; }));
    EXPECT_EQ(packets[0].connectionType, ConnectionTypeUnprotected);
    EXPECT_EQ(packets[0].payload, QByteArray("hello"));
    // The protected address now waits out its back-off.
    EXPECT_EQ(urls->getEntries().at(protectedUrl).nextAttempt, 150 + 1000);
}

TEST_F(DualConnection, GivesUpOnceWhenBothAddressesRefuse)
{
    create(true, true);
    dual->connectToGameserver(urls, "Testworld");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasFailed(first); }));
    clock->set(10);
    housekeeping();
    EXPECT_EQ(first->getUrl(), unprotectedUrl);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasFailed(first); }));
    clock->set(20);
    housekeeping();
    EXPECT_EQ(disconnectedCount, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_TRUE(dual->isStopped());
    EXPECT_TRUE(connectedUrls.empty());

    // Stopped is final: no attempt however much time passes.
    clock->set(100000);
    housekeeping();
    dual->onReadyForSecondaryConnection();
    EXPECT_EQ(first->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    EXPECT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    EXPECT_EQ(disconnectedCount, 1);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DualConnection, RetriesTheSecondaryAddressWithExponentialBackoff)
{
    create(true, false);
    dual->connectToGameserver(urls, "Testworld");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasFailed(first); }));
    clock->set(1);
    housekeeping();
    TTestGameServerConnection* peer = waitForPeer(unprotectedServer);
    ASSERT_NE(peer, nullptr);
    logIn(peer, first);

    // The protected address failed once at 1: due again at 1001.
    dual->onReadyForSecondaryConnection();
    int64_t failedAt = 1;
    for (const int64_t delay : {1000, 2000, 4000, 8000, 16000, 16000})
    {
        clock->set(failedAt + delay - 1);
        housekeeping();
        EXPECT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle)
            << "attempt before its time, delay " << delay;
        clock->set(failedAt + delay);
        housekeeping();
        EXPECT_EQ(second->getUrl(), protectedUrl);
        ASSERT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateRequested)
            << "no attempt at its time, delay " << delay;
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return hasFailed(second); }));
        failedAt = failedAt + delay;
        housekeeping();
    }
    // The link on the unprotected address stood throughout.
    EXPECT_EQ(disconnectedCount, 0);
    EXPECT_EQ(dual->getConnectionsUsed(), ConnectionsUsedUnprotected);
}

TEST_F(DualConnection, OpensTheSecondaryConnectionOnlyWithTheOptionOnAndTheServerReady)
{
    options->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, false);
    create();
    dual->connectToGameserver(urls, "Testworld");
    TTestGameServerConnection* protectedPeer = waitForPeer(protectedServer);
    ASSERT_NE(protectedPeer, nullptr);
    ASSERT_EQ(connectedUrls.size(), 1u);
    EXPECT_EQ(connectedUrls[0], protectedUrl);
    logIn(protectedPeer, first);

    clock->set(5000);
    dual->onReadyForSecondaryConnection();
    housekeeping();
    EXPECT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);

    // Switching the option on opens the second connection at the next request.
    options->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, true);
    EXPECT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    housekeeping();
    TTestGameServerConnection* unprotectedPeer = waitForPeer(unprotectedServer);
    ASSERT_NE(unprotectedPeer, nullptr);
    EXPECT_EQ(second->getUrl(), unprotectedUrl);
    ASSERT_EQ(secondaryUrls.size(), 1u);
    EXPECT_EQ(secondaryUrls[0], unprotectedUrl);
    EXPECT_EQ(connectedUrls.size(), 1u);
    ASSERT_FALSE(connectionsUsed.empty());
    EXPECT_EQ(connectionsUsed.back(), ConnectionsUsedBoth);

    // Switching it off again drops the unprotected connection only; the link goes on.
    options->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, false);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return second->isUnconnected(); }));
    housekeeping();
    EXPECT_EQ(connectionsUsed.back(), ConnectionsUsedProtected);
    EXPECT_TRUE(first->isConnected());
    EXPECT_EQ(disconnectedCount, 0);
}

TEST_F(DualConnection, RoutesAndNumbersOutgoingPackets)
{
    create();
    dual->connectToGameserver(urls, "Testworld");
    TTestGameServerConnection* protectedPeer = waitForPeer(protectedServer);
    ASSERT_NE(protectedPeer, nullptr);
    logIn(protectedPeer, first);
    dual->onReadyForSecondaryConnection();
    clock->set(10);
    housekeeping();
    TTestGameServerConnection* unprotectedPeer = waitForPeer(unprotectedServer);
    ASSERT_NE(unprotectedPeer, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return second->isConnected(); }));

    // A login packet goes to the connection that waits for its login, the second only.
    TGameserverNetworkPacket secondaryLogin(TGameserverNetworkPacket::DirectionSent, "secondary login");
    secondaryLogin.encryptionState = TGameserverNetworkPacket::EncryptionLogin;
    dual->prepareOutgoingPacket(secondaryLogin);
    EXPECT_EQ(secondaryLogin.targetConnections, ConnectionsUsedUnprotected);
    EXPECT_EQ(secondaryLogin.sequenceNumber, 0u);
    dual->sendPacket(secondaryLogin);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return unprotectedPeer->getFrames().size() == 1; }));
    EXPECT_EQ(unprotectedPeer->getFrames()[0].payload, QByteArray("secondary login"));
    unprotectedPeer->send(TGameServerPacketBuilder::frame(1, "welcome"));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return second->getConnectionState() == TGameserverNetworkPacketConnection::ConnectionStateEncrypted; }));

    // Packets for both connections are numbered 1, 2, 3 and go out on both with that number.
    for (const char* text : {"a", "b", "c"})
    {
        TGameserverNetworkPacket packet(TGameserverNetworkPacket::DirectionSent, text);
        packet.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
        packet.targetConnections = ConnectionsUsedBoth;
        dual->prepareOutgoingPacket(packet);
        dual->sendPacket(packet);
    }
    // Packets for one connection carry 0 and go only there.
    TGameserverNetworkPacket pingBack(TGameserverNetworkPacket::DirectionSent, "p");
    pingBack.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
    pingBack.targetConnections = ConnectionsUsedProtected;
    dual->prepareOutgoingPacket(pingBack);
    dual->sendPacket(pingBack);
    // A packet whose target was never chosen goes nowhere.
    TGameserverNetworkPacket unrouted(TGameserverNetworkPacket::DirectionSent, "nowhere");
    unrouted.encryptionState = TGameserverNetworkPacket::EncryptionEncrypted;
    dual->sendPacket(unrouted);

    ASSERT_TRUE(norva::test::waitWithEvents([&] { return protectedPeer->getFrames().size() == 5; }));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return unprotectedPeer->getFrames().size() == 4; }));
    const auto& toProtected = protectedPeer->getFrames();
    const auto& toUnprotected = unprotectedPeer->getFrames();
    for (uint32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(toProtected[1 + i].sequenceWord, i + 1);
        EXPECT_EQ(toUnprotected[1 + i].sequenceWord, i + 1);
        EXPECT_EQ(toProtected[1 + i].payload, toUnprotected[1 + i].payload);
    }
    EXPECT_EQ(toProtected[4].payload, QByteArray("p"));
    EXPECT_EQ(toProtected[4].sequenceWord, 0u);
    // Each connection began with the world's name line, and nothing but frames followed it.
    for (const TTestGameServerConnection* peer : {protectedPeer, unprotectedPeer})
    {
        EXPECT_TRUE(peer->getReceivedBytes().startsWith("Testworld\n"));
        EXPECT_FALSE(peer->hasFramingError());
        int frameBytes = 0;
        for (const auto& frame : peer->getFrames())
        {
            frameBytes += 6 + frame.payload.size();
        }
        EXPECT_EQ(peer->getReceivedBytes().size(), 10 + frameBytes);
    }

    // Received packets are marked with their connection.
    packets.clear();
    protectedPeer->send(TGameServerPacketBuilder::frame(2, "via protected"));
    unprotectedPeer->send(TGameServerPacketBuilder::frame(2, "via unprotected"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return packets.size() == 2; }));
    for (const TGameserverNetworkPacket& packet : packets)
    {
        EXPECT_EQ(packet.connectionType,
                  packet.payload == "via protected" ? ConnectionTypeProtected : ConnectionTypeUnprotected);
        EXPECT_EQ(packet.encryptionState, TGameserverNetworkPacket::EncryptionEncrypted);
    }
}

TEST_F(DualConnection, LosingTheLastConnectionEndsTheLink)
{
    create();
    dual->connectToGameserver(urls, "Testworld");
    TTestGameServerConnection* peer = waitForPeer(protectedServer);
    ASSERT_NE(peer, nullptr);
    logIn(peer, first);
    EXPECT_EQ(urls->getFailureCount(), 0);

    peer->abort();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return first->isUnconnected(); }));
    // Nothing is reported before the housekeeping judges it.
    EXPECT_EQ(disconnectedCount, 0);
    housekeeping();
    EXPECT_EQ(disconnectedCount, 1);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(dual->isStopped());
    EXPECT_EQ(connectionsUsed.back(), ConnectionsUsedNone);
    // No attempt follows, although the protected address is due again later.
    clock->set(60000);
    housekeeping();
    EXPECT_EQ(first->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateIdle);
    EXPECT_EQ(protectedServer.getConnections().size(), 1u);
}

TEST_F(DualConnection, HandsOutIdleConnectionsOnlyWhileNoEarlierOneIsBusy)
{
    create();
    TDualConnectionInfo list(TDualConnectionInfo::TConnections{first, second});
    EXPECT_EQ(list.findIdleConnection(), first);
    EXPECT_EQ(list.getConnectedCount(), 0);

    // [requested, idle]: nothing while the first is connecting or logging in.
    dual->connectToGameserver(urls, "Testworld");
    EXPECT_EQ(list.findIdleConnection(), nullptr);
    TTestGameServerConnection* peer = waitForPeer(protectedServer);
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(list.findIdleConnection(), nullptr);
    EXPECT_EQ(list.getConnectedCount(), 1);

    // [encrypted, idle]: the second.
    logIn(peer, first);
    EXPECT_EQ(list.findIdleConnection(), second);

    // [idle, login sent]: the first; a busy connection later in the list does not stop the walk.
    TDualConnectionInfo reversed(TDualConnectionInfo::TConnections{second, first});
    TGameserverNetworkPacket login(TGameserverNetworkPacket::DirectionSent, "login");
    login.encryptionState = TGameserverNetworkPacket::EncryptionLogin;
    second->connectToGameserver(unprotectedUrl, "Testworld");
    ASSERT_NE(waitForPeer(unprotectedServer), nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return second->isConnected(); }));
    second->sendPacket(login);
    ASSERT_EQ(second->getConnectionState(), TGameserverNetworkPacketConnection::ConnectionStateLoginSent);
    peer->abort();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return first->isUnconnected(); }));
    EXPECT_EQ(list.findIdleConnection(), first);
    EXPECT_EQ(reversed.findIdleConnection(), nullptr);
}

TEST_F(DualConnection, MergesBothConnectionsThroughTheSequenceFlow)
{
    create();
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    QObject::connect(dual.get(), &TGameserverDualConnection::packetReceived, &flow,
                     &TGameserverNetworkPacketSequenceFlowProcessor::processPacket);
    QObject::connect(dual.get(), &TGameserverDualConnection::connectionsUsedChanged, &flow,
                     &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    std::vector<std::pair<TPacketSequenceNumber, QByteArray>> forwarded;
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](const TGameserverNetworkPacket& Packet)
                     { forwarded.emplace_back(Packet.sequenceNumber, Packet.payload); });

    dual->connectToGameserver(urls, "Testworld");
    TTestGameServerConnection* protectedPeer = waitForPeer(protectedServer);
    ASSERT_NE(protectedPeer, nullptr);
    protectedPeer->send(TGameServerPacketBuilder::frame(0, "challenge"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return forwarded.size() == 1; }));
    logIn(protectedPeer, first);
    dual->onReadyForSecondaryConnection();
    clock->set(10);
    housekeeping();
    TTestGameServerConnection* unprotectedPeer = waitForPeer(unprotectedServer);
    ASSERT_NE(unprotectedPeer, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return second->isConnected(); }));
    TGameserverNetworkPacket secondaryLogin(TGameserverNetworkPacket::DirectionSent, "secondary login");
    secondaryLogin.encryptionState = TGameserverNetworkPacket::EncryptionLogin;
    dual->prepareOutgoingPacket(secondaryLogin);
    dual->sendPacket(secondaryLogin);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return unprotectedPeer->getFrames().size() == 1; }));

    // The server sends every packet on both connections; the secondary one loses 3 and
    // delivers 5 early, the primary one is slow.
    const auto frame = [](uint32_t Sequence)
    { return TGameServerPacketBuilder::frame(Sequence, "packet " + QByteArray::number(Sequence)); };
    unprotectedPeer->send(frame(1) + frame(2) + frame(5));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return forwarded.size() == 3; }));
    protectedPeer->send(frame(2) + frame(3));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return forwarded.size() == 4; }));
    unprotectedPeer->send(frame(4));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return forwarded.size() == 6; }));
    protectedPeer->send(frame(4) + frame(5) + frame(6));
    unprotectedPeer->send(frame(6));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return forwarded.size() == 7; }));
    // Every copy has arrived (7 frames on the protected connection, 5 on the other); none
    // more was forwarded.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return packets.size() == 12; }));

    std::vector<TPacketSequenceNumber> order;
    for (const auto& [sequence, payload] : forwarded)
    {
        order.push_back(sequence);
    }
    EXPECT_EQ(order, (std::vector<TPacketSequenceNumber>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(forwarded[0].second, QByteArray("challenge"));
    EXPECT_EQ(forwarded[5].second, QByteArray("packet 5"));
}
