#include "support/gameserver/localworld/localworldfeature.h"

namespace norva::test
{

std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures()
{
    std::vector<std::unique_ptr<TLocalWorldFeature>> features;
    return features;
}

} // namespace norva::test
