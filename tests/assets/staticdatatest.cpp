#include "cyclopedia/staticdata.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "assets/assethandler.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/traderstorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/assets/staticdata.pb.h"
#include "shared/colorpalette.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace
{

using namespace norva::assets;
using namespace norva::cyclopedia;
namespace sdpb = norva::protobuf::staticdata;
namespace ids = norva::test::assetgen::ids;

// A blob that counts how often its bytes are asked for.
class TCountingBlob : public shared::TReadOnlyMemoryBlob
{
public:
    explicit TCountingBlob(const QByteArray& Data)
        : TReadOnlyMemoryBlob(Data)
    {
    }
    QByteArray data() const override
    {
        ++Reads;
        return TReadOnlyMemoryBlob::data();
    }
    mutable std::atomic_int Reads{0};
};

// Remembers which sheet files arrived, in order, with their blobs.
class TRecordingSpritesheetManager : public norva::sprites::TSpritesheetManager
{
public:
    TRecordingSpritesheetManager()
        : TSpritesheetManager(std::make_shared<norva::sprites::TSpritesheetDecompressorSynchronous>(),
                              std::make_shared<norva::sprites::TSpritesheetCache>(4))
    {
    }
    void addCompressedSpritesheet(const norva::sprites::TSpritesheetID& SpritesheetID,
                                  const norva::sprites::TCompressedSpritesheetPointer& pBlob) override
    {
        Added.emplace_back(SpritesheetID, pBlob);
        TSpritesheetManager::addCompressedSpritesheet(SpritesheetID, pBlob);
    }
    std::vector<std::pair<norva::sprites::TSpritesheetID, norva::sprites::TCompressedSpritesheetPointer>> Added;
};

// Collects the critical lines logged while it lives.
class TCriticalLog
{
public:
    TCriticalLog()
    {
        Lines().clear();
        m_Previous = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext&, const QString& Message)
            {
                if (Type == QtCriticalMsg)
                {
                    Lines().push_back(Message);
                }
            });
    }
    ~TCriticalLog() { qInstallMessageHandler(m_Previous); }
    static std::vector<QString>& Lines()
    {
        static std::vector<QString> Collected;
        return Collected;
    }

private:
    QtMessageHandler m_Previous;
};

TEST(StaticDataSchema, ReadsFieldsInAnyOrderAndKeepsUnknownOnes)
{
    sdpb::StaticData Message;
    Message.add_monsters()->set_raceid(1);
    Message.add_houses()->set_houseid(2);
    Message.add_quests()->set_id(3);
    Message.add_quests()->set_id(4);
    const std::string Monsters = Message.monsters(0).SerializeAsString();
    const std::string Houses = Message.houses(0).SerializeAsString();
    std::string Reordered;
    for (const auto& Quest : Message.quests())
    {
        const std::string Payload = Quest.SerializeAsString();
        Reordered += char(5 << 3 | 2) + std::string(1, char(Payload.size())) + Payload;
    }
    Reordered += char(1 << 3 | 2) + std::string(1, char(Monsters.size())) + Monsters;
    Reordered += char(3 << 3 | 2) + std::string(1, char(Houses.size())) + Houses;
    Reordered += std::string("\x30\x07", 2); // field 6, not in the schema
    sdpb::StaticData Parsed;
    ASSERT_TRUE(Parsed.ParseFromString(Reordered));
    EXPECT_EQ(Parsed.quests(0).id(), 3u);
    EXPECT_EQ(Parsed.quests(1).id(), 4u);
    EXPECT_EQ(Parsed.houses(0).houseid(), 2u);
    EXPECT_EQ(Parsed.GetReflection()->GetUnknownFields(Parsed).field_count(), 1);
    Parsed.GetReflection()->MutableUnknownFields(&Parsed)->Clear();
    EXPECT_EQ(Parsed.SerializeAsString(), Message.SerializeAsString());

    sdpb::House House;
    House.set_rent(-1);
    EXPECT_EQ(House.ByteSizeLong(), 11u); // the tag and ten bytes
    sdpb::House Back;
    ASSERT_TRUE(Back.ParseFromString(House.SerializeAsString()));
    EXPECT_EQ(Back.rent(), -1);

    EXPECT_EQ(sdpb::Monster().outfit().outfit_type_id(), 0u);
    EXPECT_EQ(sdpb::Monster().outfit().colors().detail(), 0u);
}

