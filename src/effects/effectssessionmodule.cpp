#include "effects/effectssessionmodule.h"

#include "effects/effectstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "renderer/nextframeupdater.h"

namespace norva::effects
{

void TEffectsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TEffectStorage>("m_pEffectStorage");
}

void TEffectsSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case EffectStorage:
        Context.publish(std::make_shared<TEffectStorage>(Context.settings().maximumNumberOfEffects));
        return;
    case NextFrameEffects:
        Context.require<norva::renderer::TNextFrameUpdater>()->addStep(
            [pEffectStorage = Context.require<TEffectStorage>()](const ::shared::TMilliseconds& NextFrameTimestamp)
            { pEffectStorage->update(NextFrameTimestamp); });
        return;
    }
}

} // namespace norva::effects
