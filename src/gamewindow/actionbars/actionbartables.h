#pragma once

#include "config/clientoption.h"
#include "contracts/actionbars/actionbaroptions.h"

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

using norva::contracts::TActionBarTable;
// Side <-> its show or lock option.
using TActionBarSideTable = boost::bimap<EActionBarPosition, norva::config::EClientOption>;

using norva::contracts::bottomActionBarTable;
using norva::contracts::leftActionBarTable;
using norva::contracts::rightActionBarTable;
// Lookups of a missing key throw std::out_of_range "bimap<>: invalid key".
const TActionBarSideTable& actionBarSideVisibilityTable();
const TActionBarSideTable& actionBarSideLockTable();

// The bar table of a side; throws std::invalid_argument for a position that is no side.
const TActionBarTable& actionBarTableForPosition(EActionBarPosition Position);

using norva::contracts::getActionBarBoolOption;
using norva::contracts::getActionBarShowOption;
using norva::contracts::isActionBarInTable;

// The name of a button shown to the player ("Bottom Action Bar 1, Button 07").
QString actionButtonName(uint8_t ActionBarId, TActionButtonID ActionButtonId);

// The bar id of the assignment dialogs that assign to a hotkey, not to a button.
inline constexpr uint8_t NoActionBar = 255;

} // namespace norva::gamewindow
