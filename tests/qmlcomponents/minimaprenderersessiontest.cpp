// The minimap renderer item's map choices, backed by the per-character configuration of a real
// game session.
#include "../client/session/testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::qmlcomponents::TMinimapRendererQuickItem;

class MinimapRendererSessionTest : public testing::Test
{
protected:
    MinimapRendererSessionTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pConfiguration =
            m_pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
        m_Item.setGameSession(m_pSession);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> m_pConfiguration;
    TMinimapRendererQuickItem m_Item;
};

TEST_F(MinimapRendererSessionTest, LevelSeparatorIsTheShadingInPercent)
{
    ASSERT_NE(m_pConfiguration, nullptr);
    QSignalSpy Changed(&m_Item, &TMinimapRendererQuickItem::propertyChanged);
    QSignalSpy UserInput(
        m_pConfiguration.get(),
        &norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    m_Item.setLevelSeparator(50);
    EXPECT_FLOAT_EQ(m_pConfiguration->shadingValue, 0.5f);
    EXPECT_EQ(m_Item.getLevelSeparator(), 50);
    EXPECT_FLOAT_EQ(m_Item.getProvider()->getShadingValue(), 0.5f) << "the configuration change did not reach the map";
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(UserInput.count(), 1);

    m_Item.setLevelSeparator(50);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(UserInput.count(), 1);
}

TEST_F(MinimapRendererSessionTest, MarkerTogglesAndFilterReachTheConfigurationAndTheRenderInfos)
{
    ASSERT_NE(m_pConfiguration, nullptr);
    m_Item.setShowNPCMarkers(true);
    m_Item.setShowHouses(true);
    EXPECT_TRUE(m_pConfiguration->showNPCMarker);
    EXPECT_FALSE(m_pConfiguration->showPassageMarker);
    EXPECT_TRUE(m_pConfiguration->showHouseMarker);
    EXPECT_TRUE(m_Item.getRenderInfoStorage()->getShowNPCMarkers());
    EXPECT_TRUE(m_Item.getRenderInfoStorage()->getShowHouses());

    m_pConfiguration->selectedMarkers = {1, 5};
    m_Item.setMinimapMarkersFilter({true, false, true});
    EXPECT_EQ(m_pConfiguration->selectedMarkers, (std::unordered_set<qint32>{0, 2, 5}));
    const QList<bool> Filter = m_Item.getMinimapMarkersFilter();
    ASSERT_EQ(Filter.size(), TMinimapRendererQuickItem::MarkerFilterSize);
    EXPECT_TRUE(Filter[0] && !Filter[1] && Filter[2] && Filter[5] && !Filter[19]);
    EXPECT_EQ(m_Item.getRenderInfoStorage()->getMinimapMarkersFilter(), Filter);
}

TEST_F(MinimapRendererSessionTest, TheSessionsMapStateIsWhatTheMarkersAreDrawnFrom)
{
    const auto pMapState = m_pSession->getCyclopediaMapStorage();
    ASSERT_NE(pMapState, nullptr);
    const auto pStorage = m_Item.getRenderInfoStorage();
    EXPECT_EQ(pStorage->getCyclopediaMapStorage(), pMapState);

    // A raid the session reports in view reaches the entries the draw commands are made from.
    pStorage->getCamera()->setViewSize(320, 240);
    pStorage->getCamera()->setPosition(norva::worldmap::TWorldMapSubfieldCoordinate(95 * 32, 95 * 32, 7));
    pMapState->addActiveRaid(norva::worldmap::TWorldMapCoordinate(100, 100, 7));
    std::vector<int> Kinds;
    for (const auto& Entry : pStorage->collectMarkerEntries())
    {
        Kinds.push_back(Entry.getKind());
    }
    using K = norva::worldmap::TGenericWorldMapAreaData;
    EXPECT_EQ(Kinds, (std::vector<int>{K::ActiveRaid, K::PlayerPosition}));

    // An ended session's state is not drawn on.
    m_Item.setGameSession(nullptr);
    EXPECT_EQ(pStorage->getCyclopediaMapStorage(), nullptr);
}

TEST_F(MinimapRendererSessionTest, ANewSessionOrALoadedCharacterAnnouncesItsChoices)
{
    ASSERT_NE(m_pConfiguration, nullptr);
    QSignalSpy Changed(&m_Item, &TMinimapRendererQuickItem::propertyChanged);
    m_Item.setGameSession(m_pSession);
    EXPECT_EQ(Changed.count(), 1);

    m_pConfiguration->showNPCMarker = true;
    emit m_pSession->getCharacterConfigurationManager()->configurationLoadedForCharacter();
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_TRUE(m_Item.getShowNPCMarkers());
    EXPECT_TRUE(m_Item.getRenderInfoStorage()->getShowNPCMarkers());
}

TEST_F(MinimapRendererSessionTest, UserSelectedTileTypeStoresTheSurfaceViewOnlyWhenItDiffers)
{
    ASSERT_NE(m_pConfiguration, nullptr);
    m_Item.setTileType(TMinimapRendererQuickItem::Minimap);
    m_pConfiguration->surfaceView = true;
    QSignalSpy Changed(&m_Item, &TMinimapRendererQuickItem::propertyChanged);

    m_Item.setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_TRUE(m_pConfiguration->surfaceView) << "a value equal to the tile type is not stored";
    EXPECT_EQ(Changed.count(), 1);

    m_Item.setUserSelectedTileType(TMinimapRendererQuickItem::Satellite);
    EXPECT_TRUE(m_pConfiguration->surfaceView);
    m_Item.setTileType(TMinimapRendererQuickItem::Satellite);
    m_Item.setUserSelectedTileType(TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_FALSE(m_pConfiguration->surfaceView);
    EXPECT_EQ(m_Item.getUserSelectedTileType(), TMinimapRendererQuickItem::Minimap);

    // An empty session turns every choice back to its default.
    m_Item.setGameSession(nullptr);
    EXPECT_EQ(m_Item.getUserSelectedTileType(), TMinimapRendererQuickItem::Satellite);
    EXPECT_FALSE(m_Item.getRenderInfoStorage()->getShowNPCMarkers());
}

} // namespace
