#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "../input/gameactions/providerstestsupport.h"
#include "appearances/appearanceinstancetracker.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "effects/effectstorage.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionbrowsefield.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionreportbug.h"
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/gameactionwrap.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmappicker.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QColor>
#include <QPoint>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

namespace ActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::test::CreatureTypeMonster;
using norva::test::CreatureTypeNpc;
using norva::test::TActions;
using norva::test::typesOf;
using norva::worldmap::TWorldMapCoordinate;
using TInstance = std::shared_ptr<norva::appearances::TAppearanceInstance>;

constexpr int Walk = ActionType::PlayerMovementIntent;
constexpr int SmartClick = ActionType::SmartClick;
constexpr int BrowseField = 25;
constexpr int ReportMapBug = 169;
constexpr int ContextMenu = ActionType::ContextMenu;
constexpr int TargetSelected = 76;
constexpr int LensHelp = 193;

// The lightness of every field as the test sets it, as if a light map had been drawn.
class TLightControlledRenderProvider : public norva::worldmap::TWorldMapRenderProvider
{
public:
    using TWorldMapRenderProvider::TWorldMapRenderProvider;
    std::uint8_t getLightLevelAtField(const TWorldMapCoordinate&) const override { return light; }
    std::uint8_t light = 255;
};

QPoint pixelIn(const TWorldMapCoordinate& Field, int Dx = 16, int Dy = 16)
{
    return QPoint((Field.getX() + Field.getZ()) * 32 + Dx, (Field.getY() + Field.getZ()) * 32 + Dy);
}

// The player's session with its object and creature providers, a world-map storage around the
// player's field on the ground floor seen in the open, and the picker and the provider over them.
class WorldMapGameActionProviderTest : public ::testing::Test
{
protected:
    WorldMapGameActionProviderTest()
    {
        Storage->setHorizontalMargins(0, 0);
        Storage->setVerticalMargins(0, 0);
        Storage->setStoredVolume(norva::worldmap::TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0),
                                                                  norva::worldmap::TWorldMapExtent(300, 300, 16)));
        Session.player->setPosition(Player);
        put(Player, ground());
        put(Player, Session.player->getPlaceholderInstance());
        Viewport->setCenterField(Player);
        Volume->update();
    }

    TInstance ground(bool Autowalk = false)
    {
        return Objects.object(
            [=](norva::protobuf::appearances::AppearanceFlags& Flags)
            {
                Flags.mutable_bank()->set_waypoints(100);
                Flags.set_unmove(true);
                if (Autowalk)
                {
                    Flags.mutable_default_action()->set_action(
                        norva::protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
                }
            },
            GroundId);
    }
    // A lever: usable where it lies and movable.
    TInstance lever()
    {
        return Objects.object([](norva::protobuf::appearances::AppearanceFlags& Flags) { Flags.set_usable(true); },
                              LeverId);
    }
    // A wall with no default action: only looked at.
    TInstance wall()
    {
        return Objects.object(
            [](norva::protobuf::appearances::AppearanceFlags& Flags)
            {
                Flags.set_bottom(true);
                Flags.set_unpass(true);
                Flags.set_unmove(true);
            },
            WallId);
    }
    TInstance put(const TWorldMapCoordinate& At, TInstance pInstance)
    {
        Storage->getOrCreateField(At)->addAppearanceInstance(pInstance);
        return pInstance;
    }
    std::shared_ptr<norva::creatures::TCreature> creatureOn(const TWorldMapCoordinate& At, std::uint32_t Id,
                                                            std::uint8_t Type)
    {
        auto pCreature = Session.creature(Id, Type, QStringLiteral("someone"));
        pCreature->setPosition(At);
        put(At, pCreature->getPlaceholderInstance());
        return pCreature;
    }
    TActions actionsAt(const TWorldMapCoordinate& Field)
    {
        const QPoint Point = pixelIn(Field);
        return Provider.getGameActions(Point.x(), Point.y());
    }
    std::uint8_t stackOf(const TWorldMapCoordinate& At, const TInstance& pInstance) const
    {
        return Storage->getField(At)->getStackPosition(pInstance);
    }

    static constexpr std::uint32_t GroundId = 200;
    static constexpr std::uint32_t LeverId = 201;
    static constexpr std::uint32_t WallId = 202;

    const TWorldMapCoordinate Player{100, 100, 7};
    const TWorldMapCoordinate Field{102, 101, 7};

    norva::test::ProviderSession Session;
    norva::test::ProviderObjects Objects;
    std::shared_ptr<norva::worldmap::TWorldMapViewport> Viewport =
        std::make_shared<norva::worldmap::TWorldMapViewport>();
    std::shared_ptr<norva::worldmap::TWorldMapStorage> Storage = std::make_shared<norva::worldmap::TWorldMapStorage>(
        std::make_shared<norva::creatures::TCreatureMovementSpeedCalculator>(), Session.clock);
    std::shared_ptr<norva::renderer::TRenderVolumeProvider> Volume =
        std::make_shared<norva::renderer::TRenderVolumeProvider>(Viewport, Storage);
    std::shared_ptr<TLightControlledRenderProvider> RenderProvider = std::make_shared<TLightControlledRenderProvider>(
        Volume, Storage, Session.creatures, std::make_shared<norva::worldmap::TAmbientLightStorage>(0),
        std::make_shared<norva::effects::TEffectStorage>(100), Session.options,
        std::make_shared<norva::appearances::TAppearanceInstanceTracker>(nullptr));
    std::shared_ptr<norva::worldmap::TWorldMapPicker> Picker =
        std::make_shared<norva::worldmap::TWorldMapPicker>(Volume, RenderProvider, Storage);
    norva::worldmap::TWorldMapGameActionProvider Provider{Picker, Session.objectProvider};
};

