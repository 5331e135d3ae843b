#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::config
{

// The per-character configuration of a game session: the character configuration manager with
// the per-character storages it alone holds, the blocks of session storages it reads and writes,
// and the manager as a game-action publisher.
class TCharacterConfigurationSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The storages the manager alone holds, in their order, then the manager on them, the
        // file-system helper and the session's outfit dialog storage.
        Manager,
        // The manager publishes game actions on the session's router.
        GameActionPublisher,
        // Live sessions: the settings of the character load when its creature is first added.
        LoadsWithThePlayer,
        // The analysers' per-character blocks (item tracking, gain and waste, impact, damage input,
        // progress, hunting session), once their storages exist: the manager reads and writes them.
        AnalyserBlocks,
    };
    // The table rows name this module through its phases.
    friend TCharacterConfigurationSessionModule* moduleOfPhase(EPhase);

    TCharacterConfigurationSessionModule();
};

} // namespace norva::config
