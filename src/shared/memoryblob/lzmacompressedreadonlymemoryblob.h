#pragma once

#include "shared/memoryblob/readonlymemoryblob.h"

namespace shared
{

// A blob on a ".lzma" file: data() unpacks the file's packed container (see packedcontainer.h).
// Bytes that are not a container are handed out as they are, and the consumer's own parsing
// rejects them; a container that fails to unpack (damaged, or larger than any asset) throws
// std::runtime_error "I/O error on file '<path>': The packed data could not be unpacked.".
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;

    QByteArray data() const override;
    // A container of the LZMA codecs unpacks as it is read, with read()'s and readRest()'s
    // failures thrown as data() throws them; anything else is read from data().
    std::unique_ptr<TReadOnlyMemoryBlobReader> reader() const override;

private:
    QByteArray unpacked(QByteArray Packed) const;
};

} // namespace shared