const IGameAction* wrapped(const std::shared_ptr<IGameAction>& pAction)
{
    const auto pClick = std::dynamic_pointer_cast<norva::input::TGameActionSmartClick>(pAction);
    return pClick ? pClick->getGameAction().get() : nullptr;
}

// The target of a walk to a field; (-1, -1, -1) for anything else.
TWorldMapCoordinate walkTarget(const IGameAction* pAction)
{
    const auto* pWalk = dynamic_cast<const norva::input::TGameActionPlayerMovementIntent*>(pAction);
    const auto* pTarget =
        pWalk ? dynamic_cast<const norva::input::TMovementIntentTargetCoordinate*>(pWalk->getIntent().get()) : nullptr;
    return pTarget ? pTarget->getCoordinate() : TWorldMapCoordinate(-1, -1, -1);
}

std::shared_ptr<IGameAction> firstOfType(const TActions& Actions, int Type)
{
    return norva::test::firstOfType(Actions, Type);
}

// The creature's own actions as the object provider lists them, without its smart click.
std::vector<int> creatureListOf(norva::input::TGenericObjectGameActionProvider& Generic, std::uint32_t Id)
{
    TActions Actions;
    Generic.getGameActionsForCreature(Actions, Id);
    std::vector<int> Types;
    for (const auto& pAction : Actions)
    {
        if (pAction->getType() != SmartClick)
        {
            Types.push_back(pAction->getType());
        }
    }
    return Types;
}

long countOf(const TActions& Actions, int Type)
{
    const std::vector<int> Types = typesOf(Actions);
    return std::count(Types.begin(), Types.end(), Type);
}

std::vector<int> concat(std::vector<int> Head, const std::vector<int>& Tail)
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

TEST_F(WorldMapGameActionProviderTest, APointOnNoFieldOffersOnlyTheActionsForNoCreature)
{
    const TActions Actions = actionsAt(TWorldMapCoordinate(130, 100, 7));
    ASSERT_EQ(typesOf(Actions), std::vector<int>{ActionType::HighlightCreature});
    EXPECT_EQ(std::static_pointer_cast<norva::input::TGameActionCreature>(Actions.front())->getCreatureID(), 0u);
}

