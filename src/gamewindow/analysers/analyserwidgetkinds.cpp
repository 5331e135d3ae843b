#include "gamewindow/analysers/analyserwidgetkinds.h"

namespace norva::gamewindow
{

void addAnalyserWidgetKinds(std::map<EWidgetType, TSidebarWidgetKind>& Kinds)
{
    static_cast<void>(Kinds);
}

} // namespace norva::gamewindow
