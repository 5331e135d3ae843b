#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::effects
{

// The effects' parts of a game session: the effect storage and its frame step, and the effect
// protocol handler with its messages, and the render provider of the numbers over the fields.
class TEffectsSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The effect storage, capped at the description's maximum number of effects.
        EffectStorage,
        // The effect storage's frame step on the next-frame updater.
        NextFrameEffects,
        // The effect protocol handler on the effect storage, the world-map storage, the
        // appearance-instance factory and the session's clock.
        EffectProtocolMessageHandler,
        // GraphicalEffects and RemoveGraphicalEffect to the effect protocol handler.
        EffectMessages,
        // The numerical-effect render provider on the effect storage and the world-map storage.
        NumericalEffectRenderProvider,
    };
    // The table rows name this module through its phases.
    friend TEffectsSessionModule* moduleOfPhase(EPhase);

    TEffectsSessionModule();
};

} // namespace norva::effects
