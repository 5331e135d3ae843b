#include "protocol/protocolmessagequeue.h"

// The typed signals and send slots need every payload class complete: the meta-type header
// includes every payload family.
#include "protocol/protocolmetatypes.h"

#include <QDebug>

#include <algorithm>
#include <exception>
#include <limits>
#include <map>

namespace norva::protocol
{

using norva::protobuf::protocol::GameclientMessage;
using norva::protobuf::protocol::GameserverMessage;

struct TProtocolMessageQueue::TReentrancyFlags
{
    bool server = false;
    bool client = false;
};

namespace
{

// Takes a re-entrancy flag when it is clear and clears it again when the scope ends, however it
// ends; a nested call finds the flag taken and does not own it.
class TScopedReentrancyGuard
{
public:
    explicit TScopedReentrancyGuard(bool& Flag)
        : m_Flag(Flag)
        , m_Owned(!Flag)
    {
        m_Flag = true;
    }
    ~TScopedReentrancyGuard()
    {
        if (m_Owned)
        {
            m_Flag = false;
        }
    }
    TScopedReentrancyGuard(const TScopedReentrancyGuard&) = delete;
    TScopedReentrancyGuard& operator=(const TScopedReentrancyGuard&) = delete;

    bool isOwned() const { return m_Owned; }

private:
    bool& m_Flag;
    bool m_Owned;
};

// The order in which the typed dispatch tests the server payloads: the first one present in an
// envelope is the one emitted. Frequent and session-critical messages come first.
// clang-format off
const int DISPATCH_ORDER[] = {
    29, 30, 10, 15, 100, 104, 102, 101, 103, 105, 130, 131, 132, 190, 191, 107, 108, 106, 170, 109,
    180, 23, 139, 140, 142, 143, 144, 145, 146, 147, 160, 3, 4, 31, 20, 120, 118, 119, 159, 141,
    155, 156, 158, 162, 161, 184, 185, 172, 181, 188, 21, 22, 25, 40, 110, 111, 112, 113, 114, 121,
    122, 123, 124, 125, 126, 127, 149, 150, 151, 152, 157, 163, 164, 165, 166, 167, 168, 171, 173, 174,
    175, 178, 179, 182, 183, 200, 206, 207, 209, 203, 204, 205, 210, 211, 212, 213, 214, 215, 216, 217,
    219, 220, 221, 239, 240, 241, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 223, 242, 225, 253,
    254, 224, 231, 232, 233, 234, 235, 237, 238, 236, 169, 226, 227, 228, 229, 222, 208, 192, 201, 202,
    218, 11, 41, 42, 117, 116, 193, 197, 196, 148, 153, 154, 198, 199, 195, 43, 186, 187, 176, 177,
    44, 45, 128, 24, 129, 134, 137, 135, 136, 138,
};
// clang-format on

// Emits the typed signal of one payload kind when the envelope holds it (present and not
// cleared); false otherwise.
using TTypedEmitter = bool (*)(TProtocolMessageQueue&, const GameserverMessage&);

struct TTypedEmitterRow
{
    int opcode;
    TTypedEmitter emitter;
};

// clang-format off
#define NORVA_QUEUE_TYPED_EMITTER_ROW(opcode, messageType, Name, metaType) \
    NORVA_QUEUE_IF_SIGNAL(Name)( \
        {opcode, [](TProtocolMessageQueue& Queue, const GameserverMessage& Message) { \
             if (!Message.HasExtension(NORVA_GAMESERVER_PAYLOAD(Name)::extension)) \
             { \
                 return false; \
             } \
             emit Queue.NORVA_QUEUE_SIGNAL(Name)(Message.GetExtension(NORVA_GAMESERVER_PAYLOAD(Name)::extension)); \
             return true; \
         }},)
// clang-format on

struct TTypedDispatch
{
    std::vector<int> opcodes;
    std::vector<TTypedEmitter> emitters;
    // The emitter of each extension number, null where no signal exists.
    std::vector<TTypedEmitter> byExtension;
};

// The emitters of the signals that exist, in dispatch order; a payload the fixed order does not
// name is tested after all others, in table order.
const TTypedDispatch& typedDispatch()
{
    static const TTypedDispatch dispatch = []
    {
        const std::vector<TTypedEmitterRow> rows = {NORVA_GAMESERVER_MESSAGES(NORVA_QUEUE_TYPED_EMITTER_ROW)};
        std::map<int, TTypedEmitter> byOpcode;
        for (const TTypedEmitterRow& row : rows)
        {
            byOpcode.emplace(row.opcode, row.emitter);
        }
        TTypedDispatch result;
        for (const int opcode : DISPATCH_ORDER)
        {
            const auto it = byOpcode.find(opcode);
            if (it != byOpcode.end())
            {
                result.opcodes.push_back(opcode);
                result.emitters.push_back(it->second);
                byOpcode.erase(it);
            }
        }
        for (const TTypedEmitterRow& row : rows)
        {
            if (byOpcode.count(row.opcode) != 0)
            {
                result.opcodes.push_back(row.opcode);
                result.emitters.push_back(row.emitter);
            }
        }
        // A payload's opcode is the number of its extension.
        for (size_t i = 0; i < result.opcodes.size(); ++i)
        {
            const auto extension = static_cast<size_t>(result.opcodes[i]);
            if (extension >= result.byExtension.size())
            {
                result.byExtension.resize(extension + 1, nullptr);
            }
            result.byExtension[extension] = result.emitters[i];
        }
        return result;
    }();
    return dispatch;
}

#undef NORVA_QUEUE_TYPED_EMITTER_ROW

// A timer takes a signed 32-bit interval; a lag outside 0 to 2147483647 ms is clamped into it.
int lagInterval(int64_t Lag)
{
    return static_cast<int>(std::clamp<int64_t>(Lag, 0, std::numeric_limits<int>::max()));
}

template <typename TPayload>
std::shared_ptr<GameclientMessage> createGameclientMessage(const TPayload& Payload)
{
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->MutableExtension(TPayload::extension)->CopyFrom(Payload);
    return pMessage;
}

} // namespace

TProtocolMessageQueue::TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> Configuration)
    : QObject(nullptr)
    , m_pReentrancyFlags(std::make_unique<TReentrancyFlags>())
{
    if (!Configuration)
    {
        Configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    }
    m_ServerTimer.setSingleShot(true);
    m_ServerTimer.setInterval(lagInterval(Configuration->simulatedGameserverLag));
    connect(&m_ServerTimer, &QTimer::timeout, this, &TProtocolMessageQueue::onServerTimerExpired);
    m_ClientTimer.setSingleShot(true);
    m_ClientTimer.setInterval(lagInterval(Configuration->simulatedGameclientLag));
    connect(&m_ClientTimer, &QTimer::timeout, this, &TProtocolMessageQueue::onClientTimerExpired);
    registerProtocolMetaTypes();
}

