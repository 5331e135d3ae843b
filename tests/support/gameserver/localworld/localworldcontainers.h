#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace norva::test
{

// The character's things: a backpack on its back holding a few objects and a second, smaller bag
// whose objects fill more than one page. The feature opens, closes, pages and moves up container
// windows, moves objects between container slots, the inventory and the map, and answers each
// change with the container, inventory and map messages a game server sends. At world entry it
// tells how many of each object the character carries, and it names the objects the client asks
// about.
class TLocalWorldContainers : public TLocalWorldFeature
{
public:
    static constexpr uint8_t ClientOpcodeMoveObject = 120;
    static constexpr uint8_t ClientOpcodeUseObject = 130;
    static constexpr uint8_t ClientOpcodeCloseContainer = 135;
    static constexpr uint8_t ClientOpcodeUpContainer = 136;
    static constexpr uint8_t ClientOpcodeSeekInContainer = 204;
    static constexpr uint8_t ClientOpcodeGetObjectInfo = 243;

    static constexpr uint8_t ServerOpcodeCreateOnMap = 106;
    static constexpr uint8_t ServerOpcodeDeleteOnMap = 108;
    static constexpr uint8_t ServerOpcodeContainer = 110;
    static constexpr uint8_t ServerOpcodeCloseContainer = 111;
    static constexpr uint8_t ServerOpcodeCreateInContainer = 112;
    static constexpr uint8_t ServerOpcodeChangeInContainer = 113;
    static constexpr uint8_t ServerOpcodeDeleteInContainer = 114;
    static constexpr uint8_t ServerOpcodeSetInventory = 120;
    static constexpr uint8_t ServerOpcodeDeleteInventory = 121;
    static constexpr uint8_t ServerOpcodeObjectInfo = 244;
    static constexpr uint8_t ServerOpcodePlayerInventory = 245;

    // The inventory slot of the backpack.
    static constexpr uint8_t BackSlot = 3;
    // Slots per page of the backpack and of the bag inside it.
    static constexpr uint8_t BackpackSlots = 8;
    static constexpr uint8_t BagSlots = 4;

    // A line naming a container request and its fields ("use", "close", "up", "seek", "move",
    // "object info" with the asked type ids), or an empty text for any other message; for the
    // world's output.
    static QString describeClientMessage(const QByteArray& Message);

    TLocalWorldContainers();
    ~TLocalWorldContainers() override;

    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

    struct TThing;
    struct TState;

private:
    std::map<const TLocalWorldSession*, std::unique_ptr<TState>> m_States;
};

} // namespace norva::test
