// The world types the highscores filter offers: their ids in the filter's order, each with the
// English text the player reads.
#include "support/englishtexts.h"

#include "highscores/highscoresworldpvptypes.h"

#include <gtest/gtest.h>

namespace
{

TEST(HighscoresWorldPvpTypes, FiveTypesInTheFilterOrderWithTheirTexts)
{
    const norva::test::TEnglishTexts Texts;
    const std::vector<std::pair<int, QString>> Expected = {
        {0, "Open PvP"}, {1, "Optional PvP"}, {2, "Hardcore PvP"}, {3, "Retro Open PvP"}, {4, "Retro Hardcore PvP"}};
    EXPECT_EQ(norva::highscores::highscoresWorldPvpTypeEntries(), Expected);
}

} // namespace
