// The world-map protocol handler against a real world-map storage, creature storage and instance
// factory: which field each entry of a map message lands on, the count check, and the single
// field, light and time messages.
#include "worldmaphandlertestsupport.h"

#include "creatures/creatureplaceholderappearanceinstance.h"
#include "minimap/minimaptilestorage.h"
#include "shared/crashhandler.h"
#include "shared/sharedtextconstants.h"
#include "worldmap/worldmapareas.h"

#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using namespace norva::test;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using Pile = std::vector<std::uint16_t>;

pbp::GameserverMessageFullMap fullMap(int X, int Y, int Z)
{
    pbp::GameserverMessageFullMap Message;
    setCoordinate(*Message.mutable_position(), X, Y, Z);
    return Message;
}

// A full map whose fields all hold one ground.
pbp::GameserverMessageFullMap groundEverywhere(int X, int Y, int Z)
{
    pbp::GameserverMessageFullMap Message = fullMap(X, Y, Z);
    const int64_t Count = norva::worldmap::getFullMapArea(TWorldMapCoordinate(X, Y, Z)).getFieldCount();
    for (int64_t Index = 0; Index < Count; ++Index)
    {
        addField(*Message.mutable_map_area(), {objectRecord(GroundId)});
    }
    return Message;
}

// An area of Count fields that writes nothing.
void addEmptyArea(pbp::MapArea& Area, std::uint32_t Count)
{
    addField(Area, {}, Count - 1);
}

std::string errorOf(const std::function<void()>& Call)
{
    try
    {
        Call();
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    return {};
}

class WorldmapProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    THandlerWorld m_World;
    norva::worldmap::TWorldmapProtocolMessageHandler& m_Handler = m_World.mapHandler;
};

TEST_F(WorldmapProtocolMessageHandlerTest, fullMapOnTheSurfaceIsReadFromFloorSevenUpwardsRowsFirst)
{
    // Entries 0, 1, 14, 252 and 2015 carry things; the skips between them leave the rest empty.
    pbp::GameserverMessageFullMap Message = fullMap(100, 200, 7);
    pbp::MapArea& Area = *Message.mutable_map_area();
    addField(Area, {objectRecord(GroundId)});
    addField(Area, {objectRecord(ItemId)}, 12);
    addField(Area, {objectRecord(BottomId)}, 237);
    addField(Area, {objectRecord(ItemId), objectRecord(GroundId)}, 1762);
    addField(Area, {objectRecord(GroundId)});

    m_Handler.handleFullMapMessage(Message);

    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 194, 7)), Pile({GroundId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 195, 7)), Pile({ItemId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(93, 194, 7)), Pile({BottomId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(93, 195, 6)), Pile({ItemId, GroundId})) << "the listed order stays";
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(116, 214, 0)), Pile({GroundId}));
    EXPECT_FALSE(m_World.pWorldMap->hasField(TWorldMapCoordinate(92, 196, 7))) << "a skipped entry";

    EXPECT_EQ(m_World.pWorldMap->getStoredVolume(),
              TWorldMapCuboid(TWorldMapCoordinate(99, 201, 0), TWorldMapExtent(18, 14, 8)));
    EXPECT_EQ(m_World.pViewport->getCenterField(), TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(100, 200, 7));
}

TEST_F(WorldmapProtocolMessageHandlerTest, fullMapUndergroundIsReadFromItsTopFloorDownwards)
{
    pbp::GameserverMessageFullMap Message = fullMap(100, 200, 10);
    pbp::MapArea& Area = *Message.mutable_map_area();
    addField(Area, {objectRecord(GroundId)}, 251);
    addField(Area, {objectRecord(ItemId)}, 251);
    addField(Area, {objectRecord(BottomId)}, 251);
    addField(Area, {}, 251 + 251);
    addField(Area, {objectRecord(GroundId)});

    m_Handler.handleFullMapMessage(Message);

    // Floor 8 spans x 94 to 111 and y 196 to 209, floor 10 x 92 to 109 and y 194 to 207.
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(94, 196, 8)), Pile({GroundId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(93, 195, 9)), Pile({ItemId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 194, 10)), Pile({BottomId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(107, 205, 12)), Pile({GroundId})) << "the last entry";
}

