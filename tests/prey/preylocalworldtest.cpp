// The real game client with a live session on the local world's server: the prey slots, balances
// and hunting tasks the server sends on world entry land in the session's prey storages, and a
// prey action routed through the session reaches the server, which reads it with its own wire code
// and answers with a new list.
#include "../client/gameclient/localworldsessiontest.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "client/session/gameservergamesession.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactiontype.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "support/gameserver/localworld/localworldprey.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldPrey;

using PreyInTheLocalWorld = norva::test::TLocalWorldSessionTest;

TEST_F(PreyInTheLocalWorld, TheSessionHoldsTheWorldsPreyAndItsActionsReachTheServer)
{
    const auto pPrey = session->findPart<norva::prey::TPreyStorage>();
    const auto pTasks = session->findPart<norva::prey::TPreyHuntingTaskStorage>();
    ASSERT_NE(pPrey, nullptr);
    ASSERT_NE(pTasks, nullptr);
    const auto task = [&pTasks](int Id) { return pTasks->getHuntingTaskData().at(Id); };
    const auto prey = [&pPrey](int Id) { return pPrey->getPreyData().at(Id); };
    ASSERT_TRUE(waitFor([&] { return task(2)->getState() == norva::prey::PREY_HUNTING_TASK_STATE_LOCKED; }));

    EXPECT_TRUE(pPrey->allSlotsReceived());
    EXPECT_EQ(prey(0)->getState(), norva::prey::PREY_STATE_ACTIVE);
    EXPECT_EQ(prey(0)->getMonsterInformation().name, QStringLiteral("Slime"));
    // The session's appearances give the monster its outfit.
    EXPECT_NE(prey(0)->getMonsterInformation().outfit, nullptr);
    EXPECT_EQ(prey(1)->getState(), norva::prey::PREY_STATE_GRID_SELECTION);
    EXPECT_EQ(prey(2)->getState(), norva::prey::PREY_STATE_LOCKED);
    EXPECT_EQ(pPrey->getPreyWildcardAmount(), int(TLocalWorldPrey::StartWildcards));
    EXPECT_EQ(pTasks->getTokensAmount(), int(TLocalWorldPrey::StartTokens));
    ASSERT_EQ(task(0)->getRaces().size(), 3u);
    EXPECT_EQ(task(0)->getRaces()[0].name, QStringLiteral("Cave Troll"));
    EXPECT_EQ(task(1)->getState(), norva::prey::PREY_HUNTING_TASK_STATE_RUNNING);

    // A list reroll of the second slot, routed as the prey page publishes it.
    session->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionPreySystem>(norva::input::GameActionType::PreyListReroll, 1));
    const auto requestLine = [this]
    {
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            const QString Line = TLocalWorldPrey::describeClientMessage(Message);
            if (!Line.isEmpty())
            {
                return Line;
            }
        }
        return QString();
    };
    ASSERT_TRUE(waitFor([&] { return !requestLine().isEmpty(); }));
    EXPECT_EQ(requestLine(), QStringLiteral("prey action slot 1 action 0"));
    ASSERT_TRUE(waitFor([&] { return prey(1)->getMonsterList().at(0).name == QStringLiteral("Slime"); }));
}

} // namespace
