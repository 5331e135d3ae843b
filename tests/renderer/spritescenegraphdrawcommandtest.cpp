#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "testicon.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::renderer;
using norva::sprites::identifiersEqual;
using norva::sprites::TImageResourceSpriteIdentifier;

using norva::test::RaidIcon;

TEST(SpriteScenegraphDrawCommandTest, EveryNewCommandTakesTheNextIdAndClonesKeepIt)
{
    TSpriteScenegraphDrawCommand First(RaidIcon, QRect(1, 2, 16, 16));
    TSpriteScenegraphDrawCommand Second(RaidIcon, QRect(1, 2, 16, 16));
    EXPECT_EQ(Second.getId(), First.getId() + 1);
    EXPECT_EQ(First.getType(), 4);

    // Made separately from the same values: different commands.
    EXPECT_FALSE(First.isEqual(Second));

    First.setHighlightKind(2);
    First.setSmooth(true);
    First.setNeedsNextFrame(true);
    const auto pClone = First.clone();
    const auto pCloneOfClone = pClone->clone();
    EXPECT_TRUE(pClone->isEqual(*pCloneOfClone));
    EXPECT_TRUE(First.isEqual(*pClone));
    EXPECT_EQ(pClone->getId(), First.getId());
    EXPECT_TRUE(pClone->needsNextFrame());
    EXPECT_FALSE(pClone->hasChildren());

    const auto& Copy = dynamic_cast<const TSpriteScenegraphDrawCommand&>(*pClone);
    EXPECT_EQ(Copy.getHighlightKind(), 2);
    EXPECT_TRUE(Copy.isSmooth());
    EXPECT_EQ(Copy.getTargetRectangle(), QRect(1, 2, 16, 16));
    // The clone owns its own identifier.
    EXPECT_NE(&Copy.getSpriteIdentifier(), &First.getSpriteIdentifier());
    EXPECT_TRUE(identifiersEqual(Copy.getSpriteIdentifier(), RaidIcon));

    // A later command does not reuse the clones' id.
    TSpriteScenegraphDrawCommand Third(RaidIcon, QRect());
    EXPECT_EQ(Third.getId(), Second.getId() + 1);
}

TEST(SpriteScenegraphDrawCommandTest, DefaultsAndOwnedIdentifier)
{
    auto pIdentifier = std::make_unique<TImageResourceSpriteIdentifier>(RaidIcon);
    const auto* pRaw = pIdentifier.get();
    TSpriteScenegraphDrawCommand Command(std::move(pIdentifier), QRect(QPoint(-3, -3), QPoint(12, 12)));
    EXPECT_EQ(&Command.getSpriteIdentifier(), pRaw);
    EXPECT_EQ(Command.getHighlightKind(), 0);
    EXPECT_FALSE(Command.isSmooth());
    EXPECT_FALSE(Command.needsNextFrame());

    EXPECT_THROW(
        std::make_unique<TSpriteScenegraphDrawCommand>(std::unique_ptr<norva::sprites::ISpriteIdentifier>(), QRect()),
        std::invalid_argument);
}

} // namespace
