#include "support/gameserver/rawdeflater.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace norva::test
{

namespace
{

void initStream(z_stream& Stream)
{
    std::memset(&Stream, 0, sizeof(Stream));
    if (deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        throw std::runtime_error("deflateInit2 failed");
    }
}

} // namespace

TRawDeflater::TRawDeflater(bool StreamMode)
    : m_StreamMode(StreamMode)
    , m_pStream(std::make_unique<z_stream>())
{
    initStream(*m_pStream);
}

TRawDeflater::~TRawDeflater()
{
    deflateEnd(m_pStream.get());
}

QByteArray TRawDeflater::deflate(const QByteArray& Data)
{
    if (!m_StreamMode)
    {
        const QByteArray result = run(Data, Z_FINISH);
        deflateReset(m_pStream.get());
        return result;
    }
    QByteArray result = run(Data, Z_SYNC_FLUSH);
    if (result.endsWith(QByteArray::fromHex("0000ffff")))
    {
        result.chop(4);
    }
    return result;
}

QByteArray TRawDeflater::run(const QByteArray& Data, int Flush)
{
    z_stream& stream = *m_pStream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    stream.avail_in = static_cast<uInt>(Data.size());
    QByteArray result;
    char buffer[16384];
    for (;;)
    {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        const int code = ::deflate(&stream, Flush);
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
        {
            throw std::runtime_error("deflate failed");
        }
        result.append(buffer, static_cast<int>(sizeof(buffer) - stream.avail_out));
        if (code == Z_STREAM_END || (stream.avail_out != 0 && stream.avail_in == 0))
        {
            break;
        }
    }
    return result;
}

} // namespace norva::test
