#pragma once

#include "assets/types/asset.h"
#include "cyclopedia/cyclopediamapindex.h"
#include "cyclopedia/maptilekind.h"
#include "cyclopedia/staticareadata.h"
#include "cyclopedia/staticsubareadata.h"
#include "input/actions/igameaction.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace norva::minimap
{
class TMinimapMarkerStorage;
}

namespace norva::cyclopedia
{

// What the cyclopedia map knows before any server message: the areas and sub-areas with their
// names, boxes and labels, the NPC markers, the catalogue of map image tiles, copies of the
// player's minimap markers, and spatial indexes over all of it for the map view. One instance
// lives for the whole run; the map asset fills it once, the sub-area masks arrive one by one as
// their images are resolved. GUI thread only; no operation throws for absent ids.
class THousesStorage;

class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    using TAreaMap = std::map<uint16_t, TStaticAreaData>;
    using TSubAreaMap = std::map<uint16_t, TStaticSubAreaData>;
    using TEntry = TCyclopediaMapIndex::TEntry;

    // Follows the marker storage's changes from the start; a null storage gives no markers.
    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<norva::minimap::TMinimapMarkerStorage> pMarkerStorage);
    ~TCyclopediaMapStaticDataStorage() override;

    // Reads a serialised map asset. A damaged asset gives whatever could be read; content from
    // an earlier call stays (records keep their first version, index entries accumulate).
    virtual void loadMap(const QByteArray& Data);
    // Replaces the house markers: a house's entrance projected onto every floor of its map area,
    // carrying its map status. A null storage leaves no markers. Announces nothing.
    virtual void updateHouseMarkers(std::shared_ptr<THousesStorage> pHousesStorage);

    // Mirrors the marker storage's markers into the marker index and announces the change.
    void rebuildMinimapMarkers();

    const TStaticAreaData* findArea(uint16_t AreaId) const;
    const TStaticSubAreaData* findSubArea(uint16_t SubAreaId) const;
    QString getAreaName(uint16_t AreaId) const;
    QString getSubAreaName(uint16_t SubAreaId) const;
    std::set<uint16_t> getSubAreaIdsOfArea(uint16_t AreaId) const;
    uint16_t getAreaIdOfSubArea(uint16_t SubAreaId) const;
    std::set<uint16_t> getAreaIds() const;
    // True when the position lies on the sub-area's floor, in its box and on a white pixel of
    // its mask; false while the mask is missing.
    bool isPositionInSubArea(uint16_t SubAreaId, const norva::worldmap::TWorldMapCoordinate& Position) const;

    // NPC markers, then minimap markers, then house markers, of the area's first floor.
    std::vector<TEntry> getMarkersInArea(const norva::worldmap::TWorldMapArea& Area) const;
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    getSubAreasInArea(const norva::worldmap::TWorldMapArea& Area) const;
    std::vector<TEntry> getCaptionsInArea(const norva::worldmap::TWorldMapArea& Area, int FloorCount) const;
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    getMapTilesInArea(EMapTileKind Kind, const norva::worldmap::TWorldMapArea& Area, int FloorCount) const;
    std::set<float> getAvailableScaleFactors(EMapTileKind Kind) const;

    const norva::worldmap::TWorldMapCoordinate& getTopLeftCoordinate() const { return m_TopLeftCoordinate; }
    const norva::worldmap::TWorldMapCoordinate& getBottomRightCoordinate() const { return m_BottomRightCoordinate; }
    const norva::worldmap::TWorldMapExtent& getMapExtent() const { return m_MapExtent; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void newAssetDataToLoad(norva::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();

public slots:
    // Takes the resolved shape images of sub-areas as their hit-test masks.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Asks for the shape image of every sub-area that has one; a map read after this asks for its
    // own sub-areas' images as it is read.
    void onGameClientMainWindowInitialized();

private:
    // Asks the sprite resolution for the shape image of every sub-area that has one.
    void requestSubAreaMasks();
    void postProcessAreas();
    void postProcessSubAreas();
    // Records the grid of the client's minimap tiles over the map's bounds.
    void addClientMinimapTiles();
    // The client's minimap tiles of the recorded grids whose boxes meet the area, on the floors;
    // made for the query, so that bounds as wide as the world cost no more than the area asked for.
    std::vector<norva::worldmap::TGenericWorldMapAreaData>
    clientMinimapTilesInArea(const norva::worldmap::TWorldMapArea& Area, int Floors) const;
    void assignAreasToNpcMarkers();

    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    TCyclopediaMapIndex m_NpcMarkerIndex;
    TCyclopediaMapIndex m_MinimapMarkerIndex;
    TCyclopediaMapIndex m_HouseMarkerIndex;
    TCyclopediaMapIndex m_CaptionIndex;
    TCyclopediaMapIndex m_SubAreaIndex;
    std::map<EMapTileKind, TCyclopediaMapIndex> m_TileIndexes;
    std::map<EMapTileKind, std::set<float>> m_ScaleFactors;
    // The field rectangles the client's minimap tiles cover, one per loaded map: tiles start on
    // multiples of the tile size from the first corner and reach up to the exclusive end.
    struct TClientTileGrid
    {
        int64_t firstX = 0;
        int64_t firstY = 0;
        int64_t endX = 0;
        int64_t endY = 0;
    };
    std::vector<TClientTileGrid> m_ClientTileGrids;
    TAreaMap m_Areas;
    TSubAreaMap m_SubAreas;
    // Set once the main window stands: the sprite resolution that answers the mask requests is
    // routed from then on.
    bool m_MainWindowInitialized = false;
    norva::worldmap::TWorldMapCoordinate m_TopLeftCoordinate;
    norva::worldmap::TWorldMapCoordinate m_BottomRightCoordinate = norva::worldmap::TWorldMapCoordinate(0, 0, 1);
    norva::worldmap::TWorldMapExtent m_MapExtent = norva::worldmap::TWorldMapExtent(0, 0, 1);
};

} // namespace norva::cyclopedia
