#include "support/gameserver/localworld/localworldfeature.h"
#include "support/gameserver/localworld/localworldspells.h"

#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldcontainers.h"

namespace norva::test
{

std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures()
{
    std::vector<std::unique_ptr<TLocalWorldFeature>> features;
    features.push_back(std::make_unique<TLocalWorldChat>());
    features.push_back(std::make_unique<TLocalWorldContainers>());
    features.push_back(std::make_unique<TLocalWorldSpells>());
    return features;
}

} // namespace norva::test
