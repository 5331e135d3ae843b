#pragma once

#include "shared/coordinate.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The game's fixed tables from the "staticdata" and "staticmapdata" assets, kept process-wide
// and replaced whole when a file arrives. GUI thread only; users search the sorted tables by
// halving on their first field.
namespace norva::cyclopedia
{

struct TStaticMonster
{
    std::uint16_t RaceId = 0;
    QString Name;
    std::uint16_t LookType = 0;
    // Field 4 of the outfit record.
    std::uint16_t OutfitValue = 0;
    // Head, torso, legs, detail as outfit palette indices; an index past the palette is 0.
    std::array<std::uint8_t, 4> Colors{};
    bool FirstAddon = false;
    bool SecondAddon = false;
};

struct TStaticAchievement
{
    std::uint16_t Id = 0;
    std::uint8_t Grade = 0;
    QString Name;
    QString Description;
};

struct TStaticHouse
{
    std::uint32_t Id = 0;
    QString Name;
    QString Description;
    std::uint16_t Size = 0;
    std::uint8_t MaximumBeds = 0;
    std::int32_t Rent = 0;
    QString Town;
    bool GuildHall = false;
    bool Shop = false;
    ::shared::TCoordinate Entrance;
};

struct TStaticQuest
{
    std::uint32_t Id = 0;
    QString Name;
};

// The parsed "staticdata" file, each collection in file order.
struct TStaticContentInformation
{
    std::vector<TStaticMonster> Monsters;
    std::vector<TStaticMonster> Bosses;
    std::vector<TStaticAchievement> Achievements;
    std::vector<TStaticHouse> Houses;
    std::vector<TStaticQuest> Quests;
};

// The map area of one house: its first corner, its size in fields and floors, and the packed
// field list of the area (a serialised MapFields of the game protocol; empty when the area does
// not hold the packed form).
struct TStaticMapArea
{
    std::uint32_t HouseId = 0;
    ::shared::TCoordinate FirstCorner;
    ::shared::TCoordinate Extent;
    QByteArray PackedFieldData;
};

using TStaticMapData = std::vector<TStaticMapArea>;

// Parses a StaticData message; a damaged file gives whatever could be read.
TStaticContentInformation parseStaticData(const QByteArray& Data);
// Replaces the monster, boss, achievement and house tables and sorts them; adds the quests to
// the quest map, where the first entry of an id stays.
void storeStaticContentInformation(TStaticContentInformation Information);
TStaticMapData parseStaticMapData(const QByteArray& Data);
// Replaces the map areas and sorts them by house id.
void storeStaticMapData(TStaticMapData MapData);

// A house id missing from the table gives that id with the "unknown" texts and zeros.
TStaticHouse findStaticHouseData(std::uint32_t HouseId);
// A house id missing from the table gives that id with an empty box and no field data.
TStaticMapArea findStaticMapArea(std::uint32_t HouseId);
std::vector<std::uint32_t> getQuestIds();
std::optional<TStaticQuest> findQuest(std::uint32_t QuestId);

// The sorted tables, for their users' own searches.
const std::vector<TStaticMonster>& getStaticMonsters();
const std::vector<TStaticMonster>& getStaticBosses();
const std::vector<TStaticAchievement>& getStaticAchievements();
const std::vector<TStaticHouse>& getStaticHouses();
const TStaticMapData& getStaticMapAreas();

} // namespace norva::cyclopedia
