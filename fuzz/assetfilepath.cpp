#include "fuzz/assetfilepath.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "assets/assethandler.h"
#include "assets/contentcatalog.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/staticdata.h"
#include "game/traderstorage.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>

namespace norva::test
{

namespace
{

using norva::assets::TAsset;

// The handler with the work of its slot in reach, so that a failure arrives as the exception the
// slot would log.
class TAssetFileHandler : public norva::assets::TAssetHandler
{
public:
    using TAssetHandler::TAssetHandler;
    using TAssetHandler::processAssetData;
};

std::int32_t assetType(EAssetFileKind Kind)
{
    switch (Kind)
    {
    case EAssetFileKind::Catalog:
        return norva::assets::ASSET_TYPE_CONTENT_CATALOG;
    case EAssetFileKind::Appearances:
        return norva::assets::ASSET_TYPE_APPEARANCES;
    case EAssetFileKind::StaticData:
        return norva::assets::ASSET_TYPE_STATIC_DATA;
    case EAssetFileKind::StaticMapData:
        return norva::assets::ASSET_TYPE_STATIC_MAP_DATA;
    case EAssetFileKind::CyclopediaMap:
        return norva::assets::ASSET_TYPE_MAP;
    case EAssetFileKind::Spritesheet:
        return norva::assets::ASSET_TYPE_SPRITE;
    }
    throw std::logic_error("unhandled enum value");
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> blobOf(const QByteArray& Bytes, bool Packed)
{
    if (Packed)
    {
        return std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(Bytes);
    }
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(Bytes);
}

const TAssetFileSeed& generatedCatalog()
{
    for (const TAssetFileSeed& seed : assetFileSeeds())
    {
        if (seed.kind == EAssetFileKind::Catalog)
        {
            return seed;
        }
    }
    throw std::logic_error("the generated asset set has no catalog");
}

std::vector<TAssetFileSeed> generateSeeds()
{
    QTemporaryDir folder;
    if (!folder.isValid())
    {
        throw std::runtime_error("no temporary folder for the generated asset set");
    }
    const norva::test::assetgen::TGeneratedAssets generated = norva::test::assetgen::generateAssets(QDir(folder.path()));
    const QDir assets(generated.AssetDirectory);
    std::vector<TAssetFileSeed> seeds;
    const auto add = [&](const QString& Name, EAssetFileKind Kind)
    {
        QFile file(assets.filePath(Name));
        if (!file.open(QIODevice::ReadOnly))
        {
            throw std::runtime_error("the generated asset " + Name.toStdString() + " cannot be read");
        }
        seeds.push_back({Name, Kind, Name.endsWith(QLatin1String(".lzma")), file.readAll()});
    };
    add(QString::fromLatin1(TAsset::CatalogFileName), EAssetFileKind::Catalog);
    add(generated.AppearancesFileName, EAssetFileKind::Appearances);
    add(generated.StaticDataFileName, EAssetFileKind::StaticData);
    add(generated.StaticMapDataFileName, EAssetFileKind::StaticMapData);
    add(generated.CyclopediaMapFileName, EAssetFileKind::CyclopediaMap);
    for (const norva::test::assetgen::TGeneratedSpritesheet& sheet : generated.Spritesheets)
    {
        add(sheet.FileName, EAssetFileKind::Spritesheet);
    }
    return seeds;
}

} // namespace

const std::vector<TAssetFileSeed>& assetFileSeeds()
{
    static const std::vector<TAssetFileSeed> seeds = generateSeeds();
    return seeds;
}

std::shared_ptr<norva::appearances::TAppearancesManager> generatedAppearancesManager()
{
    const auto pCatalog = norva::assets::TContentCatalog::read(generatedCatalog().bytes);
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    for (const TAssetFileSeed& seed : assetFileSeeds())
    {
        if (seed.kind == EAssetFileKind::Appearances)
        {
            const auto pMetadata = pCatalog->getSpritesheetsMetadataManager();
            pManager->parseAppearances(blobOf(seed.bytes, seed.packed)->data(), pMetadata);
            pManager->finalizeAppearances(pMetadata.get());
        }
    }
    return pManager;
}

TAssetFileOutcome readAssetFile(EAssetFileKind Kind, const QByteArray& Bytes, bool Packed)
{
    TAssetFileOutcome outcome;
    try
    {
        const std::shared_ptr<::shared::TReadOnlyMemoryBlob> pBlob = blobOf(Bytes, Packed);
        if (Kind == EAssetFileKind::Catalog)
        {
            const auto pCatalog = norva::assets::TContentCatalog::read(pBlob->data());
            outcome.items = static_cast<long long>(pCatalog->getAssets().size());
            outcome.accepted = true;
            return outcome;
        }

        auto pSpritesheetManager = std::make_shared<norva::sprites::TSpritesheetManager>(
            std::make_shared<norva::sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<norva::sprites::TSpritesheetCache>(4));
        auto pAppearancesManager = std::make_shared<norva::appearances::TAppearancesManager>();
        norva::cyclopedia::TStaticContentInformation staticData;
        norva::cyclopedia::TStaticMapData staticMapData;
        // The cyclopedia map storage keeps what earlier maps brought: one per file.
        auto pMapStorage = std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
        TAssetFileHandler handler(
            pSpritesheetManager, pAppearancesManager, std::make_shared<norva::game::TTraderStorage>(),
            [&staticData](norva::cyclopedia::TStaticContentInformation Information)
            {
                staticData = Information;
                // The quest table keeps every quest id for the life of the process, and the
                // fuzzer reads millions of files in one: the quests are counted, not kept.
                Information.Quests.clear();
                norva::cyclopedia::storeStaticContentInformation(std::move(Information));
            },
            [&staticMapData](norva::cyclopedia::TStaticMapData MapData)
            {
                staticMapData = MapData;
                norva::cyclopedia::storeStaticMapData(std::move(MapData));
            },
            pMapStorage);
        handler.handleSpritesheetMetadata(
            norva::assets::TContentCatalog::read(generatedCatalog().bytes)->getSpritesheetsMetadataManager());

        const TAsset asset(assetType(Kind), QStringLiteral("fuzzed"));
        handler.processAssetData(asset, pBlob);
        switch (Kind)
        {
        case EAssetFileKind::Appearances:
            pAppearancesManager->forEachAppearanceType(
                [&outcome](const norva::appearances::TAppearanceType&)
                {
                    ++outcome.items;
                    return true;
                });
            break;
        case EAssetFileKind::StaticData:
            outcome.items = static_cast<long long>(staticData.Monsters.size() + staticData.Bosses.size() +
                                                   staticData.Achievements.size() + staticData.Houses.size() +
                                                   staticData.Quests.size());
            break;
        case EAssetFileKind::StaticMapData:
            outcome.items = static_cast<long long>(staticMapData.size());
            break;
        case EAssetFileKind::Spritesheet:
        {
            // The sprite-sheet manager decodes a sheet when a sprite of it is first drawn.
            const norva::sprites::TSpritesheetPointer pImage = norva::sprites::TSpritesheetDecompressor::decode(pBlob);
            outcome.items = pImage ? static_cast<long long>(pImage->width()) * pImage->height() : 0;
            break;
        }
        default:
            break;
        }
        outcome.accepted = true;
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    return outcome;
}

} // namespace norva::test
