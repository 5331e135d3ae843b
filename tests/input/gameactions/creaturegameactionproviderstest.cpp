#include "providerstestsupport.h"

#include "appearances/specialmeaningappearanceids.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "game/player/playerdatarecords.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionreportcharacter.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionsetsharedexperience.h"
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::test;

constexpr std::uint32_t OtherId = 20;
constexpr std::uint8_t NpcSpeechHireling = 7;

struct CreatureCase
{
    const char* Name;
    std::function<void(ProviderSession&)> Setup;
    std::vector<int> Expected;
    int SmartClick;
};

std::shared_ptr<norva::creatures::TCreature> other(ProviderSession& Session, std::uint8_t Type)
{
    return Session.creature(OtherId, Type, QStringLiteral("Someone Else"));
}

// The creature actions of the object provider, for each kind of creature, with the smart-click
// default.
TEST(CreatureGameActionProviders, ListEachCreaturesActionsInOrderWithItsSmartClickDefault)
{
    const std::vector<CreatureCase> Cases = {
        {"a monster that is the attack target",
         [](ProviderSession& S) {
             other(S, CreatureTypeMonster);
             S.creatures->setAttackTarget(OtherId);
         },
         {34, 35, 38, 76, 10, 196, 37}, 34},
        {"a followed monster",
         [](ProviderSession& S) {
             other(S, CreatureTypeMonster);
             S.creatures->setFollowTarget(OtherId);
         },
         {33, 36, 38, 76, 10, 196, 37}, 33},
        {"a non-player character", [](ProviderSession& S) { other(S, CreatureTypeNpc); },
         {68, 35, 38, 76, 10, 196, 37}, 68},
        {"a hireling",
         [](ProviderSession& S) { other(S, CreatureTypeNpc)->setNpcSpeechFlag(NpcSpeechHireling); },
         {68, 100, 149, 223, 38, 76, 10, 196, 37}, 68},
        {"the own character, unmounted, without a party", [](ProviderSession&) {},
         {100, 62, 80, 16, 38, 76, 10, 196, 37}, 10},
        {"the own character, mounted, leading with shared experience",
         [](ProviderSession& S) {
             S.player->setMounted(true);
             S.player->setPartyFlag(6);
         },
         {100, 63, 80, 113, 112, 16, 38, 76, 10, 196, 37}, 10},
        {"the own character while fighting",
         [](ProviderSession& S) {
             S.player->setPartyFlag(6);
             S.playerData->setPlayerStates({norva::game::PlayerStateFighting});
         },
         {100, 62, 80, 16, 38, 76, 10, 196, 37}, 10},
        {"another player, both without a party", [](ProviderSession& S) { other(S, CreatureTypePlayer); },
         {33, 35, 44, 147, 121, 148, 108, 14, 13, 38, 76, 10, 196, 37}, 33},
        {"a partner seen by the leader",
         [](ProviderSession& S) {
             S.player->setPartyFlag(6);
             other(S, CreatureTypePlayer)->setPartyFlag(5);
         },
         {33, 35, 44, 147, 121, 148, 111, 107, 14, 13, 38, 76, 10, 196, 37}, 10},
        {"a player of another party", [](ProviderSession& S) { other(S, CreatureTypePlayer)->setPartyFlag(11); },
         {33, 35, 44, 147, 121, 148, 14, 13, 38, 76, 10, 196, 37}, 33},
        {"an unknown id", [](ProviderSession&) {}, {37}, -1},
    };

    for (const CreatureCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        Case.Setup(Session);
        const std::uint32_t Id = std::string(Case.Name).find("own character") != std::string::npos
                                     ? ProviderSession::PlayerId
                                     : OtherId;
        TActions Actions;
        Session.objectProvider->getGameActionsForCreature(Actions, Id);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        EXPECT_EQ(smartClickTarget(Actions), Case.SmartClick);

        // The battle list shows the same list, then the context menu.
        norva::creatures::TBattleListGameActionProvider BattleList(Session.objectProvider);
        std::vector<int> WithMenu = Case.Expected;
        WithMenu.push_back(2);
        EXPECT_EQ(typesOf(BattleList.getGameActionsForCreature(Id)), WithMenu);
    }
}

