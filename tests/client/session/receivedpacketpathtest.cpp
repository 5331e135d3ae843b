// Malformed server input on a live session's received-packet path (frames, XTEA, inner length,
// inflation, translation): whatever the server sends, every stream ends either in messages or in
// the connection's error, and nothing comes after that error. The local world's traffic after a
// login is the input, mutated from a fixed seed.
#include "fuzz/receivedpacketpath.h"
#include "fuzz/localworldtraffic.h"
#include "shared/xteahelper.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using norva::test::TLocalWorldTraffic;
using norva::test::TReceivedPacketOutcome;
using norva::test::TReceivedPacketPath;

namespace
{

constexpr int FRAME_HEADER_SIZE = 6;

const QByteArray& key()
{
    static const QByteArray Key = TReceivedPacketPath::fixedXteaKey();
    return Key;
}

const TLocalWorldTraffic& traffic(bool StreamCompression)
{
    static const TLocalWorldTraffic Streamed = norva::test::makeLocalWorldTraffic(key(), true);
    static const TLocalWorldTraffic PerPacket = norva::test::makeLocalWorldTraffic(key(), false);
    return StreamCompression ? Streamed : PerPacket;
}

TReceivedPacketOutcome receiveAll(const QByteArray& Bytes)
{
    TReceivedPacketPath path;
    path.receive(Bytes);
    return path.outcome();
}

// The path logs every packet it cannot read, with the packet in base64; thousands of them here.
class TQuietLog
{
public:
    TQuietLog()
    {
        m_Previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    ~TQuietLog() { qInstallMessageHandler(m_Previous); }
    TQuietLog(const TQuietLog&) = delete;
    TQuietLog& operator=(const TQuietLog&) = delete;

private:
    QtMessageHandler m_Previous = nullptr;
};

// The server messages of the first Count packets.
int messagesOfFirstPackets(const TLocalWorldTraffic& Traffic, size_t Count)
{
    const std::vector<QByteArray> frames(Traffic.frames.begin(), Traffic.frames.begin() + Count);
    TReceivedPacketPath path;
    for (const QByteArray& frame : frames)
    {
        path.receive(frame);
    }
    return path.outcome().messages;
}

uint16_t frameSize(const QByteArray& Frame)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(Frame.at(0)) | (static_cast<uint8_t>(Frame.at(1)) << 8));
}

QByteArray withFrameSize(QByteArray Frame, uint16_t Size)
{
    Frame[0] = static_cast<char>(Size & 0xFF);
    Frame[1] = static_cast<char>(Size >> 8);
    return Frame;
}

// The frame with its encrypted inner length replaced.
QByteArray withInnerLength(const QByteArray& Frame, uint16_t Length)
{
    ::shared::TXteaHelper xtea(1);
    xtea.setKey(key());
    QByteArray plain = xtea.decrypt(Frame.mid(FRAME_HEADER_SIZE));
    plain[0] = static_cast<char>(Length & 0xFF);
    plain[1] = static_cast<char>(Length >> 8);
    return Frame.left(FRAME_HEADER_SIZE) + xtea.encrypt(plain);
}

// Every packet of the traffic, the one at Index replaced by a frame built from Data.
QByteArray withMessageData(bool StreamCompression, size_t Index, const QByteArray& Data)
{
    std::vector<QByteArray> messageData = traffic(StreamCompression).messageData;
    messageData[Index] = Data;
    QByteArray bytes;
    for (const QByteArray& frame : norva::test::buildLocalWorldFrames(key(), StreamCompression, messageData))
    {
        bytes.append(frame);
    }
    return bytes;
}

// An outcome that settled: either the connection ended with its reason and nothing came after
// it, or it stands. Whatever was cut, the packets before the damage were all read.
void expectSettled(const TReceivedPacketOutcome& Outcome, int MessagesBeforeDamage, const std::string& Case)
{
    EXPECT_EQ(Outcome.messagesAfterEnd, 0) << Case;
    EXPECT_GE(Outcome.messages, MessagesBeforeDamage) << Case;
    if (Outcome.connectionEnded)
    {
        EXPECT_FALSE(Outcome.errorText.isEmpty()) << Case;
    }
}

