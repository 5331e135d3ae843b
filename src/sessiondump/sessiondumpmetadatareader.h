#pragma once

#include "sessiondump/sessiondumpmetadata.h"

#include <cstdint>
#include <memory>

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::sessiondump
{

// Reads the five header bytes and the metadata block of a dump that may still be growing: each
// part is read only once all of its bytes are there, and nothing is consumed before.
class TSessiondumpMetadataReader
{
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<norva::shared::TIODeviceReader> Reader);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isRead() const;
    // Throws std::runtime_error "Sessiondump not openend" on a closed device, "Magic bytes of
    // sessiondump are invalid" on a header without "dmp", and "Metadata of sessiondump exceeds its
    // length" when the fields run past the length the header gives.
    virtual void read();
    virtual TSessiondumpMetadata metadata() const;
    // 5 + L once the header has been read, else 0.
    virtual std::int64_t dataStart() const;

private:
    void readFields();

    std::shared_ptr<norva::shared::TIODeviceReader> m_pReader;
    TSessiondumpMetadata m_Metadata;
    std::int64_t m_DataStart = 0;
};

} // namespace norva::sessiondump
