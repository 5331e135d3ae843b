#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace norva::test
{

struct TLocalWorldThing;
struct TLocalWorldPosition;

// The character's things (TLocalWorldCharacter::inventory): a backpack on its back holding a few
// objects and a second, smaller bag whose objects fill more than one page, and the store inbox
// where the store delivers objects (which the carried counts and weight leave out). The feature opens, closes, pages
// and moves up container windows (a container used by its type alone is the first of the type the character wears or
// carries; a backpack or bag lying on the map opens when it lies within reach, on the character's field or next to
// it), moves objects between container slots, the inventory and the map, and answers each
// change with the container, inventory and map messages a game server sends. At world entry it tells how many of each
// object the character carries, and it names the objects the client asks about.
class TLocalWorldContainers : public TLocalWorldFeature
{
public:
    // The second turn of a use, a move and a close, after the depot's.
    static constexpr int UseAndMoveTurn = 2;

    // A line naming a container request and its fields ("use", "close", "up", "seek", "move",
    // "object info" with the asked type ids), or an empty text for any other message; for the
    // world's output.
    static QString describeClientMessage(const QByteArray& Message);
    // How many of each object type the session's character carries (a pile counts its pieces).
    static std::map<uint16_t, uint32_t> carriedCounts(const TLocalWorldSession& Session);
    // Takes up to Amount objects of the type (not containers; with Tier, of that tier only) out of
    // the character's containers (never the store inbox), the first found first, then, with
    // AlsoWorn, those it wears in its slots, and says in Taken how many; the messages empty the
    // slots, show the changed containers in the windows that show them and the carried counts anew.
    static std::vector<QByteArray> takeCarried(TLocalWorldSession& Session, uint16_t TypeId, uint32_t Amount,
                                               uint32_t& Taken, bool AlsoWorn = false,
                                               std::optional<uint8_t> Tier = std::nullopt);
    // Gives one object of the type and tier that the character wears or carries (never in the
    // store inbox) the tier NewTier, a worn one first; the messages show it in its slot or in the
    // windows that show its container, and the carried counts anew; none when it has no such object.
    static std::vector<QByteArray> changeCarriedTier(TLocalWorldSession& Session, uint16_t TypeId, uint8_t Tier,
                                                     uint8_t NewTier);
    // Puts Amount objects of the type (each with Count, a vial's liquid) into the backpack on the
    // character's back while it has room (then, with IntoInnerContainers, into the containers in
    // it) and the next one fits the character's free capacity, and says in Put how many and in
    // TooHeavy whether the capacity stopped it; the messages show the changed containers in the
    // windows that show them and the carried counts anew.
    static std::vector<QByteArray> putCarried(TLocalWorldSession& Session, uint16_t TypeId, uint8_t Count,
                                              uint32_t Amount, uint32_t& Put, bool& TooHeavy,
                                              bool IntoInnerContainers = false);
    // The object at a position off the map: in an inventory slot (X 0xFFFF, Y the slot) or in a
    // slot of an open container window (Y 0x40 plus the window, Z the slot on its page); null when
    // nothing lies there.
    static std::shared_ptr<TLocalWorldThing> carriedThingAt(TLocalWorldSession& Session, uint16_t X, uint16_t Y,
                                                            uint8_t Z);
    // Whether Thing lies in a container the character wears or carries, however deep (never in
    // the store inbox).
    static bool carriesInContainer(const TLocalWorldSession& Session, const TLocalWorldThing& Thing);
    // Takes Thing out of the container it lies in among the character's things (never the store
    // inbox); the messages show that container in the windows that show it and the carried counts
    // anew, none when the character carries no such thing in a container.
    static std::vector<QByteArray> takeOutOfContainer(TLocalWorldSession& Session, const TLocalWorldThing& Thing);
    // A container comes to lie on a field of the map holding things for the session's character (a
    // monster's corpse with its loot): a use of it there opens it in a window, and its objects move
    // out of it onto the character as long as they fit its free capacity.
    static void leaveOnField(TLocalWorldSession& Session, const TLocalWorldPosition& Field,
                             const std::shared_ptr<TLocalWorldThing>& Container);
    // Moves the objects of such a container on the field, of the type, into the backpack on the
    // character's back, the first first, while it has room and each fits the free capacity, and says
    // in Taken how many and in Lies whether the container lies there; the messages show the changed
    // containers in the windows that show them and the carried counts anew.
    static std::vector<QByteArray> takeOffField(TLocalWorldSession& Session, const TLocalWorldPosition& Field,
                                                uint16_t TypeId, uint32_t& Taken, bool& Lies);
    // Whether the backpack on the character's back has room for one more object.
    static bool backpackHasRoom(const TLocalWorldSession& Session);
    // Puts the object first into the backpack on the character's back when it has room; the
    // messages show the backpack in the windows that show it and the carried counts anew, none
    // when the object did not fit.
    static std::vector<QByteArray> putIntoBackpack(TLocalWorldSession& Session,
                                                   const std::shared_ptr<TLocalWorldThing>& Thing);

    // Puts the things into the character's store inbox (inventory slot 11), the first first; the
    // messages show the store inbox in the windows that show it. False, and nothing put, when the
    // character has no store inbox.
    static bool putIntoStoreInbox(TLocalWorldSession& Session,
                                  const std::vector<std::shared_ptr<TLocalWorldThing>>& Things,
                                  std::vector<QByteArray>& Messages);

    // Keeps the carried coins and the carried gold one figure: when a feature changed the gold
    // since the last settling, the coins are changed to it; when the coins changed (the player
    // moved some), the gold follows them. The messages show the changed containers and the
    // carried counts, and the balances anew; none when nothing changed or nothing carries coins.
    static std::vector<QByteArray> settleCarriedGold(TLocalWorldSession& Session);

    QString getName() const override { return QStringLiteral("containers"); }
    QString getLogPrefix() const override { return QStringLiteral("client container "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept) override;
    void restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept) override;
};

} // namespace norva::test