TEST(StaticData, TablesAreSortedAndLookUpsHaveDefaults)
{
    storeStaticContentInformation(parseStaticData(norva::test::assetgen::makeStaticData()));
    std::vector<int> Races;
    for (const auto& Monster : getStaticMonsters())
    {
        Races.push_back(Monster.RaceId);
    }
    EXPECT_EQ(Races, (std::vector<int>{12, 45, 300}));
    const TStaticMonster& Troll = getStaticMonsters().back();
    EXPECT_EQ(Troll.Name, QStringLiteral("cave troll"));
    EXPECT_EQ(Troll.LookType, ids::TrollOutfit);
    EXPECT_TRUE(Troll.FirstAddon);
    EXPECT_TRUE(Troll.SecondAddon);
    const std::uint8_t Head = shared::outfitColorIndexFromColor(shared::outfitColorFromIndex(300 % 133));
    EXPECT_EQ(Troll.Colors, (std::array<std::uint8_t, 4>{Head, 10, 20, 0})); // 200 is past the palette
    EXPECT_FALSE(getStaticMonsters().front().FirstAddon);
    ASSERT_EQ(getStaticBosses().size(), 1u);
    EXPECT_EQ(getStaticBosses()[0].LookType, 0);
    EXPECT_EQ(getStaticAchievements().front().Id, 2);
    EXPECT_EQ(getStaticAchievements().front().Grade, 3);

    const TStaticHouse Shop = findStaticHouseData(30);
    EXPECT_EQ(Shop.Name, QStringLiteral("Corner Shop"));
    EXPECT_EQ(Shop.Rent, 1500);
    EXPECT_TRUE(Shop.Shop);
    EXPECT_EQ(Shop.Entrance, shared::TCoordinate(1030, 1000, 7));
    const TStaticHouse Unknown = findStaticHouseData(25);
    EXPECT_EQ(Unknown.Id, 25u);
    EXPECT_EQ(Unknown.Name, qtTrId("dummy_unknown"));
    EXPECT_EQ(Unknown.Town, qtTrId("dummy_unknown"));
    EXPECT_EQ(Unknown.Size, 0);
    EXPECT_EQ(Unknown.Entrance, shared::TCoordinate());

    // Two quests of one id keep the first; the quest map is added to, not replaced.
    ASSERT_TRUE(findQuest(7));
    EXPECT_EQ(findQuest(7)->Name, QStringLiteral("The Lost Key"));
    TStaticContentInformation More;
    More.Quests.push_back({7, "Replaced?"});
    More.Quests.push_back({99, "Later"});
    storeStaticContentInformation(More);
    EXPECT_EQ(findQuest(7)->Name, QStringLiteral("The Lost Key"));
    auto QuestIds = getQuestIds();
    std::sort(QuestIds.begin(), QuestIds.end());
    EXPECT_EQ(QuestIds, (std::vector<std::uint32_t>{3, 7, 99}));
    EXPECT_FALSE(findQuest(5));
    EXPECT_TRUE(getStaticMonsters().empty()); // the other tables were replaced
}

TEST(StaticData, MapAreasKeepThePackedFieldData)
{
    storeStaticMapData(parseStaticMapData(norva::test::assetgen::makeStaticMapData()));
    ASSERT_EQ(getStaticMapAreas().size(), 5u);
    EXPECT_EQ(getStaticMapAreas().front().HouseId, 10u);
    const TStaticMapArea Cottage = findStaticMapArea(20);
    EXPECT_EQ(Cottage.FirstCorner, shared::TCoordinate(1018, 996, 7));
    EXPECT_EQ(Cottage.Extent, shared::TCoordinate(6, 4, 1));
    // Each generated house's area has as many fields as the house list names, and its entrance
    // lies just south of it.
    for (const auto& House : norva::test::assetgen::generatedHouses())
    {
        SCOPED_TRACE(House.Name);
        const TStaticMapArea Area = findStaticMapArea(House.Id);
        const shared::TCoordinate& Extent = Area.Extent;
        EXPECT_EQ(std::uint32_t(Extent.getX() * Extent.getY() * Extent.getZ()), House.Size);
        EXPECT_EQ(Area.FirstCorner.getY() + Extent.getY(), 1000);
        EXPECT_LE(Area.FirstCorner.getX(), int(1000 + House.Id));
        EXPECT_GT(Area.FirstCorner.getX() + Extent.getX(), int(1000 + House.Id));
    }
    EXPECT_FALSE(Cottage.PackedFieldData.isEmpty());
    EXPECT_FALSE(findStaticMapArea(30).PackedFieldData.isEmpty());
    EXPECT_FALSE(findStaticMapArea(50).PackedFieldData.isEmpty());
    // The mill spans two floors.
    EXPECT_EQ(findStaticMapArea(40).FirstCorner, shared::TCoordinate(1038, 996, 6));
    EXPECT_EQ(findStaticMapArea(40).Extent, shared::TCoordinate(5, 4, 2));
    const TStaticMapArea Missing = findStaticMapArea(11);
    EXPECT_EQ(Missing.HouseId, 11u);
    EXPECT_EQ(Missing.Extent, shared::TCoordinate());
    EXPECT_TRUE(Missing.PackedFieldData.isEmpty());

    // A truncated file gives what could be read.
    const QByteArray Full = norva::test::assetgen::makeStaticMapData();
    EXPECT_LE(parseStaticMapData(Full.left(Full.size() / 2)).size(), 5u);
    EXPECT_TRUE(parseStaticMapData(QByteArray("\xff\xff", 2)).empty());
}