TEST_F(WorldmapProtocolMessageHandlerTest, theCountOfFieldsMustFitTheArea)
{
    struct Case
    {
        int z;
        std::uint32_t fields;
    };
    // 8 floors on the surface, 5 underground, 4 at floor 14 and 3 at floor 15.
    for (const Case& c : {Case{7, 2016}, Case{10, 1260}, Case{14, 1008}, Case{15, 756}})
    {
        SCOPED_TRACE(c.z);
        pbp::GameserverMessageFullMap Fitting = fullMap(100, 200, c.z);
        addEmptyArea(*Fitting.mutable_map_area(), c.fields);
        EXPECT_EQ(errorOf([&] { m_Handler.handleFullMapMessage(Fitting); }), "");

        pbp::GameserverMessageFullMap Short = fullMap(100, 200, c.z);
        addEmptyArea(*Short.mutable_map_area(), c.fields - 1);
        EXPECT_EQ(errorOf([&] { m_Handler.handleFullMapMessage(Short); }),
                  "Number of processed fields (" + std::to_string(c.fields - 1) +
                      ") doesn't fit the number of fields in the area to read (" + std::to_string(c.fields) + ")");
    }
}

TEST_F(WorldmapProtocolMessageHandlerTest, skippedFieldsStayAndAnEntryWithoutThingsRemovesItsField)
{
    m_Handler.handleFullMapMessage(groundEverywhere(100, 200, 7));

    // The same position again: the first entry gets an item, the last entry holds nothing.
    pbp::GameserverMessageFullMap Again = fullMap(100, 200, 7);
    addField(*Again.mutable_map_area(), {objectRecord(ItemId)}, 2014);
    addField(*Again.mutable_map_area(), {});
    m_Handler.handleFullMapMessage(Again);

    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 194, 7)), Pile({ItemId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 195, 7)), Pile({GroundId})) << "skipped, kept";
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(109, 207, 7)), Pile({GroundId})) << "skipped, kept";
    EXPECT_FALSE(m_World.pWorldMap->hasField(TWorldMapCoordinate(116, 214, 0)));
}

TEST_F(WorldmapProtocolMessageHandlerTest, aColumnMovesThePositionAndFillsTheNewColumn)
{
    m_Handler.handleFullMapMessage(groundEverywhere(100, 200, 7));

    pbp::GameserverMessageLeftColumn Left;
    addField(*Left.mutable_map_area(), {objectRecord(ItemId)}, 110);
    addField(*Left.mutable_map_area(), {objectRecord(BottomId)});
    m_Handler.handleLeftColumnMessage(Left);

    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(99, 200, 7));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(91, 194, 7)), Pile({ItemId})) << "column 91 on floor 7 first";
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(98, 214, 0)), Pile({BottomId})) << "floor 0 last";
    EXPECT_FALSE(m_World.pWorldMap->hasField(TWorldMapCoordinate(109, 200, 7))) << "the old right column is dropped";
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(108, 200, 7)), Pile({GroundId}));
    EXPECT_EQ(
        ::shared::TCrashHandler::getInstance().getCrashInformation().value(::shared::CRASH_INFORMATION_POSITION_KEY),
        QStringLiteral("[99,200,7]"));

    // A short column keeps the move and reports the mismatch.
    pbp::GameserverMessageRightColumn Right;
    addEmptyArea(*Right.mutable_map_area(), 111);
    EXPECT_EQ(errorOf([&] { m_Handler.handleRightColumnMessage(Right); }),
              "Number of processed fields (111) doesn't fit the number of fields in the area to read (112)");
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(100, 200, 7));
}

TEST_F(WorldmapProtocolMessageHandlerTest, rowsMoveThePositionByOneRow)
{
    m_Handler.handleFullMapMessage(groundEverywhere(100, 200, 7));

    pbp::GameserverMessageBottomRow Bottom;
    addField(*Bottom.mutable_map_area(), {objectRecord(ItemId)}, 143);
    m_Handler.handleBottomRowMessage(Bottom);
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(100, 201, 7));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 208, 7)), Pile({ItemId}));

    pbp::GameserverMessageTopRow Top;
    addField(*Top.mutable_map_area(), {objectRecord(BottomId)}, 143);
    m_Handler.handleTopRowMessage(Top);
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(92, 194, 7)), Pile({BottomId}));
    EXPECT_FALSE(m_World.pWorldMap->hasField(TWorldMapCoordinate(92, 208, 7))) << "the bottom row left the view";
}