TEST(CreatureGameActionProviders, CreatureActionsCarryTheCreatureAndAnUnknownOneHighlightsNothing)
{
    ProviderSession Session;
    other(Session, CreatureTypeMonster);
    TActions Actions;
    Session.objectProvider->getGameActionsForCreature(Actions, OtherId);
    const auto pTarget = firstOf<norva::input::TGameActionTargetSelected>(Actions);
    ASSERT_NE(pTarget, nullptr);
    const auto pCreatureContext =
        std::dynamic_pointer_cast<norva::input::TObjectCreatureGameActionContext>(pTarget->getObject());
    ASSERT_NE(pCreatureContext, nullptr);
    EXPECT_EQ(pCreatureContext->getCreatureID(), OtherId);
    EXPECT_EQ(std::dynamic_pointer_cast<norva::input::TGameActionCreature>(Actions.back())->getCreatureID(), OtherId);

    TActions Unknown;
    Session.objectProvider->getGameActionsForCreature(Unknown, 999);
    ASSERT_EQ(Unknown.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<norva::input::TGameActionCreature>(Unknown.front())->getCreatureID(), 0u);
}

TEST(CreatureGameActionProviders, AHirelingsEntriesNameItsOutfitDialogReportAndStorePage)
{
    ProviderSession Session;
    other(Session, CreatureTypeNpc)->setNpcSpeechFlag(NpcSpeechHireling);
    TActions Actions;
    Session.objectProvider->getGameActionsForCreature(Actions, OtherId);
    const auto pOutfits = firstOf<norva::input::TGameActionRequestOutfitsFromServer>(Actions);
    ASSERT_NE(pOutfits, nullptr);
    EXPECT_EQ(pOutfits->getOutfitDialogKind(), 2);
    EXPECT_EQ(pOutfits->getID(), OtherId);
    const auto pReport = firstOf<norva::input::TGameActionReportHireling>(Actions);
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getHirelingID(), OtherId);
    EXPECT_EQ(pReport->getName(), QStringLiteral("Someone Else"));
    const auto pStore = firstOf<norva::input::TGameActionBuyHirelingNameOrSexChange>(Actions);
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 7);

    TActions Own;
    Session.objectProvider->getGameActionsForCreature(Own, ProviderSession::PlayerId);
    EXPECT_EQ(firstOf<norva::input::TGameActionRequestOutfitsFromServer>(Own)->getOutfitDialogKind(), 0);
}

// A creature's placeholder on a map field: the target is the creature, the lens help tells own
// from other, and the smart click is the creature's own default.
TEST(CreatureGameActionProviders, APlaceholderOnTheMapTargetsItsCreature)
{
    ProviderSession Session;
    const auto pMonster = other(Session, CreatureTypeMonster);
    const auto pField = std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
        norva::worldmap::TWorldMapCoordinate(10, 10, 7), 2);

    TActions Actions;
    Session.objectProvider->getGameActionsForObject(Actions, pMonster->getPlaceholderInstance(), pField, false, false);
    EXPECT_EQ(smartClickTarget(Actions), 33);
    const auto pTarget = firstOf<norva::input::TGameActionTargetSelected>(Actions);
    ASSERT_NE(pTarget, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<norva::input::TObjectCreatureGameActionContext>(pTarget->getObject()), nullptr);
    const auto pLensHelp = firstOf<norva::input::TGameActionShowLenshelp>(Actions);
    ASSERT_NE(pLensHelp, nullptr);
    EXPECT_EQ(pLensHelp->getLenshelpID(), 1000);

    TActions Own;
    Session.objectProvider->getGameActionsForObject(Own, Session.player->getPlaceholderInstance(), pField, false, false);
    EXPECT_EQ(smartClickTarget(Own), 10);
    EXPECT_EQ(firstOf<norva::input::TGameActionShowLenshelp>(Own)->getLenshelpID(), 1001);
    EXPECT_EQ(std::dynamic_pointer_cast<norva::input::TObjectCreatureGameActionContext>(
                  firstOf<norva::input::TGameActionTargetSelected>(Own)->getObject()),
              nullptr);
}

struct PartyCase
{
    std::uint8_t Own;
    std::uint8_t Other;
    std::vector<int> Expected;
};

