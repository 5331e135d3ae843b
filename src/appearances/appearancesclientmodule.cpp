#include "appearances/appearancesclientmodule.h"

#include "animation/animator.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "contracts/module/clientmodulecontext.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/spritesheetmanager.h"

namespace norva::appearances
{

TAppearancesClientModule::TAppearancesClientModule()
{
    partFrom<TAppearancesManager>("m_pAppearancesManager", Manager);
    step(AnimationRandomness,
         [](norva::contracts::TClientModuleContext&) {
             norva::animation::TAnimator::setRandomNumberGenerator(
                 ::shared::TRandomNumberGenerator::getSharedInstance());
         });
    declares<TAppearanceInstanceFactory>("m_pAppearanceInstanceFactory", InstanceFactory);
    step(InstanceFactory, [this](norva::contracts::TClientModuleContext& Context) { createInstanceFactory(Context); })
        .needs<TAppearancesManager, norva::sprites::TSpritesheetManager>();
}

void TAppearancesClientModule::createInstanceFactory(norva::contracts::TClientModuleContext& Context)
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