TEST(ReceivedPacketPath, TheLocalWorldsTrafficBecomesEveryMessageWholeOrInPieces)
{
    for (const bool streamCompression : {true, false})
    {
        const TLocalWorldTraffic& input = traffic(streamCompression);
        const TReceivedPacketOutcome whole = receiveAll(input.stream());
        EXPECT_FALSE(whole.connectionEnded) << whole.errorText.toStdString();
        EXPECT_EQ(whole.frames, static_cast<int>(input.frames.size()));
        EXPECT_EQ(whole.messages, input.messageCount);

        // Byte by byte: every partial frame waits for the rest.
        TReceivedPacketPath path;
        const QByteArray stream = input.stream();
        for (const char byte : stream)
        {
            path.receive(QByteArray(1, byte));
        }
        EXPECT_FALSE(path.outcome().connectionEnded);
        EXPECT_EQ(path.outcome().messages, input.messageCount);
    }
}

TEST(ReceivedPacketPath, EachKindOfMalformedPacketEndsTheConnectionWithItsReason)
{
    const TLocalWorldTraffic& input = traffic(true);
    const QByteArray first = input.frames.front();
    const int firstMessages = messagesOfFirstPackets(input, 1);
    struct TCase
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
        int messages;
    };
    const TCase cases[] = {
        {"frame size below the sequence word", first + withFrameSize(input.frames[1], 3), "Invalid frame size 3",
         firstMessages},
        {"payload not a whole number of cipher blocks",
         first + withFrameSize(input.frames[1], frameSize(input.frames[1]) - 1), "Wrong size of data to decrypt",
         firstMessages},
        // The world entry before the map is read and queued; the map is cut.
        {"inflate data cut by a short inner length", first + withInnerLength(input.frames[1], 5),
         "The game server sent data that could not be read", firstMessages + 1},
        {"unknown message", withMessageData(true, 1, QByteArray::fromHex("01")), "Unknown Gameserver Message: 1",
         firstMessages},
        {"message cut within its fields", withMessageData(true, 1, input.messageData[1].left(7)),
         "The game server sent data that could not be read", firstMessages + 1},
    };
    for (const TCase& testCase : cases)
    {
        const TReceivedPacketOutcome outcome = receiveAll(testCase.bytes);
        EXPECT_TRUE(outcome.connectionEnded) << testCase.name;
        EXPECT_TRUE(outcome.errorText.contains(QLatin1String(testCase.reason)))
            << testCase.name << ": " << outcome.errorText.toStdString();
        EXPECT_EQ(outcome.messages, testCase.messages) << testCase.name;
        EXPECT_EQ(outcome.messagesAfterEnd, 0) << testCase.name;
    }

    // A stream cut within a frame is no error: the rest may still come.
    const QByteArray cut = input.stream().left(first.size() + 9);
    const TReceivedPacketOutcome waiting = receiveAll(cut);
    EXPECT_FALSE(waiting.connectionEnded);
    EXPECT_EQ(waiting.messages, firstMessages);
}

