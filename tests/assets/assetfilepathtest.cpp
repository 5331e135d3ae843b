// The asset file fuzz target's path: the generated asset set's files, and seeded damage to them,
// as the loader hands them over.
#include "fuzz/assetfilepath.h"

#include "support/seededdamage.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace norva::test
{
namespace
{

// Every generated file is accepted with its content; the cyclopedia map's content is not counted.
TEST(AssetFilePath, ReadsTheGeneratedAssets)
{
    std::set<int> kinds;
    for (const TAssetFileSeed& seed : assetFileSeeds())
    {
        SCOPED_TRACE(seed.name.toStdString());
        const TAssetFileOutcome outcome = readAssetFile(seed.kind, seed.bytes, seed.packed);
        EXPECT_EQ(outcome.exception, "");
        EXPECT_TRUE(outcome.accepted);
        if (seed.kind != EAssetFileKind::CyclopediaMap)
        {
            EXPECT_GT(outcome.items, 0);
        }
        kinds.insert(static_cast<int>(seed.kind));
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(AssetFileKindCount));
}

// A file read as the wrong kind, or unpacked when it is not packed, is refused or read as
// whatever it holds; seeded damage to every file ends each read, and a damaged catalog is refused.
TEST(AssetFilePath, SurvivesDamagedFiles)
{
    const std::vector<TAssetFileSeed>& seeds = assetFileSeeds();
    for (const TAssetFileSeed& seed : seeds)
    {
        for (int kind = 0; kind < AssetFileKindCount; ++kind)
        {
            const TAssetFileOutcome outcome =
                readAssetFile(static_cast<EAssetFileKind>(kind), seed.bytes, !seed.packed);
            EXPECT_EQ(outcome.accepted, outcome.exception.empty()) << seed.name.toStdString() << " as " << kind;
        }
    }
    std::mt19937 random(20261217);
    int refusedCatalogs = 0;
    for (int round = 0; round < 60 * static_cast<int>(seeds.size()); ++round)
    {
        const TAssetFileSeed& seed = seeds[static_cast<std::size_t>(round) % seeds.size()];
        QByteArray bytes = seed.bytes;
        norva::test::damageBinarySeeded(bytes, random);
        const TAssetFileOutcome outcome = readAssetFile(seed.kind, bytes, seed.packed);
        ASSERT_EQ(outcome.accepted, outcome.exception.empty()) << seed.name.toStdString();
        if (seed.kind == EAssetFileKind::Catalog && !outcome.accepted)
        {
            EXPECT_NE(outcome.exception, "");
            ++refusedCatalogs;
        }
    }
    EXPECT_GT(refusedCatalogs, 0);
}

} // namespace
} // namespace norva::test
