// The creature-HUD render provider over a generated world: which creatures get a record under
// the HUD options, what each record shows, and where its HUD is anchored.
#include "../render/generatedworld.h"

#include "appearances/appearancekind.h"
#include "config/clientoption.h"
#include "creatures/creature.h"
#include "game/player/playerdata.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>

namespace
{

using namespace norva;
using config::EClientOption;
using test::TGeneratedWorld;
using worldmap::TCreatureHUDData;
using worldmap::TWorldMapCoordinate;

enum ECreatureType : std::uint8_t
{
    Player = 0,
    Monster = 1,
    Npc = 2,
    Summon = 3,
};

// A render provider whose light map answers one level everywhere.
class TFixedLightRenderProvider : public worldmap::TWorldMapRenderProvider
{
public:
    TFixedLightRenderProvider(TGeneratedWorld& World, std::uint8_t Level)
        : worldmap::TWorldMapRenderProvider(World.pVolume, World.pStorage, World.pCreatures, World.pAmbient,
                                            World.pEffects, World.pOptions, World.pTracker)
        , m_Level(Level)
    {
    }
    std::uint8_t getLightLevelAtSubfield(const worldmap::TWorldMapSubfieldCoordinate&) const override
    {
        return m_Level;
    }

private:
    std::uint8_t m_Level;
};

// The player (id 1) at the centre of the view with 40 % health, 70 % mana and 25 % mana shield,
// a monster (id 2), an NPC (id 3) with speech flag 2 and another player (id 4) around it.
class CreatureHUDRenderProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pPlayerData->setMaxHitPoints(200);
        pPlayerData->setHitPoints(80);
        pPlayerData->setMaxMana(100);
        pPlayerData->setMana(70);
        pPlayerData->setMaxManaShield(400);
        pPlayerData->setManaShield(100);

        auto pPlayer = World.creature(1, Center);
        pPlayer->setCreatureType(Player);
        pPlayer->setName(QStringLiteral("Own Hero"));
        pPlayer->markAsLocalPlayer();
        pPlayer->setGuildFlag(3);
        World.pCreatures->setPlayerId(1);

        auto pMonster = World.creature(2, TWorldMapCoordinate(101, 100, 7));
        pMonster->setCreatureType(Monster);
        pMonster->setHealthPercent(60);
        pMonster->addOtherIcon({creatures::TCreatureOtherIcon::CreatureIcon, 5, 0});

        auto pNpc = World.creature(3, TWorldMapCoordinate(99, 100, 7));
        pNpc->setCreatureType(Npc);
        pNpc->setNpcSpeechFlag(2);
        pNpc->setHealthPercent(100);

        auto pOther = World.creature(4, TWorldMapCoordinate(100, 101, 7));
        pOther->setCreatureType(Player);
        pOther->setHealthPercent(30);
        pOther->setPartyFlag(2);
        pOther->setPlayerKillerFlag(1);

        World.pViewport->setCenterField(Center);
    }

    std::shared_ptr<worldmap::TCreatureHUDRenderProvider>
    makeProvider(std::uint8_t Light = 255, std::shared_ptr<config::TClientOptions> pOptions = nullptr)
    {
        return std::make_shared<worldmap::TCreatureHUDRenderProvider>(
            World.pStorage, World.pCreatures, World.pViewport,
            std::make_shared<TFixedLightRenderProvider>(World, Light), pPlayerData,
            pOptions ? pOptions : World.pOptions);
    }

    static std::optional<TCreatureHUDData> recordOf(const std::vector<TCreatureHUDData>& Records, std::uint32_t Id)
    {
        for (const auto& Record : Records)
        {
            if (Record.creatureId == Id)
            {
                return Record;
            }
        }
        return std::nullopt;
    }

    const TWorldMapCoordinate Center{100, 100, 7};
    TGeneratedWorld World;
    std::shared_ptr<game::TPlayerData> pPlayerData = std::make_shared<game::TPlayerData>();
};

// What a record shows, or that there is none.
struct TExpected
{
    bool present = true;
    bool showName = true;
    bool showHealthBar = false;
    bool showManaBar = false;
    bool showAsArc = false;
};

struct TOptionCase
{
    const char* name;
    std::vector<std::pair<EClientOption, bool>> options;
    TExpected player;
    TExpected monster;
    TExpected npc;
};