// Queued envelopes are dropped unsent; the timers stop with their objects.
TProtocolMessageQueue::~TProtocolMessageQueue() = default;

const std::vector<int>& TProtocolMessageQueue::getDispatchOrder()
{
    return typedDispatch().opcodes;
}

void TProtocolMessageQueue::enqueueGameserverMessage(std::shared_ptr<GameserverMessage> pMessage)
{
    enqueueGameserverMessage(std::move(pMessage), 0);
}

void TProtocolMessageQueue::enqueueGameserverMessage(std::shared_ptr<GameserverMessage> pMessage, int PayloadExtension)
{
    m_ServerQueue.push_back(TServerEnvelope{std::move(pMessage), PayloadExtension});
    if (m_ServerTimer.interval() == 0)
    {
        fireEmitSignalForNewProtocolMessage();
    }
    else if (!m_ServerTimer.isActive())
    {
        m_ServerTimer.start();
    }
}

void TProtocolMessageQueue::enqueueGameclientMessage(std::shared_ptr<GameclientMessage> pMessage)
{
    m_ClientQueue.push_back(std::move(pMessage));
    if (m_ClientTimer.interval() == 0)
    {
        fireEmitSignalForNewClientProtocolMessage();
    }
    else if (!m_ClientTimer.isActive())
    {
        m_ClientTimer.start();
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    TScopedReentrancyGuard guard(m_pReentrancyFlags->server);
    if (!guard.isOwned())
    {
        if (!m_ServerTimer.isActive())
        {
            m_ServerTimer.start();
        }
        return;
    }
    while (!m_ServerQueue.empty())
    {
        const TServerEnvelope envelope = std::move(m_ServerQueue.front());
        m_ServerQueue.pop_front();
        emit receivedMessage(envelope.pMessage);
        emitTypedSignal(*envelope.pMessage, envelope.payloadExtension);
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    TScopedReentrancyGuard guard(m_pReentrancyFlags->client);
    if (!guard.isOwned())
    {
        if (!m_ClientTimer.isActive())
        {
            m_ClientTimer.start();
        }
        return;
    }
    while (!m_ClientQueue.empty())
    {
        std::shared_ptr<GameclientMessage> pMessage = m_ClientQueue.front();
        m_ClientQueue.pop_front();
        emit clientMessageReadyToProcess(pMessage);
    }
}

void TProtocolMessageQueue::emitTypedSignal(const GameserverMessage& Message, int PayloadExtension)
{
    const TTypedDispatch& dispatch = typedDispatch();
    // The hinted payload is tested first: the translator puts one payload into an envelope and no
    // receiver of receivedMessage adds another, so it is the one the dispatch order would find.
    if (PayloadExtension > 0)
    {
        const auto index = static_cast<size_t>(PayloadExtension);
        const TTypedEmitter hinted = index < dispatch.byExtension.size() ? dispatch.byExtension[index] : nullptr;
        if (hinted != nullptr && hinted(*this, Message))
        {
            return;
        }
        if (hinted == nullptr && emitFeatureMessage(Message, TFeatureServerMessages::find(PayloadExtension)))
        {
            return;
        }
    }
    for (const TTypedEmitter emitter : dispatch.emitters)
    {
        if (emitter(*this, Message))
        {
            return;
        }
    }
    for (const auto& pFeatureMessage : TFeatureServerMessages::all())
    {
        if (emitFeatureMessage(Message, pFeatureMessage))
        {
            return;
        }
    }
}

bool TProtocolMessageQueue::emitFeatureMessage(const GameserverMessage& Message,
                                               const std::shared_ptr<const TFeatureServerMessage>& pFeatureMessage)
{
    if (!pFeatureMessage || !pFeatureMessage->isIn(Message))
    {
        return false;
    }
    emit receivedFeatureServerMessage(pFeatureMessage->opcode, Message);
    return true;
}

void TProtocolMessageQueue::onServerTimerExpired()
{
    try
    {
        fireEmitSignalForNewProtocolMessage();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Error while emitting a delayed gameserver message:" << Error.what();
        // The envelopes behind the lost one must not wait for the next enqueue.
        if (!m_ServerQueue.empty() && !m_ServerTimer.isActive())
        {
            m_ServerTimer.start();
        }
    }
}

void TProtocolMessageQueue::onClientTimerExpired()
{
    try
    {
        fireEmitSignalForNewClientProtocolMessage();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Error while emitting a delayed gameclient message:" << Error.what();
        if (!m_ClientQueue.empty() && !m_ClientTimer.isActive())
        {
            m_ClientTimer.start();
        }
    }
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(
    std::shared_ptr<GameclientMessage> pMessage, norva::protobuf::protocol::GAMECLIENT_MESSAGE_TYPE MessageType)
{
    pMessage->set_message_type(MessageType);
    enqueueGameclientMessage(std::move(pMessage));
}

void TProtocolMessageQueue::handleGameAction(std::shared_ptr<norva::input::IGameAction>) {}

// clang-format off
#define NORVA_QUEUE_DEFINE_SEND_SLOT(opcode, messageType, Name, metaType) \
    NORVA_QUEUE_IF_SLOT(Name)( \
        void TProtocolMessageQueue::NORVA_QUEUE_SLOT(Name)(NORVA_QUEUE_SLOT_PARAMETER(Name) Payload) \
        { \
            prepareAndEnqueueGameclientMessage(createGameclientMessage(Payload), \
                                               norva::protobuf::protocol::messageType); \
        })
NORVA_GAMECLIENT_MESSAGES(NORVA_QUEUE_DEFINE_SEND_SLOT)
#undef NORVA_QUEUE_DEFINE_SEND_SLOT
// clang-format on

} // namespace norva::protocol

// The generated meta-object code calls the slots with the payloads themselves, so it is compiled
// here where every payload class is complete.
#include "moc_protocolmessagequeue.cpp"
