// The per-character file fuzz target's path: the files the client writes for each block, and
// seeded damage to them, read when the character appears and saved after a change.
#include "fuzz/characterfilepath.h"

#include "support/seededdamage.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace norva::test
{
namespace
{

// Every block's file as the client writes it loads, is written anew and loads again unchanged.
TEST(CharacterFilePath, ReadsTheFilesTheClientWrites)
{
    const std::vector<TCharacterFileSeed> seeds = characterFileSeeds();
    ASSERT_EQ(seeds.size(), characterFileKeys().size());
    for (const TCharacterFileSeed& seed : seeds)
    {
        SCOPED_TRACE(seed.name.toStdString());
        const TCharacterFileOutcome outcome = readCharacterFile(seed.keyIndex, seed.bytes);
        EXPECT_EQ(outcome.exception, "");
        EXPECT_TRUE(outcome.loaded);
        EXPECT_TRUE(outcome.saved);
        EXPECT_TRUE(outcome.savedFileLoads);
        EXPECT_TRUE(outcome.savedFileKeepsTheBlock);
    }
}

// Seeded damage to every block's file: a file that fails is kept aside and left as it was, a
// file that loads is saved so that it loads again, and nothing leaves the configuration. Both
// occur for every block.
TEST(CharacterFilePath, KeepsDamagedFilesOrWritesFilesThatLoad)
{
    const std::vector<TCharacterFileSeed> seeds = characterFileSeeds();
    std::mt19937 random(20261217);
    std::set<int> refusedBlocks;
    std::set<int> loadedBlocks;
    for (int round = 0; round < 12 * static_cast<int>(seeds.size()); ++round)
    {
        const TCharacterFileSeed& seed = seeds[static_cast<std::size_t>(round) % seeds.size()];
        QByteArray bytes = seed.bytes;
        norva::test::damageJsonSeeded(bytes, random);
        const TCharacterFileOutcome outcome = readCharacterFile(seed.keyIndex, bytes);
        SCOPED_TRACE(seed.name.toStdString() + ": " + bytes.toStdString());
        ASSERT_EQ(outcome.exception, "");
        if (outcome.loaded)
        {
            ASSERT_TRUE(outcome.saved);
            ASSERT_TRUE(outcome.savedFileLoads);
            loadedBlocks.insert(seed.keyIndex);
        }
        else
        {
            ASSERT_TRUE(outcome.keptAside);
            ASSERT_TRUE(outcome.leftUnchanged);
            refusedBlocks.insert(seed.keyIndex);
        }
    }
    EXPECT_EQ(loadedBlocks.size(), seeds.size());
    EXPECT_EQ(refusedBlocks.size(), seeds.size());
}

} // namespace
} // namespace norva::test