// A few thousand mutations from one seed, of the bytes on the wire and of the messages inside
// correctly encrypted and compressed packets.
TEST(ReceivedPacketPath, SeededMutationsAllSettleInMessagesOrTheConnectionsError)
{
    enum EMutation
    {
        BitFlips,
        DroppedBytes,
        FrameSize,
        InnerLength,
        InsertedBytes,
        MessageBytes,
        MutationCount
    };
    const char* const names[MutationCount] = {"bit flips",    "dropped bytes",  "frame size",
                                              "inner length", "inserted bytes", "message bytes"};
    constexpr int CASES_PER_MUTATION = 600;

    TQuietLog quiet;
    std::mt19937 random(0x6e6f7276u);
    auto below = [&random](int Bound) { return static_cast<int>(random() % static_cast<unsigned>(Bound)); };
    std::vector<int> ended(MutationCount, 0);
    std::vector<int> standing(MutationCount, 0);

    for (int mutation = 0; mutation < MutationCount; ++mutation)
    {
        for (int caseNumber = 0; caseNumber < CASES_PER_MUTATION; ++caseNumber)
        {
            const bool streamCompression = below(2) == 0;
            const TLocalWorldTraffic& input = traffic(streamCompression);
            const size_t frameIndex = static_cast<size_t>(below(static_cast<int>(input.frames.size())));
            std::vector<QByteArray> frames = input.frames;
            QByteArray& frame = frames[frameIndex];
            QByteArray bytes;
            switch (mutation)
            {
            case BitFlips:
                for (int flip = below(3); flip >= 0; --flip)
                {
                    const int at = below(frame.size());
                    frame[at] = static_cast<char>(frame.at(at) ^ (1 << below(8)));
                }
                break;
            case DroppedBytes:
                frame.remove(below(frame.size()), 1 + below(12));
                break;
            case FrameSize:
            {
                const uint16_t sizes[] = {0,
                                          4,
                                          static_cast<uint16_t>(frameSize(frame) + 1 + below(16)),
                                          static_cast<uint16_t>(frameSize(frame) - 1 - below(8)),
                                          0xFFFF,
                                          static_cast<uint16_t>(random())};
                frame = withFrameSize(frame, sizes[below(6)]);
                break;
            }
            case InnerLength:
            {
                const uint16_t lengths[] = {0, 1, static_cast<uint16_t>(below(frame.size())), 0xFFFF,
                                            static_cast<uint16_t>(random())};
                frame = withInnerLength(frame, lengths[below(5)]);
                break;
            }
            case InsertedBytes:
            {
                QByteArray inserted;
                for (int count = 1 + below(16); count > 0; --count)
                {
                    inserted.append(static_cast<char>(random()));
                }
                frame.insert(below(frame.size() + 1), inserted);
                break;
            }
            case MessageBytes:
            {
                QByteArray data = input.messageData[frameIndex];
                switch (below(4))
                {
                case 0:
                    data[below(data.size())] = static_cast<char>(random());
                    break;
                case 1:
                    data.truncate(below(data.size()));
                    break;
                case 2:
                    data.insert(below(data.size() + 1), static_cast<char>(random()));
                    break;
                default:
                    // A known message's opcode where another one was.
                    data[0] =
                        input.messageData[static_cast<size_t>(below(static_cast<int>(input.messageData.size())))].at(0);
                    break;
                }
                bytes = withMessageData(streamCompression, frameIndex, data);
                break;
            }
            }
            if (bytes.isEmpty())
            {
                for (const QByteArray& each : frames)
                {
                    bytes.append(each);
                }
            }

            // Whole, or in pieces as a socket may deliver them.
            TReceivedPacketPath path;
            if (below(2) == 0)
            {
                path.receive(bytes);
            }
            else
            {
                for (int at = 0; at < bytes.size();)
                {
                    const int piece = 1 + below(300);
                    path.receive(bytes.mid(at, piece));
                    at += piece;
                }
            }
            const std::string name = std::string(names[mutation]) + " #" + std::to_string(caseNumber);
            expectSettled(path.outcome(), messagesOfFirstPackets(input, frameIndex), name);
            (path.outcome().connectionEnded ? ended : standing)[static_cast<size_t>(mutation)] += 1;
        }
    }
    // Each kind of mutation did break connections, so the run did reach the error paths.
    for (int mutation = 0; mutation < MutationCount; ++mutation)
    {
        EXPECT_GT(ended[static_cast<size_t>(mutation)], 0) << names[mutation];
    }
    EXPECT_GT(standing[MessageBytes], 0) << "no garbled message was still readable";
}

} // namespace
