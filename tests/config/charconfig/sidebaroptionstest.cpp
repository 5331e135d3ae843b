#include "charconfigtestsupport.h"

#include "input/actions/gameactionsettactics.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace norva::test
{
namespace
{
using norva::config::TBattleListWidgetOptions;
using norva::config::TSidebarOptions;
using norva::config::TSidebarWidgetsManagerOptions;

TEST(SidebarOptionsTest, ANewBlockHoldsThePartyViewThePrimaryListAndOneBattleListWidget)
{
    TSidebarOptions Options;
    const auto& Lists = Options.getBattleListsOptions();
    ASSERT_EQ(Lists.size(), 2U);
    EXPECT_TRUE(Lists.at(253).isPartyView);
    EXPECT_FALSE(Lists.at(253).isPrimary);
    EXPECT_EQ(Lists.at(253).contentHeight, 38);
    EXPECT_TRUE(Lists.at(254).isPrimary);
    EXPECT_EQ(Lists.at(254).contentHeight, 38);
    const TSidebarWidgetsManagerOptions& Widgets = Options.getSidebarWidgetsManagerOptions();
    ASSERT_EQ(Widgets.openWidgetsOrderPerSidebar.size(), 1U);
    EXPECT_EQ(Widgets.openWidgetsOrderPerSidebar.front(), (TSidebarWidgetsManagerOptions::TSidebarWidgets{{1, 254}}));
}

TEST(SidebarOptionsTest, SettersSignalOnlyRealChangesMemberSignalFirst)
{
    TSidebarOptions Options;
    TSignalRecorder Recorder(&Options);

    Options.setVipWidgetOptions(Options.getVipWidgetOptions());
    EXPECT_TRUE(Recorder.names().isEmpty());

    auto Vip = Options.getVipWidgetOptions();
    Vip.hideOfflineVips = true;
    Options.setVipWidgetOptions(Vip);
    EXPECT_EQ(Recorder.names(), (QStringList{"vipWidgetOptionsChanged", "configurationChangedFromUserInput"}));

    // The file keeps neither the secure mode nor the PvP mode, so a change of only those is none.
    Recorder.clear();
    auto Panels = Options.getSidebarPanelsOptions();
    Panels.pvpMode = 3;
    Panels.secureModeEnabled = false;
    Options.setSidebarPanelsOptions(Panels);
    EXPECT_TRUE(Recorder.names().isEmpty());
    EXPECT_EQ(Options.getSidebarPanelsOptions().pvpMode, 0);

    Panels.combatMode = 3;
    Options.setSidebarPanelsOptions(Panels);
    EXPECT_EQ(Options.getSidebarPanelsOptions().pvpMode, 3);
    EXPECT_EQ(Recorder.names(), (QStringList{"sidebarPanelsOptionsChanged", "configurationChangedFromUserInput"}));
}

TEST(SidebarOptionsTest, MovingThePrimaryListSignalsEveryRemainingList)
{
    TSidebarOptions Options;
    TSignalRecorder Recorder(&Options);
    Options.setPrimaryBattleListId(7);

    const auto& Lists = Options.getBattleListsOptions();
    EXPECT_EQ(Lists.count(254), 0U);
    ASSERT_EQ(Lists.count(7), 1U);
    EXPECT_TRUE(Lists.at(7).isPrimary);
    EXPECT_EQ(Recorder.names(), (QStringList{"battleList7", "battleList253", "configurationChangedFromUserInput"}));
}

TEST(SidebarOptionsTest, MovingThePartyViewOntoThePrimaryListKeepsBoth)
{
    for (const norva::gamewindow::TBattleListID Target :
         {norva::gamewindow::TBattleListID(254), norva::gamewindow::TBattleListID(9)})
    {
        TSidebarOptions Options;
        if (Target != 254)
        {
            Options.setPrimaryBattleListId(Target);
        }
        Options.setPartyViewBattleListId(Target);
        int PartyViews = 0;
        int Primaries = 0;
        for (const auto& [Id, List] : Options.getBattleListsOptions())
        {
            PartyViews += List.isPartyView ? 1 : 0;
            Primaries += List.isPrimary ? 1 : 0;
        }
        EXPECT_EQ(PartyViews, 1) << int(Target);
        EXPECT_EQ(Primaries, 1) << int(Target);
        EXPECT_TRUE(Options.getBattleListsOptions().at(Target).isPartyView) << int(Target);
        EXPECT_NO_THROW(Options.getPrimaryBattleListOptions());
    }
}

TEST(SidebarOptionsTest, BattleListOperations)
{
    TSidebarOptions Options;
    TBattleListWidgetOptions List;
    List.setSortOrder(6);
    EXPECT_EQ(List.sortOrder, (std::vector<qint32>{6, 0}));

    TSignalRecorder Recorder(&Options);
    Options.setBattleListOptions(12, List);
    EXPECT_EQ(Recorder.names(), (QStringList{"battleList12", "configurationChangedFromUserInput"}));

    Recorder.clear();
    Options.removeBattleListOptions(254);
    EXPECT_EQ(Recorder.names(), QStringList{"configurationChangedFromUserInput"});
    EXPECT_THROW(Options.getPrimaryBattleListOptions(), std::runtime_error);
    EXPECT_THROW(Options.setPrimaryBattleListId(3), std::runtime_error);
}

TEST(SidebarOptionsTest, ALoadEmitsEveryChangeSignalButTheDamageInputAnalysersAndNoConfigurationChange)
{
    TSidebarOptions Options;
    TSignalRecorder Recorder(&Options);
    Options.fromJson(QJsonObject());

    const QStringList& Names = Recorder.names();
    EXPECT_FALSE(Names.contains(QStringLiteral("damageInputAnalyserWidgetOptionsChanged")));
    EXPECT_FALSE(Names.contains(QStringLiteral("configurationChangedFromUserInput")));
    // The tactics go out before the widgets refresh.
    EXPECT_EQ(Names.mid(0, 7), (QStringList{"publishGameAction", "sidebarPanelsManagerOptionsChanged",
                                            "sidebarPanelsOptionsChanged", "sidebarWidgetsManagerOptionsChanged",
                                            "preyWidgetOptionsChanged", "battleList253", "battleList254"}));
    EXPECT_EQ(Names.size(), 1 + 6 + 18);
    EXPECT_EQ(Names.last(), QStringLiteral("partyHuntAnalyserhWidgetOptionsChanged"));
}

TEST(SidebarOptionsTest, ALoadPublishesTheLoadedTacticsOnce)
{
    struct TCase
    {
        const char* name;
        const char* json;
        int32_t combatMode;
        uint8_t chaseMode;
    };
    const std::vector<TCase> Cases = {
        {"defensive, not chasing", R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false}})", 3, 0},
        {"modes missing from the section", R"({"sidebarPanelsOptions": {}})", 1, 1},
        {"no section: the block's own tactics", "{}", 2, 1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TSidebarOptions Options;
        std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
        QObject::connect(&Options, &TSidebarOptions::publishGameAction,
                         [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                         { Published.push_back(std::move(pAction)); });
        Options.fromJson(parseObject(Case.json));

        ASSERT_EQ(Published.size(), 1U);
        const auto Tactics = std::dynamic_pointer_cast<norva::input::TGameActionSetTactics>(Published.front());
        ASSERT_TRUE(Tactics);
        EXPECT_EQ(Tactics->getType(), 227);
        EXPECT_EQ(Tactics->getCombatMode(), Case.combatMode);
        EXPECT_EQ(Tactics->getChaseMode(), Case.chaseMode);
        // The file keeps neither secure mode nor PvP mode: a load leaves secure mode on and PvP mode 0.
        EXPECT_EQ(Tactics->getSecureMode(), 1);
        EXPECT_EQ(Tactics->getPvpMode(), 0);
    }
}

// One case of the file format: a document to read and what must hold afterwards.
struct TSidebarFileCase
{
    const char* name;
    const char* json;
    std::function<void(const TSidebarOptions&)> check;
};

TEST(SidebarOptionsFileTest, ReadingCases)
{
    const std::vector<TSidebarFileCase> Cases = {
        {"zoom is clamped to 200 hundredths", R"({"sidebarPanelsOptions": {"minimapZoomLevel": 250}})",
         [](const TSidebarOptions& O) { EXPECT_FLOAT_EQ(O.getSidebarPanelsOptions().minimapZoomLevel, 2.0F); }},
        {"combat mode is clamped to 3", R"({"sidebarPanelsOptions": {"combatMode": 7}})",
         [](const TSidebarOptions& O) { EXPECT_EQ(O.getSidebarPanelsOptions().combatMode, 3); }},
        {"a read panels section defaults the flags", R"({"sidebarPanelsOptions": {}})",
         [](const TSidebarOptions& O)
         {
             const auto& Panels = O.getSidebarPanelsOptions();
             EXPECT_FALSE(Panels.controlButtonsVisible);
             EXPECT_TRUE(Panels.chaseModeEnabled);
             EXPECT_EQ(Panels.combatMode, 1);
             EXPECT_TRUE(Panels.secureModeEnabled);
         }},
        {"sort order by name",
         R"({"battleListsOptions": {"5": {"battleListSortOrder": ["byNameAscending", "byAgeAscending"]}}})",
         [](const TSidebarOptions& O) {
             EXPECT_EQ(O.getBattleListsOptions().at(5).sortOrder, (std::vector<qint32>{6, 0}));
         }},
        {"unknown sort order", R"({"battleListsOptions": {"5": {"battleListSortOrder": ["byMood"]}}})",
         [](const TSidebarOptions& O) {
             EXPECT_EQ(O.getBattleListsOptions().at(5).sortOrder, (std::vector<qint32>{0, 0}));
         }},
        {"empty sort order", R"({"battleListsOptions": {"5": {"battleListSortOrder": []}}})",
         [](const TSidebarOptions& O) {
             EXPECT_EQ(O.getBattleListsOptions().at(5).sortOrder, (std::vector<qint32>{0, 0}));
         }},
        {"battle list read defaults", R"({"battleListsOptions": {"5": 17}})",
         [](const TSidebarOptions& O)
         {
             const auto& List = O.getBattleListsOptions().at(5);
             EXPECT_EQ(List.contentHeight, 0);
             EXPECT_TRUE(List.contentMaximized);
             EXPECT_TRUE(List.showFilters);
             EXPECT_TRUE(List.name.isEmpty());
         }},
        {"ids keep 8 bits, text ids are 0",
         R"({"battleListsOptions": {"510": {"isPrimary": true, "name": "mine"}, "abc": {"name": "zero"}}})",
         [](const TSidebarOptions& O)
         {
             const auto& Lists = O.getBattleListsOptions();
             EXPECT_EQ(Lists.at(254).name, QStringLiteral("mine"));
             EXPECT_EQ(Lists.at(0).name, QStringLiteral("zero"));
             EXPECT_TRUE(Lists.at(253).isPartyView);
             EXPECT_EQ(Lists.size(), 3U);
         }},
        {"widget order drops unusable entries",
         R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [[{"type": "vip"}, {"type": "battleList"},
            {"type": "container", "instance": 3}, {"type": "container", "instance": 1.5}, {"type": "nothing"}, 4], 5]}})",
         [](const TSidebarOptions& O)
         {
             const auto& Sidebars = O.getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar;
             ASSERT_EQ(Sidebars.size(), 2U);
             EXPECT_EQ(Sidebars[0], (TSidebarWidgetsManagerOptions::TSidebarWidgets{{3, 0}, {8, 3}}));
             EXPECT_TRUE(Sidebars[1].empty());
         }},
        {"a read widget order replaces the default one",
         R"({"sidebarWidgetsMangerOptions": {"leftSidebarCount": 300}})",
         [](const TSidebarOptions& O)
         {
             EXPECT_TRUE(O.getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar.empty());
             EXPECT_EQ(O.getSidebarWidgetsManagerOptions().leftSidebarCount, 253);
         }},
        {"an empty document keeps everything but the battle lists", R"({})",
         [](const TSidebarOptions& O)
         {
             EXPECT_EQ(O.getBattleListsOptions().size(), 2U);
             EXPECT_EQ(O.getBattleListsOptions().at(254).contentHeight, 38);
             EXPECT_EQ(O.getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar.size(), 1U);
             EXPECT_TRUE(O.getSidebarPanelsOptions().controlButtonsVisible);
         }},
        {"skill-bar names match exactly",
         R"({"skillsWidgetOptions": {"invisibleProgressBars": ["fishing", "Fishing"]}})",
         [](const TSidebarOptions& O)
         { EXPECT_EQ(O.getSkillsWidgetOptions().invisibleProgressBars, (std::set<qint32>{16})); }},
        {"spell list flags default by group", R"({"spellListWidgetOptions": {"contentHeight": -5}})",
         [](const TSidebarOptions& O)
         {
             const auto& Spells = O.getSpellListWidgetOptions();
             EXPECT_EQ(Spells.contentHeight, 0);
             EXPECT_FALSE(Spells.showUnkownSpells);
             EXPECT_TRUE(Spells.showDruidSpells);
             EXPECT_TRUE(Spells.showFreeSpells);
         }},
        {"npc trade sort fields",
         R"({"npcTradeOptions": {"sortFieldWhenBuying": "weight", "sortFieldWhenSelling": "colour"}})",
         [](const TSidebarOptions& O)
         {
             EXPECT_EQ(O.getNpcTradeOptions().sortFieldWhenBuying, 2);
             EXPECT_EQ(O.getNpcTradeOptions().sortFieldWhenSelling, 3);
         }},
        {"containers keyed by id",
         R"({"containersOptions": {"3": {"contentHeight": 90, "contentMaximized": false}, "259": {}}})",
         [](const TSidebarOptions& O)
         {
             const auto& Containers = O.getOptionsForAllContainers();
             ASSERT_EQ(Containers.size(), 1U);
             // Members are visited in key order, so "3" comes after "259" and wins.
             EXPECT_EQ(Containers.at(3).contentHeight, 90);
             EXPECT_FALSE(Containers.at(3).contentMaximized);
         }},
        {"panel names and wrong types",
         R"({"sidebarPanelsMangerOptions": {"panelsOrder": ["buttons", 3, "minimap"]}, "preyWidgetOptions": 4})",
         [](const TSidebarOptions& O)
         {
             EXPECT_EQ(O.getPanelsOrder(), (std::vector<qint32>{3, 0}));
             EXPECT_EQ(O.getPreyWidgetOptions(), norva::config::TWidgetOptions());
         }},
    };
    for (const TSidebarFileCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TSidebarOptions Options;
        Options.fromJson(parseObject(Case.json));
        Case.check(Options);
    }
}

