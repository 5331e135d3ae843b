#pragma once

#include <QString>

#include <cstdint>

namespace norva::friends
{

// One badge of an account.
struct TAccountBadge
{
    uint32_t badgeId = 0;
    QString name;
    QString description;
    bool unlocked = false;
    bool visibleToOthers = false;
};

} // namespace norva::friends
