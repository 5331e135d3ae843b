#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/packedcontainer.h"
#include "shared/memoryblob/readonlymemoryblobreader.h"

#include <QFile>

#include <utility>

namespace shared
{

namespace
{

[[noreturn]] void throwUnpackingError(const QString& FileName)
{
    QFile File(FileName);
    throwFileIoError(File, QStringLiteral("The packed data could not be unpacked."));
}

// Unpacks as the caller reads; a failure throws what data() throws.
class TUnpackingBlobReader final : public TReadOnlyMemoryBlobReader
{
public:
    TUnpackingBlobReader(std::unique_ptr<packedcontainer::TLzmaUnpacker> pUnpacker, QString FileName)
        : m_pUnpacker(std::move(pUnpacker))
        , m_FileName(std::move(FileName))
    {
    }

    std::uint64_t sizeLimit() const override { return m_pUnpacker->unpackedSizeLimit(); }

    std::size_t read(char* Output, std::size_t Size) override
    {
        std::size_t Produced = 0;
        if (!m_pUnpacker->read(Output, Size, Produced))
        {
            throwUnpackingError(m_FileName);
        }
        return Produced;
    }

    QByteArray readRest(QByteArray Front) override
    {
        if (!m_pUnpacker->readRest(Front))
        {
            throwUnpackingError(m_FileName);
        }
        return Front;
    }

private:
    std::unique_ptr<packedcontainer::TLzmaUnpacker> m_pUnpacker;
    QString m_FileName;
};

} // namespace

QByteArray TLZMACompressedReadOnlyMemoryBlob::data() const
{
    return unpacked(TReadOnlyMemoryBlob::data());
}

std::unique_ptr<TReadOnlyMemoryBlobReader> TLZMACompressedReadOnlyMemoryBlob::reader() const
{
    QByteArray Packed = TReadOnlyMemoryBlob::data();
    auto pUnpacker = std::make_unique<packedcontainer::TLzmaUnpacker>();
    if (pUnpacker->start(Packed))
    {
        return std::make_unique<TUnpackingBlobReader>(std::move(pUnpacker), fileName());
    }
    return std::make_unique<TByteArrayBlobReader>(unpacked(std::move(Packed)));
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::unpacked(QByteArray Packed) const
{
    if (!packedcontainer::isContainer(Packed))
    {
        return Packed;
    }
    QByteArray Unpacked;
    if (!packedcontainer::unpack(Packed, Unpacked))
    {
        // Damaged: its packed bytes are no asset either.
        throwUnpackingError(fileName());
    }
    return Unpacked;
}

} // namespace shared
