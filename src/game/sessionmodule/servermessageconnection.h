#pragma once

#include <QDebug>
#include <QObject>

#include <exception>

namespace norva::game
{

// Connects a typed server-message signal of the message queue to a receiver's slot, so that the
// receivers of one message run in the order of connection (automatic connection, GUI thread).
// An exception that the slot lets out is caught here and logged with the message's type
// (MessageName, the message's name in the opcode table), so that one malformed message never
// ends the queue's emission and the session goes on. The slot is called through the pointer to
// member, so a receiver's override runs. The connection ends with the queue or the receiver.
template <typename TQueue, typename TMessage, typename TReceiver, typename TSlotOwner>
QMetaObject::Connection connectServerMessage(TQueue* pQueue, void (TQueue::*Signal)(const TMessage&),
                                             TReceiver* pReceiver, void (TSlotOwner::*Slot)(const TMessage&),
                                             const char* MessageName)
{
    return QObject::connect(pQueue, Signal, pReceiver,
                            [pReceiver, Slot, MessageName](const TMessage& Message)
                            {
                                try
                                {
                                    (pReceiver->*Slot)(Message);
                                }
                                catch (const std::exception& Error)
                                {
                                    qCritical().noquote()
                                        << "Handling the server message" << MessageName << "failed:" << Error.what();
                                }
                            });
}

} // namespace norva::game
