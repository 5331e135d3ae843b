#pragma once

#include "contracts/sidebar/sidebarcontainerwindows.h"

#include <QStringList>

#include <vector>

namespace norva::test
{

// The container windows of a character who has no container open: they record, in order, when
// the widgets manager takes them out of the sidebars ("out") and lets them back in ("in").
class TTestContainerWindows : public norva::contracts::ISidebarContainerWindows
{
public:
    std::vector<norva::contracts::ISidebarWidgetStorage::TOpenWidget> getOpenContainerWidgets() const override
    {
        return {};
    }
    void disallowDisplayAndTakeContainersOutOfSidebars() override { log.append(QStringLiteral("out")); }
    void allowDisplayAndEnqueueUnplacedContainers() override { log.append(QStringLiteral("in")); }

    QStringList log;
};

} // namespace norva::test
