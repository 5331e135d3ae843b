#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <map>
#include <memory>

namespace norva::test
{

// The character's depot: a supply stash a few fields north-west of the start, with a few stowed object
// types, and a depot and inbox that the depot search finds objects in. Using the supply stash
// sends the stash's content; an object dragged from the map onto the supply stash is stowed; the
// stash actions, the depot search's requests and its retrieve requests are answered as a game
// server does and each is printed as a line starting with "depot: ", so a run shows what the
// client asked for.
class TLocalWorldDepot : public TLocalWorldFeature
{
public:
    static constexpr uint8_t ClientOpcodeStashAction = 40;
    static constexpr uint8_t ClientOpcodeDepotSearchRetrieve = 41;
    static constexpr uint8_t ClientOpcodeMoveObject = 120;
    static constexpr uint8_t ClientOpcodeUseObject = 130;
    static constexpr uint8_t ClientOpcodeOpenDepotSearch = 146;
    static constexpr uint8_t ClientOpcodeCloseDepotSearch = 147;
    static constexpr uint8_t ClientOpcodeDepotSearchType = 148;

    static constexpr uint8_t ServerOpcodeStash = 41;
    static constexpr uint8_t ServerOpcodeSpecialContainersAvailable = 42;
    static constexpr uint8_t ServerOpcodeCreateOnMap = 106;
    static constexpr uint8_t ServerOpcodeDeleteOnMap = 108;
    static constexpr uint8_t ServerOpcodeDepotSearchResult = 148;
    static constexpr uint8_t ServerOpcodeDepotSearchDetailList = 153;
    static constexpr uint8_t ServerOpcodeCloseDepotSearch = 154;

    // Where the supply stash stands.
    static constexpr uint16_t StashX = 97;
    static constexpr uint16_t StashY = 100;
    static constexpr uint8_t StashZ = 7;
    // The free stash slots the stash reports.
    static constexpr uint16_t FreeStashSlots = 200;

    // The line printed for a client message the feature answers, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);

    TLocalWorldDepot();
    ~TLocalWorldDepot() override;

    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

    struct TState;

private:
    std::map<const TLocalWorldSession*, std::unique_ptr<TState>> m_States;
};

} // namespace norva::test
