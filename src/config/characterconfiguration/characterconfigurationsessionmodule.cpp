#include "config/characterconfiguration/characterconfigurationsessionmodule.h"

#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/statusbarstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/norvafilesystemhelper.h"

namespace norva::config
{

TCharacterConfigurationSessionModule::TCharacterConfigurationSessionModule()
{
    namespace cyc = norva::cyclopedia;
    part<TCharacterConfigurationManager>(
        "CharacterConfigurationManager", Manager,
        [](norva::game::TGameSessionModuleContext& Context)
        {
            // Made in this order; the session keeps none of them, the manager is their owner.
            auto pCyclopediaMapSettings = std::make_shared<cyc::TCyclopediaMapCharacterConfigurationStorage>();
            auto pStatusbarStorage = std::make_shared<norva::game::TStatusbarStorage>();
            auto pActionBarOptions = std::make_shared<TActionBarOptions>();
            auto pSidebarOptions = std::make_shared<TSidebarOptions>();
            auto pQuickLootBlackWhitelist = std::make_shared<norva::quickloot::TQuickLootBlackWhitelistStorage>();
            return std::make_shared<TCharacterConfigurationManager>(
                Context.require<norva::shared::TNorvaFileSystemHelper>(), std::move(pQuickLootBlackWhitelist),
                std::move(pSidebarOptions), std::move(pActionBarOptions), std::move(pStatusbarStorage),
                std::move(pCyclopediaMapSettings), Context.require<norva::game::TOutfitDialogStorage>());
        })
        .needs<norva::game::TOutfitDialogStorage, norva::shared::TNorvaFileSystemHelper>();
    publishes<TCharacterConfigurationManager>(GameActionPublisher);
    relays<norva::creatures::TCreatureStorage, TCharacterConfigurationManager>(
        LoadsWithThePlayer, &norva::creatures::TCreatureStorage::playerAdded,
        &TCharacterConfigurationManager::onPlayerCreatureLoaded);
    step(AnalyserBlocks,
         [](norva::game::TGameSessionModuleContext& Context)
         {
             const auto pManager = Context.require<TCharacterConfigurationManager>();
             // The item prices are the game client's, one block for every session: the character
             // that is played keeps its own prices in its folder.
             if (const auto pItemPrices = Context.find<cyc::TItemPriceStorage>())
             {
                 pManager->addBlock(pItemPrices);
             }
             pManager->addBlock(Context.require<cyc::TItemTrackingStorage>());
             pManager->addBlock(Context.require<cyc::TGainWasteStorage>());
             pManager->addBlock(Context.require<cyc::TImpactStorage>());
             pManager->addBlock(Context.require<cyc::TDamageInputStorage>());
             pManager->addBlock(Context.require<cyc::THuntingSessionStorage>());
             pManager->addBlock(Context.require<cyc::TProgressStorage>());
         })
        .needs<TCharacterConfigurationManager, cyc::TItemTrackingStorage, cyc::TGainWasteStorage, cyc::TImpactStorage,
               cyc::TDamageInputStorage, cyc::TProgressStorage, cyc::THuntingSessionStorage>();
}

} // namespace norva::config