TEST(SidebarOptionsFileTest, WritingZoomNamesAndOrders)
{
    TSidebarOptions Options;
    auto Panels = Options.getSidebarPanelsOptions();
    Panels.minimapZoomLevel = 0.125F;
    Options.setSidebarPanelsOptions(Panels);
    auto Bestiary = Options.getBestiaryTrackerWidgetOptions();
    Bestiary.sortKey = 9;
    Bestiary.sortOrder = 1;
    Options.setBestiaryTrackerWidgetOptions(Bestiary);
    auto Trade = Options.getNpcTradeOptions();
    Trade.sortFieldWhenBuying = 17;
    Options.setNpcTradeOptions(Trade);
    auto Widgets = Options.getSidebarWidgetsManagerOptions();
    Widgets.addWidgetToFirstSidebar(3, 9);
    Widgets.addWidgetToFirstSidebar(99, 0);
    Widgets.openWidgetsOrderPerSidebar.emplace_back();
    Options.setSidebarWidgetsManagerOptions(Widgets);

    QJsonObject Document;
    ASSERT_NO_THROW(Document = Options.toJson());
    EXPECT_EQ(Document.size(), 24);
    EXPECT_EQ(Document.value("sidebarPanelsOptions").toObject().value("minimapZoomLevel").toDouble(), 13.0);
    EXPECT_FALSE(Document.value("sidebarPanelsOptions").toObject().contains("pvpMode"));
    const QJsonObject BestiaryJson = Document.value("bestiaryTrackerWidgetOptions").toObject();
    EXPECT_FALSE(BestiaryJson.contains("sortKey"));
    EXPECT_EQ(BestiaryJson.value("sortOrder").toString(), QStringLiteral("descending"));
    // A sort field without a name is left out rather than failing the whole block.
    EXPECT_FALSE(Document.value("npcTradeOptions").toObject().contains("sortFieldWhenBuying"));
    EXPECT_EQ(
        Document.value("sidebarWidgetsMangerOptions").toObject().value("openWidgetsOrderPerSidebar").toArray(),
        parseObject(R"({"a": [[{"type": "battleList", "instance": 254}, {"type": "vip"}], []]})").value("a").toArray());

    Panels.minimapZoomLevel = 0.0F;
    Options.setSidebarPanelsOptions(Panels);
    EXPECT_EQ(Options.toJson().value("sidebarPanelsOptions").toObject().value("minimapZoomLevel").toDouble(), 0.0);
}

