// The quest log storage: quest lines and their parts, the tracked list and its per-character
// block.
#include "questlog/questlogstorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace norva::questlog;

QJsonObject parseObject(const char* Json)
{
    return QJsonDocument::fromJson(QByteArray(Json)).object();
}

std::vector<int> trackedIds(const TQuestLogStorage& Storage)
{
    std::vector<int> Ids;
    for (const TTrackedQuestflag& Entry : Storage.getTrackedQuestflags())
    {
        Ids.push_back(Entry.questflagId);
    }
    return Ids;
}

TQuestLine questLine(int32_t Id, const char* Name, std::vector<TQuestLinePart> Parts = {})
{
    TQuestLine Line;
    Line.questLineId = Id;
    Line.name = QString::fromUtf8(Name);
    Line.parts = std::move(Parts);
    return Line;
}

TTrackedQuestflag tracked(uint16_t Id, const char* LineName, const char* Name, const char* Description,
                          int64_t LastUpdate = 0)
{
    return {Id, QString::fromUtf8(LineName), QString::fromUtf8(Name), QString::fromUtf8(Description), LastUpdate};
}

TEST(QuestLogStorageBlock, ReadsIdsCutTo16BitsWithoutSignalsAndWritesThemBack)
{
    TQuestLogStorage Storage;
    Storage.setTrackedQuestflags({tracked(77, "old", "old", "old")});
    QSignalSpy Tracked(&Storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy Changed(&Storage, &TQuestLogStorage::configurationChangedFromUserInput);

    Storage.fromJson(parseObject(R"({"trackedQuests":[5, 5, 70000]})"));

    EXPECT_EQ(trackedIds(Storage), (std::vector<int>{5, 5, 4464}));
    for (const TTrackedQuestflag& Entry : Storage.getTrackedQuestflags())
    {
        EXPECT_TRUE(Entry.questLineName.isEmpty());
        EXPECT_TRUE(Entry.questflagName.isEmpty());
        EXPECT_TRUE(Entry.description.isEmpty());
        EXPECT_EQ(Entry.lastUpdate, 0);
    }
    EXPECT_EQ(Tracked.count(), 0);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(QJsonDocument(Storage.toJson()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"trackedQuests":[5,5,4464]})"));
    EXPECT_EQ(Storage.getJsonKey(), QStringLiteral("questtracking"));
}

TEST(QuestLogStorageBlock, MalformedContentDegradesToEmptyOrZero)
{
    struct Case
    {
        const char* json;
        std::vector<int> ids;
    };
    const Case Cases[] = {
        {R"({"trackedQuests":"5"})", {}},
        {R"({})", {}},
        {R"({"trackedQuests":{"a":1}})", {}},
        // Not whole numbers in the 32-bit range read as 0; -1 keeps its low 16 bits.
        {R"({"trackedQuests":[1.5, "7", null, 4294967296, -1, 65536]})", {0, 0, 0, 0, 65535, 0}},
    };
    for (const Case& Item : Cases)
    {
        TQuestLogStorage Storage;
        Storage.setTrackedQuestflags({tracked(9, "", "", "")});
        Storage.fromJson(parseObject(Item.json));
        EXPECT_EQ(trackedIds(Storage), Item.ids) << Item.json;
    }
    TQuestLogStorage Empty;
    EXPECT_EQ(QJsonDocument(Empty.toJson()).toJson(QJsonDocument::Compact), QByteArray(R"({"trackedQuests":[]})"));
}

TEST(QuestLogStorageTracking, UpdateKeepsTheQuestLineNameAndAppendsNewIds)
{
    TQuestLogStorage Storage;
    Storage.setTrackedQuestflags({tracked(3, "Line A", "first", "one"), tracked(9, "Line B", "second", "two")});
    QSignalSpy Tracked(&Storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy Changed(&Storage, &TQuestLogStorage::configurationChangedFromUserInput);

    Storage.addOrUpdateTrackedQuestflag(tracked(9, "", "second, later", "two, later", 1234));
    Storage.addOrUpdateTrackedQuestflag(tracked(11, "", "new", "three", 99));

    const auto Entries = Storage.getTrackedQuestflags();
    ASSERT_EQ(Entries.size(), 3u);
    EXPECT_EQ(Entries[0].questflagName, QStringLiteral("first"));
    EXPECT_EQ(Entries[1].questLineName, QStringLiteral("Line B"));
    EXPECT_EQ(Entries[1].questflagName, QStringLiteral("second, later"));
    EXPECT_EQ(Entries[1].description, QStringLiteral("two, later"));
    EXPECT_EQ(Entries[1].lastUpdate, 1234);
    EXPECT_EQ(Entries[2].questflagId, 11);
    EXPECT_TRUE(Entries[2].questLineName.isEmpty());
    EXPECT_EQ(Entries[2].lastUpdate, 99);
    EXPECT_EQ(Tracked.count(), 2);
    EXPECT_EQ(Changed.count(), 2);
}

TEST(QuestLogStorageTracking, UpdateOfAFlagInTwoQuestLinesSignalsEachLineOnce)
{
    TQuestLogStorage Storage;
    Storage.setQuestLines({questLine(1, "One", {{4, "a", "x"}, {7, "b", "y"}}), questLine(2, "Two"),
                           questLine(3, "Three", {{7, "c", "z"}})});
    QSignalSpy Tracked(&Storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy Changed(&Storage, &TQuestLogStorage::configurationChangedFromUserInput);
    QSignalSpy Parts(&Storage, &TQuestLogStorage::questLinePartsChanged);

    Storage.addOrUpdateTrackedQuestflag(tracked(7, "", "renamed", "described", 5));

    EXPECT_EQ(Tracked.count(), 1);
    EXPECT_EQ(Changed.count(), 1);
    ASSERT_EQ(Parts.count(), 2);
    const auto First = Parts.at(0).at(0).value<TQuestLine>();
    const auto Second = Parts.at(1).at(0).value<TQuestLine>();
    EXPECT_EQ(First.questLineId, 1);
    ASSERT_EQ(First.parts.size(), 2u);
    EXPECT_EQ(First.parts[0].name, QStringLiteral("a"));
    EXPECT_EQ(First.parts[1].name, QStringLiteral("renamed"));
    EXPECT_EQ(Second.questLineId, 3);
    EXPECT_EQ(Second.parts[0].description, QStringLiteral("described"));
    EXPECT_EQ(Storage.getQuestLine(3).parts[0].name, QStringLiteral("renamed"));
}

TEST(QuestLogStorageTracking, AReceiverThatClearsTheQuestLinesDuringAnUpdateIsSafe)
{
    TQuestLogStorage Storage;
    Storage.setQuestLines({questLine(1, "One", {{7, "a", "x"}}), questLine(2, "Two", {{7, "b", "y"}})});
    int Signals = 0;
    QObject::connect(&Storage, &TQuestLogStorage::questLinePartsChanged, &Storage,
                     [&](const TQuestLine&)
                     {
                         ++Signals;
                         Storage.clearQuestLines();
                     });

    Storage.updateQuestLinePart(7, QStringLiteral("n"), QStringLiteral("d"));

    EXPECT_EQ(Signals, 1);
    EXPECT_TRUE(Storage.getQuestLines().empty());
}

TEST(QuestLogStorageQuestLines, PartsGoOnlyToACachedQuestLine)
{
    TQuestLogStorage Storage;
    QSignalSpy Lines(&Storage, &TQuestLogStorage::questLinesChanged);
    Storage.setQuestLines({questLine(5, "Same"), questLine(6, "Same")});
    EXPECT_EQ(Lines.count(), 1);
    QSignalSpy Parts(&Storage, &TQuestLogStorage::questLinePartsChanged);

    Storage.setQuestLineParts(8, {{1, "lost", "lost"}});
    EXPECT_EQ(Parts.count(), 0);
    EXPECT_TRUE(Storage.getQuestLine(5).parts.empty());
    EXPECT_TRUE(Storage.getQuestLine(6).parts.empty());

    Storage.setQuestLineParts(6, {{2, "b", ""}, {1, "a", ""}});
    ASSERT_EQ(Parts.count(), 1);
    const auto Updated = Parts.at(0).at(0).value<TQuestLine>();
    EXPECT_EQ(Updated.questLineId, 6);
    ASSERT_EQ(Updated.parts.size(), 2u);
    EXPECT_EQ(Updated.parts[0].questflagId, 2);

    const TQuestLine Missing = Storage.getQuestLine(99);
    EXPECT_EQ(Missing.questLineId, 0);
    EXPECT_TRUE(Missing.name.isEmpty());
    EXPECT_FALSE(Missing.completed);
    EXPECT_TRUE(Missing.parts.empty());

    Storage.clearQuestLines();
    EXPECT_EQ(Lines.count(), 2);
    EXPECT_TRUE(Storage.getQuestLines().empty());
}

} // namespace
