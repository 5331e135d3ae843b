#pragma once

#include "protocol/featureservermessages.h"
#include "protocol/gameclientpayloadtraits.h"
#include "protocol/gameserverpayloadtraits.h"
#include "protocol/opcodetable.h"
#include "protocol/protocolmessagequeueconfiguration.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

namespace norva::input
{
class IGameAction;
}

// The queue's typed signals and send slots are expanded from the opcode table: a row gives the
// signal received<Name>Message and the slot send<Name>. The few rows that break that rule, or
// have no signal or slot, are named here; a macro NORVA_QUEUE_<KIND>_<Name> defined as
// "~, <replacement>" overrides the rule for that row.
//
// clang-format off
#define NORVA_QUEUE_SIGNAL_NAME_TrackQuestflags ~, receivedTrackedQuestflagsMessage
#define NORVA_QUEUE_SIGNAL_FILTER_Unknown ~, NORVA_QUEUE_DROP

#define NORVA_QUEUE_SLOT_NAME_Talk ~, sendTalkMessage
#define NORVA_QUEUE_SLOT_NAME_GetChannels ~, sendGetChanneList
#define NORVA_QUEUE_SLOT_NAME_Highscores ~, sendHighscoresMessage
#define NORVA_QUEUE_SLOT_NAME_GetTransactionDetails ~, sendOpenTransactionDetails
#define NORVA_QUEUE_SLOT_NAME_UpdateTracerOptions ~, sendSetTracerOptions
#define NORVA_QUEUE_SLOT_NAME_CharacterTradeConfigurationAction ~, sendCharacterTradeConfiguration
#define NORVA_QUEUE_SLOT_FILTER_Unknown ~, NORVA_QUEUE_DROP
#define NORVA_QUEUE_SLOT_FILTER_DisbandParty ~, NORVA_QUEUE_DROP
// The login message is taken by value.
#define NORVA_QUEUE_SLOT_PARAMETER_Login ~, NORVA_QUEUE_BY_VALUE

// The override when "probe" expands to "~, replacement", else the fallback.
#define NORVA_QUEUE_SECOND(first, second, ...) second
#define NORVA_QUEUE_SECOND_OF(arguments) NORVA_QUEUE_SECOND arguments
#define NORVA_QUEUE_OVERRIDE_OR(probe, fallback) NORVA_QUEUE_SECOND_OF((probe, fallback, ~))
#define NORVA_QUEUE_KEEP(...) __VA_ARGS__
#define NORVA_QUEUE_DROP(...)
#define NORVA_QUEUE_BY_CONST_REFERENCE(Type) const Type&
#define NORVA_QUEUE_BY_VALUE(Type) Type

