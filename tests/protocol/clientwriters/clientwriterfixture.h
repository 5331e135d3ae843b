// A client message pipeline as a game session builds it, over an in-memory stream, with an RSA
// key pair of the test's own.
#pragma once

#include "network/gameservernetworkpacket.h"
#include "protocol/gameclientpayloadtraits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace norva::network
{
class TUnencryptedRawMessageStream;
}

namespace norva::protocol
{
class TProtocolClientMessageProcessor;
}

namespace norva::test
{

// Collects the Qt log lines written while it exists.
class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    QStringList warnings() const;
    QStringList all() const;
};

class ClientWriterTest : public testing::Test
{
protected:
    ClientWriterTest();
    ~ClientWriterTest() override;

    network::TGameserverNetworkPacket process(const protobuf::protocol::GameclientMessage& Envelope);

    template <typename TPayload>
    QByteArray bytesOf(TPayload Payload)
    {
        protobuf::protocol::GameclientMessage envelope;
        protocol::setGameclientPayload(envelope, std::move(Payload));
        return process(envelope).payload;
    }

    // Raw RSA with the test's private key: the 128-byte plain block.
    static QByteArray decryptBlock(const QByteArray& Encrypted);
    // The object type ids the translator treats as upgradeable.
    static constexpr quint16 UpgradeableTypeId = 500;

    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pStream;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pProcessor;
};

// "0a 0b" style text of bytes, for readable comparisons.
QString hexOf(const QByteArray& Bytes);
QByteArray fromHex(const char* Text);

} // namespace norva::test
