#include "gamewindow/questlog/questtrackerwidgetkinds.h"

#include "gamewindow/questlog/questtrackerwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"

namespace norva::gamewindow
{

void addQuestTrackerWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[QUEST_TRACKER_WIDGET];
    Kind.create = [](const TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TQuestTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](TSidebarWidgetControllerBase& Widget, TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TQuestTrackerWidgetController*>(&Widget),
                         &TQuestTrackerWidgetController::publishGameAction, &Manager,
                         &TSidebarWidgetsManager::publishGameAction);
    };
    Kind.triggerUpdate = [](TSidebarWidgetControllerBase& Widget)
    { static_cast<TQuestTrackerWidgetController&>(Widget).triggerUpdate(); };
}

} // namespace norva::gamewindow
