#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/packedcontainer.h"

#include <QFile>

namespace shared
{

QByteArray TLZMACompressedReadOnlyMemoryBlob::data() const
{
    QByteArray Packed = TReadOnlyMemoryBlob::data();
    if (!packedcontainer::isContainer(Packed))
    {
        return Packed;
    }
    QByteArray Unpacked;
    if (!packedcontainer::unpack(Packed, Unpacked))
    {
        // Damaged: its packed bytes are no asset either.
        QFile File(fileName());
        throwFileIoError(File, QStringLiteral("The packed data could not be unpacked."));
    }
    return Unpacked;
}

} // namespace shared
