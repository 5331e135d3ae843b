#include "../../worldmap/render/generatedworld.h"

#include "game/worldvolume/gameworldvolumestorage.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "renderer/worldmapcameraviewport.h"
#include "shared/clockservice.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::game::TGameWorldVolumeStorage;
using norva::test::TGeneratedWorld;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;

// Entries of fields with one ground each; Skips[i] empty fields follow entry i.
pb::MapFields groundFields(const std::vector<std::uint32_t>& Skips)
{
    pb::MapFields Fields;
    for (const std::uint32_t Skip : Skips)
    {
        pb::MapField* pField = Fields.add_fields();
        pField->add_appearance_instances()->set_appearance_type_id(TGeneratedWorld::Ground);
        pField->set_skip_fields(Skip);
    }
    return Fields;
}

class GameWorldVolumeStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearances = TGeneratedWorld::generatedAppearances();
    TGameWorldVolumeStorage m_Storage{
        m_pAppearances, std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_pAppearances),
        std::make_shared<norva::config::TClientOptions>(), std::make_shared<::shared::TClockService>()};
    // 4 fields wide, 3 high, 2 floors deep.
    const TWorldMapCuboid m_Area{TWorldMapCoordinate(100, 200, 6), TWorldMapExtent(4, 3, 2)};
};

TEST_F(GameWorldVolumeStorageTest, TheStoredVolumeHoldsEveryFloorOfTheArea)
{
    m_Storage.loadArea(m_Area, groundFields({4 * 3 * 2 - 1}));
    const TWorldMapCuboid Stored = m_Storage.getWorldMapStorage()->getStoredVolume();
    EXPECT_EQ(Stored.getHighestTopLeftCoordinate(), TWorldMapCoordinate(98, 198, 6));
    EXPECT_EQ(Stored.getLowestBottomRightCoordinate(), TWorldMapCoordinate(106, 205, 8));

    // One entry and a skip over all the rest: only the first field has content.
    const auto pFirst = m_Storage.getWorldMapStorage()->getField(TWorldMapCoordinate(100, 200, 6));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getAppearanceInstances().size(), 1u);
    EXPECT_EQ(m_Storage.getWorldMapStorage()->getField(TWorldMapCoordinate(100, 201, 6)), nullptr);
}

TEST_F(GameWorldVolumeStorageTest, EntriesRunDownTheColumnsThenAcrossThenDownTheFloors)
{
    // Entry 0 at (0, 0, 0); after 2 skipped fields entry 3 is (1, 0, 0); after 8 more, entry 12 is
    // the first field of the second floor; the rest is skipped.
    m_Storage.loadArea(m_Area, groundFields({2, 8, 11}));
    const auto hasGround = [this](int X, int Y, int Z)
    {
        const auto pField = m_Storage.getWorldMapStorage()->getField(TWorldMapCoordinate(X, Y, Z));
        return pField != nullptr && pField->hasGround();
    };
    EXPECT_TRUE(hasGround(100, 200, 6));
    EXPECT_TRUE(hasGround(101, 200, 6));
    EXPECT_TRUE(hasGround(100, 200, 7));
    EXPECT_FALSE(hasGround(100, 201, 6));
}

TEST_F(GameWorldVolumeStorageTest, EntriesThatDoNotCoverTheAreaExactlyThrowWithBothCounts)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::uint32_t> Skips;
        const char* Text;
    };
    const std::vector<TCase> Cases = {
        {"one field short",
         {22},
         "Number of processed fields (23) doesn't fit the number of fields in the area to "
         "read (24)"},
        {"one field over",
         {23, 0},
         "Number of processed fields (25) doesn't fit the number of fields in the area to "
         "read (24)"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        try
        {
            m_Storage.loadArea(m_Area, groundFields(Case.Skips));
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_EQ(std::string(Error.what()), Case.Text);
        }
    }

    // An invalid area only empties the storage.
    m_Storage.loadArea(TWorldMapCuboid(), groundFields({1, 2}));
    EXPECT_FALSE(m_Storage.getWorldMapStorage()->getStoredVolume().isValid());
}

TEST_F(GameWorldVolumeStorageTest, TheCameraViewportsViewIsDrawnByTheRenderProvider)
{
    const TWorldMapCuboid Area(TWorldMapCoordinate(100, 200, 7), TWorldMapExtent(4, 3, 1));
    m_Storage.loadArea(Area, groundFields(std::vector<std::uint32_t>(12, 0)));
    const auto pCamera = m_Storage.getCameraViewport();
    pCamera->setLayerRange(7, 7);
    pCamera->setSize(4 * 32, 3 * 32);
    pCamera->setCenter(norva::worldmap::TWorldMapSubfieldCoordinate(102 * 32, 201 * 32 + 16, 7));
    m_Storage.updateStoredVolume();

    // The view with one field more before and two after on each side.
    EXPECT_EQ(m_Storage.getRenderVolumeProvider()->getVolume(),
              TWorldMapCuboid(TWorldMapCoordinate(99, 199, 7), TWorldMapExtent(7, 6, 1)));
    const auto& Entries = *m_Storage.getRenderProvider()->getRenderEntries();
    EXPECT_EQ(Entries.size(), 12u) << "every ground field of the area";
}

} // namespace
