#include "shared/compressionhelper.h"

#include <zlib.h>

#include <gtest/gtest.h>

using shared::TCompressionHelper;

namespace
{

// A raw deflate stream (window bits -15) of the given chunks, flushed after each chunk with
// Z_SYNC_FLUSH (its 00 00 FF FF marker removed) or, with Finish, ended as one complete stream.
class TRawDeflater
{
public:
    explicit TRawDeflater(int WindowBits = -15)
    {
        m_Stream = z_stream{};
        deflateInit2(&m_Stream, Z_BEST_COMPRESSION, Z_DEFLATED, WindowBits, 9, Z_DEFAULT_STRATEGY);
    }
    ~TRawDeflater() { deflateEnd(&m_Stream); }

    QByteArray syncFlushedChunk(const QByteArray& Plain)
    {
        QByteArray chunk = run(Plain, Z_SYNC_FLUSH);
        EXPECT_TRUE(chunk.endsWith(QByteArray::fromHex("0000ffff")));
        chunk.chop(4);
        return chunk;
    }
    QByteArray finished(const QByteArray& Plain) { return run(Plain, Z_FINISH); }

private:
    QByteArray run(const QByteArray& Plain, int Flush)
    {
        QByteArray output(static_cast<int>(deflateBound(&m_Stream, static_cast<uLong>(Plain.size()))) + 64, '\0');
        m_Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Plain.constData()));
        m_Stream.avail_in = static_cast<uInt>(Plain.size());
        m_Stream.next_out = reinterpret_cast<Bytef*>(output.data());
        m_Stream.avail_out = static_cast<uInt>(output.size());
        deflate(&m_Stream, Flush);
        EXPECT_EQ(m_Stream.avail_in, 0u);
        output.resize(output.size() - static_cast<int>(m_Stream.avail_out));
        return output;
    }

    z_stream m_Stream;
};

QByteArray finishedStream(const QByteArray& Plain)
{
    return TRawDeflater().finished(Plain);
}

QByteArray text(int Size, char Seed)
{
    QByteArray bytes(Size, '\0');
    for (int index = 0; index < Size; ++index)
    {
        bytes[index] = static_cast<char>('a' + (index * 7 + Seed + index / 13) % 26);
    }
    return bytes;
}

std::string errorText(TCompressionHelper& Helper, const QByteArray& Compressed)
{
    try
    {
        Helper.inflate(Compressed);
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "no exception";
}

} // namespace

TEST(CompressionHelper, ContinuesOneStreamAcrossPacketsInSyncMode)
{
    const QByteArray first = text(4000, 1);
    // The second packet repeats the first: it can only be decoded with the first one's window.
    const QByteArray second = first.left(3000) + "tail";
    TRawDeflater deflater;
    const QByteArray firstChunk = deflater.syncFlushedChunk(first);
    const QByteArray secondChunk = deflater.syncFlushedChunk(second);
    ASSERT_LT(secondChunk.size(), 100);

    TCompressionHelper helper;
    EXPECT_FALSE(helper.isInitialized());
    EXPECT_EQ(helper.init(false), 0);
    EXPECT_TRUE(helper.isInitialized());
    EXPECT_EQ(helper.inflate(firstChunk), first);
    EXPECT_EQ(helper.inflate(secondChunk), second);

    TCompressionHelper withoutHistory;
    withoutHistory.init(false);
    EXPECT_EQ(errorText(withoutHistory, secondChunk), "Error during inflating (-3)");
}

TEST(CompressionHelper, InflatesIndependentStreamsInFinishMode)
{
    TCompressionHelper helper;
    helper.init(true);
    for (char seed : {'a', 'b', 'c'})
    {
        const QByteArray plain = text(2000, seed);
        EXPECT_EQ(helper.inflate(finishedStream(plain)), plain);
    }
    EXPECT_EQ(helper.inflate(finishedStream(QByteArray())), QByteArray());
}

TEST(CompressionHelper, LimitsOnePacketTo65535Bytes)
{
    for (bool finishMode : {true, false})
    {
        TCompressionHelper helper;
        helper.init(finishMode);
        const auto compress = [finishMode](const QByteArray& Plain)
        { return finishMode ? finishedStream(Plain) : TRawDeflater().syncFlushedChunk(Plain); };
        const QByteArray largest = text(65535, 3);
        EXPECT_EQ(helper.inflate(compress(largest)), largest) << finishMode;

        TCompressionHelper fresh;
        fresh.init(finishMode);
        EXPECT_EQ(errorText(fresh, compress(text(65536, 3))), "Error during inflating (-5)") << finishMode;
    }
}

TEST(CompressionHelper, ReportsBadDataAsErrors)
{
    TCompressionHelper helper;
    EXPECT_THROW(helper.inflate(finishedStream("x")), std::runtime_error);
    helper.init(true);

    // A zlib header is not raw deflate.
    TRawDeflater zlibDeflater(15);
    EXPECT_EQ(errorText(helper, zlibDeflater.finished(text(100, 5))), "Error during inflating (-3)");
    EXPECT_EQ(errorText(helper, QByteArray::fromHex("ffffffffffff")), "Error during inflating (-3)");
    // A stream cut short never passes for a shorter payload.
    const QByteArray complete = finishedStream(text(3000, 6));
    EXPECT_EQ(errorText(helper, complete.left(complete.size() / 2)), "Error during inflating (-5)");
    // In finish mode every packet is a stream of its own: a broken one does not spoil the next.
    EXPECT_EQ(helper.inflate(complete), text(3000, 6));
}

TEST(CompressionHelper, SecondInitKeepsTheStreamButTakesTheNewMode)
{
    TCompressionHelper helper;
    ASSERT_EQ(helper.init(false), 0);
    ASSERT_EQ(helper.init(true), 0);
    EXPECT_TRUE(helper.isInitialized());
    // Complete streams one after the other only work in finish mode.
    EXPECT_EQ(helper.inflate(finishedStream("first")), QByteArray("first"));
    EXPECT_EQ(helper.inflate(finishedStream("second")), QByteArray("second"));

    TCompressionHelper syncHelper;
    syncHelper.init(true);
    syncHelper.init(false);
    EXPECT_THROW(syncHelper.inflate(finishedStream("first")), std::runtime_error);
}

TEST(ZlibInflateWrapper, ReportsCodesAndLastErrors)
{
    shared::TZlibInflateWrapper wrapper;
    std::vector<uint8_t> output{1, 2, 3};
    EXPECT_NE(wrapper.inflate(nullptr, 0, output), 0);
    EXPECT_TRUE(output.empty());

    EXPECT_EQ(wrapper.init(true), 0);
    EXPECT_EQ(wrapper.init(false), 0);
    EXPECT_EQ(wrapper.getLastError(), "TZlibInflateWrapper::init: already initialized (-2)");
    EXPECT_FALSE(wrapper.isFinishMode());
    wrapper.init(true);

    const QByteArray plain = text(1000, 9);
    const QByteArray compressed = finishedStream(plain);
    ASSERT_EQ(wrapper.inflate(reinterpret_cast<const uint8_t*>(compressed.constData()),
                              static_cast<uint32_t>(compressed.size()), output),
              Z_OK);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(output.data()), static_cast<int>(output.size())), plain);

    const uint8_t corrupt[] = {0xFF, 0xFF, 0xFF};
    EXPECT_EQ(wrapper.inflate(corrupt, sizeof(corrupt), output), Z_DATA_ERROR);
    EXPECT_EQ(wrapper.getLastError(), "Error during inflating (-3)");
    EXPECT_TRUE(output.empty());
}
