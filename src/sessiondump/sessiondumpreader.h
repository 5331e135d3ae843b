#pragma once

#include "sessiondump/sessiondumpmetadata.h"

#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::sessiondump
{

class TSessiondumpFactory;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;
class TSessiondumpMessageReader;

// Ties the metadata, packet and message readers of one dump together on one stream reader.
class TSessiondumpReader
{
public:
    enum EState
    {
        StateClosed = 0,
        StateOpen = 1,
        StateMetadataRead = 2,
    };

    TSessiondumpReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader,
                       std::shared_ptr<TSessiondumpFactory> Factory);
    virtual ~TSessiondumpReader();

    // Opens the device read-only unless it is open already; only when closed.
    virtual void open();
    virtual void close();
    virtual bool atEnd() const;
    virtual int state() const;
    // Opens when closed and reads what metadata is there; a default record while it is unread.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> metadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> packetReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> messageReader() const;

private:
    std::shared_ptr<norva::shared::TIODeviceReader> m_pReader;
    std::shared_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    int m_State = StateClosed;
};

} // namespace norva::sessiondump
