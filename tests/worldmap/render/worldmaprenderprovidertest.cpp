#include "generatedworld.h"

#include "../../renderer/fakespriteinfo.h"

#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/types/spritesheetappearanceinstancespriteinfo.h"
#include "config/clientoption.h"
#include "protobuf/assets/appearances.pb.h"
#include "worldmap/model/lightmap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{

using norva::appearances::IAppearanceInstanceSpriteInfo;
using norva::config::EClientOption;
using norva::test::TGeneratedWorld;
using norva::worldmap::TOpaqueCoverGrid;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapRenderProvider;
using TEntry = TWorldMapRenderProvider::TRenderEntry;
using TEntries = TWorldMapRenderProvider::TRenderEntries;

constexpr std::uint16_t Corpse = 300;
constexpr std::uint16_t Lamp = 301;
constexpr std::uint16_t HookWall = 302;
constexpr std::uint16_t Glass = 303;

std::uint32_t spriteIdOf(const TEntry& Entry)
{
    const auto* pSprite =
        dynamic_cast<const norva::appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(Entry.spriteInfo.get());
    return pSprite ? pSprite->getSpriteId() : 0;
}

// Sprite ids of the generated set: ground 1, wall 2 and 3, the gold coins from 4.
bool isGround(const TEntry& Entry)
{
    return spriteIdOf(Entry) == 1;
}
bool isWall(const TEntry& Entry)
{
    return spriteIdOf(Entry) == 2 || spriteIdOf(Entry) == 3;
}
// The generated outfit is the one thing of the set drawn with 32 x 64 sprites.
bool isOutfit(const TEntry& Entry)
{
    return Entry.spriteInfo->getSize() == QSize(32, 64);
}

// Where the sprite of a 32 x 32 thing on the field is drawn.
bool isAt(const TEntry& Entry, const TWorldMapCoordinate& Field)
{
    const QSize Size = Entry.spriteInfo->getSize();
    return Entry.floor == Field.getZ() && Entry.screenX + Size.width() == (Field.getX() + Field.getZ() + 1) * 32 &&
           Entry.screenY + Size.height() == (Field.getY() + Field.getZ() + 1) * 32;
}

long indexOf(const TEntries& Entries, const std::function<bool(const TEntry&)>& Predicate)
{
    const auto Found = std::find_if(Entries.begin(), Entries.end(), Predicate);
    return Found == Entries.end() ? -1 : long(Found - Entries.begin());
}

long countOf(const TEntries& Entries, const std::function<bool(const TEntry&)>& Predicate)
{
    return long(std::count_if(Entries.begin(), Entries.end(), Predicate));
}

// The generated set plus a lying corpse, a hangable lamp, a wall with a hook and a translucent
// pane.
std::shared_ptr<norva::appearances::TAppearancesManager> appearancesWithLyingAndHangingThings()
{
    const auto Sheets = TGeneratedWorld::generatedSheets();
    const QByteArray Bytes = norva::test::assetgen::makeAppearances(Sheets);
    norva::protobuf::appearances::Appearances Message;
    Message.ParseFromArray(Bytes.constData(), Bytes.size());
    const auto add = [&Message](std::uint32_t Id, std::uint32_t Sprite)
    {
        norva::protobuf::appearances::Appearance* pAppearance = Message.add_object();
        pAppearance->set_id(Id);
        norva::protobuf::appearances::FrameGroup* pGroup = pAppearance->add_frame_group();
        pGroup->set_fixed_frame_group(norva::protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL);
        pGroup->mutable_sprite_info()->set_pattern_width(1);
        pGroup->mutable_sprite_info()->set_pattern_height(1);
        pGroup->mutable_sprite_info()->set_pattern_depth(1);
        pGroup->mutable_sprite_info()->set_layers(1);
        pGroup->mutable_sprite_info()->add_sprite_id(Sprite);
        return pAppearance->mutable_flags();
    };
    add(Corpse, 60)->set_lying_object(true);
    auto* pLamp = add(Lamp, 61);
    pLamp->set_hang(true);
    pLamp->mutable_light()->set_brightness(7);
    pLamp->mutable_light()->set_color(215);
    auto* pHook = add(HookWall, 62);
    pHook->set_bottom(true);
    pHook->set_unmove(true);
    pHook->mutable_hook()->set_direction(norva::protobuf::shared::HOOK_TYPE_SOUTH);
    add(Glass, 63)->set_translucent(true);

    auto pMetadata = std::make_shared<norva::sprites::TSpritesheetsMetadataManager>();
    for (const auto& Sheet : Sheets)
    {
        pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
    }
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    const std::string Serialized = Message.SerializeAsString();
    pManager->parseAppearances(QByteArray(Serialized.data(), int(Serialized.size())), pMetadata);
    pManager->finalizeAppearances(pMetadata.get());
    return pManager;
}