TEST(SidebarOptionsFileTest, WhatIsWrittenReadsBackTheSame)
{
    TSidebarOptions Written;
    Written.setPanelsOrder({2, 0, 3});
    auto Skills = Written.getSkillsWidgetOptions();
    Skills.invisibleProgressBars = {16, 4};
    Skills.contentHeight = 120;
    Written.setSkillsWidgetOptions(Skills);
    auto Vip = Written.getVipWidgetOptions();
    Vip.vipSortOrder = {2, 0};
    Vip.showGrouped = true;
    Written.setVipWidgetOptions(Vip);
    TBattleListWidgetOptions List;
    List.name = QStringLiteral("Hunt");
    List.filters = {5, 8};
    List.setSortOrder(4);
    List.contentMaximized = false;
    Written.setBattleListOptions(20, List);
    Written.setOptionsForAllContainers({{2, norva::config::TWidgetOptions{70, false}}});
    auto Depot = Written.getDepotSearchWidgetOptions();
    Depot.showLockerOnly = true;
    Written.setDepotSearchWidgetOptions(Depot);
    auto Leaderboard = Written.getTournamentLeaderboardWidgetOptions();
    Leaderboard.displayRange = 1;
    Written.setTournamentLeaderboardWidgetOptions(Leaderboard);
    auto Spells = Written.getSpellListWidgetOptions();
    Spells.showOnlyCurrentLevel = true;
    Spells.showKnightSpells = false;
    Written.setSpellListWidgetOptions(Spells);

    TSidebarOptions Read;
    Read.fromJson(parseObject(QJsonDocument(Written.toJson()).toJson()));

    EXPECT_EQ(Read.getPanelsOrder(), Written.getPanelsOrder());
    EXPECT_EQ(Read.getSkillsWidgetOptions(), Written.getSkillsWidgetOptions());
    EXPECT_EQ(Read.getVipWidgetOptions(), Written.getVipWidgetOptions());
    EXPECT_EQ(Read.getBattleListsOptions().at(20), Written.getBattleListsOptions().at(20));
    EXPECT_EQ(Read.getBattleListsOptions().size(), 3U);
    EXPECT_EQ(Read.getOptionsForAllContainers(), Written.getOptionsForAllContainers());
    EXPECT_EQ(Read.getDepotSearchWidgetOptions(), Written.getDepotSearchWidgetOptions());
    EXPECT_EQ(Read.getTournamentLeaderboardWidgetOptions(), Written.getTournamentLeaderboardWidgetOptions());
    EXPECT_EQ(Read.getSpellListWidgetOptions(), Written.getSpellListWidgetOptions());
    EXPECT_EQ(Read.getSidebarWidgetsManagerOptions(), Written.getSidebarWidgetsManagerOptions());
    // The default lists hold one sort order and read back with the tie-breaker added; from then
    // on what is written reads back unchanged.
    TSidebarOptions ReadAgain;
    ReadAgain.fromJson(Read.toJson());
    EXPECT_EQ(ReadAgain.toJson(), Read.toJson());
}

} // namespace
} // namespace norva::test
