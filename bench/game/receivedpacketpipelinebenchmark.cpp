// The received-packet pipeline of a live session (frame cut, XTEA, inner length, inflate,
// translation into server messages and the message queue) beside a bare anchor on the same
// frames made of the libraries alone: Crypto++'s XTEA on the payloads in the protocol's word
// order, zlib's raw inflate of the connection's one stream, and protobuf's parse of the server
// messages the pipeline makes of them. BM_PipelineOverBare reports their ratio as "ratio".
#include "fuzz/localworldtraffic.h"
#include "fuzz/receivedpacketpath.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "support/threadclock.h"

#include <benchmark/benchmark.h>

#include <crypto++/modes.h>
#include <crypto++/tea.h>
#include <zlib.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using norva::test::TReceivedPacketPath;

namespace
{

constexpr int FRAME_HEADER_SIZE = 6;
// The local world's walking and talking, again and again after the world entry.
constexpr int ROUNDS = 40;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "game_session_benchmarks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

struct TInput
{
    QByteArray stream;
    std::vector<QByteArray> payloads;
    // The server messages the pipeline makes of the frames, serialised.
    std::vector<std::string> messages;
    int messageCount = 0;
    qint64 plainBytes = 0;
};

const TInput& input()
{
    static const TInput Input = []
    {
        const QByteArray key = TReceivedPacketPath::fixedXteaKey();
        const norva::test::TLocalWorldTraffic session = norva::test::makeLocalWorldTraffic(key, true);
        // Login and world entry once, then the rest of the session's packets round after round.
        std::vector<QByteArray> messageData(session.messageData.begin(), session.messageData.begin() + 2);
        for (int round = 0; round < ROUNDS; ++round)
        {
            messageData.insert(messageData.end(), session.messageData.begin() + 2, session.messageData.end());
        }
        TInput result;
        for (const QByteArray& frame : norva::test::buildLocalWorldFrames(key, true, messageData))
        {
            result.stream.append(frame);
            result.payloads.push_back(frame.mid(FRAME_HEADER_SIZE));
        }
        for (const QByteArray& data : messageData)
        {
            result.plainBytes += data.size();
        }
        TReceivedPacketPath path;
        path.observeMessages([&result](const norva::protobuf::protocol::GameserverMessage& Message)
                             { result.messages.push_back(Message.SerializePartialAsString()); });
        path.receive(result.stream);
        result.messageCount = path.outcome().messages;
        return result;
    }();
    return Input;
}

// The libraries alone on the same bytes: each payload copied once and decrypted in place in the
// cipher's big-endian words, cut to its inner length and inflated from the connection's one raw
// stream (each packet ends at a sync flush whose trailer the protocol leaves off), then every
// server message parsed.
class TBareAnchor
{
public:
    TBareAnchor()
    {
        const QByteArray key = TReceivedPacketPath::fixedXteaKey();
        std::string bigEndianKey(key.constData(), static_cast<std::size_t>(key.size()));
        swapWords(bigEndianKey.data(), bigEndianKey.size());
        m_Decryption.SetKey(reinterpret_cast<const CryptoPP::byte*>(bigEndianKey.data()), bigEndianKey.size());
        m_Output.resize(0x10000);
    }
    ~TBareAnchor() { inflateEnd(&m_Stream); }