// A 5 x 5 patch of ground around the player, a wall east and a coin south of the player, and a
// roof of ground one floor up over the player's field and its neighbours.
class WorldMapRenderProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int X = 98; X <= 102; ++X)
        {
            for (int Y = 98; Y <= 102; ++Y)
            {
                m_World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        // A field (x, y, 6) is drawn where (x - 1, y - 1, 7) is: the roof covers the player's
        // field and the eight around it.
        for (int X = 99; X <= 101; ++X)
        {
            for (int Y = 99; Y <= 101; ++Y)
            {
                m_World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X + 1, Y + 1, 6));
            }
        }
        m_pWall = m_World.put(TGeneratedWorld::Wall, TWorldMapCoordinate(101, 100, 7));
        m_World.put(TGeneratedWorld::Coin, TWorldMapCoordinate(100, 101, 7));
        m_pPlayer = m_World.creature(1, Player);
        m_pPlayer->markAsLocalPlayer();
        m_World.pCreatures->setPlayerId(1);
    }

    const TWorldMapCoordinate Player{100, 100, 7};
    // Two fields east of the roof's edge: in the open, with the roof in view.
    const TWorldMapCoordinate Outside{106, 100, 7};
    TGeneratedWorld m_World;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pWall;
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer;
};

TEST_F(WorldMapRenderProviderTest, UnderTheRoofOnlyThePlayersFloorIsDrawnInDrawingOrder)
{
    m_World.frame(Player);
    const TEntries& Entries = m_World.entries();

    EXPECT_EQ(countOf(Entries, [](const TEntry& E) { return E.floor != 7; }), 0) << "the roof is not drawn";
    EXPECT_EQ(countOf(Entries, isGround), 25);

    // All the floor's ground first, then the things standing on it, field by field.
    const long LastGround = long(Entries.rend() - std::find_if(Entries.rbegin(), Entries.rend(), isGround)) - 1;
    const long FirstOther = indexOf(Entries, [](const TEntry& E) { return !isGround(E); });
    EXPECT_LT(LastGround, FirstOther);
    const long PlayerOutfit = indexOf(Entries, [&](const TEntry& E) { return isOutfit(E); });
    const long WallEast = indexOf(Entries, isWall);
    const long CoinSouth = indexOf(Entries, [](const TEntry& E) { return spriteIdOf(E) >= 4 && spriteIdOf(E) < 28; });
    ASSERT_GE(PlayerOutfit, 0);
    ASSERT_GE(WallEast, 0);
    ASSERT_GE(CoinSouth, 0);
    EXPECT_LT(PlayerOutfit, WallEast) << "the wall's field lies further down the screen";
    EXPECT_LT(PlayerOutfit, CoinSouth);
    EXPECT_TRUE(std::is_sorted(Entries.begin(), Entries.end(),
                               [](const TEntry& A, const TEntry& B) { return A.sortKey < B.sortKey; }));

    // The drawn types are asked for: the outfit's through its creature, the rest directly.
    const auto& Requested = m_World.pTracker->lastRequest;
    EXPECT_EQ(Requested.count(&m_pWall->getAppearanceType()), 1u);
    EXPECT_EQ(Requested.count(&m_pPlayer->getOutfitInstance()->getAppearanceType()), 1u);
}

