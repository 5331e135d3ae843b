#pragma once

#include <QtGlobal>

namespace norva::gamewindow
{

// Tells the battle lists of the sidebars apart.
using TBattleListID = quint8;

} // namespace norva::gamewindow

namespace norva::config
{

// The ids under which a new character's primary battle list and party view are kept.
inline constexpr norva::gamewindow::TBattleListID PrimaryBattleListId = 254;
inline constexpr norva::gamewindow::TBattleListID PartyViewBattleListId = 253;

} // namespace norva::config
