#include "support/gameserver/localworld/localworldfeature.h"

#include "support/gameserver/localworld/localworldbattle.h"
#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworlddepot.h"
#include "support/gameserver/localworld/localworldnpctrade.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/gameserver/localworld/localworldspells.h"

namespace norva::test
{

std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures()
{
    std::vector<std::unique_ptr<TLocalWorldFeature>> features;
    // Spoken spell words are cast before the chat hears other talk.
    features.push_back(std::make_unique<TLocalWorldSpells>());
    // The trader hears "hi" and "trade" and passes the line on to the chat.
    features.push_back(std::make_unique<TLocalWorldNpcTrade>());
    features.push_back(std::make_unique<TLocalWorldChat>());
    // Before the containers: a use of the supply stash and a drop onto it are the depot's.
    features.push_back(std::make_unique<TLocalWorldDepot>());
    features.push_back(std::make_unique<TLocalWorldContainers>());
    features.push_back(std::make_unique<TLocalWorldBattle>());
    features.push_back(std::make_unique<TLocalWorldPlayerTrade>());
    return features;
}

} // namespace norva::test