TEST_F(CreatureHUDRenderProviderTest, TheHUDOptionsDecideWhoGetsARecordAndWhatItShows)
{
    const TExpected PlayerDefault{true, true, true, true, false};
    const TExpected MonsterDefault{true, true, true, false, false};
    const TExpected NpcDefault{true, true, false, false, false};
    const TExpected None{false};
    const std::vector<TOptionCase> Cases = {
        {"defaults", {}, PlayerDefault, MonsterDefault, NpcDefault},
        {"player HUD off", {{EClientOption::playerHudEnabled, false}}, None, MonsterDefault, NpcDefault},
        {"all four player parts off",
         {{EClientOption::playerShowName, false},
          {EClientOption::playerShowHealth, false},
          {EClientOption::playerShowMana, false},
          {EClientOption::playerShowMarks, false}},
         None,
         MonsterDefault,
         NpcDefault},
        {"player marks alone",
         {{EClientOption::playerShowName, false},
          {EClientOption::playerShowHealth, false},
          {EClientOption::playerShowMana, false}},
         {true, false, false, false, false},
         MonsterDefault,
         NpcDefault},
        {"player arcs", {{EClientOption::playerHudBarStyle, false}}, {true, true, true, true, true}, MonsterDefault,
         NpcDefault},
        {"player without mana", {{EClientOption::playerShowMana, false}}, {true, true, true, false, false},
         MonsterDefault, NpcDefault},
        {"creature HUD off", {{EClientOption::creatureHudEnabled, false}}, PlayerDefault, None, None},
        {"creature names and health off",
         {{EClientOption::creatureShowName, false}, {EClientOption::creatureShowHealth, false}},
         PlayerDefault,
         {true, false, false, false, false},
         {true, false, false, false, false}},
        {"creature NPC icon alone",
         {{EClientOption::creatureShowName, false},
          {EClientOption::creatureShowHealth, false},
          {EClientOption::creatureShowMarks, false}},
         PlayerDefault,
         {true, false, false, false, false},
         {true, false, false, false, false}},
        {"every creature part off",
         {{EClientOption::creatureShowName, false},
          {EClientOption::creatureShowHealth, false},
          {EClientOption::creatureShowMarks, false},
          {EClientOption::creatueShowNpcIcon, false}},
         PlayerDefault,
         None,
         None},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const auto pOptions = std::make_shared<config::TClientOptions>();
        const auto pProvider = makeProvider(255, pOptions);
        QSignalSpy Changed(pOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged);
        for (const auto& [Option, Value] : Case.options)
        {
            pOptions->setBoolOption(Option, Value);
        }
        // The options announce a change once, on the next turn of the event loop.
        ASSERT_EQ(Changed.wait(Case.options.empty() ? 10 : 5000), !Case.options.empty());
        const auto Records = pProvider->getCreatureHUDData();
        const auto check = [&Records](std::uint32_t Id, const TExpected& Expected)
        {
            SCOPED_TRACE(Id);
            const auto Record = recordOf(Records, Id);
            ASSERT_EQ(Record.has_value(), Expected.present);
            if (!Record)
            {
                return;
            }
            EXPECT_EQ(Record->showName, Expected.showName);
            EXPECT_EQ(Record->showHealthBar, Expected.showHealthBar);
            EXPECT_EQ(Record->showManaBar, Expected.showManaBar);
            EXPECT_EQ(Record->showAsArc, Expected.showAsArc);
        };
        check(1, Case.player);
        check(2, Case.monster);
        check(3, Case.npc);
    }
}

TEST_F(CreatureHUDRenderProviderTest, RecordsCarryThePercentagesAndOnlyTheMarksOfTheirKind)
{
    const auto Records = makeProvider()->getCreatureHUDData();
    const auto Own = recordOf(Records, 1);
    ASSERT_TRUE(Own);
    EXPECT_EQ(Own->name, QStringLiteral("Own Hero"));
    EXPECT_TRUE(Own->raised);
    EXPECT_EQ(Own->healthPercent, 40);
    EXPECT_EQ(Own->manaPercent, 70);
    EXPECT_EQ(Own->manaShieldPercent, 25);
    EXPECT_FALSE(Own->showManaShieldBar) << "the server has not asked for the mana shield gauge";
    EXPECT_EQ(Own->stateFlags.guildFlag, 3);

    const auto Monster = recordOf(Records, 2);
    ASSERT_TRUE(Monster);
    EXPECT_FALSE(Monster->raised);
    EXPECT_EQ(Monster->healthPercent, 60);
    ASSERT_EQ(Monster->stateFlags.otherIcons.size(), 1u);
    EXPECT_EQ(Monster->stateFlags.otherIcons[0].icon, 5);

    const auto Npc = recordOf(Records, 3);
    ASSERT_TRUE(Npc);
    EXPECT_EQ(Npc->stateFlags.npcSpeechFlag, 2);
    EXPECT_FALSE(Npc->showHealthBar);
    EXPECT_EQ(Npc->healthPercent, 255) << "an NPC has no health values";

    const auto Other = recordOf(Records, 4);
    ASSERT_TRUE(Other);
    EXPECT_EQ(Other->healthPercent, 30);
    EXPECT_EQ(Other->stateFlags.partyFlag, 2);
    EXPECT_EQ(Other->stateFlags.playerKillerFlag, 1);
    EXPECT_EQ(Other->stateFlags.summonFlag, 0);

    // With the player's marks off the own record keeps no icons; other players keep theirs.
    World.pOptions->setBoolOption(EClientOption::playerShowMarks, false);
    const auto WithoutOwnMarks = makeProvider()->getCreatureHUDData();
    EXPECT_EQ(recordOf(WithoutOwnMarks, 1)->stateFlags, worldmap::TCreatureIcons{});
    EXPECT_EQ(recordOf(WithoutOwnMarks, 4)->stateFlags.partyFlag, 2);
}

