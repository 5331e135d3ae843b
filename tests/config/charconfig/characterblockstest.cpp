#include "charconfigtestsupport.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

namespace norva::test
{
namespace
{
using norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
using norva::game::TOutfitDialogStorage;
using norva::game::TStatusbarStorage;
using norva::quickloot::TQuickLootBlackWhitelistStorage;

std::vector<int> sortedIds(const QJsonArray& Array)
{
    std::vector<int> Ids;
    for (const QJsonValue Value : Array)
    {
        Ids.push_back(Value.toInt());
    }
    std::sort(Ids.begin(), Ids.end());
    return Ids;
}

TEST(QuickLootListsTest, EachListHoldsAtMost500Ids)
{
    TQuickLootBlackWhitelistStorage Lists;
    for (quint16 Id = 1; Id <= 500; ++Id)
    {
        ASSERT_TRUE(Lists.addObject(Id));
    }
    TSignalCounter Changed(&Lists, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    EXPECT_FALSE(Lists.addObject(501));
    EXPECT_FALSE(Lists.containsObject(501));
    EXPECT_EQ(Changed.count(), 0);

    Lists.setListType(TQuickLootBlackWhitelistStorage::WhitelistType);
    for (quint16 Id = 1001; Id <= 1500; ++Id)
    {
        ASSERT_TRUE(Lists.addObject(Id));
    }
    EXPECT_FALSE(Lists.addObject(2000));
    EXPECT_EQ(Lists.getWhitelist().size(), 500U);
    EXPECT_EQ(Lists.getBlacklist().size(), 500U);
}

TEST(QuickLootListsTest, AddRemoveClearAndTypeSignalOnlyChanges)
{
    TQuickLootBlackWhitelistStorage Lists;
    TSignalCounter Changed(&Lists, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(Lists.addObject(3031));
    EXPECT_FALSE(Lists.addObject(3031));
    Lists.removeObject(1234);
    Lists.setListType(TQuickLootBlackWhitelistStorage::BlacklistType);
    Lists.setListType(7);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Lists.getListType(), TQuickLootBlackWhitelistStorage::BlacklistType);

    Lists.setListType(TQuickLootBlackWhitelistStorage::WhitelistType);
    EXPECT_FALSE(Lists.containsObject(3031));
    Lists.clearActiveList();
    EXPECT_EQ(Changed.count(), 3);
    Lists.setListType(TQuickLootBlackWhitelistStorage::BlacklistType);
    Lists.removeObject(3031);
    EXPECT_EQ(Changed.count(), 5);
    EXPECT_TRUE(Lists.getBlacklist().empty());
}

TEST(QuickLootListsTest, ReadingRules)
{
    {
        SCOPED_TRACE("the list type matches exactly");
        TQuickLootBlackWhitelistStorage Lists;
        Lists.setListType(TQuickLootBlackWhitelistStorage::WhitelistType);
        Lists.fromJson(parseObject(R"({"listType": "Whitelist"})"));
        EXPECT_EQ(Lists.getListType(), TQuickLootBlackWhitelistStorage::BlacklistType);
        Lists.fromJson(parseObject(R"({"listType": "whitelist"})"));
        EXPECT_EQ(Lists.getListType(), TQuickLootBlackWhitelistStorage::WhitelistType);
    }
    {
        SCOPED_TRACE("600 numbers keep the first 500, strings are skipped, ids keep 16 bits");
        QJsonArray Ids{"5", 65537};
        for (int Id = 2; Id < 600; ++Id)
        {
            Ids.append(Id);
        }
        TQuickLootBlackWhitelistStorage Lists;
        TSignalCounter Changed(&Lists, &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
        Lists.fromJson(QJsonObject{{"blacklistTypes", Ids}});
        EXPECT_EQ(Lists.getBlacklist().size(), 500U);
        EXPECT_TRUE(Lists.getBlacklist().count(1) != 0);
        EXPECT_TRUE(Lists.getBlacklist().count(500) != 0);
        EXPECT_TRUE(Lists.getBlacklist().count(501) == 0);
        EXPECT_TRUE(Lists.getBlacklist().count(5) != 0);
        EXPECT_TRUE(Lists.getBlacklist().count(0) == 0);
        // Every load announces itself, so the lists reach the server.
        EXPECT_EQ(Changed.count(), 1);
    }
    {
        SCOPED_TRACE("without a list type the active list is emptied");
        TQuickLootBlackWhitelistStorage Lists;
        Lists.addObject(10);
        Lists.setListType(TQuickLootBlackWhitelistStorage::WhitelistType);
        Lists.addObject(20);
        Lists.fromJson(parseObject(R"({"blacklistTypes": [11]})"));
        EXPECT_TRUE(Lists.getWhitelist().empty());
        EXPECT_EQ(sortedIds(Lists.toJson().value("blacklistTypes").toArray()), (std::vector<int>{10, 11}));
    }
}

TEST(QuickLootListsTest, WritesNamesAndIds)
{
    TQuickLootBlackWhitelistStorage Lists;
    Lists.addObject(7);
    Lists.addObject(3);
    Lists.setListType(TQuickLootBlackWhitelistStorage::WhitelistType);
    Lists.addObject(9);
    const QJsonObject Json = Lists.toJson();
    EXPECT_EQ(Json.value("listType").toString(), QStringLiteral("whitelist"));
    EXPECT_EQ(sortedIds(Json.value("blacklistTypes").toArray()), (std::vector<int>{3, 7}));
    EXPECT_EQ(sortedIds(Json.value("whitelistTypes").toArray()), (std::vector<int>{9}));
}

TEST(StatusbarStorageTest, ReadsNamesExactlyAndSignalsEveryKeyRead)
{
    TStatusbarStorage Storage;
    Storage.position = TStatusbarStorage::PositionTop;
    Storage.fromJson(parseObject(R"({"position": 3})"));
    EXPECT_EQ(Storage.position, TStatusbarStorage::PositionTop);
    Storage.fromJson(parseObject(R"({"position": "LEFT", "style": "parallel"})"));
    EXPECT_EQ(Storage.position, TStatusbarStorage::PositionOff);
    EXPECT_EQ(Storage.style, TStatusbarStorage::StyleParallel);

    TSignalCounter Changed(&Storage, &TStatusbarStorage::configurationChangedFromUserInput);
    Storage.fromJson(parseObject(R"({"showFishing": true, "showExperience": "yes"})"));
    EXPECT_TRUE(Storage.showFishing);
    EXPECT_TRUE(Storage.showExperience);
    EXPECT_EQ(Changed.count(), 1);
}

TEST(StatusbarStorageTest, WritesNamesAndRefusesUnknownValues)
{
    TStatusbarStorage Storage;
    const QJsonObject Json = Storage.toJson();
    EXPECT_EQ(Json.size(), 11);
    EXPECT_EQ(Json.value("position").toString(), QStringLiteral("off"));
    EXPECT_EQ(Json.value("style").toString(), QStringLiteral("default"));
    EXPECT_TRUE(Json.value("showExperience").toBool());
    EXPECT_FALSE(Json.value("showDistanceFighting").toBool());

    TStatusbarStorage Read;
    Storage.position = TStatusbarStorage::PositionBottom;
    Storage.style = TStatusbarStorage::StyleCompact;
    Storage.showMagicLevel = true;
    Read.fromJson(Storage.toJson());
    EXPECT_EQ(Read.toJson(), Storage.toJson());

    Storage.style = 9;
    EXPECT_THROW(Storage.toJson(), std::runtime_error);
}

TEST(CyclopediaMapStorageTest, ReadingSelectionAndMarkers)
{
    using TAreaId = TCyclopediaMapCharacterConfigurationStorage::TAreaId;
    TCyclopediaMapCharacterConfigurationStorage Storage;
    Storage.fromJson(parseObject(R"({"areaID": 70000, "selectedMarkers": [1, "2", 3]})"));
    EXPECT_EQ(std::get<TAreaId>(Storage.getSelection()), 4464);
    EXPECT_EQ(Storage.selectedMarkers, (std::unordered_set<qint32>{1, 3}));

    Storage.fromJson(parseObject(R"({"passage": {"x": 0, "y": 0, "z": 0}})"));
    EXPECT_EQ(std::get<TAreaId>(Storage.getSelection()), 4464);

    Storage.fromJson(parseObject(R"({"passage": {"x": 1.5, "y": 2, "z": 7}})"));
    EXPECT_EQ(std::get<::shared::TCoordinate>(Storage.getSelection()), ::shared::TCoordinate(0, 2, 7));

    TSignalCounter Changed(&Storage, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    Storage.fromJson(parseObject(R"({"areaID": 5, "passage": {"x": 32000, "y": 31000, "z": 7}, "showDisplay": true,
                                   "surfaceView": 1, "shadingValue": 0.25})"));
    EXPECT_EQ(std::get<::shared::TCoordinate>(Storage.getSelection()), ::shared::TCoordinate(32000, 31000, 7));
    EXPECT_FLOAT_EQ(Storage.shadingValue, 0.25F);
    EXPECT_TRUE(Storage.surfaceView);
    EXPECT_EQ(Changed.count(), 4);
}

TEST(CyclopediaMapStorageTest, WritesEitherTheAreaOrThePassage)
{
    TCyclopediaMapCharacterConfigurationStorage Storage;
    Storage.selectedMarkers = {4};
    Storage.showHouseMarker = true;
    Storage.selectArea(12);
    QJsonObject Json = Storage.toJson();
    EXPECT_EQ(Json.value("areaID").toInt(), 12);
    EXPECT_FALSE(Json.contains("passage"));
    EXPECT_TRUE(Json.value("showHouseMarker").toBool());
    EXPECT_EQ(Json.value("selectedMarkers").toArray(), QJsonArray{4});

    Storage.selectPassage(::shared::TCoordinate(100, 200, 6));
    Json = Storage.toJson();
    EXPECT_FALSE(Json.contains("areaID"));
    EXPECT_EQ(Json.value("passage").toObject(), parseObject(R"({"x": 100, "y": 200, "z": 6})"));

    TCyclopediaMapCharacterConfigurationStorage Read;
    Read.fromJson(Json);
    EXPECT_EQ(Read.toJson(), Json);
}

TEST(OutfitDialogStorageTest, ReadingReplacesBothListsAndSignalsBoth)
{
    TOutfitDialogStorage Storage;
    Storage.saveConfigureShowOffSocketPreset(-1, QJsonObject{{"old", true}});
    TSignalCounter Character(&Storage, &TOutfitDialogStorage::customizeCharacterPresetsChanged);
    TSignalCounter Sockets(&Storage, &TOutfitDialogStorage::configureShowOffSocketPresetsChanged);
    TSignalCounter Changed(&Storage, &TOutfitDialogStorage::configurationChangedFromUserInput);

    Storage.fromJson(parseObject(R"({"customiseCharacterPresets": [{"a": 1}, 5, "x", {"b": 2}]})"));

    ASSERT_EQ(Storage.getCustomizeCharacterPresets().size(), 2);
    EXPECT_EQ(Storage.getCustomizeCharacterPresets().at(0), QJsonObject({{"a", 1}}));
    EXPECT_EQ(Storage.getCustomizeCharacterPresets().at(1), QJsonObject({{"b", 2}}));
    EXPECT_TRUE(Storage.getConfigureShowOffSocketPresets().isEmpty());
    EXPECT_EQ(Character.count(), 1);
    EXPECT_EQ(Sockets.count(), 1);
    EXPECT_EQ(Changed.count(), 0);
}

TEST(OutfitDialogStorageTest, EditsSignalTheListAndTheChange)
{
    TOutfitDialogStorage Storage;
    TSignalRecorder Recorder(&Storage);
    Storage.saveCustomizeCharacterPreset(-1, QJsonObject{{"n", 1}});
    Storage.saveCustomizeCharacterPreset(1, QJsonObject{{"n", 2}});
    Storage.saveCustomizeCharacterPreset(0, QJsonObject{{"n", 3}});
    Storage.saveCustomizeCharacterPreset(5, QJsonObject{{"n", 4}});
    Storage.removeCustomizeCharacterPreset(7);
    Storage.removeConfigureShowOffSocketPreset(0);
    EXPECT_EQ(Recorder.names().count(QStringLiteral("customizeCharacterPresetsChanged")), 3);
    EXPECT_EQ(Recorder.names().count(QStringLiteral("configurationChangedFromUserInput")), 3);
    EXPECT_EQ(Recorder.names().mid(0, 2),
              (QStringList{"customizeCharacterPresetsChanged", "configurationChangedFromUserInput"}));
    EXPECT_EQ(Storage.getCustomizeCharacterPresets(),
              (QList<QJsonObject>{QJsonObject{{"n", 3}}, QJsonObject{{"n", 2}}}));

    Storage.removeCustomizeCharacterPreset(0);
    EXPECT_EQ(Storage.getCustomizeCharacterPresets(), QList<QJsonObject>{QJsonObject({{"n", 2}})});
    EXPECT_EQ(Storage.toJson(),
              parseObject(R"({"customiseCharacterPresets": [{"n": 2}], "configureShowOffSocketPresets": []})"));
}

TEST(ActionBarOptionsTest, FirstVisibleButtons)
{
    norva::config::TActionBarOptions Options;
    TSignalCounter Changed(&Options, &norva::config::TActionBarOptions::configurationChangedFromUserInput);
    Options.setFirstVisibleButton(4, 0);
    Options.setFirstVisibleButton(4, 0);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Options.getFirstVisibleButton(9), 0);

    Options.fromJson(parseObject(R"({"firstVisibleButtons": {"260": 7, "x": "y"}})"));
    EXPECT_EQ(Options.getFirstVisibleButton(4), 7);
    EXPECT_EQ(Options.getFirstVisibleButton(0), 0);
    EXPECT_EQ(Options.toJson(), parseObject(R"({"firstVisibleButtons": {"0": 0, "4": 7}})"));

    Options.fromJson(parseObject(R"({"firstVisibleButtons": [1]})"));
    EXPECT_EQ(Options.getFirstVisibleButton(4), 7);
    EXPECT_EQ(Changed.count(), 1);
}

} // namespace
} // namespace norva::test