TEST(AssetHandler, RoutesEachAssetByTypeAndReadsOnlyWhatItUses)
{
    auto pAppearances = std::make_shared<norva::appearances::TAppearancesManager>();
    std::vector<TStaticContentInformation> StaticData;
    std::vector<TStaticMapData> StaticMapData;
    auto pSheets = std::make_shared<TRecordingSpritesheetManager>();
    auto pTraders = std::make_shared<norva::game::TTraderStorage>();
    TAssetHandler Handler(
        pSheets, pAppearances, pTraders,
        [&](TStaticContentInformation Information) { StaticData.push_back(std::move(Information)); },
        [&](TStaticMapData MapData) { StaticMapData.push_back(std::move(MapData)); }, nullptr);

    // Sprite sheets and cyclopedia map images go to the sprite-sheet manager under their file
    // names, unread: they are decoded only when a sprite of theirs is drawn.
    auto pSheet = std::make_shared<TCountingBlob>("sheet");
    auto pMapImage = std::make_shared<TCountingBlob>("map image");
    Handler.handleAssetData(TAsset(ASSET_TYPE_SPRITE, "sprites-1-144.png.lzma"), pSheet);
    Handler.handleAssetData(TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "map-32000-31000-7.png.lzma"), pMapImage);
    ASSERT_EQ(pSheets->Added.size(), 2u);
    EXPECT_EQ(pSheets->Added[0].first, "sprites-1-144.png.lzma");
    EXPECT_EQ(pSheets->Added[0].second, pSheet);
    EXPECT_EQ(pSheets->Added[1].first, "map-32000-31000-7.png.lzma");
    EXPECT_EQ(pSheets->Added[1].second, pMapImage);
    EXPECT_EQ(pSheet->Reads.load(), 0);
    EXPECT_EQ(pMapImage->Reads.load(), 0);

    for (const std::int32_t Type : {ASSET_TYPE_CLIENT, ASSET_TYPE_UPDATER, ASSET_TYPE_CONTENT_CATALOG, ASSET_TYPE_NONE})
    {
        auto pBlob = std::make_shared<TCountingBlob>("bytes");
        Handler.handleAssetData(TAsset(Type, "file"), pBlob);
        EXPECT_EQ(pBlob->Reads.load(), 0) << Type;
    }

    // The metadata must come first; without it the appearances are logged, not thrown.
    auto pMetadata = std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet("sprites-1-144.png.lzma", 1, 144, 0);
    pMetadata->addSpritesheet("sprites-145-180.png.lzma", 145, 180, 3);
    pMetadata->addSpritesheet("sprites-181-252.png.lzma", 181, 252, 1);
    const QByteArray AppearancesBytes =
        norva::test::assetgen::makeAppearances({{"sprites-1-144.png.lzma", 1, 144, 0},
                                                {"sprites-145-180.png.lzma", 145, 180, 3},
                                                {"sprites-181-252.png.lzma", 181, 252, 1}});
    {
        TCriticalLog Log;
        Handler.handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "appearances.dat"),
                                std::make_shared<TCountingBlob>(AppearancesBytes));
        ASSERT_EQ(TCriticalLog::Lines().size(), 1u);
        EXPECT_EQ(
            TCriticalLog::Lines()[0],
            QStringLiteral("Failed to handle asset 'appearances.dat': m_pSpritesheetsMetadataManager == nullptr"));
    }
    EXPECT_FALSE(pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ids::Sword));

    Handler.handleSpritesheetMetadata(pMetadata);
    Handler.handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "appearances.dat"),
                            std::make_shared<TCountingBlob>(AppearancesBytes));
    EXPECT_TRUE(pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, ids::Sword));
    EXPECT_TRUE(pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OUTFIT, 0)); // finalized
    // What traders buy goes to the trader storage, over all their places; a trader that only
    // sells buys nothing.
    EXPECT_EQ(pTraders->getObjectsBoughtByNpc("Ilka"), std::set<std::uint16_t>({ids::Vial, ids::Sword}));
    EXPECT_EQ(pTraders->getObjectsBoughtByNpc("Tove"), std::set<std::uint16_t>({ids::Backpack}));
    EXPECT_TRUE(pTraders->getObjectsBoughtByNpc("Oren").empty());

    Handler.handleAssetData(TAsset(ASSET_TYPE_STATIC_DATA, "staticdata.dat"),
                            std::make_shared<TCountingBlob>(norva::test::assetgen::makeStaticData()));
    ASSERT_EQ(StaticData.size(), 1u);
    EXPECT_EQ(StaticData[0].Monsters.size(), 3u);
    EXPECT_EQ(StaticData[0].Monsters[0].RaceId, 300); // file order: sorting is the receiver's
    Handler.handleAssetData(TAsset(ASSET_TYPE_STATIC_MAP_DATA, "staticmapdata.dat"),
                            std::make_shared<TCountingBlob>(norva::test::assetgen::makeStaticMapData()));
    ASSERT_EQ(StaticMapData.size(), 1u);
    EXPECT_EQ(StaticMapData[0].size(), 5u);

    // A parse failure inside the appearances stays inside the slot too.
    TCriticalLog Log;
    // An appearances file with nothing but empty special ids: no effect 13 to finalize with.
    Handler.handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "empty.dat"),
                            std::make_shared<TCountingBlob>(QByteArray("\x2a\x00", 2)));
    ASSERT_EQ(TCriticalLog::Lines().size(), 1u);
    EXPECT_EQ(TCriticalLog::Lines()[0].toStdString(),
              "Failed to handle asset 'empty.dat': The TAppearanceType::ID 13 does not exist in EFFECTS!");

    // Without a cyclopedia map storage the map is logged, not thrown.
    Handler.handleAssetData(TAsset(ASSET_TYPE_MAP, "map.dat"), std::make_shared<TCountingBlob>(QByteArray()));
    ASSERT_EQ(TCriticalLog::Lines().size(), 2u);
    EXPECT_EQ(TCriticalLog::Lines()[1].toStdString(),
              "Failed to handle asset 'map.dat': m_pCyclopediaMapStaticDataStorage == nullptr");
}

