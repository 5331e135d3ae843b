#include "assets/assetcatalog.h"
#include "assets/contentcatalog.h"
#include "assets/types/asset.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace
{

using namespace norva::assets;
using norva::sprites::TSpritesheetMetadata;
using norva::sprites::TSpritesheetsMetadataManager;

QJsonDocument json(const char* Text)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(QByteArray(Text), &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << Text;
    return Document;
}

TEST(Asset, ReadsFileAndTypeFromACatalogEntry)
{
    struct TCase
    {
        const char* Json;
        bool Valid;
        std::int32_t Type;
    };
    const TCase Cases[] = {
        {R"({"file":"a","type":"sprite"})", true, ASSET_TYPE_SPRITE},
        {R"({"file":"a","type":"appearances"})", true, ASSET_TYPE_APPEARANCES},
        {R"({"file":"a","type":"client"})", true, ASSET_TYPE_CLIENT},
        {R"({"file":"a","type":"updater"})", true, ASSET_TYPE_UPDATER},
        {R"({"file":"a","type":"staticdata"})", true, ASSET_TYPE_STATIC_DATA},
        {R"({"file":"a","type":"staticmapdata"})", true, ASSET_TYPE_STATIC_MAP_DATA},
        {R"({"file":"a","type":"map"})", true, ASSET_TYPE_MAP},
        {R"({"file":"a","type":"Sprite"})", false, ASSET_TYPE_NONE},
        {R"({"file":"a","type":"catalog"})", false, ASSET_TYPE_NONE},
        {R"({"file":"a"})", false, ASSET_TYPE_NONE},
        {R"({"type":"sprite"})", false, ASSET_TYPE_NONE},
        {R"({"file":7,"type":"sprite"})", false, ASSET_TYPE_NONE},
        {R"({"file":"a","type":1})", false, ASSET_TYPE_NONE},
    };
    for (const TCase& Case : Cases)
    {
        TAsset Asset;
        EXPECT_EQ(Asset.fromJson(json(Case.Json).object()), Case.Valid) << Case.Json;
        EXPECT_EQ(Asset.isValid(), Case.Valid) << Case.Json;
        EXPECT_EQ(Asset.getType(), Case.Type) << Case.Json;
        EXPECT_TRUE(Asset.getReportErrors());
    }
}

TEST(AssetCatalog, OneBadEntryMakesTheWholeCatalogInvalid)
{
    struct TCase
    {
        const char* Json;
        bool Valid;
        size_t Entries;
    };
    const TCase Cases[] = {
        {"[]", false, 0},
        {R"({"file":"a","type":"sprite"})", false, 0}, // an object, not an array
        {R"([7, {"file":"a","type":"sprite"}])", false, 0},
        {R"([{"file":"a","type":"sprite"}, {"file":"b","type":"map"}])", true, 2},
        {R"([{"file":"a","type":"sprite"}, {"file":"b"}])", false, 2},
        {R"([{"file":"a","type":"sprite"}, {"type":"map"}])", false, 2},
        {R"([{"file":"a","type":"Sprite"}, {"file":"b","type":"map"}])", false, 2},
        {R"([{"file":"a","type":"map"}, "text"])", false, 2},
    };
    for (const TCase& Case : Cases)
    {
        TAssetCatalog Catalog;
        EXPECT_EQ(Catalog.fromJson(json(Case.Json)), Case.Valid) << Case.Json;
        EXPECT_EQ(Catalog.isValid(), Case.Valid) << Case.Json;
        EXPECT_EQ(Catalog.getAssets().size(), Case.Entries) << Case.Json;
    }

    // Invalid entries stay in the list in catalog order.
    TAssetCatalog Catalog;
    Catalog.fromJson(
        json(R"([{"file":"a","type":"map"}, {"file":"b","type":"nothing"}, {"file":"c","type":"sprite"}])"));
    ASSERT_EQ(Catalog.getAssets().size(), 3u);
    EXPECT_EQ(Catalog.getAssets()[1].getFile(), QStringLiteral("b"));
    EXPECT_FALSE(Catalog.getAssets()[1].isValid());
    EXPECT_TRUE(Catalog.getAssets()[2].isValid());
}

TEST(ContentCatalog, RegistersIntegralSpriteRangesAndTheAppearancesVersion)
{
    TContentCatalog Catalog;
    ASSERT_TRUE(Catalog.fromJson(json(R"([
        {"file":"sheet-a.lzma","type":"sprite","spritetype":0,"firstspriteid":1,"lastspriteid":144},
        {"file":"sheet-b.lzma","type":"sprite","spritetype":3,"firstspriteid":145,"lastspriteid":180.0},
        {"file":"half.lzma","type":"sprite","spritetype":0,"firstspriteid":1.5,"lastspriteid":300},
        {"file":"norange.lzma","type":"sprite"},
        {"file":"layout.lzma","type":"sprite","spritetype":7,"firstspriteid":500,"lastspriteid":600},
        {"file":"negative.lzma","type":"sprite","spritetype":0,"firstspriteid":-5,"lastspriteid":600},
        {"file":"appearances.dat","type":"appearances","version":1234},
        {"file":"static.dat","type":"staticdata","firstspriteid":1,"lastspriteid":2,"spritetype":0}
    ])")));
    EXPECT_EQ(Catalog.getAssets().size(), 8u);
    EXPECT_EQ(Catalog.getAppearancesVersion(), 1234);
    const auto& Metadata = *Catalog.getSpritesheetsMetadataManager();
    EXPECT_EQ(Metadata.getSpritesheetFileNames(), (std::vector<QString>{"sheet-a.lzma", "sheet-b.lzma"}));
    EXPECT_EQ(Metadata.getSpritesheetMetadataForSprite(150), (TSpritesheetMetadata{"sheet-b.lzma", 145, 180, 3}));

    TContentCatalog WithoutVersion;
    WithoutVersion.fromJson(json(R"([{"file":"a","type":"appearances","version":"7"}])"));
    EXPECT_EQ(WithoutVersion.getAppearancesVersion(), 0);
}

TEST(ContentCatalog, ASpriteSheetListedTwiceThrowsWhileReading)
{
    TContentCatalog Catalog;
    EXPECT_THROW(Catalog.fromJson(json(R"([
        {"file":"s","type":"sprite","spritetype":0,"firstspriteid":1,"lastspriteid":10},
        {"file":"s","type":"sprite","spritetype":0,"firstspriteid":11,"lastspriteid":20}])")),
                 std::invalid_argument);
}

TEST(SpritesheetsMetadataManager, FindsTheFirstSheetWhoseLastIdIsNotBelowTheSprite)
{
    TSpritesheetsMetadataManager Manager;
    Manager.addSpritesheet("second", 200, 300, 1);
    Manager.addSpritesheet("first", 1, 100, 0);
    EXPECT_EQ(Manager.getSpritesheetFileNames(), (std::vector<QString>{"first", "second"}));

    // A sprite in the gap between two sheets is in neither.
    EXPECT_EQ(Manager.getSpritesheetMetadataForSprite(150), TSpritesheetMetadata::invalid());
    EXPECT_EQ(Manager.getSpritesheetMetadataForSprite(301), TSpritesheetMetadata::invalid());
    EXPECT_EQ(Manager.getSpritesheetMetadataForSprite(250).FileName, QStringLiteral("second"));
    // Outside the last answer's range: a fresh search.
    EXPECT_EQ(Manager.getSpritesheetMetadataForSprite(50).FileName, QStringLiteral("first"));
    EXPECT_EQ(Manager.getSpritesheetFileForSprite(100), QStringLiteral("first"));
    EXPECT_EQ(Manager.getSpritesheetFileForSprite(0), QStringLiteral("invalid_spritesheet_id"));
    EXPECT_EQ(TSpritesheetMetadata::invalid().FileName, QStringLiteral("invalid_spritesheet_id"));
    EXPECT_EQ(TSpritesheetMetadata::invalid().FirstSpriteID, 0xffffffffu);
    EXPECT_FALSE(Manager.isReloadRequired());
}

TEST(SpritesheetsMetadataManager, KeepsOneRecordPerFileNameAndEqualFirstIdsInArrivalOrder)
{
    TSpritesheetsMetadataManager Manager;
    Manager.addSpritesheet("a", 10, 20, 0);
    EXPECT_THROW(
        {
            try
            {
                Manager.addSpritesheet("a", 30, 40, 0);
            }
            catch (const std::invalid_argument& Error)
            {
                EXPECT_STREQ(Error.what(), "Spritesheet already stored");
                throw;
            }
        },
        std::invalid_argument);
    Manager.addSpritesheet("b", 10, 15, 0);
    Manager.addSpritesheet("backwards", 5, 2, 0);
    EXPECT_EQ(Manager.getSpritesheetFileNames(), (std::vector<QString>{"backwards", "a", "b"}));
}

} // namespace
