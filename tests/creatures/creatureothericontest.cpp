#include "creatures/creaturestateflags.h"

#include <gtest/gtest.h>

namespace
{

using norva::creatures::TCreatureIcons;
using norva::creatures::TCreatureOtherIcon;

struct OtherIconCase
{
    TCreatureOtherIcon Icon;
    const char* Source;
    bool Shown;
    bool Fiendish;
};

TEST(CreatureOtherIcon, ImageSourceAndQueriesFollowTheSetAndTheValue)
{
    const std::vector<OtherIconCase> Cases = {
        {{TCreatureOtherIcon::PlayerIcon, 1, 0}, "image://creaturestateflags-otherplayericons/0", false, false},
        {{TCreatureOtherIcon::PlayerIcon, 21, 3}, "image://creaturestateflags-otherplayericons/20", false, false},
        {{TCreatureOtherIcon::PlayerIcon, 5, 0}, "image://creaturestateflags-otherplayericons/4", false, false},
        {{TCreatureOtherIcon::CreatureIcon, 5, 0}, "image://creaturestateflags-othercreatureicons/4", true, true},
        {{TCreatureOtherIcon::CreatureIcon, 1, 7}, "image://creaturestateflags-othercreatureicons/0", true, false},
        {{TCreatureOtherIcon::PlayerIcon, 0, 9}, "", false, false},
        {{TCreatureOtherIcon::CreatureIcon, 0, 0}, "", false, false},
    };
    for (const OtherIconCase& Case : Cases)
    {
        SCOPED_TRACE(std::to_string(Case.Icon.iconSet) + "/" + std::to_string(Case.Icon.icon));
        EXPECT_EQ(Case.Icon.imageSource(), QString::fromLatin1(Case.Source));
        EXPECT_EQ(Case.Icon.hasIcon(), Case.Icon.icon != 0);
        EXPECT_EQ(Case.Icon.isPlayerIcon(), Case.Icon.iconSet == TCreatureOtherIcon::PlayerIcon);
        EXPECT_EQ(Case.Icon.isShownCreatureIcon(), Case.Shown);
        EXPECT_EQ(Case.Icon.isFiendishMarker(), Case.Fiendish);
    }
}

TEST(CreatureOtherIcon, IconsCompareByKindAndValueAndRecordsAlsoByCountAndOrder)
{
    const TCreatureOtherIcon Player{TCreatureOtherIcon::PlayerIcon, 2, 1};
    const TCreatureOtherIcon PlayerOtherCount{TCreatureOtherIcon::PlayerIcon, 2, 4};
    const TCreatureOtherIcon Creature{TCreatureOtherIcon::CreatureIcon, 2, 1};
    EXPECT_EQ(Player, PlayerOtherCount);
    EXPECT_NE(Player, Creature);

    TCreatureIcons A;
    A.guildFlag = 3;
    A.otherIcons = {Player, Creature};
    TCreatureIcons B = A;
    EXPECT_EQ(A, B);
    B.otherIcons = {Creature, Player};
    EXPECT_NE(A, B);
    B.otherIcons = {PlayerOtherCount, Creature};
    EXPECT_NE(A, B);
    B.otherIcons = {Player};
    EXPECT_NE(A, B);
    B = A;
    B.playerKillerFlag = 1;
    EXPECT_NE(A, B);
}

} // namespace
