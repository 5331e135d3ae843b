#pragma once

#include "config/widgetoptions.h"

#include <set>

namespace norva::config
{

struct TSkillsWidgetOptions : TWidgetOptions
{
    // Skill-bar ids (the skill-bar numbers of the sidebar value names) that are hidden.
    std::set<qint32> invisibleProgressBars;

    bool operator==(const TSkillsWidgetOptions& Other) const
    {
        return TWidgetOptions::operator==(Other) && invisibleProgressBars == Other.invisibleProgressBars;
    }
    bool operator!=(const TSkillsWidgetOptions& Other) const { return !(*this == Other); }
};

} // namespace norva::config
