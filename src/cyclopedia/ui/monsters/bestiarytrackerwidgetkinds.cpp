#include "cyclopedia/ui/monsters/bestiarytrackerwidgetkinds.h"

#include "cyclopedia/ui/monsters/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::cyclopedia
{

void addBestiaryTrackerWidgetKinds(std::map<gamewindow::EWidgetType, gamewindow::TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[gamewindow::BESTIARY_TRACKER_WIDGET];
    Kind.create = [](const gamewindow::TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TBestiaryTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager =
        [](gamewindow::TSidebarWidgetControllerBase& Widget, gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TBestiaryTrackerWidgetController*>(&Widget),
                         &TBestiaryTrackerWidgetController::publishGameAction, &Manager,
                         &gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
}

} // namespace norva::cyclopedia