TEST_F(WorldMapRenderProviderTest, InTheOpenTheRoofIsDrawnLastAndHidesWhatItCoversCompletely)
{
    m_World.frame(Outside);
    const TEntries& Entries = m_World.entries();

    EXPECT_EQ(countOf(Entries, [](const TEntry& E) { return E.floor == 6 && isGround(E); }), 9);
    const long FirstRoof = indexOf(Entries, [](const TEntry& E) { return E.floor == 6; });
    EXPECT_EQ(countOf(Entries, [](const TEntry& E) { return E.floor == 7; }), FirstRoof)
        << "every floor-7 entry comes before the floor above";
    EXPECT_EQ(countOf(Entries, [](const TEntry& E) { return E.floor == 7 && isGround(E); }), 25 - 9);

    // Under the roof: hidden, the player's tall sprite too, since the roof covers both its
    // squares; beside the roof: drawn.
    EXPECT_EQ(indexOf(Entries, [&](const TEntry& E) { return isGround(E) && isAt(E, Player); }), -1);
    EXPECT_EQ(indexOf(Entries, isOutfit), -1);
    EXPECT_EQ(indexOf(Entries, isWall), -1);
    EXPECT_GE(indexOf(Entries, [](const TEntry& E) { return isGround(E) && isAt(E, TWorldMapCoordinate(98, 98, 7)); }),
              0)
        << "the roof's corner (100, 100, 6) is drawn where (99, 99, 7) is";
    EXPECT_GE(indexOf(Entries, [](const TEntry& E) { return isGround(E) && isAt(E, TWorldMapCoordinate(98, 102, 7)); }),
              0);
}

TEST(WorldMapRenderProviderCoverTest, AnEntryIsHiddenOnlyWhenOpaqueThingsAboveCoverItsWholeSquares)
{
    struct TCase
    {
        const char* Name;
        int Left;
        int Top;
        int Side;
        int Floor;
        std::vector<std::pair<QPoint, int>> Cells;
        bool Hidden;
    };
    const std::vector<TCase> Cases = {
        {"covered one floor up", 64, 96, 32, 7, {{{2, 3}, 6}}, true},
        {"moved by one pixel", 65, 96, 32, 7, {{{2, 3}, 6}}, false},
        {"moved down by one pixel", 64, 97, 32, 7, {{{2, 3}, 6}}, false},
        {"cover on the same floor", 64, 96, 32, 7, {{{2, 3}, 7}}, false},
        {"nothing above", 64, 96, 32, 7, {}, false},
        {"large sprite, one square open", 64, 96, 64, 7, {{{2, 3}, 6}, {{3, 3}, 6}, {{2, 4}, 6}}, false},
        {"large sprite, all squares covered",
         64,
         96,
         64,
         7,
         {{{2, 3}, 6}, {{3, 3}, 5}, {{2, 4}, 6}, {{3, 4}, 0}},
         true},
        {"no whole square", 64, 96, 16, 7, {}, true},
        // The grid wraps around its size (here 6 x 5).
        {"wrapped cell", 64 + 6 * 32, 96 + 5 * 32, 32, 7, {{{2, 3}, 6}}, true},
    };
    TGeneratedWorld World;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TOpaqueCoverGrid Grid(6, 5);
        for (const auto& [Cell, Floor] : Case.Cells)
        {
            Grid.cell(Cell.x(), Cell.y()) = Floor;
        }
        TEntries Entries{
            TEntry(norva::test::TFakeSpriteInfo::square(Case.Side), 0, Case.Left, Case.Top, Case.Floor, false, 0)};
        World.pProvider->hideCoveredEntries(Entries, Grid);
        EXPECT_EQ(Entries[0].hidden, Case.Hidden);
    }
}

TEST(WorldMapRenderProviderLyingTest, ACreatureWestOfALyingCorpseIsDrawnRightAfterTheCorpse)
{
    TGeneratedWorld World(appearancesWithLyingAndHangingThings());
    const TWorldMapCoordinate CorpseField(100, 100, 7);
    const TWorldMapCoordinate West(99, 100, 7);
    for (const auto& At : {CorpseField, West, TWorldMapCoordinate(100, 101, 7), TWorldMapCoordinate(101, 100, 7)})
    {
        World.put(TGeneratedWorld::Ground, At);
    }
    World.put(Corpse, CorpseField);
    World.creature(5, West);
    World.frame(TWorldMapCoordinate(100, 100, 7));

    const TEntries& Entries = World.entries();
    const long CorpseIndex = indexOf(Entries, [](const TEntry& E) { return spriteIdOf(E) == 60; });
    const long Creature = indexOf(Entries, isOutfit);
    ASSERT_GE(CorpseIndex, 0);
    EXPECT_EQ(Creature, CorpseIndex + 1);
    EXPECT_TRUE(isAt(Entries[std::size_t(Creature)], West)) << "it is still drawn on its own field";

    // An ordinary object there instead is drawn after the creature, as the fields' order says.
    World.field(CorpseField)->removeAppearanceInstance(1);
    World.put(TGeneratedWorld::Coin, CorpseField);
    World.frame(TWorldMapCoordinate(100, 100, 7));
    const long CoinIndex =
        indexOf(World.entries(), [](const TEntry& E) { return spriteIdOf(E) >= 4 && spriteIdOf(E) < 28; });
    ASSERT_GE(CoinIndex, 0);
    EXPECT_LT(indexOf(World.entries(), isOutfit), CoinIndex);
}

