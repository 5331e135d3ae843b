#include "support/gameserver/localworld/localworldfeature.h"

#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/gameserver/localworld/localworldspells.h"

namespace norva::test
{

std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures()
{
    std::vector<std::unique_ptr<TLocalWorldFeature>> features;
    // Spoken spell words are cast before the chat hears other talk.
    features.push_back(std::make_unique<TLocalWorldSpells>());
    features.push_back(std::make_unique<TLocalWorldChat>());
    features.push_back(std::make_unique<TLocalWorldContainers>());
    features.push_back(std::make_unique<TLocalWorldPlayerTrade>());
    return features;
}

} // namespace norva::test