    // Returns the plain byte count, or -1 when a step fails.
    qint64 run(const TInput& Input)
    {
        inflateEnd(&m_Stream);
        m_Stream = z_stream{};
        if (inflateInit2(&m_Stream, -15) != Z_OK)
        {
            return -1;
        }
        qint64 plainBytes = 0;
        for (const QByteArray& payload : Input.payloads)
        {
            m_Plain.assign(payload.constData(), static_cast<std::size_t>(payload.size()));
            auto* bytes = reinterpret_cast<CryptoPP::byte*>(m_Plain.data());
            swapWords(m_Plain.data(), m_Plain.size());
            m_Decryption.ProcessData(bytes, bytes, m_Plain.size());
            swapWords(m_Plain.data(), m_Plain.size());
            const std::size_t length = static_cast<std::uint8_t>(m_Plain[0]) |
                                       (static_cast<std::size_t>(static_cast<std::uint8_t>(m_Plain[1])) << 8);
            static const Bytef Trailer[] = {0x00, 0x00, 0xff, 0xff};
            m_Stream.next_out = m_Output.data();
            m_Stream.avail_out = static_cast<uInt>(m_Output.size());
            m_Stream.next_in = bytes + 2;
            m_Stream.avail_in = static_cast<uInt>(std::min(length, m_Plain.size() - 2));
            if (inflate(&m_Stream, Z_SYNC_FLUSH) != Z_OK)
            {
                return -1;
            }
            m_Stream.next_in = const_cast<Bytef*>(Trailer);
            m_Stream.avail_in = sizeof(Trailer);
            const int result = inflate(&m_Stream, Z_SYNC_FLUSH);
            if (result != Z_OK && result != Z_BUF_ERROR)
            {
                return -1;
            }
            plainBytes += static_cast<qint64>(m_Output.size() - m_Stream.avail_out);
        }
        for (const std::string& bytes : Input.messages)
        {
            norva::protobuf::protocol::GameserverMessage message;
            if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
            {
                return -1;
            }
            benchmark::DoNotOptimize(&message);
        }
        return plainBytes;
    }

private:
    // The protocol's words are little-endian.
    static void swapWords(char* pBytes, std::size_t Size)
    {
        for (std::size_t offset = 0; offset + 4 <= Size; offset += 4)
        {
            std::swap(pBytes[offset], pBytes[offset + 3]);
            std::swap(pBytes[offset + 1], pBytes[offset + 2]);
        }
    }

    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption m_Decryption;
    z_stream m_Stream{};
    std::string m_Plain;
    std::vector<Bytef> m_Output;
};

bool pipeline(TReceivedPacketPath& Path, const TInput& Input)
{
    Path.receive(Input.stream);
    return !Path.outcome().connectionEnded && Path.outcome().messages == Input.messageCount;
}

void BM_ReceivedPacketPipeline(benchmark::State& State)
{
    ensureApplication();
    const TInput& data = input();
    for (auto _ : State)
    {
        State.PauseTiming();
        auto path = std::make_unique<TReceivedPacketPath>();
        State.ResumeTiming();
        if (!pipeline(*path, data))
        {
            State.SkipWithError("messages lost");
            break;
        }
        State.PauseTiming();
        path.reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(State.iterations() * data.stream.size());
    State.counters["messages"] = data.messageCount;
    State.counters["wire_bytes"] = data.stream.size();
    State.counters["plain_bytes"] = static_cast<double>(data.plainBytes);
}
BENCHMARK(BM_ReceivedPacketPipeline)->Unit(benchmark::kMicrosecond);

void BM_BareAnchor(benchmark::State& State)
{
    ensureApplication();
    const TInput& data = input();
    TBareAnchor anchor;
    for (auto _ : State)
    {
        if (anchor.run(data) != data.plainBytes)
        {
            State.SkipWithError("payloads do not match");
            break;
        }
    }
    State.SetBytesProcessed(State.iterations() * data.stream.size());
}
BENCHMARK(BM_BareAnchor)->Unit(benchmark::kMicrosecond);

// Both on the same bytes in every iteration, each timed by the processor time it takes; "ratio"
// is the pipeline's time over the anchor's.
void BM_PipelineOverBare(benchmark::State& State)
{
    using Clock = norva::bench::TThreadClock;
    ensureApplication();
    const TInput& data = input();
    TBareAnchor anchor;
    Clock::duration bare{};
    Clock::duration full{};
    for (auto _ : State)
    {
        TReceivedPacketPath path;
        const Clock::time_point start = Clock::now();
        const qint64 plainBytes = anchor.run(data);
        const Clock::time_point middle = Clock::now();
        const bool complete = pipeline(path, data);
        const Clock::time_point end = Clock::now();
        if (plainBytes != data.plainBytes || !complete)
        {
            State.SkipWithError("messages lost");
            break;
        }
        bare += middle - start;
        full += end - middle;
    }
    if (bare.count() > 0)
    {
        State.counters["ratio"] = static_cast<double>(full.count()) / static_cast<double>(bare.count());
    }
}
BENCHMARK(BM_PipelineOverBare)->Unit(benchmark::kMicrosecond);

} // namespace
