#include "client/gamesessionkinds.h"

namespace norva::client
{

const std::vector<TGameSessionKindRow>& getGameSessionKindTable()
{
    // A kind's row names its starter (kind 0 the live game-server session, 1 the replay, 2 the
    // tutorial replay); a kind without a row has no session class in this client.
    static const std::vector<TGameSessionKindRow> Table = {};
    return Table;
}

} // namespace norva::client