TEST(PartyGameActionProvider, OffersTheEntryThatTheTwoPartyFlagsAllow)
{
    const std::vector<PartyCase> Cases = {
        {0, 1, {109}},      {2, 1, {109}},      {0, 11, {}},        {0, 0, {108}},     {2, 4, {108, 107}},
        {1, 2, {110}},      {1, 0, {}},         {1, 3, {107}},      {4, 2, {110}},     {6, 5, {111, 107}},
        {10, 9, {111, 107}}, {8, 11, {}},       {6, 0, {108}},      {4, 10, {108, 107}}, {3, 0, {}},
        {5, 1, {}},         {11, 0, {}},
    };
    for (const PartyCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "own flag " << int(Case.Own) << ", other flag " << int(Case.Other));
        ProviderSession Session;
        Session.player->setPartyFlag(Case.Own);
        other(Session, CreatureTypePlayer)->setPartyFlag(Case.Other);
        TActions Actions;
        Session.partyProvider->getGameActionsForCreature(Actions, OtherId);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        for (const auto& pAction : Actions)
        {
            const auto pNamed = std::dynamic_pointer_cast<norva::input::TGameActionCreatureWithName>(pAction);
            ASSERT_NE(pNamed, nullptr);
            EXPECT_EQ(pNamed->getCreatureID(), OtherId);
            EXPECT_EQ(pNamed->getName(), QStringLiteral("Someone Else"));
        }
    }
}

TEST(PartyGameActionProvider, TheOwnCharacterSharesExperienceOnlyAsLeaderAndAppendsNothingWithoutItself)
{
    ProviderSession Session;
    Session.player->setPartyFlag(4);
    TActions Leader;
    Session.partyProvider->getGameActionsForCreature(Leader, ProviderSession::PlayerId);
    ASSERT_EQ(typesOf(Leader), (std::vector<int>{113, 112}));
    EXPECT_TRUE(std::dynamic_pointer_cast<norva::input::TGameActionSetSharedExperience>(Leader[0])->isEnabled());

    Session.player->setPartyFlag(6);
    TActions Sharing;
    Session.partyProvider->getGameActionsForCreature(Sharing, ProviderSession::PlayerId);
    EXPECT_FALSE(std::dynamic_pointer_cast<norva::input::TGameActionSetSharedExperience>(Sharing[0])->isEnabled());

    Session.player->setPartyFlag(3);
    TActions Member;
    Session.partyProvider->getGameActionsForCreature(Member, ProviderSession::PlayerId);
    EXPECT_EQ(typesOf(Member), (std::vector<int>{112}));

    Session.creatures->removeCreature(ProviderSession::PlayerId);
    other(Session, CreatureTypePlayer);
    TActions WithoutPlayer;
    Session.partyProvider->getGameActionsForCreature(WithoutPlayer, OtherId);
    EXPECT_TRUE(WithoutPlayer.empty());
}

struct InspectCase
{
    const char* Name;
    std::uint8_t State;
    bool AllowAll;
    std::vector<int> Expected;
};

TEST(InspectPlayerGameActionProvider, OffersInspectionByTheInspectionBits)
{
    const std::vector<InspectCase> Cases = {
        {"nothing granted", 0x00, false, {14, 13}},
        {"it lets the player inspect", 0x04, false, {16, 13}},
        {"it asked to inspect the player", 0x08, false, {14, 15}},
        {"the player lets it inspect", 0x01, false, {14, 17}},
        {"asked and allowed: the request wins", 0x09, false, {14, 15}},
        {"everyone may inspect", 0x0D, true, {16}},
        {"bit 1 is not read", 0x02, false, {14, 13}},
    };
    for (const InspectCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        Session.options->setBoolOption(norva::config::EClientOption::inspectPlayerAllowAllEnabled, Case.AllowAll);
        other(Session, CreatureTypePlayer)->setInspectionState(Case.State);
        TActions Actions;
        Session.inspectProvider->getGameActionsForCreature(Actions, OtherId);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
    }

    ProviderSession Session;
    TActions Own;
    Session.inspectProvider->getGameActionsForCreature(Own, ProviderSession::PlayerId);
    EXPECT_EQ(typesOf(Own), (std::vector<int>{16}));
    other(Session, CreatureTypeMonster);
    TActions Monster;
    Session.inspectProvider->getGameActionsForCreature(Monster, OtherId);
    EXPECT_TRUE(Monster.empty());
}

} // namespace
