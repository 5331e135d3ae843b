#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>

namespace norva::protobuf::protocol
{
class GameclientMessage;
}

namespace norva::network
{
class TUnencryptedRawMessageStream;
}

namespace norva::protocol
{

class TProtobufClientMessageTranslator;

// Turns one client message envelope into the packet the transport sends: its bytes, whether it
// goes out plain (the two logins) or XTEA-encrypted, and on which connection.
class TProtocolClientMessageProcessor
{
public:
    // Stream is the byte stream that the translator's stream writer writes into.
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> Translator,
                                    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> Stream);
    virtual ~TProtocolClientMessageProcessor();
    TProtocolClientMessageProcessor(const TProtocolClientMessageProcessor&) = delete;
    TProtocolClientMessageProcessor& operator=(const TProtocolClientMessageProcessor&) = delete;

    // A message the translator refuses throws out of here; the stream is empty again either way.
    virtual norva::network::TGameserverNetworkPacket
    processClientMessage(const std::shared_ptr<norva::protobuf::protocol::GameclientMessage>& Message);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<norva::network::TUnencryptedRawMessageStream> m_pStream;
};

} // namespace norva::protocol
