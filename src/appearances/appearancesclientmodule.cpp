#include "appearances/appearancesclientmodule.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "client/module/clientmodulecontext.h"
#include "client/module/phaseservices.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/spritesheetmanager.h"

namespace norva::appearances
{

void TAppearancesClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TAppearancesManager>("m_pAppearancesManager");
    Services.declare<TAppearanceInstanceFactory>("m_pAppearanceInstanceFactory");
}

void TAppearancesClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Manager:
        Services.provides<TAppearancesManager>();
        return;
    case InstanceFactory:
        Services.provides<TAppearanceInstanceFactory>()
            .needs<TAppearancesManager, norva::sprites::TSpritesheetManager>();
        return;
    default:
        return;
    }
}

void TAppearancesClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Manager:
        Context.publish(std::make_shared<TAppearancesManager>());
        return;
    case AnimationRandomness:
        norva::animation::TAnimator::setRandomNumberGenerator(::shared::TRandomNumberGenerator::getSharedInstance());
        return;
    case InstanceFactory:
        createInstanceFactory(Context);
        return;
    }
}

void TAppearancesClientModule::createInstanceFactory(norva::client::TClientModuleContext& Context)
{
    const auto pFactory = std::make_shared<TAppearanceInstanceFactory>(Context.require<TAppearancesManager>());
    Context.publish(pFactory);
    // The first live instance of a type asks for its sprite sheets: asking the manager for a
    // sheet starts its decoding, or has its file loaded first.
    const auto pSpritesheetManager = Context.require<norva::sprites::TSpritesheetManager>();
    const std::weak_ptr<norva::sprites::TSpritesheetManager> pWeakSpritesheetManager = pSpritesheetManager;
    QObject::connect(pFactory->getTracker().get(), &TAppearanceInstanceTracker::loadSpritesheetWithID,
                     pSpritesheetManager.get(),
                     [pWeakSpritesheetManager](norva::sprites::TSpritesheetID SpritesheetID)
                     {
                         if (const auto pManager = pWeakSpritesheetManager.lock())
                         {
                             pManager->getSpritesheet(SpritesheetID);
                         }
                     });
}

} // namespace norva::appearances
