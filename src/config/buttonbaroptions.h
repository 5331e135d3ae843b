#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace norva::config
{

// The buttons of the button bar: ids 0 to 20 of the button bar's button enumeration, split into
// the shown ones and the hidden ones, each in display order.
struct TButtonBarOptions
{
    std::vector<int> enabledButtons;
    std::vector<int> disabledButtons;

    bool operator==(const TButtonBarOptions& Other) const
    {
        return enabledButtons == Other.enabledButtons && disabledButtons == Other.disabledButtons;
    }
    bool operator!=(const TButtonBarOptions& Other) const { return !(*this == Other); }
};

inline constexpr int ControlButtonCount = 21;

// Appends every button 0 to 20 that is in neither list to the enabled list, in ascending order.
void completeControlButtonLists(TButtonBarOptions& Options);

// Button ids to their names in the file; ids without a name are left out.
QJsonArray controlButtonNamesToJson(const std::vector<int>& Buttons);
// Names to ids by exact match; unknown names and non-strings are skipped.
std::vector<int> controlButtonNamesFromJson(const QJsonArray& Names);

// The "controlButtonsOptions" section.
QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& Options);
TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& Object);

} // namespace norva::config
