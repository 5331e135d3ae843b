#pragma once

#include "game/sessionmodule/igamesessionmodule.h"

namespace norva::client
{

class TGameSessionBase;

// The session's own rows: the connections that end at the session itself, and its next-frame
// updater.
class TGameSessionOwnModule : public game::IGameSessionModule
{
public:
    enum EPhase : int
    {
        // The creature storage's playerAdded to the session.
        PlayerCreatureAdded,
        // The player and game protocol handlers' news of the session to the session.
        HandlersToSession,
        // The next-frame updater, to which the time-driven storages then add themselves.
        NextFrameUpdater,
        // The first PlayerDataCurrent to the session, before any other receiver of it.
        LoginRampUp,
        // The session's player creature to the text storage and its world's tournament type (as
        // it stands, then as it changes) to the chat protocol handler.
        ChatFollowsSession,
    };
    // The table rows name this module through its phases.
    friend TGameSessionOwnModule* moduleOfPhase(EPhase);

    explicit TGameSessionOwnModule(TGameSessionBase& Session);

    void declareParts(norva::contracts::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Parts) const override;
    void runPhase(game::TGameSessionModuleContext& Context, int Phase) override;

private:
    TGameSessionBase& m_Session;
};

} // namespace norva::client
