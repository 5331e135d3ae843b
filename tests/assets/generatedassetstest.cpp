#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "assets/assetasyncloader.h"
#include "assets/assetmanager.h"
#include "assettestsupport.h"
#include "sprites/appearancetypespritesheetmapping.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <map>
#include <set>
#include <utility>

namespace
{

using namespace norva::assets;
using namespace norva::test;
using namespace norva::appearances;
namespace ids = norva::test::assetgen::ids;

// The generated set through the real loader and manager, the appearances into the manager,
// the sheets decoded: what the client does at start-up.
TEST(GeneratedAssets, LoadCompletelyAndResolveEverySpriteToItsSheet)
{
    TTempInstallation Installation;
    const auto Generated = assetgen::generateAssets(Installation.baseDirectory());
    auto pLoader = std::make_shared<TAssetAsyncLoader>(
        std::make_shared<TAssetFileSystemHelper>(makeInstallationHelper(Installation)));
    TAssetManager Manager(pLoader);
    TAppearancesManager Appearances;
    norva::sprites::TSpritesMetadataManagerPointer pMetadata;
    std::map<QString, QByteArray> Contents;
    std::vector<QString> Order;
    int Completed = 0;
    std::vector<QString> Errors;
    QObject::connect(&Manager, &TAssetManager::spritesheetMetadataComplete,
                     [&](norva::sprites::TSpritesMetadataManagerPointer pReceived) { pMetadata = pReceived; });
    QObject::connect(&Manager, &TAssetManager::assetDataAccessible,
                     [&](TAsset Asset, std::shared_ptr<shared::TReadOnlyMemoryBlob> pData)
                     {
                         Order.push_back(Asset.getFile());
                         Contents[Asset.getFile()] = pData->data();
                         if (Asset.getType() == ASSET_TYPE_APPEARANCES)
                         {
                             Appearances.parseAppearances(Contents[Asset.getFile()], pMetadata);
                             Appearances.finalizeAppearances(pMetadata.get());
                         }
                     });
    QObject::connect(&Manager, &TAssetManager::assetsComplete, [&] { ++Completed; });
    QObject::connect(&Manager, &TAssetManager::error, [&](QString Reason) { Errors.push_back(Reason); });
    Manager.start();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Completed == 1 || !Errors.empty(); }));
    settleEvents(100);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Manager.getAppearancesVersion(), Generated.AppearancesVersion);
    ASSERT_EQ(Order.size(), Generated.CatalogFiles.size());
    // Each file once; the appearances among them, in whatever order the loader's workers finish.
    EXPECT_EQ(std::count(Order.begin(), Order.end(), Generated.AppearancesFileName), 1);

    // Sheets unpack to 384 x 384 images.
    for (const auto& Sheet : Generated.Spritesheets)
    {
        const QImage Image = QImage::fromData(Contents.at(Sheet.FileName));
        EXPECT_EQ(Image.size(), QSize(384, 384)) << Sheet.FileName.toStdString();
    }
    // The static data listed without its suffix arrived unpacked.
    EXPECT_EQ(Contents.at("staticdata.dat"), assetgen::makeStaticData());

    // Every sprite of every type lies in a listed sheet, inside the image.
    int Sprites = 0;
    Appearances.forEachAppearanceType(
        [&](const TAppearanceType& Type)
        {
            for (const auto& [Group, Info] : Type.getSpritesInfos())
            {
                EXPECT_TRUE(Info.isConsistent()) << Type.getKind() << " " << Type.getId() << " group " << Group;
                for (const auto& pSprite : Info.getSpriteReferences())
                {
                    ++Sprites;
                    EXPECT_TRUE(Contents.count(pSprite->getSpritesheetFileName()) == 1) << pSprite->getSpriteID();
                    EXPECT_TRUE(QRect(0, 0, 384, 384).contains(pSprite->getRectangle())) << pSprite->getSpriteID();
                }
            }
            return true;
        });
    EXPECT_GT(Sprites, 60);

    const auto& Sets = Appearances.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(Sets.isCumulative(ids::GoldCoin));
    // Each container is a type of its own, named and drawn as itself.
    std::set<std::uint32_t> ContainerSprites;
    for (const auto& [Id, Name] : {std::pair<std::uint32_t, const char*>{ids::Backpack, "backpack"},
                                   {ids::SmallBag, "small bag"},
                                   {ids::StoreInbox, "store inbox"},
                                   {ids::Locker, "locker"}})
    {
        SCOPED_TRACE(Name);
        EXPECT_TRUE(Sets.isContainer(Id));
        const TAppearanceType& Type = Appearances.getAppearanceType(APPEARANCE_KIND_OBJECT, Id);
        EXPECT_EQ(Type.getName(), QString::fromLatin1(Name));
        ASSERT_FALSE(Type.getSpritesInfos().empty());
        ASSERT_FALSE(Type.getSpritesInfos().begin()->second.getSpriteReferences().empty());
        ContainerSprites.insert(Type.getSpritesInfos().begin()->second.getSpriteReferences().front()->getSpriteID());
    }
    EXPECT_EQ(ContainerSprites.size(), 4u);
    EXPECT_TRUE(Sets.isLiquid(ids::Vial));
    EXPECT_TRUE(Sets.isShowOffSocket(ids::Pedestal));
    EXPECT_TRUE(Sets.isUpgradeable(ids::Axe));
    EXPECT_TRUE(Appearances.getUseableAppearances()->contains(ids::Vial));
    EXPECT_EQ(Appearances.getAppearanceType(APPEARANCE_KIND_OBJECT, ids::GoldCoin).getObjectCategory(),
              OBJECT_CATEGORY_GOLD);
    EXPECT_EQ(Appearances.getAppearanceType(APPEARANCE_KIND_OBJECT, ids::Torch).getExpirePartner(),
              std::optional<std::uint16_t>(ids::BurningTorch));
    EXPECT_EQ(Appearances.getMarketAppearanceTypes().size(), 3u);
    EXPECT_EQ(Appearances.getNpcTradeAppearanceTypes().size(), 5u);
    const auto& Outfit = Appearances.getAppearanceType(APPEARANCE_KIND_OUTFIT, ids::Outfit);
    EXPECT_EQ(Outfit.getSpritesInfo(FRAME_GROUP_OUTFIT_MOVING).getFrameCount(), 2u);
    EXPECT_EQ(Outfit.getSpritesInfo(FRAME_GROUP_OUTFIT_IDLE).getSpriteReferences()[0]->getHeight(), 64);
    EXPECT_TRUE(Appearances.hasAppearanceType(APPEARANCE_KIND_OUTFIT, 0));
    EXPECT_EQ(Appearances.getAppearanceTypeSpritesheetMapping()->getSpritesheetsOfAppearanceType(APPEARANCE_KIND_OBJECT,
                                                                                                 ids::Pedestal),
              std::set<QString>{Generated.Spritesheets[1].FileName});

    // Each effect plays its animation and ends: a looping one would stay on its field for good.
    int Effects = 0;
    Appearances.forEachAppearanceType(
        [&](const TAppearanceType& Type)
        {
            if (Type.getKind() == APPEARANCE_KIND_EFFECT)
            {
                ++Effects;
                TFieldEffectInstance Effect(Type, {100, 100, 7}, 0, {1000, 0});
                // The frames of ten seconds.
                for (std::int64_t Now = 1000; Now <= 11000 && !Effect.isFinished(); Now += 16)
                {
                    Effect.updateAnimation(Now);
                }
                EXPECT_TRUE(Effect.isFinished()) << "effect " << Type.getId();
            }
            return true;
        });
    EXPECT_GE(Effects, 2);
}

