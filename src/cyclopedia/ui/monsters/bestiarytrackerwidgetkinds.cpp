#include "cyclopedia/ui/monsters/bestiarytrackerwidgetkinds.h"

#include "cyclopedia/ui/monsters/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::cyclopedia
{

void addBestiaryTrackerWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[BESTIARY_TRACKER_WIDGET];
    Kind.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TBestiaryTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TBestiaryTrackerWidgetController*>(&Widget),
                         &TBestiaryTrackerWidgetController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };
}

} // namespace norva::cyclopedia
