#include "fuzz/sequenceflowinput.h"

#include "fuzz/localworldtraffic.h"

namespace norva::test
{

TReceivedPacketOutcome receiveOnTwoConnections(const QByteArray& Input)
{
    TReceivedPacketPath path;
    int at = 0;
    while (at < Input.size())
    {
        const auto header = static_cast<uint8_t>(Input.at(at++));
        if ((header & 0x80) != 0)
        {
            path.advanceClock(int64_t(header & 0x7f) * 250);
            continue;
        }
        if (at >= Input.size())
        {
            break;
        }
        const int length = static_cast<uint8_t>(Input.at(at++));
        if (at + length > Input.size())
        {
            break;
        }
        path.receive(Input.mid(at, length), header & 1);
        at += length;
    }
    return path.outcome();
}

QByteArray connectionRecords(int Connection, const QByteArray& Bytes)
{
    QByteArray records;
    for (int at = 0; at < Bytes.size(); at += 255)
    {
        const QByteArray piece = Bytes.mid(at, 255);
        records.append(static_cast<char>(Connection & 1));
        records.append(static_cast<char>(piece.size()));
        records.append(piece);
    }
    return records;
}

QByteArray clockRecord(int Quarters)
{
    return QByteArray(1, static_cast<char>(0x80 | (Quarters & 0x7f)));
}

std::vector<TSequenceFlowSeed> sequenceFlowSeeds()
{
    // One complete stream per packet: both connections' packets share one payload stage.
    const TLocalWorldTraffic traffic = makeLocalWorldTraffic(TReceivedPacketPath::fixedXteaKey(), false);
    const std::vector<QByteArray>& frames = traffic.frames;
    std::vector<TSequenceFlowSeed> seeds;
    const auto add = [&seeds](const char* Name, const QByteArray& Bytes) {
        seeds.push_back({QString::fromLatin1(Name), Bytes});
    };

    QByteArray inOrder;
    QByteArray onBoth;
    QByteArray copies;
    for (const QByteArray& frame : frames)
    {
        inOrder += connectionRecords(0, frame);
        onBoth += connectionRecords(0, frame) + connectionRecords(1, frame);
        copies += connectionRecords(0, frame) + connectionRecords(0, frame);
    }
    add("in-order", inOrder);
    add("on-both", onBoth);
    add("copies", copies);

    QByteArray swapped;
    QByteArray lostOnOne;
    QByteArray neverComes;
    for (std::size_t index = 0; index < frames.size(); ++index)
    {
        const bool second = index == 1;
        if (index == 2 && frames.size() > 2)
        {
            swapped += connectionRecords(0, frames[2]) + connectionRecords(0, frames[1]);
        }
        else if (!second)
        {
            swapped += connectionRecords(0, frames[index]);
        }
        lostOnOne += second ? connectionRecords(1, frames[index]) + clockRecord(8)
                            : connectionRecords(0, frames[index]) + connectionRecords(1, frames[index]);
        if (!second)
        {
            neverComes += connectionRecords(0, frames[index]) + clockRecord(20);
        }
    }
    add("swapped", swapped);
    add("lost-on-one", lostOnOne);
    add("never-comes", neverComes + clockRecord(127));
    return seeds;
}

} // namespace norva::test