TEST_F(WorldMapRenderProviderTest, HoveredAndTargetedCreaturesCarryTheirHighlightKinds)
{
    auto pOther = m_World.creature(7, TWorldMapCoordinate(99, 99, 7));
    const auto highlightOf = [&](const std::function<bool(const TEntry&)>& Predicate)
    {
        m_World.frame(Player);
        const long Index = indexOf(m_World.entries(), Predicate);
        return Index < 0 ? -1 : m_World.entries()[std::size_t(Index)].highlightKind;
    };
    const auto OtherOutfit = [&](const TEntry& E) { return isOutfit(E) && E.screenX < (100 + 8) * 32 - 32; };

    EXPECT_EQ(highlightOf(OtherOutfit), 0);
    m_World.pCreatures->setAttackTarget(7);
    EXPECT_EQ(highlightOf(OtherOutfit), 2);
    m_World.pCreatures->setAttackTarget(0);
    m_World.pCreatures->setFollowTarget(7);
    EXPECT_EQ(highlightOf(OtherOutfit), 3);
    m_World.pOptions->setBoolOption(EClientOption::gameWindowShowTargetHighlight, false);
    EXPECT_EQ(highlightOf(OtherOutfit), 0) << "target highlights are an option";

    m_World.pProvider->setHoveredAppearanceInstance(m_pWall.get());
    EXPECT_EQ(highlightOf(isWall), 1);
    // While a context menu is open the hovered thing stays.
    bool MenuOpen = true;
    m_World.pProvider->setContextMenuShownQuery([&MenuOpen]() { return MenuOpen; });
    m_World.pProvider->setHoveredAppearanceInstance(nullptr);
    EXPECT_EQ(highlightOf(isWall), 1);
    MenuOpen = false;
    m_World.pProvider->setHoveredAppearanceInstance(nullptr);
    EXPECT_EQ(highlightOf(isWall), 0);
    (void)pOther;
}

TEST_F(WorldMapRenderProviderTest, BaseplateIsDrawnOnItsFieldUntilCleared)
{
    const auto isBaseplate = [](const TEntry& E)
    { return E.spriteInfo->getSpriteInfoKind() == IAppearanceInstanceSpriteInfo::WorldmapHighlightBaseplate; };
    m_World.frame(Player);
    EXPECT_EQ(countOf(m_World.entries(), isBaseplate), 0);

    const TWorldMapCoordinate Field(99, 101, 7);
    m_World.pProvider->setHighlightBaseplateField(Field);
    m_World.frame(Player);
    ASSERT_EQ(countOf(m_World.entries(), isBaseplate), 1);
    const TEntry& Baseplate = m_World.entries()[std::size_t(indexOf(m_World.entries(), isBaseplate))];
    EXPECT_EQ(QPoint(Baseplate.screenX, Baseplate.screenY), QPoint((99 + 7) * 32, (101 + 7) * 32));
    EXPECT_GT(indexOf(m_World.entries(), isBaseplate),
              indexOf(m_World.entries(), [&](const TEntry& E) { return isGround(E) && isAt(E, Field); }));

    m_World.pProvider->clearHighlightBaseplate();
    m_World.frame(Player);
    EXPECT_EQ(countOf(m_World.entries(), isBaseplate), 0);
}

