#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::game
{

class TGameSessionBase;

// The session's own rows: the connections that end at the session itself.
class TGameSessionOwnModule : public IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage's playerAdded to the session.
        PlayerCreatureAdded,
        // The first PlayerDataCurrent to the session, before any other receiver of it.
        LoginRampUp,
    };

    explicit TGameSessionOwnModule(TGameSessionBase& Session);

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void runPhase(TGameSessionModuleContext& Context, int Phase) override;

private:
    TGameSessionBase& m_Session;
};

} // namespace norva::game
