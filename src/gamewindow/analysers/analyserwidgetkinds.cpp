#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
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
