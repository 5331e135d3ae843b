#include "minimap/minimapgameactionprovider.h"

#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "minimap/minimapmarker.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace norva::input;
using norva::minimap::TMinimapGameActionProvider;
using norva::minimap::TMinimapMarker;
using norva::worldmap::TWorldMapCoordinate;

std::vector<int32_t> typesOf(const TMinimapGameActionProvider::TGameActions& Actions)
{
    std::vector<int32_t> Types;
    for (const auto& pAction : Actions)
        Types.push_back(pAction->getType());
    return Types;
}

// The walk, smart click and teleport at the front of both lists go to the field itself; the walk
// does not allow an impassable destination.
void expectCommonActionsTo(const TMinimapGameActionProvider::TGameActions& Actions, const TWorldMapCoordinate& Field)
{
    ASSERT_GE(Actions.size(), 4U);
    const auto pWalk = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(Actions[0]);
    ASSERT_NE(pWalk, nullptr);
    const auto pTarget = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pWalk->getIntent());
    ASSERT_NE(pTarget, nullptr);
    EXPECT_EQ(pTarget->getCoordinate(), Field);
    EXPECT_FALSE(pTarget->getAllowImpassableDestination());

    const auto pSmart = std::dynamic_pointer_cast<TGameActionSmartClick>(Actions[1]);
    ASSERT_NE(pSmart, nullptr);
    EXPECT_EQ(pSmart->getGameAction(), Actions[0]);

    const auto pTeleport = std::dynamic_pointer_cast<TGameActionTeleportToCoordinate>(Actions[2]);
    ASSERT_NE(pTeleport, nullptr);
    EXPECT_EQ(pTeleport->getCoordinate(), Field);
}

TEST(MinimapGameActionProviderTest, FieldOffersWalkingAndCreatingAMarker)
{
    const TWorldMapCoordinate Field(32100, 32200, 6);
    const auto Actions = TMinimapGameActionProvider().getGameActionsForCoordinate(Field);

    EXPECT_EQ(typesOf(Actions), (std::vector<int32_t>{GameActionType::PlayerMovementIntent, GameActionType::SmartClick,
                                                      GameActionType::TeleportToCoordinate, GameActionType::ContextMenu,
                                                      GameActionType::ShowDialogCreateMinimapMarker}));
    expectCommonActionsTo(Actions, Field);
    const auto pCreate = std::dynamic_pointer_cast<TGameActionShowDialogCreateMinimapMarker>(Actions[4]);
    ASSERT_NE(pCreate, nullptr);
    EXPECT_EQ(pCreate->getCoordinate(), Field);
}

TEST(MinimapGameActionProviderTest, MarkerOffersEditingAndDeletingButNotCreating)
{
    TMinimapMarker Marker;
    Marker.coordinate = TWorldMapCoordinate(32010, 32020, 8);
    Marker.symbol = 12;
    Marker.text = QStringLiteral("cave entrance");
    Marker.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const auto Actions = TMinimapGameActionProvider().getGameActionsForMarker(Marker);

    EXPECT_EQ(typesOf(Actions),
              (std::vector<int32_t>{GameActionType::PlayerMovementIntent, GameActionType::SmartClick,
                                    GameActionType::TeleportToCoordinate, GameActionType::ContextMenu,
                                    GameActionType::ShowDialogEditMinimapMarker, GameActionType::DeleteMinimapMarker}));
    expectCommonActionsTo(Actions, Marker.coordinate);
    const auto pEdit = std::dynamic_pointer_cast<TGameActionShowDialogEditMinimapMarker>(Actions[4]);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->getCoordinate(), Marker.coordinate);
    EXPECT_EQ(pEdit->getSymbol(), 12U);
    EXPECT_EQ(pEdit->getText(), Marker.text);
    EXPECT_EQ(pEdit->getTimestamp(), Marker.lastModifiedTimestamp);
    const auto pDelete = std::dynamic_pointer_cast<TGameActionDeleteMinimapMarker>(Actions[5]);
    ASSERT_NE(pDelete, nullptr);
    EXPECT_EQ(pDelete->getCoordinate(), Marker.coordinate);
}

TEST(MinimapGameActionProviderTest, EveryCallMakesFreshActions)
{
    const TMinimapGameActionProvider Provider;
    const TWorldMapCoordinate Field(1, 2, 7);
    const auto First = Provider.getGameActionsForCoordinate(Field);
    const auto Second = Provider.getGameActionsForCoordinate(Field);
    ASSERT_EQ(First.size(), Second.size());
    for (std::size_t Index = 0; Index < First.size(); ++Index)
        EXPECT_NE(First[Index], Second[Index]) << Index;
}

} // namespace