TEST_F(WorldmapProtocolMessageHandlerTest, floorChangesReadTheFloorsThatComeIntoView)
{
    // Up from floor 8: floors 5 down to 0, in that order.
    pbp::GameserverMessageFullMap Below = fullMap(100, 200, 8);
    addEmptyArea(*Below.mutable_map_area(), 1260);
    m_Handler.handleFullMapMessage(Below);
    pbp::GameserverMessageTopFloor Up;
    addField(*Up.mutable_map_area(), {objectRecord(ItemId)}, 1510);
    addField(*Up.mutable_map_area(), {objectRecord(BottomId)});
    m_Handler.handleTopFloorMessage(Up);
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(101, 201, 7));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(95, 197, 5)), Pile({ItemId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(117, 215, 0)), Pile({BottomId}));

    // Down from floor 7 at (100, 200): floors 8, 9 and 10, in that order.
    pbp::GameserverMessageFullMap Surface = fullMap(100, 200, 7);
    addEmptyArea(*Surface.mutable_map_area(), 2016);
    m_Handler.handleFullMapMessage(Surface);
    pbp::GameserverMessageBottomFloor Down;
    addField(*Down.mutable_map_area(), {objectRecord(ItemId)}, 251);
    addField(*Down.mutable_map_area(), {objectRecord(BottomId)}, 502);
    addField(*Down.mutable_map_area(), {objectRecord(GroundId)});
    m_Handler.handleBottomFloorMessage(Down);
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(99, 199, 8));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(91, 193, 8)), Pile({ItemId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(90, 192, 9)), Pile({BottomId}));
    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(106, 204, 10)), Pile({GroundId}));
}

TEST_F(WorldmapProtocolMessageHandlerTest, aFloorChangeAboveTheSurfaceBringsNothingIntoView)
{
    pbp::GameserverMessageFullMap Start = fullMap(100, 200, 5);
    addEmptyArea(*Start.mutable_map_area(), 2016);
    m_Handler.handleFullMapMessage(Start);

    EXPECT_EQ(errorOf([&] { m_Handler.handleTopFloorMessage(pbp::GameserverMessageTopFloor()); }), "");
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(101, 201, 4));

    pbp::GameserverMessageTopFloor WithAField;
    addField(*WithAField.mutable_map_area(), {objectRecord(GroundId)});
    EXPECT_EQ(errorOf([&] { m_Handler.handleTopFloorMessage(WithAField); }),
              "Number of processed fields (1) doesn't fit the number of fields in the area to read (0)");
}

TEST_F(WorldmapProtocolMessageHandlerTest, fieldDataRewritesOneFieldWithoutMovingThePosition)
{
    m_Handler.handleFullMapMessage(groundEverywhere(100, 200, 7));
    pbp::GameserverMessageFieldData Message;
    setCoordinate(*Message.mutable_coordinate(), 101, 201, 7);
    addField(*Message.mutable_map_area(), {objectRecord(GroundId), objectRecord(ItemId)});
    m_Handler.handleFieldDataMessage(Message);

    EXPECT_EQ(m_World.pileAt(TWorldMapCoordinate(101, 201, 7)), Pile({GroundId, ItemId}));
    EXPECT_EQ(m_Handler.getMapPosition(), TWorldMapCoordinate(100, 200, 7));
}

