#include "cyclopedia/ui/monsters/bestiarytrackerwidgetkinds.h"

#include "contracts/sidebar/isidebarwidgets.h"
#include "cyclopedia/ui/monsters/bestiarytrackerwidgetcontroller.h"

namespace norva::cyclopedia
{

void addBestiaryTrackerWidgetKinds(std::map<contracts::EWidgetType, contracts::TSidebarWidgetKind>& Kinds)
{
    auto& Kind = Kinds[contracts::BESTIARY_TRACKER_WIDGET];
    Kind.create = [](const contracts::TSidebarWidgetCreationContext& Creation)
    { return std::make_unique<TBestiaryTrackerWidgetController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
    Kind.connectToManager =
        [](contracts::TSidebarWidgetControllerBase& Widget, contracts::ISidebarWidgets& Manager)
    {
        QObject::connect(static_cast<TBestiaryTrackerWidgetController*>(&Widget),
                         &TBestiaryTrackerWidgetController::publishGameAction, &Manager,
                         &contracts::ISidebarWidgets::publishGameAction);
    };
}

} // namespace norva::cyclopedia
