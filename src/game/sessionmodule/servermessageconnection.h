#pragma once

#include <QDebug>
#include <QObject>

#include <exception>

namespace norva::game
{

// What becomes of an exception that a receiver's slot lets out while it handles a server message.
enum class EServerMessageFailure
{
    // Caught at the connection and logged with the message's type; the message goes no further,
    // the queue's emission and the connection go on.
    LoggedAndDropped,
    // Not caught: it leaves the queue's emission towards the code that delivered the message. On
    // a live connection that is the server packet processing, which logs it with the packet and
    // ends the connection; a replayed session ends its replay.
    ReachesThePacketProcessing,
};

// Calls Deliver as Failure says: an exception it lets out is logged with MessageName and
// dropped, or passes on.
template <typename TDeliver>
void deliverServerMessage(TDeliver&& Deliver, const char* MessageName, EServerMessageFailure Failure)
{
    if (Failure == EServerMessageFailure::ReachesThePacketProcessing)
    {
        Deliver();
        return;
    }
    try
    {
        Deliver();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Handling the server message" << MessageName << "failed:" << Error.what();
    }
}

// Connects a typed server-message signal of the message queue to a receiver's slot, so that the
// receivers of one message run in the order of connection (automatic connection, GUI thread).
// Failure says what becomes of an exception that the slot lets out; MessageName is the message's
// name in the opcode table, which the log line gives. The slot is called through the pointer to
// member, so a receiver's override runs. The connection ends with the queue or the receiver.
template <typename TQueue, typename TMessage, typename TReceiver, typename TSlotOwner>
QMetaObject::Connection connectServerMessage(TQueue* pQueue, void (TQueue::*Signal)(const TMessage&),
                                             TReceiver* pReceiver, void (TSlotOwner::*Slot)(const TMessage&),
                                             const char* MessageName,
                                             EServerMessageFailure Failure = EServerMessageFailure::LoggedAndDropped)
{
    return QObject::connect(pQueue, Signal, pReceiver,
                            [pReceiver, Slot, MessageName, Failure](const TMessage& Message)
                            { deliverServerMessage([&] { (pReceiver->*Slot)(Message); }, MessageName, Failure); });
}

// The same for a message that a feature adds to the protocol: the queue's Signal carries the
// opcode and the envelope of every such message, and the slot gets the payload TPayload of the
// envelopes whose opcode is its extension number.
template <typename TPayload, typename TQueue, typename TEnvelope, typename TReceiver, typename TSlotOwner>
QMetaObject::Connection
connectFeatureServerMessage(TQueue* pQueue, void (TQueue::*Signal)(int, const TEnvelope&), TReceiver* pReceiver,
                            void (TSlotOwner::*Slot)(const TPayload&), const char* MessageName,
                            EServerMessageFailure Failure = EServerMessageFailure::LoggedAndDropped)
{
    const int Opcode = TPayload::extension.number();
    return QObject::connect(pQueue, Signal, pReceiver,
                            [pReceiver, Slot, MessageName, Failure, Opcode](int Number, const TEnvelope& Envelope)
                            {
                                if (Number != Opcode)
                                {
                                    return;
                                }
                                deliverServerMessage(
                                    [&] { (pReceiver->*Slot)(Envelope.GetExtension(TPayload::extension)); },
                                    MessageName, Failure);
                            });
}

} // namespace norva::game
