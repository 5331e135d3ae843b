#include "fuzz/localworldtraffic.h"

#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"

namespace norva::test
{

namespace
{

QByteArray joined(const std::vector<QByteArray>& Messages)
{
    QByteArray data;
    for (const QByteArray& message : Messages)
    {
        data.append(message);
    }
    return data;
}

QByteArray sayMessage(const QByteArray& Text)
{
    QByteArray message;
    message.append(static_cast<char>(clientopcodes::Talk));
    // Said aloud.
    message.append(char(1));
    message.append(static_cast<char>(Text.size() & 0xFF));
    message.append(static_cast<char>(Text.size() >> 8));
    message.append(Text);
    return message;
}

} // namespace

QByteArray TLocalWorldTraffic::stream() const
{
    QByteArray bytes;
    for (const QByteArray& frame : frames)
    {
        bytes.append(frame);
    }
    return bytes;
}

std::vector<QByteArray> buildLocalWorldFrames(const QByteArray& XteaKey, bool StreamCompression,
                                              const std::vector<QByteArray>& MessageData)
{
    TGameServerPacketBuilder builder;
    builder.setXteaKey(XteaKey);
    std::vector<QByteArray> frames;
    uint32_t sequenceNumber = 1;
    for (const QByteArray& data : MessageData)
    {
        TGameServerPacketBuilder::TPacket packet;
        packet.sequenceNumber = sequenceNumber++;
        packet.messageData = data;
        packet.encrypt = true;
        packet.compression = StreamCompression ? TGameServerPacketBuilder::CompressionStream
                                               : TGameServerPacketBuilder::CompressionSingle;
        frames.push_back(builder.buildFrame(packet));
    }
    return frames;
}

TLocalWorldTraffic makeLocalWorldTraffic(const QByteArray& XteaKey, bool StreamCompression)
{
    TLocalWorldDescription world;
    // Without an appearances set the client reads no thing's extra bytes, so the map holds none.
    world.map.items.clear();
    TLocalWorldGame game(world.map, world.playerCreatureId, QStringLiteral("Mira Stonehand"));

    std::vector<std::vector<QByteArray>> packets;
    packets.push_back({TLocalWorldServer::loginSuccessMessage(world), TLocalWorldServer::pendingStateEnteredMessage()});
    std::vector<QByteArray> entry = {TLocalWorldServer::worldEnteredMessage()};
    for (const QByteArray& message : game.enterWorld())
    {
        entry.push_back(message);
    }
    packets.push_back(entry);
    const QByteArray north(1, static_cast<char>(clientopcodes::GoNorth));
    const QByteArray east(1, static_cast<char>(clientopcodes::GoEast));
    const QByteArray southWest(1, static_cast<char>(clientopcodes::GoSouthWest));
    // Steps (the last ones east run into the wall and snap back), a path south, north and west,
    // talk, and a step back.
    for (const QByteArray& clientMessage :
         {north, east, east, east, east, QByteArray::fromHex("6403070305"), sayMessage("hello there"), southWest})
    {
        packets.push_back(game.handleClientMessage(clientMessage));
    }
    packets.push_back({TLocalWorldServer::pingBackMessage()});

    TLocalWorldTraffic traffic;
    for (const std::vector<QByteArray>& messages : packets)
    {
        if (messages.empty())
        {
            continue;
        }
        traffic.messageData.push_back(joined(messages));
        traffic.messageCount += static_cast<int>(messages.size());
    }
    traffic.frames = buildLocalWorldFrames(XteaKey, StreamCompression, traffic.messageData);
    return traffic;
}

} // namespace norva::test