TEST(GeneratedAssets, GenerationIsRepeatable)
{
    TTempInstallation First;
    TTempInstallation Second;
    const auto Generated = assetgen::generateAssets(First.baseDirectory());
    assetgen::generateAssets(Second.baseDirectory());
    for (const QString& File : Generated.CatalogFiles)
    {
        const QString Name = File == "staticdata.dat" ? Generated.StaticDataFileName : File;
        EXPECT_EQ(First.readFile("assets/" + Name), Second.readFile("assets/" + Name)) << Name.toStdString();
        EXPECT_FALSE(First.readFile("assets/" + Name).isEmpty()) << Name.toStdString();
    }
}

// The tests take the set the build made once: it must be the set the generator writes, file for
// file, and come with the same description.
TEST(GeneratedAssets, TheInstalledSetIsTheGeneratedOne)
{
    TTempInstallation Generated;
    TTempInstallation Installed;
    const auto Written = assetgen::generateAssets(Generated.baseDirectory());
    const auto Copied = assetgen::installGeneratedAssets(Installed.baseDirectory());

    const QStringList Files = QDir(Written.AssetDirectory).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(QDir(Copied.AssetDirectory).entryList(QDir::Files, QDir::Name), Files);
    EXPECT_TRUE(Files.contains(QStringLiteral("catalog-content.json")));
    for (const QString& File : Files)
    {
        EXPECT_EQ(Installed.readFile("assets/" + File), Generated.readFile("assets/" + File)) << File.toStdString();
    }
    EXPECT_EQ(Copied.AssetDirectory, Installed.baseDirectory().filePath(QStringLiteral("assets")));
    EXPECT_EQ(Copied.CatalogFiles, Written.CatalogFiles);
    EXPECT_EQ(Copied.CyclopediaMapImageFileNames, Written.CyclopediaMapImageFileNames);
    EXPECT_EQ(Copied.AppearancesFileName, Written.AppearancesFileName);
    EXPECT_EQ(Copied.StaticDataFileName, Written.StaticDataFileName);
    EXPECT_EQ(Copied.AppearancesVersion, Written.AppearancesVersion);
    ASSERT_EQ(Copied.Spritesheets.size(), Written.Spritesheets.size());
    for (std::size_t Index = 0; Index < Written.Spritesheets.size(); ++Index)
    {
        EXPECT_EQ(Copied.Spritesheets[Index].FileName, Written.Spritesheets[Index].FileName);
        EXPECT_EQ(Copied.Spritesheets[Index].FirstSpriteID, Written.Spritesheets[Index].FirstSpriteID);
        EXPECT_EQ(Copied.Spritesheets[Index].LastSpriteID, Written.Spritesheets[Index].LastSpriteID);
        EXPECT_EQ(Copied.Spritesheets[Index].SpriteType, Written.Spritesheets[Index].SpriteType);
    }
}

