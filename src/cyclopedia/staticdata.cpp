#include "cyclopedia/staticdata.h"

#include "protobuf/assets/staticdata.pb.h"
#include "shared/colorpalette.h"

#include <algorithm>
#include <unordered_map>

namespace norva::cyclopedia
{

namespace
{

namespace pb = norva::protobuf::staticdata;

struct TTables
{
    std::vector<TStaticMonster> Monsters;
    std::vector<TStaticMonster> Bosses;
    std::vector<TStaticAchievement> Achievements;
    std::vector<TStaticHouse> Houses;
    std::unordered_map<std::uint32_t, TStaticQuest> Quests;
    TStaticMapData MapAreas;
};

TTables& tables()
{
    static TTables Tables;
    return Tables;
}

QString fromUtf8(const std::string& Text)
{
    return QString::fromUtf8(Text.data(), int(Text.size()));
}

TStaticMonster monsterFrom(const pb::Monster& Monster)
{
    TStaticMonster Result;
    Result.RaceId = std::uint16_t(Monster.raceid());
    Result.Name = fromUtf8(Monster.name());
    const pb::Outfit& Outfit = Monster.outfit();
    Result.LookType = std::uint16_t(Outfit.outfit_type_id());
    Result.OutfitValue = std::uint16_t(Outfit.object_type_id());
    Result.Colors = {::shared::outfitColorIndexOrZero(Outfit.colors().head()),
                     ::shared::outfitColorIndexOrZero(Outfit.colors().torso()),
                     ::shared::outfitColorIndexOrZero(Outfit.colors().legs()),
                     ::shared::outfitColorIndexOrZero(Outfit.colors().detail())};
    Result.FirstAddon = (Outfit.addons() & 1u) != 0;
    Result.SecondAddon = (Outfit.addons() & 2u) != 0;
    return Result;
}

template <class T, class TKey>
void sortByKey(std::vector<T>& Table, TKey T::*Key)
{
    std::sort(Table.begin(), Table.end(), [Key](const T& First, const T& Second) { return First.*Key < Second.*Key; });
}

template <class T, class TKey>
typename std::vector<T>::const_iterator findByKey(const std::vector<T>& Table, TKey T::*Key, TKey Value)
{
    const auto Found = std::lower_bound(Table.begin(), Table.end(), Value,
                                        [Key](const T& Element, TKey Searched) { return Element.*Key < Searched; });
    return Found != Table.end() && (*Found).*Key == Value ? Found : Table.end();
}

} // namespace

TStaticContentInformation parseStaticData(const QByteArray& Data)
{
    pb::StaticData Message;
    // A damaged file is not reported: whatever was read is used.
    (void)Message.ParseFromArray(Data.constData(), Data.size());

    TStaticContentInformation Information;
    for (const pb::Monster& Monster : Message.monsters())
    {
        Information.Monsters.push_back(monsterFrom(Monster));
    }
    for (const pb::Monster& Boss : Message.bosses())
    {
        TStaticMonster Entry;
        Entry.RaceId = std::uint16_t(Boss.raceid());
        Entry.Name = fromUtf8(Boss.name());
        Information.Bosses.push_back(Entry);
    }
    for (const pb::Achievement& Achievement : Message.achievements())
    {
        Information.Achievements.push_back({std::uint16_t(Achievement.id()), std::uint8_t(Achievement.grade()),
                                            fromUtf8(Achievement.name()), fromUtf8(Achievement.description())});
    }
    for (const pb::House& House : Message.houses())
    {
        TStaticHouse Entry;
        Entry.Id = House.houseid();
        Entry.Name = fromUtf8(House.name());
        Entry.Description = fromUtf8(House.description());
        Entry.Size = std::uint16_t(House.size());
        Entry.MaximumBeds = std::uint8_t(House.beds());
        Entry.Rent = House.rent();
        Entry.Town = fromUtf8(House.town());
        Entry.GuildHall = House.guildhall();
        Entry.Shop = House.shop();
        Entry.Entrance = ::shared::TCoordinate(std::int32_t(House.entrance().x()), std::int32_t(House.entrance().y()),
                                               std::int32_t(House.entrance().z()));
        Information.Houses.push_back(Entry);
    }
    for (const pb::Quest& Quest : Message.quests())
    {
        Information.Quests.push_back({Quest.id(), fromUtf8(Quest.name())});
    }
    return Information;
}

void storeStaticContentInformation(TStaticContentInformation Information)
{
    TTables& Tables = tables();
    Tables.Monsters = std::move(Information.Monsters);
    sortByKey(Tables.Monsters, &TStaticMonster::RaceId);
    Tables.Bosses = std::move(Information.Bosses);
    sortByKey(Tables.Bosses, &TStaticMonster::RaceId);
    Tables.Achievements = std::move(Information.Achievements);
    sortByKey(Tables.Achievements, &TStaticAchievement::Id);
    Tables.Houses = std::move(Information.Houses);
    sortByKey(Tables.Houses, &TStaticHouse::Id);
    for (TStaticQuest& Quest : Information.Quests)
    {
        Tables.Quests.emplace(Quest.Id, std::move(Quest));
    }
}

TStaticMapData parseStaticMapData(const QByteArray& Data)
{
    pb::StaticMapData Message;
    (void)Message.ParseFromArray(Data.constData(), Data.size());

    TStaticMapData MapData;
    for (const pb::HouseMapArea& Area : Message.areas())
    {
        const pb::MapArea& MapArea = Area.area();
        TStaticMapArea Entry;
        Entry.HouseId = Area.houseid();
        Entry.FirstCorner = ::shared::TCoordinate(std::int32_t(MapArea.top_left_coordinate().x()),
                                                  std::int32_t(MapArea.top_left_coordinate().y()),
                                                  std::int32_t(MapArea.top_left_coordinate().z()));
        Entry.Extent =
            ::shared::TCoordinate(std::int32_t(MapArea.extent().width()), std::int32_t(MapArea.extent().height()),
                                  std::int32_t(MapArea.extent().depth()));
        if (MapArea.field_data().has_serialized_fields())
        {
            const std::string& Packed = MapArea.field_data().serialized_fields();
            Entry.PackedFieldData = QByteArray(Packed.data(), int(Packed.size()));
        }
        MapData.push_back(Entry);
    }
    return MapData;
}

void storeStaticMapData(TStaticMapData MapData)
{
    tables().MapAreas = std::move(MapData);
    sortByKey(tables().MapAreas, &TStaticMapArea::HouseId);
}

TStaticHouse findStaticHouseData(std::uint32_t HouseId)
{
    const auto& Houses = tables().Houses;
    const auto Found = findByKey(Houses, &TStaticHouse::Id, HouseId);
    if (Found != Houses.end())
    {
        return *Found;
    }
    TStaticHouse Unknown;
    Unknown.Id = HouseId;
    Unknown.Name = qtTrId("dummy_unknown");
    Unknown.Description = qtTrId("dummy_unknown");
    Unknown.Town = qtTrId("dummy_unknown");
    return Unknown;
}

TStaticMapArea findStaticMapArea(std::uint32_t HouseId)
{
    const auto& Areas = tables().MapAreas;
    const auto Found = findByKey(Areas, &TStaticMapArea::HouseId, HouseId);
    if (Found != Areas.end())
    {
        return *Found;
    }
    TStaticMapArea Missing;
    Missing.HouseId = HouseId;
    return Missing;
}

std::vector<std::uint32_t> getQuestIds()
{
    std::vector<std::uint32_t> Ids;
    Ids.reserve(tables().Quests.size());
    for (const auto& Entry : tables().Quests)
    {
        Ids.push_back(Entry.first);
    }
    return Ids;
}

std::optional<TStaticQuest> findQuest(std::uint32_t QuestId)
{
    const auto Found = tables().Quests.find(QuestId);
    if (Found == tables().Quests.end())
    {
        return std::nullopt;
    }
    return Found->second;
}

const std::vector<TStaticMonster>& getStaticMonsters()
{
    return tables().Monsters;
}

const std::vector<TStaticMonster>& getStaticBosses()
{
    return tables().Bosses;
}

const std::vector<TStaticAchievement>& getStaticAchievements()
{
    return tables().Achievements;
}

const std::vector<TStaticHouse>& getStaticHouses()
{
    return tables().Houses;
}

const TStaticMapData& getStaticMapAreas()
{
    return tables().MapAreas;
}

} // namespace norva::cyclopedia
