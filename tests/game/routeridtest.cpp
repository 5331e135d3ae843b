// Alone in its program: the first router made in a process must take id 1.
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"

#include <gtest/gtest.h>

TEST(GameActionRouterIds, FirstRouterOfTheProcessHasIdOne)
{
    norva::game::TGameActionRouter First;
    norva::game::TInternalGameActionRouter Second;
    EXPECT_EQ(First.getInternalRouter()->getRouterId(), 1u);
    EXPECT_EQ(Second.getRouterId(), 2u);
}
