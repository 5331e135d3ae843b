#include "gamewindow/sidebar/sidebartypes.h"

#include <QMetaType>

#include <cstddef>

namespace norva::gamewindow
{

void registerSidebarMetaTypes()
{
    static const bool Registered = []
    {
        qRegisterMetaType<TSidebarID>("norva::gamewindow::TSidebarID");
        qRegisterMetaType<EWidgetType>("norva::gamewindow::EWidgetType");
        qRegisterMetaType<std::size_t>("std::size_t");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