TEST_F(WorldMapGameActionProviderTest, ADarkSpotOffersAWalkAndTheMessageThatNothingIsSeen)
{
    put(Field, ground());
    put(Field, lever());
    Provider.setCanReportBugs(true);
    RenderProvider->light = 0;

    const TActions Actions = actionsAt(Field);
    EXPECT_EQ(typesOf(Actions), (std::vector<int>{Walk, ActionType::AddTextMessageToMapWindow, SmartClick,
                                                  ActionType::HighlightCreature}));
    EXPECT_EQ(walkTarget(Actions[0].get()), Field);
    const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(Actions[1]);
    ASSERT_NE(pMessage, nullptr);
    EXPECT_EQ(pMessage->getText(), qtTrId("you_see_nothing"));
    EXPECT_EQ(pMessage->getColor(), QColor(Qt::green));
    EXPECT_EQ(wrapped(Actions[2]), pMessage.get());
}

// The main list, then the look, use, move, use-with target and creature lists; the smart click
// is taken out of the sub-lists and put after the context menu.
TEST_F(WorldMapGameActionProviderTest, OrdersTheActionsOfAFreeABlockedAndAUsableField)
{
    struct TCase
    {
        const char* Name;
        std::function<void()> Fill;
        bool CanReportBugs;
        std::vector<int> Expected;
        int SmartClickWraps;
    };
    const int Highlight = ActionType::HighlightCreature;
    const std::vector<TCase> Cases = {
        {"ground only",
         [this] { put(Field, ground()); },
         false,
         // Looking at the ground, using it, and it as a use-with target.
         {Walk, BrowseField, ContextMenu, SmartClick, ActionType::Look, ActionType::Use, TargetSelected, Highlight},
         ActionType::Look},
        {"a look-only wall blocking the field",
         [this]
         {
             put(Field, ground());
             put(Field, wall());
         },
         false,
         {Walk, BrowseField, ContextMenu, SmartClick, ActionType::Look, ActionType::Use, TargetSelected, Highlight},
         Walk},
        {"a lever on the ground, reports allowed",
         [this]
         {
             put(Field, ground());
             put(Field, lever());
         },
         true,
         {Walk, BrowseField, ReportMapBug, ContextMenu, SmartClick, ActionType::Look, ActionType::Use,
          ActionType::MoveObject, TargetSelected, Highlight},
         ActionType::Use},
        {"a lever on the ground, reports not allowed",
         [this]
         {
             put(Field, ground());
             put(Field, lever());
         },
         false,
         {Walk, BrowseField, ContextMenu, SmartClick, ActionType::Look, ActionType::Use, ActionType::MoveObject,
          TargetSelected, Highlight},
         ActionType::Use},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Storage->setField(Field, nullptr);
        Case.Fill();
        Provider.setCanReportBugs(Case.CanReportBugs);

        const TActions Actions = actionsAt(Field);
        ASSERT_EQ(typesOf(Actions), Case.Expected);
        EXPECT_EQ(walkTarget(Actions.front().get()), Field);
        const auto pClick = firstOfType(Actions, SmartClick);
        ASSERT_NE(wrapped(pClick), nullptr);
        EXPECT_EQ(wrapped(pClick)->getType(), Case.SmartClickWraps);

        const auto pBrowse = std::dynamic_pointer_cast<norva::input::TGameActionBrowseField>(Actions[1]);
        ASSERT_NE(pBrowse, nullptr);
        const auto* pBrowsed =
            dynamic_cast<const norva::input::TLocationWorldMapCoordinateContext*>(pBrowse->getLocation().get());
        ASSERT_NE(pBrowsed, nullptr);
        EXPECT_EQ(pBrowsed->getCoordinate(), Field);
        if (Case.CanReportBugs)
        {
            EXPECT_EQ(std::static_pointer_cast<norva::input::TGameActionReportMapBug>(Actions[2])->getCoordinate(),
                      Field);
        }
    }
}

