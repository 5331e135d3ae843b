#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "protocol/protobufservermessagetranslator.h"
#include "protocol/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolservermessageprocessor.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// The message handler a playback pipeline decodes with (translator, queue, no error for unknown
// opcodes), reading from the given stream reader, and what its queue emitted.
struct TDecodingHandler
{
    explicit TDecodingHandler(const std::shared_ptr<norva::shared::TIODeviceReader>& Reader)
        : pQueue(std::make_shared<norva::protocol::TProtocolMessageQueue>(nullptr))
    {
        auto pTranslator = std::make_shared<norva::protocol::TProtobufServerMessageTranslator>(
            norva::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<norva::protocol::TProtocolReader>(Reader));
        pHandler = std::make_shared<norva::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false);
        QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<norva::protobuf::protocol::GameserverMessage>& pMessage)
                         { serverMessages.push_back(pMessage); });
        QObject::connect(pQueue.get(), &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                         [this](const std::shared_ptr<norva::protobuf::protocol::GameclientMessage>& pMessage)
                         { clientMessages.push_back(pMessage); });
    }
    TDecodingHandler(const TDecodingHandler&) = delete;
    TDecodingHandler& operator=(const TDecodingHandler&) = delete;

    std::shared_ptr<norva::protocol::TProtocolMessageQueue> pQueue;
    std::shared_ptr<norva::protocol::TProtocolServerMessageProcessor> pHandler;
    std::vector<std::shared_ptr<norva::protobuf::protocol::GameserverMessage>> serverMessages;
    std::vector<std::shared_ptr<norva::protobuf::protocol::GameclientMessage>> clientMessages;
};

// The text of a decoded login error message.
inline std::string loginErrorText(const norva::protobuf::protocol::GameserverMessage& Message)
{
    return Message.GetExtension(norva::protobuf::protocol::GameserverMessageLoginError::extension).text();
}

} // namespace norva::test
