#pragma once

#include "config/clientoption.h"

#include <boost/bimap.hpp>

#include <cstdint>

namespace norva::contracts
{

// Action bar ids are 1 to 9: bottom 1 to 3, left 4 to 6, right 7 to 9.
// Show option of a bar <-> bar id.
using TActionBarTable = boost::bimap<norva::config::EClientOption, uint8_t>;

// Lookups of a missing key throw std::out_of_range "bimap<>: invalid key".
const TActionBarTable& bottomActionBarTable();
const TActionBarTable& leftActionBarTable();
const TActionBarTable& rightActionBarTable();

bool isActionBarInTable(uint8_t ActionBarId, const TActionBarTable& Table);
// The bar whose show option this is; std::invalid_argument when no table holds the option.
uint8_t getActionBarBoolOption(norva::config::EClientOption Option);
// The show option of a bar; std::invalid_argument when no table holds the bar.
norva::config::EClientOption getActionBarShowOption(uint8_t ActionBarId);

} // namespace norva::contracts
