#include "questlog/ui/questtrackerwidgetkinds.h"

#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "questlog/ui/questtrackerwidgetcontroller.h"

namespace norva::questlog
{

void addQuestTrackerWidgetKinds(std::map<gamewindow::EWidgetType, gamewindow::TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[gamewindow::QUEST_TRACKER_WIDGET];
    Kind.create = [](const gamewindow::TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TQuestTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](gamewindow::TSidebarWidgetControllerBase& Widget, gamewindow::TSidebarWidgetsManager& Manager)
    {
        QObject::connect(static_cast<TQuestTrackerWidgetController*>(&Widget),
                         &TQuestTrackerWidgetController::publishGameAction, &Manager,
                         &gamewindow::TSidebarWidgetsManager::publishGameAction);
    };
    Kind.triggerUpdate = [](gamewindow::TSidebarWidgetControllerBase& Widget)
    { static_cast<TQuestTrackerWidgetController&>(Widget).triggerUpdate(); };
}

} // namespace norva::questlog
