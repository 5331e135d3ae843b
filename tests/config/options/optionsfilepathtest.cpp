// The options file fuzz target's path: the files the client writes, and seeded damage to them,
// loaded at the client's start and saved at its end.
#include "fuzz/optionsfilepath.h"

#include "support/seededdamage.h"

#include <gtest/gtest.h>

#include <random>

namespace norva::test
{
namespace
{

// What the client writes it reads back unchanged, in every version the migration takes.
TEST(OptionsFilePath, ReadsTheFilesTheClientWrites)
{
    for (const TOptionsFileSeed& seed : optionsFileSeeds())
    {
        SCOPED_TRACE(seed.name.toStdString());
        const TOptionsFileOutcome outcome = readOptionsFile(seed.bytes);
        EXPECT_EQ(outcome.exception, "");
        EXPECT_FALSE(outcome.loadingFailed);
        EXPECT_TRUE(outcome.saved);
        EXPECT_TRUE(outcome.savedFileLoads);
        EXPECT_TRUE(outcome.savedFileKeepsTheOptions);
    }
}

// A file that is no options document is kept aside byte for byte, and the defaults the client
// writes over it load again.
TEST(OptionsFilePath, KeepsAFailedFileAsideAndWritesAFileThatLoads)
{
    const QByteArray seed = optionsFileSeeds().front().bytes;
    for (const QByteArray& bytes : {QByteArray("not json"), seed.left(seed.size() / 2), QByteArray("\xef\xbb\xbf{")})
    {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const TOptionsFileOutcome outcome = readOptionsFile(bytes);
        EXPECT_EQ(outcome.exception, "");
        EXPECT_TRUE(outcome.loadingFailed);
        EXPECT_TRUE(outcome.keptAside);
        EXPECT_TRUE(outcome.saved);
        EXPECT_TRUE(outcome.savedFileLoads);
    }
}

// Seeded damage to the client's files: nothing leaves the options store, a failed file is kept
// aside, and the file written afterwards loads. Both loads and refusals occur.
TEST(OptionsFilePath, SurvivesDamagedFiles)
{
    const std::vector<TOptionsFileSeed> seeds = optionsFileSeeds();
    std::mt19937 random(20261217);
    int failed = 0;
    int loaded = 0;
    for (int round = 0; round < 300; ++round)
    {
        QByteArray bytes = seeds[random() % seeds.size()].bytes;
        norva::test::damageJsonSeeded(bytes, random);
        const TOptionsFileOutcome outcome = readOptionsFile(bytes);
        ASSERT_EQ(outcome.exception, "") << bytes.toStdString();
        ASSERT_TRUE(!outcome.loadingFailed || outcome.keptAside) << bytes.toStdString();
        ASSERT_TRUE(outcome.saved) << bytes.toStdString();
        ASSERT_TRUE(outcome.savedFileLoads) << bytes.toStdString();
        ++(outcome.loadingFailed ? failed : loaded);
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace norva::test