TEST_F(WorldmapProtocolMessageHandlerTest, createChangeAndDeleteOnMap)
{
    m_Handler.handleFullMapMessage(groundEverywhere(100, 200, 7));
    const TWorldMapCoordinate Field(100, 200, 7);
    const auto create = [&](std::uint32_t Id, std::uint32_t StackPosition)
    {
        pbp::GameserverMessageCreateOnMap Message;
        setCoordinate(*Message.mutable_coordinate(), 100, 200, 7);
        Message.set_stack_position(StackPosition);
        *Message.mutable_appearance_instance() = objectRecord(Id);
        m_Handler.handleCreateOnMapMessage(Message);
    };

    create(ItemId, 255);
    create(BottomId, 255);
    EXPECT_EQ(m_World.pileAt(Field), Pile({GroundId, BottomId, ItemId})) << "255 places by stacking order";
    create(ItemId, 0);
    EXPECT_EQ(m_World.pileAt(Field), Pile({ItemId, GroundId, BottomId, ItemId})) << "0 places first";
    create(BottomId, 0x100 | 1);
    EXPECT_EQ(m_World.pileAt(Field), Pile({ItemId, BottomId, GroundId, BottomId, ItemId})) << "the low byte counts";

    pbp::GameserverMessageChangeOnMap Change;
    setCoordinate(*Change.mutable_coordinate(), 100, 200, 7);
    Change.set_stack_position(0);
    *Change.mutable_appearance_instance() = objectRecord(GroundId);
    m_Handler.handleChangeOnMapMessage(Change);
    EXPECT_EQ(m_World.pileAt(Field), Pile({GroundId, BottomId, GroundId, BottomId, ItemId}));

    pbp::GameserverMessageDeleteOnMap Delete;
    setCoordinate(*Delete.mutable_position()->mutable_coordinate(), 100, 200, 7);
    Delete.mutable_position()->set_stack_position(1);
    m_Handler.handleDeleteOnMapMessage(Delete);
    EXPECT_EQ(m_World.pileAt(Field), Pile({GroundId, GroundId, BottomId, ItemId}));
    Delete.mutable_position()->set_stack_position(9);
    m_Handler.handleDeleteOnMapMessage(Delete);
    EXPECT_EQ(m_World.pileAt(Field), Pile({GroundId, GroundId, BottomId, ItemId})) << "beyond the pile: nothing";
}

TEST_F(WorldmapProtocolMessageHandlerTest, creaturesInMapDataStandOnTheirFieldAndLeaveTheMapByDelete)
{
    pbp::GameserverMessageFullMap Message = fullMap(100, 200, 7);
    addField(*Message.mutable_map_area(), {objectRecord(GroundId), creatureRecord(7, 0, "rat")}, 2015);
    m_Handler.handleFullMapMessage(Message);

    const auto pRat = m_World.pCreatures->getCreature(7);
    ASSERT_TRUE(pRat);
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(92, 194, 7));
    EXPECT_TRUE(pRat->isOnMap());
    const auto pField = m_World.pWorldMap->getField(TWorldMapCoordinate(92, 194, 7));
    ASSERT_TRUE(pField);
    ASSERT_EQ(pField->getAppearanceInstances().size(), 2u);
    EXPECT_EQ(pField->getAppearanceInstances()[1], pRat->getPlaceholderInstance());

    // A change without position updates the creature alone.
    QSignalSpy FieldChanges(m_World.pWorldMap.get(),
                            &norva::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    pbp::GameserverMessageChangeOnMap Change;
    *Change.mutable_appearance_instance() = creatureRecord(7, 7);
    Change.mutable_appearance_instance()->MutableExtension(pbp::creature_data)->set_health_percent(30);
    m_Handler.handleChangeOnMapMessage(Change);
    EXPECT_EQ(pRat->getHealthPercent(), 30);
    EXPECT_EQ(FieldChanges.count(), 0);

    pbp::GameserverMessageDeleteOnMap Delete;
    Delete.set_creature_id(7);
    m_Handler.handleDeleteOnMapMessage(Delete);
    EXPECT_EQ(m_World.pCreatures->getCreature(7), pRat) << "still known";
    EXPECT_FALSE(pRat->isOnMap());

    // A new full map takes every creature off the map first; those it lists stand again.
    pbp::GameserverMessageFullMap Again = fullMap(100, 200, 7);
    addField(*Again.mutable_map_area(), {objectRecord(GroundId), creatureRecord(7, 7)}, 2015);
    m_Handler.handleFullMapMessage(Again);
    EXPECT_TRUE(pRat->isOnMap());
    pbp::GameserverMessageFullMap Empty = fullMap(100, 200, 7);
    addEmptyArea(*Empty.mutable_map_area(), 2016);
    m_Handler.handleFullMapMessage(Empty);
    EXPECT_FALSE(pRat->isOnMap());
}

