#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace shared
{

// A blob's bytes from the front, in pieces that the caller places: the bytes its data() hands
// out, read in order into the caller's buffers, so that a large asset can land where it is used
// without a copy of the whole. One reader serves one thread.
class TReadOnlyMemoryBlobReader
{
public:
    virtual ~TReadOnlyMemoryBlobReader();

    // The data hold at most this many bytes (a packed file's declared unpacked size).
    virtual std::uint64_t sizeLimit() const = 0;

    // Fills up to Size bytes at Output with the next bytes and returns how many it filled, fewer
    // only where the data end. Throws what data() throws for data that cannot be unpacked.
    virtual std::size_t read(char* Output, std::size_t Size) = 0;

    // Front followed by every byte not read yet; throws as read() does.
    virtual QByteArray readRest(QByteArray Front) = 0;
};

// The reader over bytes already in memory.
class TByteArrayBlobReader final : public TReadOnlyMemoryBlobReader
{
public:
    explicit TByteArrayBlobReader(QByteArray Data);

    std::uint64_t sizeLimit() const override;
    std::size_t read(char* Output, std::size_t Size) override;
    QByteArray readRest(QByteArray Front) override;

private:
    QByteArray m_Data;
    int m_Position = 0;
};

} // namespace shared