TEST_F(WorldMapGameActionProviderTest, TheUseAndLookListsActOnTheirOwnObjects)
{
    const auto pGround = put(Field, ground());
    const auto pWall = put(Field, wall());
    const auto pLever = put(Field, lever());

    const TActions Actions = actionsAt(Field);
    const auto stackOfAction = [](const std::shared_ptr<IGameAction>& pAction)
    {
        std::shared_ptr<norva::input::IGameActionContext> pLocation;
        if (const auto pUse = std::dynamic_pointer_cast<norva::input::TGameActionUse>(pAction))
        {
            pLocation = pUse->getLocation();
        }
        else if (const auto pLook = std::dynamic_pointer_cast<norva::input::TGameActionLook>(pAction))
        {
            pLocation = pLook->getLocation();
        }
        const auto* pField =
            dynamic_cast<const norva::input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get());
        return pField ? pField->getStackPosition() : 255;
    };
    EXPECT_EQ(stackOfAction(firstOfType(Actions, ActionType::Look)), stackOf(Field, pLever));
    EXPECT_EQ(stackOfAction(firstOfType(Actions, ActionType::Use)), stackOf(Field, pLever));
    EXPECT_NE(stackOf(Field, pLever), stackOf(Field, pWall));
    EXPECT_NE(stackOf(Field, pLever), stackOf(Field, pGround));
}

TEST_F(WorldMapGameActionProviderTest, AFieldWithACreatureAddsTheCreaturesActionsAndAttacksOnClick)
{
    put(Field, ground());
    const auto pMonster = creatureOn(Field, 5, CreatureTypeMonster);

    const TActions Actions = actionsAt(Field);
    // The creature is the look object (with its lens help), the ground the use object, the creature
    // the top move object and use-with target.
    const std::vector<int> Expected = concat({Walk, BrowseField, ContextMenu, SmartClick, ActionType::Look, LensHelp,
                                              ActionType::Use, ActionType::MoveObject, TargetSelected},
                                             creatureListOf(*Session.objectProvider, 5));
    EXPECT_EQ(typesOf(Actions), Expected);
    const auto* pClick = wrapped(firstOfType(Actions, SmartClick));
    ASSERT_NE(pClick, nullptr);
    EXPECT_EQ(pClick->getType(), ActionType::Attack);
    EXPECT_EQ(static_cast<const norva::input::TGameActionCreature*>(pClick)->getCreatureID(), pMonster->getId());
    EXPECT_EQ(countOf(Actions, SmartClick), 1);

    // Off the creature's square nothing is offered for a creature but the highlight for none.
    const QPoint Beside = pixelIn(TWorldMapCoordinate(Field.getX() + 1, Field.getY(), 7));
    put(TWorldMapCoordinate(Field.getX() + 1, Field.getY(), 7), ground());
    const TActions Elsewhere = Provider.getGameActions(Beside.x(), Beside.y());
    EXPECT_EQ(typesOf(Elsewhere).back(), ActionType::HighlightCreature);
    EXPECT_EQ(std::static_pointer_cast<norva::input::TGameActionCreature>(Elsewhere.back())->getCreatureID(), 0u);
}

TEST_F(WorldMapGameActionProviderTest, AHirelingIsTheUseObjectOfItsField)
{
    put(Field, ground());
    const auto pHireling = creatureOn(Field, 6, CreatureTypeNpc);
    pHireling->setNpcSpeechFlag(7);

    const TActions Actions = actionsAt(Field);
    const auto pUse = std::dynamic_pointer_cast<norva::input::TGameActionUse>(firstOfType(Actions, ActionType::Use));
    ASSERT_NE(pUse, nullptr);
    const auto* pAt = dynamic_cast<const norva::input::TLocationWorldMapCoordinateWithStackPositionContext*>(
        pUse->getLocation().get());
    ASSERT_NE(pAt, nullptr);
    EXPECT_EQ(pAt->getStackPosition(), stackOf(Field, pHireling->getPlaceholderInstance()));
    const auto* pClick = wrapped(firstOfType(Actions, SmartClick));
    ASSERT_NE(pClick, nullptr);
    EXPECT_EQ(pClick->getType(), ActionType::StartTalkingToNPC);
}