TEST_F(WorldmapProtocolMessageHandlerTest, theMinimapFollowsTheFieldsOfItsFloor)
{
    const auto pTiles = std::make_shared<norva::minimap::TMinimapTileStorage>();
    m_Handler.setMinimapTileStorage(pTiles);
    const auto costAt = [&](int X, int Y, int Z)
    { return pTiles->getWaypointCostMap().getWaypointCost(TWorldMapCoordinate(X, Y, Z)); };

    // Entry 0 is (92, 194, 7), entry 252 (93, 195, 6).
    pbp::GameserverMessageFullMap Message = fullMap(100, 200, 7);
    addField(*Message.mutable_map_area(), {objectRecord(GroundId)}, 251);
    addField(*Message.mutable_map_area(), {objectRecord(GroundId)}, 1763);
    m_Handler.handleFullMapMessage(Message);

    EXPECT_EQ(pTiles->getCurrentFloor(), 7);
    EXPECT_EQ(costAt(92, 194, 7), 150) << "the ground's waypoints";
    EXPECT_EQ(costAt(92, 195, 7), 255) << "a field of the view the map left empty";
    EXPECT_EQ(costAt(93, 195, 6), 254) << "another floor stays unknown";

    pbp::GameserverMessageCreateOnMap Create;
    setCoordinate(*Create.mutable_coordinate(), 92, 195, 7);
    Create.set_stack_position(255);
    *Create.mutable_appearance_instance() = objectRecord(GroundId);
    m_Handler.handleCreateOnMapMessage(Create);
    EXPECT_EQ(costAt(92, 195, 7), 150);

    // Blocked fields the map's window no longer holds are forgotten before a path is searched:
    // the world map cannot tell any more whether they are still blocked.
    const TWorldMapCoordinate Inside(93, 195, 7);
    const TWorldMapCoordinate Outside(300, 400, 7);
    for (const auto& Field : {Inside, Outside})
    {
        pTiles->setFieldData(Field, QColor(Qt::gray), 100, false, true);
    }
    pTiles->removePathBlockedFieldsOutsideMapWindow();
    EXPECT_EQ(pTiles->getPathBlockedFields(), (std::set<TWorldMapCoordinate>{Inside}));
    m_Handler.handleFullMapMessage(groundEverywhere(300, 200, 7));
    pTiles->removePathBlockedFieldsOutsideMapWindow();
    EXPECT_TRUE(pTiles->getPathBlockedFields().empty()) << "the window moved away from the field";

    m_Handler.setMinimapTileStorage(nullptr);
    setCoordinate(*Create.mutable_coordinate(), 92, 196, 7);
    m_Handler.handleCreateOnMapMessage(Create);
    EXPECT_EQ(costAt(92, 196, 7), 255) << "no minimap, no update";
}

TEST_F(WorldmapProtocolMessageHandlerTest, ambientLightAndTimeOfDay)
{
    struct Case
    {
        std::uint32_t colour;
        QColor expected;
    };
    for (const Case& c :
         {Case{215, QColor(255, 255, 255)}, Case{216, QColor(0, 0, 0)}, Case{0x100 | 36, QColor(51, 0, 0)}})
    {
        pbp::GameserverMessageAmbientLight Light;
        Light.set_intensity(0x100 | 40);
        Light.set_color(c.colour);
        m_Handler.handleAmbientLightMessage(Light);
        EXPECT_EQ(m_World.pAmbientLight->getAmbientLight().color, c.expected) << c.colour;
        EXPECT_EQ(m_World.pAmbientLight->getAmbientLight().intensity, 40);
    }

    pbp::GameserverMessageNorvaTime Time;
    Time.set_hour(18);
    Time.set_minute(30);
    m_Handler.handleNorvaTimeMessage(Time);
    EXPECT_NEAR(m_World.pAmbientLight->getInterpolatedTimeOfDay(), 0.770833f, 1e-4f);
    Time.set_hour(12);
    Time.set_minute(0);
    m_Handler.handleNorvaTimeMessage(Time);
    EXPECT_NEAR(m_World.pAmbientLight->getInterpolatedTimeOfDay(), 0.5f, 1e-4f);
}

} // namespace
