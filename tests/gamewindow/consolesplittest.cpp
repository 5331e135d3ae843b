// The split between the map window and the console as the game screen's QML feeds it: a stored
// map window height that comes before the column has its room is laid out once the room comes,
// and the console keeps that height when the window grows later, also when the same stored height
// comes once more (the game screen shown again); a new stored height lays out a new split.
#include "gamewindow/consolesplit.h"

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TConsoleSplit;

TEST(ConsoleSplit, AStoredHeightWaitsForTheRoomAndThenKeepsTheConsoleAsTheWindowGrows)
{
    TConsoleSplit Split;
    Split.setMinimumHeight(90);
    Split.setStartHeight(132);
    Split.setDefaultMapWindowHeight(352);
    // The console may grow as far as it leaves the map window its own height.
    const auto setRoom = [&Split](int Room)
    {
        Split.setMaximumHeight(Room - 352);
        Split.setRoom(Room);
    };

    Split.applyStoredMapWindowHeight(463);
    setRoom(595);
    EXPECT_EQ(Split.getWishedHeight(), 132);
    EXPECT_EQ(Split.getMapWindowHeight(), 463);

    setRoom(1075);
    Split.applyStoredMapWindowHeight(463);
    EXPECT_EQ(Split.getShownHeight(), 132);
    EXPECT_EQ(Split.getMapWindowHeight(), 943);

    // What the options then keep comes back without a change.
    Split.applyStoredMapWindowHeight(943);
    EXPECT_EQ(Split.getShownHeight(), 132);

    // Another stored height is the split of this window; the default one is the start split.
    Split.applyStoredMapWindowHeight(655);
    EXPECT_EQ(Split.getShownHeight(), 420);
    Split.applyStoredMapWindowHeight(352);
    EXPECT_EQ(Split.getShownHeight(), 132);
}

} // namespace
