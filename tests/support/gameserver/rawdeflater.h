#pragma once

#include <QByteArray>

#include <memory>

struct z_stream_s;

namespace norva::test
{

// Raw deflate (no zlib header, window bits -15) as a game server compresses its payloads.
// Single mode: every call is one complete stream. Stream mode: all calls continue one stream,
// each chunk ended by a sync flush whose trailing 00 00 FF FF is left out.
class TRawDeflater
{
public:
    explicit TRawDeflater(bool StreamMode);
    ~TRawDeflater();
    TRawDeflater(const TRawDeflater&) = delete;
    TRawDeflater& operator=(const TRawDeflater&) = delete;

    QByteArray deflate(const QByteArray& Data);
    bool isStreamMode() const { return m_StreamMode; }

private:
    QByteArray run(const QByteArray& Data, int Flush);

    bool m_StreamMode;
    std::unique_ptr<z_stream_s> m_pStream;
};

} // namespace norva::test
