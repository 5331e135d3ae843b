#include "config/buttonbaroptions.h"
#include "config/chatoptions.h"
#include "config/controlscheme.h"
#include "config/sidebarvaluenames.h"
#include "config/surveyinvitationoptions.h"
#include "config/whiteblacklistoptions.h"
#include "optionstestsupport.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace norva::config;
using norva::test::parseJsonObject;

namespace
{

std::vector<int> range(int First, int Last)
{
    std::vector<int> Values(std::size_t(Last - First + 1));
    std::iota(Values.begin(), Values.end(), First);
    return Values;
}

} // namespace

TEST(ControlButtonsSection, ReadCompletesTheLists)
{
    EXPECT_EQ(buttonBarOptionsFromJson(QJsonObject()).enabledButtons, range(0, 20));
    EXPECT_TRUE(buttonBarOptionsFromJson(QJsonObject()).disabledButtons.empty());

    const TButtonBarOptions Read = buttonBarOptionsFromJson(parseJsonObject(
        R"({"enabledButtons": ["vipWidget", "VIPWIDGET", 5, "preyDialog", "preyDialog"],
            "disabledButtons": ["skillsWidget", "unjustifiedPoinsWidget"]})"));
    std::vector<int> Expected = {3, 8, 8, 1, 2, 4, 5, 6};
    for (int Button = 9; Button <= 20; ++Button)
    {
        Expected.push_back(Button);
    }
    EXPECT_EQ(Read.enabledButtons, Expected);
    EXPECT_EQ(Read.disabledButtons, (std::vector<int>{0, 7}));
}

TEST(ControlButtonsSection, WriteUsesTheFileNames)
{
    TButtonBarOptions Options;
    Options.enabledButtons = {19, 42, 0};
    Options.disabledButtons = {16};
    EXPECT_EQ(buttonBarOptionsToJson(Options),
              parseJsonObject(R"({"enabledButtons": ["lenshelpFunction", "skillsWidget"],
                                  "disabledButtons": ["friendsDialog"]})"));
    TButtonBarOptions All;
    All.enabledButtons = range(0, 20);
    EXPECT_EQ(buttonBarOptionsFromJson(buttonBarOptionsToJson(All)), All);
}

TEST(ControlButtonsSection, CompletionAppendsMissingButtons)
{
    TButtonBarOptions Options;
    Options.enabledButtons = {1, 25, 5};
    Options.disabledButtons = {0};
    completeControlButtonLists(Options);
    std::vector<int> Expected = {1, 25, 5, 2, 3, 4};
    for (int Button = 6; Button <= 20; ++Button)
    {
        Expected.push_back(Button);
    }
    EXPECT_EQ(Options.enabledButtons, Expected);
    EXPECT_EQ(Options.disabledButtons, std::vector<int>{0});
}

TEST(ChatSection, ReadAndWrite)
{
    const TChatOptions Read =
        chatOptionsFromJson(parseJsonObject(R"({"openChannels": [5, 70000, "x", 2.5], "chatModeOn": "no",
                                                "lootChannelOpen": true})"));
    EXPECT_EQ(Read.openChannels, (std::vector<quint16>{5, 4464, 0, 0}));
    EXPECT_TRUE(Read.chatModeOn);
    EXPECT_TRUE(Read.lootChannelOpen);
    EXPECT_EQ(chatOptionsToJson(Read), parseJsonObject(R"({"openChannels": [5, 4464, 0, 0], "chatModeOn": true,
                                                           "lootChannelOpen": true})"));
}

TEST(WhiteBlacklistSection, ReadAndWrite)
{
    const TWhiteBlacklistOptions Read =
        whiteBlacklistOptionsFromJson(parseJsonObject(R"({"blacklistedNames": ["A", 3], "whitelistedNames": "B"})"));
    EXPECT_EQ(Read.blacklistedNames, (std::vector<QString>{QStringLiteral("A"), QString()}));
    EXPECT_TRUE(Read.whitelistedNames.empty());
    EXPECT_EQ(whiteBlacklistOptionsToJson(Read),
              parseJsonObject(R"({"blacklistedNames": ["A", ""], "whitelistedNames": []})"));
}

