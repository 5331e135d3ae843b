#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

namespace norva::test
{

// The character's depot: a supply stash a few fields north-west of the start, with a few stowed
// object types, a locker near it on the floor whose window shows the depot's objects and offers the
// depot search, and a depot and inbox that the depot search finds objects in. Using the supply stash
// sends the stash's content; using the locker opens its window, which closes on the client's request
// or when the character steps out of its reach; an object dragged from the map onto the supply stash
// is stowed; the stash actions, the depot search's requests and its retrieve requests are answered
// as a game server does and each is written into the world's output as a line starting with
// "depot: ", so a run shows what the client asked for. A backpack kept in the locker opens (empty:
// the depot keeps its objects by type) with the locker as its parent. While the depot search shows
// a type's details, every stow and retrieve of that type sends them anew, wherever it was asked
// from, and so does every change another feature makes to its count (depotChanged); the locker's
// windows show the depot anew whenever it changes. The stash, depot and inbox are the character's.
class TLocalWorldDepot : public TLocalWorldFeature
{
public:
    // The first turn of a use, a move, a close and an up: a use of the supply stash, the locker or
    // a backpack in the locker, a drop onto the stash, closing the locker's windows and going up
    // from a backpack of the locker are the depot's; the containers get the others.
    static constexpr int UseAndMoveTurn = 1;

    // Where the supply stash stands.
    static constexpr uint16_t StashX = 97;
    static constexpr uint16_t StashY = 100;
    static constexpr uint8_t StashZ = 7;
    // Where the locker stands, and the name of its window.
    static constexpr uint16_t LockerX = 99;
    static constexpr uint16_t LockerY = 98;
    static constexpr uint8_t LockerZ = 7;
    static constexpr const char* LockerName = "Locker";
    // The slots of the supply stash; every stowed piece takes one, and the stash reports the rest free.
    static constexpr uint32_t StashSlots = 200;

    // The line written for a client message the feature answers, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);
    // After another feature changed how many objects of the type the character's depot, inbox or
    // stash hold: the open locker windows anew, and the depot search's details while they show
    // that type.
    static std::vector<QByteArray> depotChanged(TLocalWorldSession& Session, uint16_t TypeId);

    QString getName() const override { return QStringLiteral("depot"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    // Names the stash and depot-search requests (describeClientMessage).
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept) override;
    void restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept) override;
    // The character stepped out of the locker's reach: its windows (and a backpack of it opened
    // in one) close, as a game server closes a container the character left.
    void clientMessageAnswered(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
};

} // namespace norva::test
