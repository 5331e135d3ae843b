#include "game/traderstorage.h"
#include "npctradetestdata.h"

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using TIds = std::set<std::uint16_t>;

TEST(TraderStorage, KeepsWhatEachTraderBuysByExactName)
{
    const auto pManager = makeTradeAppearancesManager({
        {100, {{"Rowan", 50, 20}, {"Mira", 40, 0}}},
        // The same trader twice in one object's data: once for gold, once for a quest currency.
        {101, {{"Rowan", 0, 5}, {"Rowan", 0, 7, "Token"}}},
        {102, {{"Mira", 10, 0}}},
        {103, {{"Old Ben", 0, 1}}},
        {104, {}},
    });
    game::TTraderStorage Storage;
    Storage.addNpcTradeAppearanceTypes(pManager->getNpcTradeAppearanceTypes());

    EXPECT_EQ(Storage.getObjectsBoughtByNpc("Rowan"), TIds({100, 101}));
    // A trader that only sells buys nothing.
    EXPECT_EQ(Storage.getObjectsBoughtByNpc("Mira"), TIds());
    EXPECT_EQ(Storage.getObjectsBoughtByNpc("Old Ben"), TIds({103}));
    for (const char* Name : {"rowan", "Old  Ben", "Old Ben ", "", "All"})
    {
        EXPECT_EQ(Storage.getObjectsBoughtByNpc(Name), TIds()) << Name;
    }
}

TEST(TraderStorage, LaterAppearancesAddToWhatIsStored)
{
    game::TTraderStorage Storage;
    Storage.addNpcTradeAppearanceTypes(
        makeTradeAppearancesManager({{5, {{"Rowan", 0, 9}}}})->getNpcTradeAppearanceTypes());
    Storage.addNpcTradeAppearanceTypes(
        makeTradeAppearancesManager({{6, {{"Rowan", 0, 9}}}, {7, {{"All", 0, 1}}}})->getNpcTradeAppearanceTypes());
    EXPECT_EQ(Storage.getObjectsBoughtByNpc("Rowan"), TIds({5, 6}));
    // Only a trader of that very name answers a name that stands for "every trader".
    EXPECT_EQ(Storage.getObjectsBoughtByNpc("All"), TIds({7}));
}

} // namespace
} // namespace norva::test