// The own mana shield bar is the gauge the server switches on for the status bar, whatever the
// shield's size.
TEST_F(CreatureHUDRenderProviderTest, TheOwnManaShieldBarFollowsTheServersGaugeFlag)
{
    struct TCase
    {
        bool gauge;
        std::uint16_t maximum;
        bool shown;
    };
    for (const TCase& Case : {TCase{false, 400, false}, TCase{true, 400, true}, TCase{true, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << "gauge " << Case.gauge << ", maximum " << Case.maximum);
        pPlayerData->setBasicDataFlag7(Case.gauge);
        pPlayerData->setMaxManaShield(Case.maximum);
        const auto Own = recordOf(makeProvider()->getCreatureHUDData(), 1);
        ASSERT_TRUE(Own);
        EXPECT_EQ(Own->showManaShieldBar, Case.shown);
    }
}

TEST_F(CreatureHUDRenderProviderTest, OptionChangesReachAProviderThatExists)
{
    const auto pProvider = makeProvider();
    ASSERT_TRUE(recordOf(pProvider->getCreatureHUDData(), 2));
    QSignalSpy Changed(World.pOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged);
    World.pOptions->setBoolOption(EClientOption::creatureHudEnabled, false);
    ASSERT_TRUE(Changed.wait(20000));
    EXPECT_FALSE(recordOf(pProvider->getCreatureHUDData(), 2));
    EXPECT_TRUE(recordOf(pProvider->getCreatureHUDData(), 1));
}

TEST_F(CreatureHUDRenderProviderTest, TheOwnHUDIsNeverDarkerThanTheFloorWhileOthersFollowTheLight)
{
    for (const std::uint8_t Light : {std::uint8_t(0), std::uint8_t(60), std::uint8_t(101), std::uint8_t(200)})
    {
        SCOPED_TRACE(int(Light));
        const auto Records = makeProvider(Light)->getCreatureHUDData();
        EXPECT_EQ(recordOf(Records, 1)->brightness, std::max<std::uint8_t>(Light, 102));
        EXPECT_EQ(recordOf(Records, 2)->brightness, Light);
    }
}

TEST_F(CreatureHUDRenderProviderTest, GroundOfADrawnHigherFloorAboveACreatureGreysItsHUD)
{
    // A roof one floor up over a monster away from the player: (x + 1, y + 1, 6) lies over
    // (x, y, 7). The player's surroundings stay open, so floor 6 is drawn.
    World.creature(5, TWorldMapCoordinate(104, 100, 7))->setCreatureType(Monster);
    World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(105, 101, 6));
    auto Records = makeProvider()->getCreatureHUDData();
    EXPECT_TRUE(recordOf(Records, 5)->greyed);
    EXPECT_FALSE(recordOf(Records, 2)->greyed);

    // A roof beside the player hides every higher floor: nothing above is drawn, nothing greys.
    World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(102, 101, 6));
    Records = makeProvider()->getCreatureHUDData();
    EXPECT_FALSE(recordOf(Records, 5)->greyed);
    EXPECT_FALSE(recordOf(Records, 2)->greyed);
}

