// The received-packet pipeline of a live session (frame cut, XTEA, inner length, inflate,
// translation into server messages and the message queue) beside the bare XTEA and inflate
// calls on the same frames. BM_PipelineOverBare reports their ratio as the counter "ratio".
#include "fuzz/localworldtraffic.h"
#include "fuzz/receivedpacketpath.h"
#include "shared/compressionhelper.h"
#include "shared/xteahelper.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <vector>

using norva::test::TReceivedPacketPath;

namespace
{

constexpr int LITTLE_ENDIAN_WORDS = 1;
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
        path.receive(result.stream);
        result.messageCount = path.outcome().messages;
        return result;
    }();
    return Input;
}

// Decrypts, cuts to the inner length and inflates every payload; returns the plain byte count.
qint64 bareXteaAndInflate(::shared::TXteaHelper& Xtea, const TInput& Input)
{
    ::shared::TCompressionHelper inflater;
    inflater.init(false);
    qint64 plainBytes = 0;
    for (const QByteArray& payload : Input.payloads)
    {
        const QByteArray plain = Xtea.decrypt(payload);
        const int length = static_cast<quint8>(plain.at(0)) | (static_cast<quint8>(plain.at(1)) << 8);
        plainBytes += inflater.inflate(QByteArray::fromRawData(plain.constData() + 2, length)).size();
    }
    return plainBytes;
}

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

void BM_BareXteaAndInflate(benchmark::State& State)
{
    const TInput& data = input();
    ::shared::TXteaHelper xtea(LITTLE_ENDIAN_WORDS);
    xtea.setKey(TReceivedPacketPath::fixedXteaKey());
    for (auto _ : State)
    {
        if (bareXteaAndInflate(xtea, data) != data.plainBytes)
        {
            State.SkipWithError("payloads do not match");
            break;
        }
    }
    State.SetBytesProcessed(State.iterations() * data.stream.size());
}
BENCHMARK(BM_BareXteaAndInflate)->Unit(benchmark::kMicrosecond);

// Both on the same bytes in every iteration; "ratio" is the pipeline's time over the bare time.
void BM_PipelineOverBare(benchmark::State& State)
{
    using Clock = std::chrono::steady_clock;
    ensureApplication();
    const TInput& data = input();
    ::shared::TXteaHelper xtea(LITTLE_ENDIAN_WORDS);
    xtea.setKey(TReceivedPacketPath::fixedXteaKey());
    Clock::duration bare{};
    Clock::duration full{};
    for (auto _ : State)
    {
        TReceivedPacketPath path;
        const Clock::time_point start = Clock::now();
        const qint64 plainBytes = bareXteaAndInflate(xtea, data);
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
