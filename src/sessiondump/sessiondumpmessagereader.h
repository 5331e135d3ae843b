#pragma once

#include "sessiondump/sessiondumpmessageinfo.h"

#include <QByteArray>

#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::sessiondump
{

// Reads the header of the next message record inside a packet whose payload is known to be
// there, and where the stream stands relative to the message's body.
class TSessiondumpMessageReader
{
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    // Throws std::runtime_error "Invalid magic bytes in message header" unless the kind is 'c' or
    // 'm'; the first body byte is peeked, not consumed.
    virtual void readHeader();
    virtual TSessiondumpMessageInfo messageInfo() const;
    virtual void skipToEnd();
    virtual bool isAtBodyStart() const;
    virtual bool isConsumed() const;
    // Only the first body byte (a binary message's opcode) has been read.
    virtual bool isOnlyFirstByteConsumed() const;
    virtual void reset();
    // The body bytes at the current position, peeked; empty while no header has been read.
    virtual QByteArray readRawBytes() const;

private:
    std::shared_ptr<norva::shared::TIODeviceReader> m_pReader;
    TSessiondumpMessageInfo m_MessageInfo;
};

} // namespace norva::sessiondump
