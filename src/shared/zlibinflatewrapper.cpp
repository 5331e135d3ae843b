#include "shared/zlibinflatewrapper.h"

#include <zlib.h>

#include <cstring>

namespace shared
{

namespace
{

// The empty stored block that ends a sync flush; senders leave it out of every chunk.
const uint8_t SYNC_FLUSH_TRAILER[4] = {0x00, 0x00, 0xFF, 0xFF};

void endInflateStream(z_stream* Stream)
{
    inflateEnd(Stream);
    delete Stream;
}

} // namespace

TZlibInflateWrapper::TZlibInflateWrapper() = default;

// The stream's deleter ends the inflate stream, whatever the flush mode.
TZlibInflateWrapper::~TZlibInflateWrapper() = default;

int TZlibInflateWrapper::init(bool FinishMode)
{
    m_FinishMode = FinishMode;
    if (m_pStream)
    {
        setLastError(Z_STREAM_ERROR, "TZlibInflateWrapper::init: already initialized");
        return Z_OK;
    }
    auto* stream = new (std::nothrow) z_stream;
    if (!stream)
    {
        setLastError(Z_MEM_ERROR, "Error during inflateInit2");
        return Z_MEM_ERROR;
    }
    std::memset(stream, 0, sizeof(z_stream));
    const int result = inflateInit2(stream, -15);
    if (result != Z_OK)
    {
        delete stream;
        setLastError(result, "Error during inflateInit2");
        return result;
    }
    m_pStream = std::shared_ptr<z_stream>(stream, endInflateStream);
    return Z_OK;
}

int TZlibInflateWrapper::inflate(const uint8_t* Input, uint32_t InputLength, std::vector<uint8_t>& Output)
{
    Output.resize(MAXIMUM_OUTPUT_SIZE);
    uint32_t outputLength = 0;
    const int result = inflate(Input, InputLength, Output.data(), outputLength);
    Output.resize(outputLength);
    return result;
}

int TZlibInflateWrapper::inflate(const uint8_t* Input, uint32_t InputLength, uint8_t* Output, uint32_t& OutputLength)
{
    OutputLength = 0;
    if (!m_pStream)
    {
        setLastError(Z_STREAM_ERROR, "Error during inflating");
        return Z_STREAM_ERROR;
    }
    z_stream& stream = *m_pStream;
    stream.next_out = Output;
    stream.avail_out = MAXIMUM_OUTPUT_SIZE;
    stream.next_in = const_cast<Bytef*>(Input);
    stream.avail_in = InputLength;
    stream.total_out = 0;

    int result = ::inflate(&stream, m_FinishMode ? Z_FINISH : Z_SYNC_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END)
    {
        return fail(result, "Error during inflating");
    }
    if (!m_FinishMode)
    {
        // Input left over means the output was full: feeding the trailer now would drop the
        // rest of the chunk and report a cut-off result as complete.
        if (stream.avail_in != 0)
        {
            return fail(Z_BUF_ERROR, "Error during inflating");
        }
        stream.next_in = const_cast<Bytef*>(SYNC_FLUSH_TRAILER);
        stream.avail_in = sizeof(SYNC_FLUSH_TRAILER);
        result = ::inflate(&stream, Z_SYNC_FLUSH);
    }
    if (m_FinishMode && result == Z_STREAM_END)
    {
        OutputLength = static_cast<uint32_t>(stream.total_out);
        const int resetResult = inflateReset(&stream);
        if (resetResult != Z_OK)
        {
            OutputLength = 0;
            return fail(resetResult, "Error during inflateReset");
        }
        return Z_OK;
    }
    if (result == Z_OK)
    {
        OutputLength = static_cast<uint32_t>(stream.total_out);
        return Z_OK;
    }
    return fail(result, "Error during inflating");
}

int TZlibInflateWrapper::fail(int Code, const char* Message)
{
    setLastError(Code, Message);
    // In finish mode every input is a stream of its own: start the next one afresh instead of
    // continuing the broken one.
    if (m_FinishMode && m_pStream)
    {
        inflateReset(m_pStream.get());
    }
    return Code;
}

} // namespace shared
