#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::gamewindow
{

// The client's own player-state value for hunger, beside the server's states.
constexpr int PlayerStateHungry = 29;

// The translated tooltip of one player state; empty for a state without one.
QString playerStateTooltip(int State);

// Where a state's icon stands in the row; 9999 for a state without a place of its own.
int32_t playerStateRank(int State);

// Fills Out (emptied first) with new parentless TStateQMLInfo objects, sorted by rank: the resting
// area, the active states (fighting is left out while the protection-zone block shows), the
// player-killer flag (0 none, 1 to 6), the guild war and hunger. The caller owns the objects.
void buildPlayerStateInfos(const std::vector<int>& States, QList<QObject*>& Out, bool InRestingArea,
                           bool RestingAreaHasBonus, bool GuildWar, bool Hungry, int PlayerKillerFlag,
                           const QString& RestingAreaText);

} // namespace norva::gamewindow