TEST(AssetHandler, HandsTheMapToTheCyclopediaStorageAndPassesOnItsImageRequests)
{
    norva::protobuf::map::Map Map;
    norva::protobuf::map::Area* pSubArea = Map.add_areas();
    pSubArea->set_area_id(10);
    pSubArea->set_area_type(norva::protobuf::map::AREA_TYPE_SUBAREA);
    pSubArea->set_name("Meadow");
    norva::protobuf::map::MapFile* pFile = Map.add_resource_files();
    pFile->set_file_type(norva::protobuf::map::MAP_FILE_TYPE_SUBAREA);
    pFile->set_file_name("meadow.png");
    pFile->set_area_id(10);
    const std::string Bytes = Map.SerializeAsString();

    auto pStorage = std::make_shared<TCyclopediaMapStaticDataStorage>(nullptr);
    auto pSheets = std::make_shared<TRecordingSpritesheetManager>();
    TAssetHandler Handler(
        pSheets, std::make_shared<norva::appearances::TAppearancesManager>(), nullptr, [](TStaticContentInformation) {},
        [](TStaticMapData) {}, pStorage);
    QSignalSpy Requests(&Handler, &TAssetHandler::newAssetDataToLoad);
    Handler.handleAssetData(TAsset(ASSET_TYPE_MAP, "map.dat"),
                            std::make_shared<TCountingBlob>(QByteArray(Bytes.data(), int(Bytes.size()))));

    EXPECT_EQ(pStorage->getSubAreaName(10), "Meadow");
    ASSERT_EQ(Requests.count(), 1);
    EXPECT_EQ(Requests.at(0).at(0).value<TAsset>(), TAsset(ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE, "meadow.png", true, true));
    EXPECT_FALSE(Requests.at(0).at(1).toBool());
    EXPECT_TRUE(pSheets->Added.empty());
}

} // namespace
