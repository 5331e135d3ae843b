#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "contracts/sidebar/isidebarwidgets.h"

namespace norva::gamewindow
{

using contracts::EWidgetType;
using contracts::ISidebarWidgets;
using contracts::TSidebarWidgetControllerBase;
using contracts::TSidebarWidgetCreationContext;
using contracts::TSidebarWidgetKind;
using contracts::ANALYTICS_SELECTOR_WIDGET;
using contracts::DAMAGE_INPUT_ANALYSER_WIDGET;
using contracts::HUNTING_SESSION_ANALYSER_WIDGET;
using contracts::IMPACT_ANALYSER_WIDGET;
using contracts::LOOT_ANALYSER_WIDGET;
using contracts::LOOT_TRACKER_WIDGET;
using contracts::PARTY_HUNT_ANALYSER_WIDGET;
using contracts::PROGRESS_ANALYSER_WIDGET;
using contracts::WASTE_ANALYSER_WIDGET;

namespace
{

// The widget's game actions go out through the sidebar widgets manager.
template <typename TController>
void forwardGameActions(TSidebarWidgetControllerBase& Widget, ISidebarWidgets& Manager)
{
    QObject::connect(static_cast<TController*>(&Widget), &TController::publishGameAction, &Manager,
                     &ISidebarWidgets::publishGameAction);
}

// The session's premium time to a widget whose features follow the premium status.
template <typename TController>
void handPremiumTimeStorage(TSidebarWidgetControllerBase& Widget,
                            const std::shared_ptr<norva::game::TPremiumTimeStorage>& pStorage)
{
    static_cast<TController&>(Widget).setPremiumTimeStorage(pStorage);
}

} // namespace

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    // The damage input analyser (17).
    auto& DamageInput = Kinds[DAMAGE_INPUT_ANALYSER_WIDGET];
    DamageInput.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TDamageInputWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    DamageInput.connectToManager = &forwardGameActions<TDamageInputWidgetController>;

    // The impact analyser (16): gauges and graphs need premium status.
    auto& Impact = Kinds[IMPACT_ANALYSER_WIDGET];
    Impact.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TImpactWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Impact.connectToManager = &forwardGameActions<TImpactWidgetController>;
    Impact.setPremiumTimeStorage = &handPremiumTimeStorage<TImpactWidgetController>;
    // The loot (14) and waste (15) analysers: one controller class in two modes.
    for (const auto& [Type, Mode] :
         {std::pair<EWidgetType, int>{LOOT_ANALYSER_WIDGET, TLootAndWasteWidgetController::LootMode},
          {WASTE_ANALYSER_WIDGET, TLootAndWasteWidgetController::WasteMode}})
    {
        auto& LootAndWaste = Kinds[Type];
        LootAndWaste.create = [Mode = Mode](const TSidebarWidgetCreationContext& Creation) {
            return std::make_unique<TLootAndWasteWidgetController>(Mode, Creation.pGameWindowItem, Creation.pQmlEngine);
        };
        LootAndWaste.connectToManager = &forwardGameActions<TLootAndWasteWidgetController>;
        LootAndWaste.setPremiumTimeStorage = &handPremiumTimeStorage<TLootAndWasteWidgetController>;
    }

    // The loot tracker (12).
    auto& LootTracker = Kinds[LOOT_TRACKER_WIDGET];
    LootTracker.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TLootTrackingWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    LootTracker.connectToManager = &forwardGameActions<TLootTrackingWidgetController>;

    // The hunting session analyser, with the installation's folders for its file exports.
    {
        auto& Kind = Kinds[HUNTING_SESSION_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        {
            return std::make_unique<THuntingSessionWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine,
                                                                     Creation.pFileSystemHelper);
        };
        Kind.connectToManager = &forwardGameActions<THuntingSessionWidgetController>;
    }

    // The party hunt analyser; premium status decides the leader's loot valuation entry.
    {
        auto& Kind = Kinds[PARTY_HUNT_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TPartyHuntWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = &forwardGameActions<TPartyHuntWidgetController>;
        Kind.setPremiumTimeStorage = &handPremiumTimeStorage<TPartyHuntWidgetController>;
    }

    // The analytics selector: its buttons' game actions go through the manager, and its open
    // flags start from the analysers open now and follow the manager's announcements.
    {
        auto& Kind = Kinds[ANALYTICS_SELECTOR_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TAnalyticsSelectorWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, ISidebarWidgets& Manager)
        {
            forwardGameActions<TAnalyticsSelectorWidgetController>(Widget, Manager);
            auto& Selector = static_cast<TAnalyticsSelectorWidgetController&>(Widget);
            QObject::connect(&Manager, &ISidebarWidgets::widgetVisible, &Selector,
                             &TAnalyticsSelectorWidgetController::onWidgetVisible);
            QObject::connect(&Manager, &ISidebarWidgets::widgetHidden, &Selector,
                             &TAnalyticsSelectorWidgetController::onWidgetHidden);
            for (const EWidgetType Type :
                 {LOOT_TRACKER_WIDGET, LOOT_ANALYSER_WIDGET, WASTE_ANALYSER_WIDGET, IMPACT_ANALYSER_WIDGET,
                  DAMAGE_INPUT_ANALYSER_WIDGET, PROGRESS_ANALYSER_WIDGET, HUNTING_SESSION_ANALYSER_WIDGET,
                  PARTY_HUNT_ANALYSER_WIDGET})
            {
                if (Manager.getWidget(Type))
                {
                    Selector.onWidgetVisible(Type);
                }
            }
        };
        Kind.setPremiumTimeStorage = &handPremiumTimeStorage<TAnalyticsSelectorWidgetController>;
    }

    // The progress analyser: its store prompts go through the manager; gauge and graph follow
    // the premium status.
    {
        auto& Kind = Kinds[PROGRESS_ANALYSER_WIDGET];
        Kind.create = [](const TSidebarWidgetCreationContext& Creation)
        { return std::make_unique<TProgressWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager = &forwardGameActions<TProgressWidgetController>;
        Kind.setPremiumTimeStorage = &handPremiumTimeStorage<TProgressWidgetController>;
    }
}

} // namespace norva::gamewindow
