#pragma once

#include "config/clientoption.h"

#include <boost/bimap.hpp>

#include <cstdint>

namespace norva::gamewindow
{

// The side of the game window an action bar manager serves.
enum EActionBarPosition : uint32_t
{
    ACTION_BAR_POSITION_BOTTOM = 0,
    ACTION_BAR_POSITION_LEFT = 1,
    ACTION_BAR_POSITION_RIGHT = 2,
};

// Action bar ids are 1 to 9 (bottom 1 to 3, left 4 to 6, right 7 to 9); button ids 1 to 50.
using TActionButtonID = uint32_t;
inline constexpr TActionButtonID ActionButtonsPerBar = 50;

// Show option of a bar <-> bar id.
using TActionBarTable = boost::bimap<norva::config::EClientOption, uint8_t>;
// Side <-> its show or lock option.
using TActionBarSideTable = boost::bimap<EActionBarPosition, norva::config::EClientOption>;

// Lookups of a missing key throw std::out_of_range "bimap<>: invalid key".
const TActionBarTable& bottomActionBarTable();
const TActionBarTable& leftActionBarTable();
const TActionBarTable& rightActionBarTable();
const TActionBarSideTable& actionBarSideVisibilityTable();
const TActionBarSideTable& actionBarSideLockTable();

// The bar table of a side; throws std::invalid_argument for a position that is no side.
const TActionBarTable& actionBarTableForPosition(EActionBarPosition Position);

bool isActionBarInTable(uint8_t ActionBarId, const TActionBarTable& Table);
// The bar whose show option this is; std::invalid_argument when no table holds the option.
uint8_t getActionBarBoolOption(norva::config::EClientOption Option);
// The show option of a bar; std::invalid_argument when no table holds the bar.
norva::config::EClientOption getActionBarShowOption(uint8_t ActionBarId);

// The name of a button shown to the player ("Action Button 1.07").
QString actionButtonName(uint8_t ActionBarId, TActionButtonID ActionButtonId);

} // namespace norva::gamewindow