TEST_F(WorldMapRenderProviderTest, WithoutLightEffectsOrWithTheSoftwareRendererThereIsNoLightMap)
{
    m_World.frame(Player);
    ASSERT_NE(m_World.pProvider->getLightMap(), nullptr);
    EXPECT_LT(m_World.pProvider->getLightLevelAtField(TWorldMapCoordinate(98, 98, 7)), 255);

    m_World.pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    m_World.frame(Player);
    EXPECT_EQ(m_World.pProvider->getLightMap(), nullptr);
    EXPECT_EQ(m_World.pProvider->getLightLevelAtField(TWorldMapCoordinate(98, 98, 7)), 255);
    EXPECT_EQ(m_World.pProvider->getLightLevelAtSubfield({98 * 32, 98 * 32, 7}), 255);

    m_World.pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    m_World.pProvider->setSoftwareRenderer(true);
    m_World.frame(Player);
    EXPECT_EQ(m_World.pProvider->getLightMap(), nullptr);
    EXPECT_EQ(m_World.pProvider->getLightLevelAtField(Player), 255);
}

TEST_F(WorldMapRenderProviderTest, AnInvalidRenderVolumeKeepsThePreviousFrame)
{
    m_World.frame(Player);
    const TEntries Before = m_World.entries();
    const auto pLightMap = m_World.pProvider->getLightMap();
    const auto* pVector = m_World.pProvider->getRenderEntries().get();

    m_World.put(TGeneratedWorld::Coin, TWorldMapCoordinate(99, 99, 7));
    m_World.pVolume->setVolume(TWorldMapCuboid());
    m_World.pProvider->update();
    EXPECT_EQ(m_World.entries().size(), Before.size());
    EXPECT_EQ(m_World.pProvider->getLightMap(), pLightMap);

    m_World.frame(Player);
    EXPECT_EQ(m_World.entries().size(), Before.size() + 1);
    EXPECT_EQ(m_World.pProvider->getRenderEntries().get(), pVector) << "holders keep seeing the same vector";
    EXPECT_NE(m_World.pProvider->getLightMap(), pLightMap);
}

// Clouds drift with the wall clock: two frames a few milliseconds apart may shade a field
// differently. Comparisons of light sources between frames are made under a clear sky.
void clearTheSky(TGeneratedWorld& World)
{
    World.pOptions->setFloatOption(EClientOption::lightAttenuationCloudsIndoor, 1.0f);
}

// The light at the player's field in a dark world of ground only, with one creature standing there.
int lightAtCreature(bool LocalPlayer, std::uint8_t Intensity)
{
    TGeneratedWorld World;
    clearTheSky(World);
    const TWorldMapCoordinate At(100, 100, 7);
    for (int X = 94; X <= 106; ++X)
    {
        for (int Y = 94; Y <= 106; ++Y)
        {
            World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
        }
    }
    auto pCreature = World.creature(3, At);
    if (LocalPlayer)
    {
        pCreature->markAsLocalPlayer();
    }
    pCreature->setLight({Intensity, QColor(0, 255, 0)});
    World.frame(At);
    return World.pProvider->getLightLevelAtField(At);
}

TEST(WorldMapRenderProviderLightTest, ThePlayerAlwaysGivesAtLeastAFaintWhiteLight)
{
    const int Dark = lightAtCreature(false, 0);
    const int PlayerWithoutLight = lightAtCreature(true, 0);
    const int PlayerWithOneLight = lightAtCreature(true, 1);
    const int PlayerWithOwnLight = lightAtCreature(true, 6);
    EXPECT_GT(PlayerWithoutLight, Dark);
    EXPECT_EQ(PlayerWithOneLight, PlayerWithoutLight) << "intensity 1 is raised to 2 in white";
    EXPECT_GT(PlayerWithOwnLight, PlayerWithoutLight);
}

