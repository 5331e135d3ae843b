#pragma once

#include "shared/memoryblob/readonlymemoryblob.h"

namespace shared
{

// A blob on a ".lzma" file: data() unpacks the file's packed container (see packedcontainer.h).
// Bytes that are not a container, or a container that fails to unpack, are handed out as they
// are; the consumer's own parsing then rejects them.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;

    QByteArray data() const override;
};

} // namespace shared
