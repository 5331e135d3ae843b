#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    // The damage input analyser (17).
    auto& DamageInput = Kinds[DAMAGE_INPUT_ANALYSER_WIDGET];
    DamageInput.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TDamageInputWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    DamageInput.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TDamageInputWidgetController*>(&Widget),
                         &TDamageInputWidgetController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };

    // The impact analyser (16): gauges and graphs need premium status.
    auto& Impact = Kinds[IMPACT_ANALYSER_WIDGET];
    Impact.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TImpactWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Impact.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TImpactWidgetController*>(&Widget), &TImpactWidgetController::publishGameAction,
                         &Manager, &TSidebarWidgetsManager::publishGameAction);
    };
    Impact.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
    { static_cast<TImpactWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    // The loot (14) and waste (15) analysers: one controller class in two modes.
    for (const auto& [Type, Mode] :
         {std::pair<EWidgetType, int>{LOOT_ANALYSER_WIDGET, TLootAndWasteWidgetController::LootMode},
          {WASTE_ANALYSER_WIDGET, TLootAndWasteWidgetController::WasteMode}})
    {
        auto& LootAndWaste = Kinds[Type];
        LootAndWaste.create = [Mode = Mode](const TSidebarWidgetCreationContext& Creation) {
            return std::make_unique<TLootAndWasteWidgetController>(Mode, Creation.pGameWindowItem, Creation.pQmlEngine);
        };
        LootAndWaste.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            QObject::connect(static_cast<TLootAndWasteWidgetController*>(&Widget),
                             &TLootAndWasteWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
        };
        LootAndWaste.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
        { static_cast<TLootAndWasteWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    }

    // The loot tracker (12).
    auto& LootTracker = Kinds[LOOT_TRACKER_WIDGET];
    LootTracker.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TLootTrackingWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    LootTracker.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TLootTrackingWidgetController*>(&Widget),
                         &TLootTrackingWidgetController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };
    // The hunting session analyser, with the installation's folders for its file exports.
    {
        auto& Kind = Kinds[HUNTING_SESSION_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        {
            return std::make_unique<THuntingSessionWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine,
                                                                     Creation.pFileSystemHelper);
        };
        Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            QObject::connect(static_cast<THuntingSessionWidgetController*>(&Widget),
                             &THuntingSessionWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
        };
    }
    // The party hunt analyser; premium status decides the leader's loot valuation entry.
    {
        auto& Kind = Kinds[PARTY_HUNT_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TPartyHuntWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
        {
            QObject::connect(static_cast<TPartyHuntWidgetController*>(&Widget),
                             &TPartyHuntWidgetController::publishGameAction, &Manager,
                             &TSidebarWidgetsManager::publishGameAction);
        };
        Kind.setPremiumTimeStorage = [](TSidebarWidgetControllerBase& Widget, const auto& pStorage)
        { static_cast<TPartyHuntWidgetController&>(Widget).setPremiumTimeStorage(pStorage); };
    }
}

} // namespace norva::gamewindow
