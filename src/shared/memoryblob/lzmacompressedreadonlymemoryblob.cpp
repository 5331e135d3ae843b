#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"

#include "shared/memoryblob/packedcontainer.h"

namespace shared
{

QByteArray TLZMACompressedReadOnlyMemoryBlob::data() const
{
    QByteArray Packed = TReadOnlyMemoryBlob::data();
    QByteArray Unpacked;
    if (packedcontainer::unpack(Packed, Unpacked))
    {
        return Unpacked;
    }
    return Packed;
}

} // namespace shared
