#include "sprites/spriteresolver.h"

#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilemanager.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/sprite.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

#include <gtest/gtest.h>

namespace
{

using norva::minimap::TMinimapTile;
using norva::minimap::TMinimapTileID;
using norva::sprites::TMinimapTileSpritesheetIdentifier;
using norva::sprites::TSpriteResolver;
using norva::worldmap::TWorldMapCoordinate;

// A disk that never has a file: tiles come from the live storage or not at all.
class TEmptyDiskIO : public norva::minimap::TMinimapDiskIO
{
public:
    TEmptyDiskIO()
        : TMinimapDiskIO(nullptr)
    {
    }
    void startLoadingTile(TMinimapTileID TileID) override { emit loadingMinimapTileFailed(TileID); }
    void startSavingTile(std::shared_ptr<TMinimapTile>) override {}
    void startLoadingMarkers() override {}
    void startSavingMarkers(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>) override {}
    void waitForPendingOperations() override {}
};

class SpriteResolverMinimapTileTest : public ::testing::Test
{
protected:
    SpriteResolverMinimapTileTest()
        : m_pStorage(std::make_shared<norva::minimap::TMinimapTileStorage>())
        , m_pManager(
              std::make_shared<norva::minimap::TMinimapTileManager>(std::make_shared<TEmptyDiskIO>(), m_pStorage))
        , m_Resolver(nullptr, m_pManager)
    {
    }

    std::shared_ptr<norva::minimap::TMinimapTileStorage> m_pStorage;
    std::shared_ptr<norva::minimap::TMinimapTileManager> m_pManager;
    TSpriteResolver m_Resolver;
};

TEST_F(SpriteResolverMinimapTileTest, TileImagesByKindAtTheIdentifiersScale)
{
    const TMinimapTileID Tile(1024, 768, 7);
    m_pStorage->setFieldData(TWorldMapCoordinate(1030, 770, 7), QColor(255, 0, 0), 5, false, false);

    const auto pColor = m_Resolver.resolve(TMinimapTileSpritesheetIdentifier(Tile, 0, 0.03125f));
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(pColor->getImage(), m_pStorage->getTiles().at(Tile)->getColorImage());
    EXPECT_DOUBLE_EQ(pColor->getScale(), 0.03125);
    EXPECT_FALSE(pColor->trim());

    const auto pMask = m_Resolver.resolve(TMinimapTileSpritesheetIdentifier(Tile, 1, 0.5f));
    ASSERT_NE(pMask, nullptr);
    const QImage Mask = pMask->getImage();
    EXPECT_EQ(Mask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Mask.pixel(6, 2), qRgba(0, 0, 0, 0)) << "explored";
    EXPECT_EQ(Mask.pixel(7, 2), qRgba(0, 0, 0, 255)) << "unexplored";
    EXPECT_DOUBLE_EQ(pMask->getScale(), 0.5);

    const auto pOther = m_Resolver.resolve(TMinimapTileSpritesheetIdentifier(Tile, 2, 1.0f));
    ASSERT_NE(pOther, nullptr);
    EXPECT_TRUE(pOther->getImage().isNull());
}

TEST_F(SpriteResolverMinimapTileTest, ATileThatDoesNotExistIsBlackNeverNull)
{
    for (const int Kind : {0, 1, 2})
    {
        const auto pSprite =
            m_Resolver.resolve(TMinimapTileSpritesheetIdentifier(TMinimapTileID(0, 0, 3), Kind, 0.25f));
        ASSERT_NE(pSprite, nullptr) << Kind;
        const QImage Image = pSprite->getImage();
        EXPECT_EQ(Image.size(), QSize(256, 256));
        EXPECT_EQ(Image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(Image.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(Image.pixel(255, 255), qRgb(0, 0, 0));
        EXPECT_DOUBLE_EQ(pSprite->getScale(), 0.25);
    }
    // Without a tile manager every tile is blank.
    TSpriteResolver WithoutTiles(nullptr);
    const auto pSprite = WithoutTiles.resolve(TMinimapTileSpritesheetIdentifier(TMinimapTileID(0, 0, 7), 0, 1.0f));
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->getImage().size(), QSize(256, 256));
}

} // namespace

namespace
{

TEST(MinimapTileSpritesheetIdentifierTest, EqualityAndHashCoverOriginKindAndScale)
{
    using norva::sprites::identifiersEqual;
    const TMinimapTileSpritesheetIdentifier Base(TMinimapTileID(256, 512, 7), 0, 0.03125f);
    EXPECT_EQ(Base.getIdentifierKind(), 4);
    const auto pClone = Base.clone();
    EXPECT_TRUE(identifiersEqual(Base, *pClone));
    EXPECT_EQ(Base.hash(), pClone->hash());
    EXPECT_TRUE(identifiersEqual(Base, TMinimapTileSpritesheetIdentifier(TMinimapTileID(256, 512, 7), 0, 0.03125f)));

    // The colour image and the mask of one tile must not share a cached texture.
    for (const TMinimapTileSpritesheetIdentifier& Other :
         {TMinimapTileSpritesheetIdentifier(TMinimapTileID(256, 512, 7), 1, 0.03125f),
          TMinimapTileSpritesheetIdentifier(TMinimapTileID(256, 512, 6), 0, 0.03125f),
          TMinimapTileSpritesheetIdentifier(TMinimapTileID(512, 256, 7), 0, 0.03125f),
          TMinimapTileSpritesheetIdentifier(TMinimapTileID(256, 512, 7), 0, 1.0f)})
    {
        EXPECT_FALSE(identifiersEqual(Base, Other));
        EXPECT_NE(Base.hash(), Other.hash());
    }
    // 0.0 and -0.0 are one scale.
    EXPECT_EQ(TMinimapTileSpritesheetIdentifier(TMinimapTileID(0, 0, 7), 0, 0.0f).hash(),
              TMinimapTileSpritesheetIdentifier(TMinimapTileID(0, 0, 7), 0, -0.0f).hash());
}

} // namespace