#define NORVA_QUEUE_SIGNAL(Name) NORVA_QUEUE_OVERRIDE_OR(NORVA_QUEUE_SIGNAL_NAME_##Name, received##Name##Message)
#define NORVA_QUEUE_IF_SIGNAL(Name) NORVA_QUEUE_OVERRIDE_OR(NORVA_QUEUE_SIGNAL_FILTER_##Name, NORVA_QUEUE_KEEP)
#define NORVA_QUEUE_SLOT(Name) NORVA_QUEUE_OVERRIDE_OR(NORVA_QUEUE_SLOT_NAME_##Name, send##Name)
#define NORVA_QUEUE_IF_SLOT(Name) NORVA_QUEUE_OVERRIDE_OR(NORVA_QUEUE_SLOT_FILTER_##Name, NORVA_QUEUE_KEEP)
#define NORVA_QUEUE_SLOT_PARAMETER(Name) \
    NORVA_QUEUE_OVERRIDE_OR(NORVA_QUEUE_SLOT_PARAMETER_##Name, NORVA_QUEUE_BY_CONST_REFERENCE)(NORVA_GAMECLIENT_PAYLOAD(Name))

#define NORVA_QUEUE_DECLARE_RECEIVED_SIGNAL(opcode, messageType, Name, metaType) \
    NORVA_QUEUE_IF_SIGNAL(Name)(void NORVA_QUEUE_SIGNAL(Name)(const NORVA_GAMESERVER_PAYLOAD(Name)& Payload);)
#define NORVA_QUEUE_DECLARE_SEND_SLOT(opcode, messageType, Name, metaType) \
    NORVA_QUEUE_IF_SLOT(Name)(void NORVA_QUEUE_SLOT(Name)(NORVA_QUEUE_SLOT_PARAMETER(Name) Payload);)
// clang-format on

namespace norva::protocol
{

// The hub between the wire-protocol translation and everything that consumes or produces
// protocol messages. Server envelopes are emitted one after the other as receivedMessage and
// then as the typed signal of their first payload in dispatch order; client envelopes, built by
// the send slots, as clientMessageReadyToProcess. Each direction may be held back by a simulated
// lag: the first envelope reaching an idle queue starts a single-shot timer, and every envelope
// queued before it fires goes out with it. GUI thread only.
class TProtocolMessageQueue : public QObject
{
    Q_OBJECT

public:
    // A null configuration means no lag in either direction.
    explicit TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> Configuration);
    ~TProtocolMessageQueue() override;

    // With no lag the envelope is emitted before the call returns, unless an emission is
    // already running further up the stack, which then emits it after the envelopes before it.
    // Exceptions of connected slots pass to the caller; the envelope being emitted is lost and
    // the rest stay queued.
    void enqueueGameserverMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage);
    // The same, with the extension number of the envelope's only payload, whose typed signal is
    // then emitted without testing the payload kinds before it in dispatch order. A number of a
    // payload the envelope does not hold, or 0, falls back to the dispatch order. Every server
    // envelope enters the queue here.
    virtual void enqueueGameserverMessage(std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage,
                                          int PayloadExtension);
    virtual void enqueueGameclientMessage(std::shared_ptr<norva::protobuf::protocol::GameclientMessage> pMessage);

    // The extension numbers of the server payloads in the order the typed dispatch tests them.
    static const std::vector<int>& getDispatchOrder();

    // Adds a server message of a feature, read by Read, to the protocol of every connection and
    // replay (TFeatureServerMessages::add); its envelopes are emitted as receivedFeatureServerMessage.
    template <typename TPayload>
    static void addFeatureServerMessage(const char* Name, void (*Read)(TGameserverFieldReader&, TPayload&))
    {
        TFeatureServerMessages::add<TPayload>(Name, Read);
    }

signals:
    void receivedMessage(const std::shared_ptr<norva::protobuf::protocol::GameserverMessage>& pMessage);
    NORVA_GAMESERVER_MESSAGES(NORVA_QUEUE_DECLARE_RECEIVED_SIGNAL)
    // An envelope of a message that a feature added, after the protocol's own payloads found
    // none: Opcode is its payload's extension number.
    void receivedFeatureServerMessage(int Opcode, const norva::protobuf::protocol::GameserverMessage& Message);
    void clientMessageReadyToProcess(const std::shared_ptr<norva::protobuf::protocol::GameclientMessage>& pMessage);

private slots:
    void fireEmitSignalForNewProtocolMessage();
    void fireEmitSignalForNewClientProtocolMessage();
    void prepareAndEnqueueGameclientMessage(std::shared_ptr<norva::protobuf::protocol::GameclientMessage> pMessage,
                                            norva::protobuf::protocol::GAMECLIENT_MESSAGE_TYPE MessageType);

public slots:
    // The queue has no game actions of its own: every action is accepted and ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    NORVA_GAMECLIENT_MESSAGES(NORVA_QUEUE_DECLARE_SEND_SLOT)

private:
    struct TReentrancyFlags;

    struct TServerEnvelope
    {
        std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pMessage;
        int payloadExtension = 0;
    };

    // Emits the hinted payload of the envelope when it holds it, otherwise the first present
    // payload in dispatch order, through its typed signal; an envelope with none of them, the
    // payload of a message a feature added, through receivedFeatureServerMessage.
    void emitTypedSignal(const norva::protobuf::protocol::GameserverMessage& Message, int PayloadExtension);
    // Emits the envelope as receivedFeatureServerMessage when it holds the feature's payload.
    bool emitFeatureMessage(const norva::protobuf::protocol::GameserverMessage& Message,
                            const std::shared_ptr<const TFeatureServerMessage>& pFeatureMessage);
    // A timer expiry has no caller to take an exception: it is logged there instead.
    void onServerTimerExpired();
    void onClientTimerExpired();

    std::deque<TServerEnvelope> m_ServerQueue;
    std::deque<std::shared_ptr<norva::protobuf::protocol::GameclientMessage>> m_ClientQueue;
    QTimer m_ServerTimer;
    QTimer m_ClientTimer;
    std::unique_ptr<TReentrancyFlags> m_pReentrancyFlags;
};

} // namespace norva::protocol