// The sheets' bitmaps are found by Qt's format detection and read back pixel for pixel, alpha
// included: clear, half-clear and opaque pixels, colour under zero alpha, an odd size and rows
// that are not all alike, so a flipped, unmasked or opaque read shows.
TEST(GeneratedAssets, SheetBitmapsReadBackExactlyWithAlpha)
{
    QImage Picture(7, 5, QImage::Format_ARGB32);
    for (int Row = 0; Row < Picture.height(); ++Row)
    {
        for (int Column = 0; Column < Picture.width(); ++Column)
        {
            const int Alpha = (Row * 7 + Column) % 3 == 0 ? 0 : ((Row * 7 + Column) % 3 == 1 ? 128 : 255);
            Picture.setPixel(Column, Row, qRgba(Column * 30, Row * 50, 255 - Column * 20, Alpha));
        }
    }
    QByteArray Bitmap = assetgen::encodeBitmap(Picture);
    QBuffer Buffer(&Bitmap);
    ASSERT_TRUE(Buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImageReader::imageFormat(&Buffer), "bmp");

    const QImage Read = QImage::fromData(Bitmap);
    ASSERT_FALSE(Read.isNull());
    EXPECT_TRUE(Read.hasAlphaChannel());
    EXPECT_EQ(Read.convertToFormat(QImage::Format_ARGB32), Picture);
    EXPECT_EQ(Read.pixel(0, 0), qRgba(0, 0, 255, 0));
    EXPECT_EQ(Read.pixel(1, 0), qRgba(30, 0, 235, 128));
    EXPECT_EQ(Read.pixel(6, 4), qRgba(180, 200, 135, 128));
}

} // namespace
