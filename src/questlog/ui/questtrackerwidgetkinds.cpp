#include "questlog/ui/questtrackerwidgetkinds.h"

#include "contracts/sidebar/isidebarwidgets.h"
#include "questlog/ui/questtrackerwidgetcontroller.h"

namespace norva::questlog
{

void addQuestTrackerWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[contracts::QUEST_TRACKER_WIDGET];
    Kind.create = [](const contracts::TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TQuestTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager = [](contracts::TSidebarWidgetControllerBase& Widget, contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TQuestTrackerWidgetController*>(&Widget),
                         &TQuestTrackerWidgetController::publishGameAction, &Manager,
                         &contracts::ISidebarWidgets::publishGameAction);
    };
    Kind.triggerUpdate = [](contracts::TSidebarWidgetControllerBase& Widget)
    { static_cast<TQuestTrackerWidgetController&>(Widget).triggerUpdate(); };
}

} // namespace norva::questlog