TEST(WorldMapRenderProviderLightTest, AHangableLampGivesLightOnlyWhenItHangs)
{
    const auto lightWithLamp = [](bool OnHook)
    {
        TGeneratedWorld World(appearancesWithLyingAndHangingThings());
        clearTheSky(World);
        const TWorldMapCoordinate At(100, 100, 7);
        for (int X = 94; X <= 106; ++X)
        {
            for (int Y = 94; Y <= 106; ++Y)
            {
                World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        if (OnHook)
        {
            World.put(HookWall, At);
        }
        World.put(Lamp, At);
        World.frame(At);
        return World.pProvider->getLightLevelAtField(At);
    };
    const int Loose = lightWithLamp(false);
    const int Hung = lightWithLamp(true);
    EXPECT_GT(Hung, Loose);

    TGeneratedWorld Empty;
    clearTheSky(Empty);
    for (int X = 94; X <= 106; ++X)
    {
        for (int Y = 94; Y <= 106; ++Y)
        {
            Empty.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
        }
    }
    Empty.frame(TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(Loose, Empty.pProvider->getLightLevelAtField(TWorldMapCoordinate(100, 100, 7)))
        << "a loose lamp lights nothing";
}

// A busy view in the open: ground on every floor up to 0 with a hole over the player, walls, coins
// and torches on the player's floor, creatures (one attacked, one west of a lying corpse), a
// hung and a loose lamp, a large corpse and effects, and walls on the floor above covering
// parts of it. Its entries, the types it asks to load and its light map are written as text.
QString describeBusyView()
{
    TGeneratedWorld World(appearancesWithLyingAndHangingThings());
    clearTheSky(World);
    const TWorldMapCoordinate Player(200, 200, 7);
    World.pViewport->setCenterField(Player);
    const auto Volume = World.pViewport->getWorldMapVolume();
    const auto& Corner = Volume.getHighestTopLeftCoordinate();
    const int Width = Volume.getExtent().getX();
    const int Height = Volume.getExtent().getY();
    // The hole over the player: the fields straight above and those drawn over the player's.
    const auto underTheHole = [&Player](const TWorldMapCoordinate& Field)
    {
        const int Up = Player.getZ() - Field.getZ();
        for (const int Shift : {0, Up})
        {
            if (std::abs(Field.getX() - Shift - Player.getX()) <= 2 &&
                std::abs(Field.getY() - Shift - Player.getY()) <= 2)
            {
                return true;
            }
        }
        return false;
    };
    std::uint32_t Creature = 100;
    for (int Floor = 0; Floor <= 7; ++Floor)
    {
        const int Shift = 7 - Floor;
        for (int Column = -1; Column <= Width; ++Column)
        {
            for (int Row = -1; Row <= Height; ++Row)
            {
                const TWorldMapCoordinate Field(Corner.getX() + Column + Shift, Corner.getY() + Row + Shift, Floor);
                if (Floor < 7 && underTheHole(Field))
                {
                    continue;
                }
                World.put(TGeneratedWorld::Ground, Field);
                const int Kind = (Column * 7 + Row * 3 + Floor) % 11;
                if (Floor == 6 && Kind == 0)
                {
                    World.put(TGeneratedWorld::Wall, Field);
                }
                if (Floor != 7)
                {
                    continue;
                }
                if (Kind == 1)
                {
                    World.put(TGeneratedWorld::Wall, Field);
                }
                else if (Kind == 2 || Kind == 5)
                {
                    World.put(TGeneratedWorld::Coin, Field);
                }
                else if (Kind == 3)
                {
                    World.put(TGeneratedWorld::Torch, Field);
                }
                else if (Kind == 4 && Field != Player)
                {
                    World.creature(Creature++, Field);
                }
            }
        }
    }
    auto pPlayer = World.creature(1, Player);
    pPlayer->markAsLocalPlayer();
    World.pCreatures->setPlayerId(1);
    World.put(Corpse, TWorldMapCoordinate(201, 201, 7));
    World.creature(90, TWorldMapCoordinate(200, 201, 7));
    World.creature(91, TWorldMapCoordinate(201, 199, 7));
    World.pCreatures->setAttackTarget(91);
    World.put(HookWall, TWorldMapCoordinate(199, 202, 7));
    World.put(Lamp, TWorldMapCoordinate(199, 202, 7));
    World.put(Lamp, TWorldMapCoordinate(195, 196, 7));
    World.put(norva::test::assetgen::ids::SlimeCorpse, TWorldMapCoordinate(202, 202, 7));
    World.put(norva::test::assetgen::ids::SlimeCorpse, TWorldMapCoordinate(196, 197, 7));
    const auto pHovered = World.put(TGeneratedWorld::Coin, TWorldMapCoordinate(198, 200, 7));
    World.pProvider->setHoveredAppearanceInstance(pHovered.get());
    for (int Index = 0; Index < 40; ++Index)
    {
        const TWorldMapCoordinate Field(Corner.getX() + 7 + Index % (Width - 1),
                                        Corner.getY() + 7 + (Index * 5) % (Height - 1), 7);
        World.pEffects->addEffect(World.pFactory->createFieldEffect(norva::test::assetgen::ids::Sparkle, Field, 0,
                                                                    norva::appearances::TAppearanceInstanceCreation{}));
    }
    World.frame(Player);

    QString Text;
    QTextStream Out(&Text);
    Out << "entries\n";
    for (const TEntry& Entry : World.entries())
    {
        const QSize Size = Entry.spriteInfo->getSize();
        Out << Entry.spriteInfo->getSpriteInfoKind() << ' ' << spriteIdOf(Entry) << ' ' << Size.width() << 'x'
            << Size.height() << ' ' << Qt::hex << Entry.sortKey << Qt::dec << ' ' << Entry.screenX << ' '
            << Entry.screenY << ' ' << Entry.floor << ' ' << Entry.hidden << ' ' << Entry.highlightKind << '\n';
    }
    Out << "requested types\n";
    std::vector<int> Types;
    for (const auto* pType : World.pTracker->lastRequest)
    {
        Types.push_back(pType->getId());
    }
    std::sort(Types.begin(), Types.end());
    for (const int Id : Types)
    {
        Out << Id << '\n';
    }
    Out << "light map\n";
    const QImage Light = World.pProvider->getLightMap()->toImage();
    for (int Y = 0; Y < Light.height(); ++Y)
    {
        for (int X = 0; X < Light.width(); ++X)
        {
            Out << Qt::hex << Light.pixel(X, Y) << Qt::dec << (X + 1 < Light.width() ? ' ' : '\n');
        }
    }
    Out.flush();
    return Text;
}

// Compares a text with a stored reference; on a difference the new text is written beside the
// test's temporary files for comparison.
void expectTheReference(const char* Path, const QString& Actual)
{
    QFile Reference(QString::fromUtf8(Path));
    ASSERT_TRUE(Reference.open(QIODevice::ReadOnly | QIODevice::Text)) << Path;
    const QString Expected = QString::fromUtf8(Reference.readAll());
    if (Actual != Expected)
    {
        QTemporaryFile Written(QDir::temp().filePath(QStringLiteral("reference-XXXXXX.txt")));
        Written.setAutoRemove(false);
        if (Written.open())
        {
            Written.write(Actual.toUtf8());
        }
        ADD_FAILURE() << "the text differs from the reference " << Path << "; it is written to "
                      << Written.fileName().toStdString();
    }
}

// The entries, the requested types and the light map of the busy view are what the provider's
// first form, which collected every field of every floor and dropped covered entries afterwards,
// made of it (stored in busyviewreference.txt).
TEST(WorldMapRenderProviderReferenceTest, ABusyViewIsDrawnAsTheStoredReferenceHasIt)
{
    const QString Actual = describeBusyView();
    expectTheReference(NORVA_BUSY_VIEW_REFERENCE, Actual);
    EXPECT_TRUE(Actual.contains(QLatin1String(" 0 0 0\n"))) << "the view reaches up to floor 0";
}

// Every field colour of the light map with its 16-bit channels, row by row.
void describeLightMap(QTextStream& Out, const norva::worldmap::TLightMap& Light)
{
    const TWorldMapCoordinate Origin = Light.getOrigin();
    const QSize Size = Light.getSize();
    for (int Row = 0; Row < Size.height(); ++Row)
    {
        for (int Column = 0; Column < Size.width(); ++Column)
        {
            const QRgba64 Colour =
                Light.findFieldColour(TWorldMapCoordinate(Origin.getX() + Column, Origin.getY() + Row, Origin.getZ()))
                    ->rgba64();
            Out << Qt::hex << Colour.red() << ',' << Colour.green() << ',' << Colour.blue() << Qt::dec
                << (Column + 1 < Size.width() ? ' ' : '\n');
        }
    }
}

// Two views under a coloured sky with clouds, where no lit field is under the open sky (the
// clouds' drift would make the picture depend on the time): a surface view roofed one floor up,
// and a view underground that reaches up to the first floor below the ground floor, which lies
// under translucent panes there. Each lit floor holds fields without ground, translucent panes, a
// few torches, coloured lamps and creatures with coloured lights. Their light maps are written
// with the fields' full channels.
QString describeLitViews()
{
    QString Text;
    QTextStream Out(&Text);
    const auto describe = [&Out](const char* Title, const TWorldMapCoordinate& Player)
    {
        TGeneratedWorld World(appearancesWithLyingAndHangingThings());
        World.pAmbient->setAmbientLight({120, QColor(40, 90, 160)});
        World.pViewport->setCenterField(Player);
        const auto Volume = World.pViewport->getWorldMapVolume();
        const auto& Corner = Volume.getHighestTopLeftCoordinate();
        const int Width = Volume.getExtent().getX();
        const int Height = Volume.getExtent().getY();
        const int Lowest = Corner.getZ() + Volume.getExtent().getZ() - 1;
        std::uint32_t Creature = 100;
        for (int Floor = 6; Floor <= Lowest; ++Floor)
        {
            const bool Lit = Floor >= Player.getZ() - 1 && Floor >= 7 && !(Floor == 7 && Player.getZ() > 7);
            const int Shift = Player.getZ() - Floor;
            for (int Column = -2; Column <= Width + 1; ++Column)
            {
                for (int Row = -2; Row <= Height + 1; ++Row)
                {
                    const TWorldMapCoordinate Field(Corner.getX() + Column + Shift, Corner.getY() + Row + Shift, Floor);
                    const int Kind = (Column * 5 + Row * 3 + Floor) % 13;
                    // A hole over the player, straight up and where it is drawn, lets the view
                    // reach up to the floor above.
                    bool OverThePlayer = false;
                    for (const int Up : {0, Shift})
                    {
                        OverThePlayer = OverThePlayer || (Player.getZ() > 7 && Floor == Player.getZ() - 1 &&
                                                          std::abs(Field.getX() - Up - Player.getX()) <= 1 &&
                                                          std::abs(Field.getY() - Up - Player.getY()) <= 1);
                    }
                    if ((Floor < 6) || (Floor > 7 && Floor < Player.getZ() - 1) || OverThePlayer || (Lit && Kind == 12))
                    {
                        continue;
                    }
                    World.put(TGeneratedWorld::Ground, Field);
                    if (Kind == 4 && (Lit || Floor == 7))
                    {
                        World.put(Glass, Field);
                    }
                }
            }
            if (!Lit)
            {
                continue;
            }
            const auto at = [&](int Dx, int Dy)
            {
                return TWorldMapCoordinate(Player.getX() + Dx + Player.getZ() - Floor,
                                           Player.getY() + Dy + Player.getZ() - Floor, Floor);
            };
            const int Mirror = Floor % 2 == 0 ? -1 : 1;
            World.put(TGeneratedWorld::Torch, at(-6 * Mirror, -4));
            World.put(TGeneratedWorld::Torch, at(7 * Mirror, 3));
            World.put(HookWall, at(3 * Mirror, -3));
            World.put(Lamp, at(3 * Mirror, -3));
            World.put(Lamp, at(-3 * Mirror, 4));
            World.creature(Creature++, at(0, 2))->setLight({4, QColor(255, 60, 60)});
            World.creature(Creature++, at(-5 * Mirror, 1))->setLight({6, QColor(40, 255, 120)});
            World.creature(Creature++, at(6 * Mirror, -2))->setLight({3, QColor(80, 80, 255)});
        }
        World.frame(Player);
        const auto pLight = World.pProvider->getLightMap();
        Out << Title << ' ' << World.pVolume->getVolume().getExtent().getZ() << " floors\n";
        describeLightMap(Out, *pLight);
    };
    describe("roofed", TWorldMapCoordinate(200, 200, 7));
    describe("underground", TWorldMapCoordinate(200, 200, 9));
    Out.flush();
    return Text;
}

// The light maps of the lit views hold the colours the provider's light map first gave them
// (stored in litviewsreference.txt).
TEST(WorldMapRenderProviderReferenceTest, LitViewsAreLitAsTheStoredReferenceHasIt)
{
    const QString Actual = describeLitViews();
    expectTheReference(NORVA_LIT_VIEWS_REFERENCE, Actual);
    EXPECT_TRUE(Actual.contains(QLatin1String("roofed 1 floors\n"))) << "the roof hides the floors above";
    EXPECT_TRUE(Actual.contains(QLatin1String("underground 4 floors\n"))) << "the view reaches up to floor 8";
}

} // namespace
