#include "cyclopedia/cyclopediamapgameactionprovider.h"

#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "minimap/minimapmarker.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva::test
{
namespace
{

using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;
using norva::worldmap::TWorldMapCoordinate;

std::vector<int32_t> typesOf(const TGameActions& Actions)
{
    std::vector<int32_t> Types;
    for (const auto& pAction : Actions)
    {
        Types.push_back(pAction->getType());
    }
    return Types;
}

// The walk target of the movement action, which must not let the walk end on an impassable field.
TWorldMapCoordinate walkTargetOf(const std::shared_ptr<norva::input::IGameAction>& pAction)
{
    const auto Movement = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(pAction);
    EXPECT_TRUE(Movement);
    if (!Movement)
    {
        return {};
    }
    const auto Target = std::dynamic_pointer_cast<norva::input::TMovementIntentTargetCoordinate>(Movement->getIntent());
    EXPECT_TRUE(Target);
    if (!Target)
    {
        return {};
    }
    EXPECT_FALSE(Target->getAllowImpassableDestination());
    return Target->getCoordinate();
}

// The parts every list shares: walk, smart click around that very walk, teleport to the place.
void expectCommonActions(const TGameActions& Actions, const TWorldMapCoordinate& WalkTarget,
                         const TWorldMapCoordinate& Place)
{
    ASSERT_GE(Actions.size(), 4U);
    EXPECT_EQ(walkTargetOf(Actions[0]), WalkTarget);
    const auto SmartClick = std::dynamic_pointer_cast<norva::input::TGameActionSmartClick>(Actions[1]);
    ASSERT_TRUE(SmartClick);
    EXPECT_EQ(SmartClick->getGameAction(), Actions[0]);
    const auto Teleport = std::dynamic_pointer_cast<norva::input::TGameActionTeleportToCoordinate>(Actions[2]);
    ASSERT_TRUE(Teleport);
    EXPECT_EQ(Teleport->getCoordinate(), Place);
}

TEST(CyclopediaMapGameActionProviderTest, ACoordinateGivesFiveActionsWithTheWalkProjectedOntoTheShownFloor)
{
    const norva::cyclopedia::TCyclopediaMapGameActionProvider Provider;
    const TWorldMapCoordinate Place(32000, 31000, 5);
    const TGameActions Actions = Provider.getGameActionsForCoordinate(Place, 7);

    EXPECT_EQ(typesOf(Actions), (std::vector<int32_t>{41, 196, 24, 2, 84}));
    expectCommonActions(Actions, TWorldMapCoordinate(31998, 30998, 7), Place);
    const auto Create = std::dynamic_pointer_cast<norva::input::TGameActionShowDialogCreateMinimapMarker>(Actions[4]);
    ASSERT_TRUE(Create);
    EXPECT_EQ(Create->getCoordinate(), Place);
}

TEST(CyclopediaMapGameActionProviderTest, WalkTargets)
{
    const norva::cyclopedia::TCyclopediaMapGameActionProvider Provider;
    struct TCase
    {
        TWorldMapCoordinate place;
        int32_t floor;
        TWorldMapCoordinate walkTarget;
    };
    const std::vector<TCase> Cases = {
        {{32000, 31000, 7}, 7, {32000, 31000, 7}}, // the shown floor: the place itself
        {{32000, 31000, 5}, 7, {31998, 30998, 7}}, // above: up and to the left
        {{32000, 31000, 9}, 6, {32003, 31003, 6}}, // below: down and to the right
        {{100, 100, 0}, 15, {85, 85, 15}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.place << " on floor " << Case.floor);
        EXPECT_EQ(walkTargetOf(Provider.getGameActionsForCoordinate(Case.place, Case.floor).front()), Case.walkTarget);
    }
}

TEST(CyclopediaMapGameActionProviderTest, AMarkerGivesSixActionsWithEditAndDeleteAndNoCreate)
{
    const norva::cyclopedia::TCyclopediaMapGameActionProvider Provider;
    norva::minimap::TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(32000, 31000, 5);
    Marker.symbol = 12;
    Marker.text = QStringLiteral("Tempel 神殿");
    Marker.lastModifiedTimestamp = QDateTime::fromMSecsSinceEpoch(1700000000123);

    const TGameActions Actions = Provider.getGameActionsForMarker(Marker, 7);
    EXPECT_EQ(typesOf(Actions), (std::vector<int32_t>{41, 196, 24, 2, 85, 87}));
    expectCommonActions(Actions, TWorldMapCoordinate(31998, 30998, 7), Marker.coordinate);

    const auto Edit = std::dynamic_pointer_cast<norva::input::TGameActionShowDialogEditMinimapMarker>(Actions[4]);
    ASSERT_TRUE(Edit);
    EXPECT_EQ(Edit->getCoordinate(), Marker.coordinate);
    EXPECT_EQ(Edit->getSymbol(), 12U);
    EXPECT_EQ(Edit->getText(), Marker.text);
    EXPECT_EQ(Edit->getTimestamp(), Marker.lastModifiedTimestamp);
    EXPECT_EQ(Edit->getEditedCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(Edit->getEditedText().isEmpty());
    EXPECT_EQ(Edit->getEditedTimestamp().toMSecsSinceEpoch(), 0);

    const auto Delete = std::dynamic_pointer_cast<norva::input::TGameActionDeleteMinimapMarker>(Actions[5]);
    ASSERT_TRUE(Delete);
    EXPECT_EQ(Delete->getCoordinate(), Marker.coordinate);
}

TEST(CyclopediaMapGameActionProviderTest, EveryCallBuildsNewActions)
{
    const norva::cyclopedia::TCyclopediaMapGameActionProvider Provider;
    const TWorldMapCoordinate Place(10, 20, 7);
    const TGameActions First = Provider.getGameActionsForCoordinate(Place, 7);
    const TGameActions Second = Provider.getGameActionsForCoordinate(Place, 7);
    ASSERT_EQ(First.size(), Second.size());
    for (std::size_t Index = 0; Index < First.size(); ++Index)
    {
        EXPECT_NE(First[Index], Second[Index]);
    }
}

} // namespace
} // namespace norva::test
