#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// Writes a small asset set of our own into an installation tree: the catalog, sprite sheets in
// the packed container, the appearances, static data and static map data. Everything is drawn
// or made here; the same call always writes the same bytes.
namespace norva::test::assetgen
{

struct TGeneratedSpritesheet
{
    QString FileName;
    std::uint32_t FirstSpriteID = 0;
    std::uint32_t LastSpriteID = 0;
    std::int32_t SpriteType = 0;
};

struct TGeneratedAssets
{
    QString AssetDirectory;
    std::vector<TGeneratedSpritesheet> Spritesheets;
    QString AppearancesFileName;
    QString StaticDataFileName;
    QString StaticMapDataFileName;
    QString CyclopediaMapFileName;
    // The pictures the cyclopedia map names, which the catalog does not list.
    std::vector<QString> CyclopediaMapImageFileNames;
    // Every file the catalog lists, in catalog order.
    std::vector<QString> CatalogFiles;
    std::int32_t AppearancesVersion = 0;
};

// Well-known ids of the generated appearances, for tests and the run command.
namespace ids
{
inline constexpr std::uint32_t Ground = 100;
inline constexpr std::uint32_t Wall = 101;
inline constexpr std::uint32_t GoldCoin = 102;
inline constexpr std::uint32_t PlatinumCoin = 103;
inline constexpr std::uint32_t CrystalCoin = 104;
inline constexpr std::uint32_t Backpack = 105;
inline constexpr std::uint32_t Vial = 106;
inline constexpr std::uint32_t Sword = 107;
inline constexpr std::uint32_t Pedestal = 108;
inline constexpr std::uint32_t Axe = 109;
inline constexpr std::uint32_t Torch = 110;
inline constexpr std::uint32_t BurningTorch = 111;
inline constexpr std::uint32_t Letter = 112;
inline constexpr std::uint32_t SupplyStash = 113;
// The board a character uses to enter the market.
inline constexpr std::uint32_t Market = 114;
// What a slime leaves where it died.
inline constexpr std::uint32_t SlimeCorpse = 115;
// The store's potions, each a type of its own: the types the default hotkey presets put on the first
// two action buttons, so that a new character's bar shows them by their pictures and names.
inline constexpr std::uint32_t HealthPotion = 7876;
inline constexpr std::uint32_t ManaPotion = 268;
// The containers beside the backpack, each a type of its own: the bag carried in the backpack, the
// store inbox's slot and the depot's locker on the floor.
inline constexpr std::uint32_t SmallBag = 118;
inline constexpr std::uint32_t StoreInbox = 119;
inline constexpr std::uint32_t Locker = 120;
// A second weapon of the war axe's upgrade classification: the forge transfers a tier between
// the two kinds.
inline constexpr std::uint32_t WarHammer = 121;
inline constexpr std::uint32_t Outfit = 128;
inline constexpr std::uint32_t SmallOutfit = 129;
// The cave troll's own look: four directions with the colour mask.
inline constexpr std::uint32_t TrollOutfit = 130;
// A mount with a colour layer and a familiar, outfit appearances both.
inline constexpr std::uint32_t Mount = 370;
inline constexpr std::uint32_t Familiar = 990;
inline constexpr std::uint32_t Sparkle = 13;
inline constexpr std::uint32_t Blood = 1;
inline constexpr std::uint32_t Arrow = 1;
} // namespace ids

// The minimap colours (eight-bit palette indexes) of the ground and the wall appearances.
inline constexpr std::uint8_t GroundAutomapColor = 24;
inline constexpr std::uint8_t WallAutomapColor = 86;

// The room the local world's character walks in: a rectangle of ground on one floor, walled all
// round, with an inner wall. The local world builds its default map from it, and the cyclopedia
// map's satellite picture shows it.
struct TRoomLayout
{
    int left = 96;
    int top = 96;
    int floor = 7;
    int width = 16;
    int height = 12;
    // The walls inside the rectangle, on its floor.
    std::vector<std::pair<int, int>> innerWalls{{104, 98}, {104, 99}, {104, 100}, {104, 101}};

