#include "contracts/sidebar/sidebartypes.h"

#include <QMetaType>

#include <cstddef>

namespace norva::contracts
{

void registerSidebarMetaTypes()
{
    static const bool Registered = []
    {
        qRegisterMetaType<TSidebarID>("norva::contracts::TSidebarID");
        qRegisterMetaType<EWidgetType>("norva::contracts::EWidgetType");
        qRegisterMetaType<std::size_t>("std::size_t");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::contracts