TEST_F(WorldMapGameActionProviderTest, TheSmartClickChoosesWhatAPlainClickMeans)
{
    struct TCase
    {
        const char* Name;
        std::function<void()> Fill;
        TWorldMapCoordinate ClickOn;
        int Wraps;
        // For a walk: where to; for a creature action: whose.
        TWorldMapCoordinate WalkTo;
        std::uint32_t CreatureId;
    };
    const TWorldMapCoordinate Upper{Field.getX() + 1, Field.getY() + 1, 6};
    const std::vector<TCase> Cases = {
        {"a usable object is used",
         [this]
         {
             put(Field, ground());
             put(Field, lever());
         },
         Field,
         ActionType::Use,
         {},
         0},
        {"walks up to a look-only wall",
         [this]
         {
             put(Field, ground());
             put(Field, wall());
         },
         Field, Walk, Field, 0},
        {"ground that highlights on walking is walked to", [this] { put(Field, ground(true)); }, Field, Walk, Field, 0},
        {"a monster is attacked",
         [this]
         {
             put(Field, ground());
             creatureOn(Field, 5, CreatureTypeMonster);
         },
         Field,
         ActionType::Attack,
         {},
         5},
        // The own field's ground would walk onto the own field: looking at oneself instead.
        {"one's own character is looked at",
         [this]
         {
             Storage->setField(Player, nullptr);
             put(Player, ground(true));
             put(Player, Session.player->getPlaceholderInstance());
         },
         Player,
         ActionType::LookAtCreature,
         {},
         norva::test::ProviderSession::PlayerId},
        // A field one floor up drawn over the point: the click walks to the point's own floor.
        {"a field on an upper floor",
         [&]
         {
             put(Field, ground());
             put(Upper, ground());
             put(Upper, lever());
         },
         Field, Walk, Field, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Storage->setField(Field, nullptr);
        Storage->setField(Upper, nullptr);
        Case.Fill();
        const TActions Actions = actionsAt(Case.ClickOn);
        const auto pClick = firstOfType(Actions, SmartClick);
        ASSERT_NE(wrapped(pClick), nullptr);
        EXPECT_EQ(wrapped(pClick)->getType(), Case.Wraps);
        if (Case.Wraps == Walk)
        {
            EXPECT_EQ(walkTarget(wrapped(pClick)), Case.WalkTo);
        }
        if (const auto* pCreature = dynamic_cast<const norva::input::TGameActionCreature*>(wrapped(pClick)))
        {
            EXPECT_EQ(pCreature->getCreatureID(), Case.CreatureId);
        }
        EXPECT_EQ(countOf(Actions, SmartClick), 1);
    }
}

TEST_F(WorldMapGameActionProviderTest, FindsTheInstanceAnObjectActionActsOn)
{
    const auto pGround = put(Field, ground(true));
    const auto pLever = put(Field, lever());
    const auto TypeContext = std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(LeverId);
    const auto at = [](const TWorldMapCoordinate& Coordinate, std::uint8_t StackPosition)
    {
        return std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(Coordinate,
                                                                                                   StackPosition);
    };
    const std::uint8_t LeverAt = stackOf(Field, pLever);
    const TWorldMapCoordinate Nowhere{150, 150, 7};

    const auto pUseWith = std::make_shared<norva::input::TGameActionUseWith>(at(Field, LeverAt), TypeContext);
    EXPECT_EQ(Provider.findGameActionTargetInstance(pUseWith, *Storage), pLever) << "use-with without a target";
    pUseWith->setTarget(at(Field, 0), TypeContext);
    EXPECT_EQ(Provider.findGameActionTargetInstance(pUseWith, *Storage), pGround) << "use-with on its target";

    // A walk highlights only a field whose top look object highlights on walking.
    const TWorldMapCoordinate GroundOnly{Field.getX(), Field.getY() + 1, 7};
    put(GroundOnly, ground(true));
    const TWorldMapCoordinate PlainGround{Field.getX(), Field.getY() + 2, 7};
    put(PlainGround, ground(false));

    struct TCase
    {
        const char* Name;
        std::shared_ptr<IGameAction> Action;
        TInstance Expected;
    };
    const auto pUse = std::make_shared<norva::input::TGameActionUse>(at(Field, LeverAt), TypeContext);
    const std::vector<TCase> Cases = {
        {"use", pUse, pLever},
        {"use of the ground below", std::make_shared<norva::input::TGameActionUse>(at(Field, 0), TypeContext), pGround},
        {"wrap", std::make_shared<norva::input::TGameActionWrap>(at(Field, LeverAt), TypeContext), pLever},
        {"use on a field that does not exist",
         std::make_shared<norva::input::TGameActionUse>(at(Nowhere, 0), TypeContext), nullptr},
        {"use at a field without stack position",
         std::make_shared<norva::input::TGameActionUse>(
             std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(Field), TypeContext),
         nullptr},
        {"look at the field", std::make_shared<norva::input::TGameActionLook>(at(Field, 0), TypeContext), pLever},
        {"look at (0, 0, 0)",
         std::make_shared<norva::input::TGameActionLook>(at(TWorldMapCoordinate(0, 0, 0), 0), TypeContext), nullptr},
        {"smart click wrapping a use", std::make_shared<norva::input::TGameActionSmartClick>(pUse), pLever},
        {"walk to highlighting ground", norva::input::createMoveToCoordinateGameAction(GroundOnly, true),
         Storage->getField(GroundOnly)->getAppearanceInstance(0)},
        {"walk to plain ground", norva::input::createMoveToCoordinateGameAction(PlainGround, true), nullptr},
        {"walk to a field whose top look object is a lever",
         norva::input::createMoveToCoordinateGameAction(Field, true), nullptr},
        {"an action on no instance", std::make_shared<norva::input::TGameActionContextMenu>(), nullptr},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Provider.findGameActionTargetInstance(Case.Action, *Storage), Case.Expected);
    }
}