TEST_F(CreatureHUDRenderProviderTest, ASummonShowsWhetherItServesThePlayer)
{
    auto pOwn = World.creature(10, TWorldMapCoordinate(102, 100, 7));
    pOwn->setCreatureType(Summon);
    pOwn->setSummonerId(1);
    pOwn->setPartyFlag(4);
    pOwn->setGuildFlag(2);
    auto pForeign = World.creature(11, TWorldMapCoordinate(98, 100, 7));
    pForeign->setCreatureType(Summon);
    pForeign->setSummonerId(4);

    auto Records = makeProvider()->getCreatureHUDData();
    EXPECT_EQ(recordOf(Records, 10)->stateFlags.summonFlag, 1);
    EXPECT_EQ(recordOf(Records, 10)->stateFlags.partyFlag, 4);
    EXPECT_EQ(recordOf(Records, 10)->stateFlags.guildFlag, 0) << "a summon shows no guild";
    EXPECT_EQ(recordOf(Records, 11)->stateFlags.summonFlag, 2);

    World.pOptions->setBoolOption(EClientOption::creatureShowMarks, false);
    Records = makeProvider()->getCreatureHUDData();
    EXPECT_EQ(recordOf(Records, 10)->stateFlags.summonFlag, 0);
}

TEST_F(CreatureHUDRenderProviderTest, ThePlayerOutsideTheVisibleAreaIsAppendedAfterAllOthers)
{
    const auto Inside = makeProvider()->getCreatureHUDData();
    ASSERT_EQ(Inside.size(), 4u);
    EXPECT_EQ(std::count_if(Inside.begin(), Inside.end(), [](const TCreatureHUDData& R) { return R.creatureId == 1; }),
              1)
        << "a player inside the area is not added twice";

    // The view stands 30 fields east, as while the view follows a floor change.
    World.creature(20, TWorldMapCoordinate(130, 100, 7))->setCreatureType(Monster);
    World.creature(21, TWorldMapCoordinate(131, 101, 7))->setCreatureType(Monster);
    World.pViewport->setCenterField(TWorldMapCoordinate(130, 100, 7));
    const auto Outside = makeProvider()->getCreatureHUDData();
    ASSERT_EQ(Outside.size(), 3u);
    EXPECT_EQ(Outside.back().creatureId, 1u);
    EXPECT_TRUE(Outside.back().raised);
    EXPECT_EQ(Outside.back().position.getX(), World.pCreatures->getPlayer()->getSpriteSubfieldPosition().getX());

    // Without a player creature there is no own record at all.
    World.pCreatures->setPlayerId(0);
    World.pCreatures->removeCreature(1);
    const auto Alone = makeProvider()->getCreatureHUDData();
    EXPECT_FALSE(recordOf(Alone, 1));
    EXPECT_EQ(Alone.size(), 2u);
}

struct TAnchorCase
{
    std::uint16_t outfit;
    bool mounted;
    int dx;
    int dy;
};

TEST_F(CreatureHUDRenderProviderTest, TallHeadedOutfitsAnchorTheirHUDAboveAndLeftOfTheSprite)
{
    // Copies of the generated outfit under the ids whose heads sit higher; the copies outlive the
    // instances that point at them.
    std::vector<std::unique_ptr<appearances::TAppearanceType>> Types;
    const auto& Generated = World.pAppearances->getAppearanceType(appearances::APPEARANCE_KIND_OUTFIT,
                                                                  test::assetgen::ids::Outfit);
    const std::vector<TAnchorCase> Cases = {
        {test::assetgen::ids::Outfit, false, 0, 0}, {test::assetgen::ids::Outfit, true, 0, 0},
        {1102, false, -5, -12}, {1102, true, -5, -17}, {1103, true, -5, -17},
        {1173, false, -5, -12}, {1173, true, -5, -22}, {1174, true, -5, -22},
    };
    const auto pProvider = makeProvider();
    auto pCreature = World.pCreatures->getCreature(2);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(::testing::Message() << Case.outfit << (Case.mounted ? " mounted" : ""));
        Types.push_back(std::make_unique<appearances::TAppearanceType>(Generated));
        Types.back()->setId(Case.outfit);
        pCreature->setOutfitInstance(World.pFactory->createOutfitFromType(*Types.back(), 2, {}));
        pCreature->setMounted(Case.mounted);
        const auto Sprite = pCreature->getSpriteSubfieldPosition();
        const auto Anchor = pProvider->getCreatureHUDPosition(*pCreature);
        EXPECT_EQ(Anchor.getX() - Sprite.getX(), Case.dx);
        EXPECT_EQ(Anchor.getY() - Sprite.getY(), Case.dy);
        EXPECT_EQ(Anchor.getZ(), Sprite.getZ());
        EXPECT_EQ(recordOf(pProvider->getCreatureHUDData(), 2)->position, Anchor);
    }
}

} // namespace
