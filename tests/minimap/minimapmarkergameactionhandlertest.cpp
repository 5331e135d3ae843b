#include "minimap/minimapmarkergameactionhandler.h"

#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "minimap/minimapmarkerstorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using norva::input::TGameActionDeleteMinimapMarker;
using norva::input::TGameActionShowDialogCreateMinimapMarker;
using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerGameActionHandler;
using norva::minimap::TMinimapMarkerStorage;
using norva::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate FieldA(32000, 31000, 7);
const TWorldMapCoordinate FieldB(32001, 31000, 7);

class MinimapMarkerGameActionHandlerTest : public ::testing::Test
{
protected:
    MinimapMarkerGameActionHandlerTest()
    {
        for (const TWorldMapCoordinate& Field : {FieldA, FieldB})
        {
            TMinimapMarker Marker;
            Marker.coordinate = Field;
            Marker.symbol = 3;
            Marker.text = QStringLiteral("depot");
            m_pStorage->setMarker(Marker);
        }
    }

    std::shared_ptr<TMinimapMarkerStorage> m_pStorage = std::make_shared<TMinimapMarkerStorage>();
    TMinimapMarkerGameActionHandler m_Handler{m_pStorage};
};

TEST_F(MinimapMarkerGameActionHandlerTest, DeleteActionRemovesOnlyTheMarkerOnItsField)
{
    QSignalSpy Changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    m_Handler.handleGameAction(std::make_shared<TGameActionDeleteMinimapMarker>(FieldA));
    EXPECT_EQ(m_pStorage->getMarker(FieldA), nullptr);
    ASSERT_NE(m_pStorage->getMarker(FieldB), nullptr);
    EXPECT_EQ(m_pStorage->getAllMarkers().size(), 1u);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(m_pStorage->hasUnsavedChanges());
}

TEST_F(MinimapMarkerGameActionHandlerTest, OtherActionsAndNoActionLeaveTheMarkers)
{
    QSignalSpy Changed(m_pStorage.get(), &TMinimapMarkerStorage::markersChanged);
    // Another marker action naming the same field must not delete it.
    m_Handler.handleGameAction(std::make_shared<TGameActionShowDialogCreateMinimapMarker>(FieldA));
    m_Handler.handleGameAction(nullptr);
    EXPECT_NE(m_pStorage->getMarker(FieldA), nullptr);
    EXPECT_EQ(m_pStorage->getAllMarkers().size(), 2u);
    EXPECT_EQ(Changed.count(), 0);
}

} // namespace