TEST_F(WorldMapGameActionProviderTest, FindsTheCreatureACreatureActionActsOn)
{
    put(Field, ground());
    const auto pMonster = creatureOn(Field, 5, CreatureTypeMonster);
    const auto pMerchant = creatureOn(TWorldMapCoordinate(Field.getX() + 1, Field.getY(), 7), 6, CreatureTypeNpc);
    const auto TypeContext = std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(LeverId);

    struct TCase
    {
        const char* Name;
        std::shared_ptr<IGameAction> Action;
        TInstance Expected;
    };
    const std::vector<TCase> Cases = {
        {"attack", std::make_shared<norva::input::TGameActionCreature>(ActionType::Attack, 5),
         pMonster->getPlaceholderInstance()},
        {"look at a creature", std::make_shared<norva::input::TGameActionCreature>(ActionType::LookAtCreature, 5),
         pMonster->getPlaceholderInstance()},
        {"talk", std::make_shared<norva::input::TGameActionStartTalkingToNPC>(6), pMerchant->getPlaceholderInstance()},
        {"use on a creature",
         std::make_shared<norva::input::TGameActionUseOnCreature>(
             std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(Field), TypeContext, 6),
         pMerchant->getPlaceholderInstance()},
        {"smart click wrapping an attack",
         std::make_shared<norva::input::TGameActionSmartClick>(
             std::make_shared<norva::input::TGameActionCreature>(ActionType::Attack, 5)),
         pMonster->getPlaceholderInstance()},
        {"an unknown creature", std::make_shared<norva::input::TGameActionCreature>(ActionType::Follow, 77), nullptr},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Provider.findGameActionTargetInstance(Case.Action, *Storage), Case.Expected);
    }
}

} // namespace