    bool contains(int X, int Y) const { return X >= left && X < left + width && Y >= top && Y < top + height; }
    // The outermost ring of the rectangle and the inner walls.
    bool isWall(int X, int Y) const;
};

// One picture of the cyclopedia map: its file name in the asset folder, the field at its top-left
// corner on its floor, its size in fields and its pixels per field.
struct TGeneratedMapTile
{
    QString FileName;
    int Left = 0;
    int Top = 0;
    int Floor = 7;
    int Fields = 0;
    int PixelsPerField = 4;
    QImage Image;

    // The map's scale factor of the picture: image pixels per map pixel, 32 of which make a field.
    double scaleFactor() const { return PixelsPerField / 32.0; }
};

// The satellite picture around the room: each of its fields in its minimap colour, transparent
// where the world has no field.
TGeneratedMapTile makeRoomSatelliteTile(const TRoomLayout& Room = TRoomLayout());

// A sub-area of the cyclopedia map over the room: its id, name and rectangle of fields on the
// room's floor, whose every field belongs to it, and the label position of its name.
struct TGeneratedSubArea
{
    std::uint16_t Id;
    const char* Name;
    int Left;
    int Top;
    int Width;
    int Height;
    int LabelX;
    int LabelY;

    // The file of its shape: one opaque pixel per field of the rectangle.
    QString maskFileName() const { return QStringLiteral("subarea-%1.bmp.lzma").arg(Id); }
    bool contains(int X, int Y) const { return X >= Left && X < Left + Width && Y >= Top && Y < Top + Height; }
};
// The cyclopedia map's area 3 over the room; its sub-areas split the room at its inner wall.
inline constexpr std::uint16_t GeneratedAreaId = 3;
const std::vector<TGeneratedSubArea>& generatedSubAreas();

// The name the generated appearances give an object of the ids above; empty for any other id.
QString objectName(std::uint32_t Id);

// The fill colour of a generated sprite: a hue of its own, so a screenshot tells the sprites apart.
QColor spriteFill(std::uint32_t SpriteID);

// The sprite sheet of one layout: 384 x 384 pixels, sprite n at its place, each sprite a tile
// of its own colour with a frame and a mark that shows its number. An outfit's sprites are cut to a
// figure that leaves the edges of the creature's own field clear, where its marks are drawn.
QImage drawSpritesheet(std::uint32_t FirstSpriteID, std::uint32_t SpriteCount, std::int32_t SpriteType);

// The sheets' picture format: an uncompressed 32-bit bitmap with an alpha channel (a BITMAPV4
// header with bit fields, rows bottom up), which Qt's reader detects and reads back exactly,
// alpha included. The packed container is then the only compression, so decoding a sheet costs
// one decompression and a plain pixel copy.
QByteArray encodeBitmap(const QImage& Image);

// One house of the static data, in the static data's order.
struct TGeneratedHouse
{
    std::uint32_t Id;
    const char* Name;
    std::int32_t Rent;
    std::uint32_t Beds;
    std::uint32_t Size;
    bool GuildHall;
    bool Shop;
    const char* Town;
};
const std::vector<TGeneratedHouse>& generatedHouses();

QByteArray makeAppearances(const std::vector<TGeneratedSpritesheet>& Spritesheets);
QByteArray makeStaticData();
QByteArray makeStaticMapData();
// The cyclopedia map: the local world's area 3 "Norhaven Outskirts" with its sub-areas and their
// shapes, the NPC Ilka where the local world places her, the room's satellite picture and the
// map's extent over it.
QByteArray makeCyclopediaMap();

// Writes the whole set below <InstallationBase>/assets, creating the folder.
TGeneratedAssets generateAssets(const QDir& InstallationBase);
// The same set below <InstallationBase>/assets as copies of the one the build made once
// (<build>/tests/support/assetgen/installation); generates it where the build has none.
TGeneratedAssets installGeneratedAssets(const QDir& InstallationBase);

} // namespace norva::test::assetgen
