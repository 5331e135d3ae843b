#include "config/characterconfiguration/characterconfigurationsessionmodule.h"

#include "client/module/phaseservices.h"
#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/statusbarstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/norvafilesystemhelper.h"

namespace norva::config
{

void TCharacterConfigurationSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TCharacterConfigurationManager>("CharacterConfigurationManager");
}

void TCharacterConfigurationSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case Manager:
        Parts.provides<TCharacterConfigurationManager>()
            .needs<norva::game::TOutfitDialogStorage, norva::shared::TNorvaFileSystemHelper>();
        return;
    case GameActionPublisher:
        Parts.needs<TCharacterConfigurationManager>();
        return;
    case LoadsWithThePlayer:
        Parts.needs<TCharacterConfigurationManager, norva::creatures::TCreatureStorage>();
        return;
    case AnalyserBlocks:
        Parts.needs<TCharacterConfigurationManager, norva::cyclopedia::TItemTrackingStorage,
                    norva::cyclopedia::TGainWasteStorage, norva::cyclopedia::TImpactStorage,
                    norva::cyclopedia::TDamageInputStorage, norva::cyclopedia::TProgressStorage,
                    norva::cyclopedia::THuntingSessionStorage>();
        return;
    default:
        return;
    }
}

void TCharacterConfigurationSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case Manager:
    {
        // Made in this order; the session keeps none of them, the manager is their owner.
        auto pCyclopediaMapSettings =
            std::make_shared<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
        auto pStatusbarStorage = std::make_shared<norva::game::TStatusbarStorage>();
        auto pActionBarOptions = std::make_shared<TActionBarOptions>();
        auto pSidebarOptions = std::make_shared<TSidebarOptions>();
        auto pQuickLootBlackWhitelist = std::make_shared<norva::quickloot::TQuickLootBlackWhitelistStorage>();
        auto pManager = std::make_shared<TCharacterConfigurationManager>(
            Context.require<norva::shared::TNorvaFileSystemHelper>(), std::move(pQuickLootBlackWhitelist),
            std::move(pSidebarOptions), std::move(pActionBarOptions), std::move(pStatusbarStorage),
            std::move(pCyclopediaMapSettings), Context.require<norva::game::TOutfitDialogStorage>());
        Context.publish(std::move(pManager));
        return;
    }
    case GameActionPublisher:
        Context.addGameActionPublisher(Context.require<TCharacterConfigurationManager>().get());
        return;
    case LoadsWithThePlayer:
        QObject::connect(Context.require<norva::creatures::TCreatureStorage>().get(),
                         &norva::creatures::TCreatureStorage::playerAdded,
                         Context.require<TCharacterConfigurationManager>().get(),
                         &TCharacterConfigurationManager::onPlayerCreatureLoaded);
        return;
    case AnalyserBlocks:
    {
        const auto pManager = Context.require<TCharacterConfigurationManager>();
        pManager->addBlock(Context.require<norva::cyclopedia::TItemTrackingStorage>());
        pManager->addBlock(Context.require<norva::cyclopedia::TGainWasteStorage>());
        pManager->addBlock(Context.require<norva::cyclopedia::TImpactStorage>());
        pManager->addBlock(Context.require<norva::cyclopedia::TDamageInputStorage>());
        pManager->addBlock(Context.require<norva::cyclopedia::TProgressStorage>());
        pManager->addBlock(Context.require<norva::cyclopedia::THuntingSessionStorage>());
        return;
    }
    }
}

} // namespace norva::config