TEST(SurveySection, ReadClampsIdAndStatus)
{
    struct TCase
    {
        const char* Json;
        quint32 Id;
        int Status;
    };
    const TCase Cases[] = {
        {R"({"id": -1, "status": 7})", 0, 2}, {R"({"id": 1e10})", 4294967295u, 0},   {R"({"id": 12.9})", 12, 0},
        {R"({"status": 1.5})", 0, 0},         {R"({"id": "5", "status": 1})", 0, 1},
    };
    for (const TCase& Case : Cases)
    {
        const TSurveyInvitationOptions Read = surveyInvitationOptionsFromJson(parseJsonObject(Case.Json));
        EXPECT_EQ(Read.surveyId, Case.Id) << Case.Json;
        EXPECT_EQ(Read.status, Case.Status) << Case.Json;
    }
    TSurveyInvitationOptions Options;
    Options.surveyId = 4000000000u;
    Options.status = 1;
    EXPECT_EQ(surveyInvitationOptionsFromJson(surveyInvitationOptionsToJson(Options)), Options);
}

TEST(ControlScheme, ListPositionsAndValues)
{
    EXPECT_EQ(FindControlSchemeForListModelIndex(2), EControlScheme::LeftSmartClick);
    EXPECT_EQ(FindLootSchemeForListModelIndex(2), ELootScheme::LootWithLeftClick);
    EXPECT_EQ(FindControlSchemeListModelIndex(EControlScheme::Classic), 0);
    EXPECT_EQ(FindLootSchemeListModelIndex(ELootScheme::LootWithShiftRightClick), 1);
    EXPECT_EQ(controlSchemeListModel().size(), 3);
    EXPECT_EQ(lootSchemeListModel().size(), 3);

    const auto ExpectLogicError = [](auto Call, const char* Text)
    {
        try
        {
            Call();
            ADD_FAILURE() << "no exception for " << Text;
        }
        catch (const std::logic_error& Error)
        {
            EXPECT_STREQ(Error.what(), Text);
        }
    };
    ExpectLogicError([] { FindControlSchemeForListModelIndex(3); },
                     "bug: FindControlSchemeForListModelIndex: end of loop");
    ExpectLogicError([] { FindControlSchemeForListModelIndex(-1); },
                     "bug: FindControlSchemeForListModelIndex: end of loop");
    ExpectLogicError([] { FindLootSchemeForListModelIndex(3); }, "bug: FindLootSchemeForListModelIndex: end of loop");
    ExpectLogicError([] { FindControlSchemeListModelIndex(EControlScheme(7)); },
                     "bug: FindControlSchemeListModelIndex: end of loop");
    ExpectLogicError([] { FindLootSchemeListModelIndex(ELootScheme(-1)); },
                     "bug: FindLootSchemeListModelIndex: end of loop");
    EXPECT_EQ(controlSchemeDisplayName(EControlScheme(0)), qtTrId("dummy_unknown"));
}

TEST(SidebarValueNames, LookUpBothWays)
{
    EXPECT_EQ(VipSortOrderNames.idOf(QStringLiteral("byName")), 0);
    EXPECT_FALSE(VipSortOrderNames.idOf(QStringLiteral("ByName")).has_value());
    EXPECT_FALSE(WidgetTypeNames.nameOf(2).has_value());
    EXPECT_EQ(WidgetTypeNames.idOf(QStringLiteral("container")), 8);
    EXPECT_EQ(MultiInstanceWidgetTypes.count(8), 1u);
    EXPECT_EQ(MultiInstanceWidgetTypes.count(1), 1u);
    EXPECT_EQ(WidgetTypeNames.size(), 19u);
    EXPECT_EQ(BattleListFilterNames.nameOf(10), QStringLiteral("hideMembersOfOwnGuild"));
    EXPECT_EQ(SkillBarNames.idOf(QStringLiteral("offlinetraining")), 22);
    EXPECT_EQ(SidebarPanelTypeNames.nameOf(2), QStringLiteral("hitpointManabar"));
    EXPECT_EQ(NpcTradeSortFieldNames.idOf(QStringLiteral("amount")), 3);
    EXPECT_EQ(BattleListSortOrderNames.size(), 8u);
}
