#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::test
{

// The asset files the client reads from its installation, each through the loader's own steps.
enum class EAssetFileKind : int
{
    // catalog-content.json: the asset manager's reading of the catalog.
    Catalog = 0,
    // The appearances: parsed and finalized over the generated catalog's sprite sheets.
    Appearances = 1,
    StaticData = 2,
    StaticMapData = 3,
    // The cyclopedia map into its static data storage.
    CyclopediaMap = 4,
    // A sprite sheet, decoded as the sprite-sheet decompressor does.
    Spritesheet = 5,
};
inline constexpr int AssetFileKindCount = 6;

struct TAssetFileOutcome
{
    // The catalog was read, or the file was handed over and its handler logged no failure.
    bool accepted = false;
    // Catalog: its entries; appearances: the types; static data: monsters, bosses, achievements,
    // houses and quests; static map data: the areas; map: the areas and sub-areas; sprite sheet:
    // the decoded pixels.
    long long items = 0;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Reads one asset file's bytes as the client does when its loader hands the file over. A file
// named ".lzma" (Packed) is unpacked from its container first; the others are read as they are.
TAssetFileOutcome readAssetFile(EAssetFileKind Kind, const QByteArray& Bytes, bool Packed);

// The generated asset set's files (tests/support/assetgen), each with its kind and packing.
struct TAssetFileSeed
{
    QString name;
    EAssetFileKind kind = EAssetFileKind::Catalog;
    bool packed = false;
    QByteArray bytes;
};
// Made once per process.
const std::vector<TAssetFileSeed>& assetFileSeeds();

// An appearances manager holding the generated asset set's appearances.
std::shared_ptr<norva::appearances::TAppearancesManager> generatedAppearancesManager();

} // namespace norva::test
