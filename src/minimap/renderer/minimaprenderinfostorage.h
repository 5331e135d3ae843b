#pragma once

#include "renderer/worldmapcamera.h"
#include "worldmap/genericworldmapareadata.h"

#include <QList>
#include <QObject>

#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace norva::sprites
{
class TResourceSpritesManager;
}

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
} // namespace norva::cyclopedia

namespace norva::minimap
{

class TMinimapTileStorage;

// What one minimap renderer item shows: its camera, the kind of tiles, the marker toggles and
// filter, and the entries (tiles, zones, markers, area captions) in the camera's view. The item
// owns it; the draw-command provider reads it. GUI thread only.
class TMinimapRenderInfoStorage : public QObject
{
    Q_OBJECT

public:
    // The kinds of tiles, numbered as the renderer item's tile-type enumeration.
    enum ETileType
    {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        TileTypeAfterLast = 3,
    };

    // The player's marker symbols, one filter entry each.
    static constexpr int MarkerSymbolCount = 20;

    // One map element: the box of fields it covers and what it is.
    using TRenderInfo = std::pair<worldmap::TWorldMapArea, worldmap::TGenericWorldMapAreaData>;
    using TRenderInfos = std::vector<TRenderInfo>;

    TMinimapRenderInfoStorage();
    ~TMinimapRenderInfoStorage() override;

    // The live map state of the session (passages, viewpoints, raids, the player's position,
    // exploration and the clicked area), or none.
    virtual void setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pMapStorage);
    virtual const std::shared_ptr<cyclopedia::TCyclopediaMapStorage>& getCyclopediaMapStorage() const
    {
        return m_pMapStorage;
    }
    virtual bool getShowViewpoints() const { return m_ShowViewpoints; }
    virtual void setShowViewpoints(bool Show)
    {
        m_ShowViewpoints = Show;
        markMarkerListsDirty();
    }
    // The sub-areas drawn as selected.
    virtual void setSelectedAreaIds(const std::set<uint16_t>& AreaIds);
    virtual const std::set<uint16_t>& getSelectedAreaIds() const { return m_SelectedAreaIds; }

    // The point markers in the camera's view that pass the display flags and the marker filter:
    // NPCs, the player's markers and houses of the static data, then passages, viewpoints, raids
    // and the player's position of the live state. Rebuilt only after a change.
    virtual TRenderInfos getMarkerRenderInfos();
    // The selected sub-areas in view; none below ground. Rebuilt only after a change.
    virtual TRenderInfos getSelectedSubAreaRenderInfos();
    // The areas and sub-areas in view with their colour, raid level and donation flag taken from
    // the live state; none below ground.
    virtual TRenderInfos getAreaRenderInfos();
    // The map image tiles of the tile type in view, of the largest listed scale that is not above
    // the camera's scale (the smallest scale when every scale is above it).
    virtual TRenderInfos getMapTileRenderInfos();
    // What is drawn over the field, the topmost (inserted last) first: marker icons whose
    // rectangle meets the field's rectangle, and sub-areas whose shape holds the field.
    virtual TRenderInfos getRenderInfosAt(const worldmap::TWorldMapCoordinate& Coordinate);

    virtual const std::shared_ptr<renderer::TWorldMapCamera>& getCamera() const { return m_pCamera; }

    virtual int getTileType() const { return m_TileType; }
    virtual void setTileType(int TileType) { m_TileType = TileType; }

    // The client's own minimap tiles, drawn for the local minimap tile type.
    virtual void setMinimapTileStorage(std::shared_ptr<TMinimapTileStorage> pTileStorage);
    // The map's static data: area and sub-area names for the captions.
    virtual void
    setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    virtual const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>&
    getCyclopediaMapStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    virtual const std::shared_ptr<sprites::TResourceSpritesManager>& getResourceSpritesManager() const
    {
        return m_pResourceSpritesManager;
    }
    virtual void setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager);

    virtual bool getShowNPCMarkers() const { return m_ShowNPCMarkers; }
    virtual void setShowNPCMarkers(bool Show)
    {
        m_ShowNPCMarkers = Show;
        markMarkerListsDirty();
    }
    virtual bool getShowPassages() const { return m_ShowPassages; }
    virtual void setShowPassages(bool Show)
    {
        m_ShowPassages = Show;
        markMarkerListsDirty();
    }
    virtual bool getShowHouses() const { return m_ShowHouses; }
    virtual void setShowHouses(bool Show)
    {
        m_ShowHouses = Show;
        markMarkerListsDirty();
    }
    virtual const QList<bool>& getMinimapMarkersFilter() const { return m_MinimapMarkersFilter; }
    // One flag per marker symbol: the player's markers of the symbols whose flag is set are shown.
    virtual void setMinimapMarkersFilter(const QList<bool>& Filter);

    // Makes the next collection compute its entries anew.
    virtual void markRenderInfosDirty() { m_RenderInfosDirty = true; }
    virtual bool areRenderInfosDirty() const { return m_RenderInfosDirty; }

    // The tiles of the given number of floors from the camera's floor down, over the camera's
    // visible area: for the local minimap, the held tiles of the tile storage; for the satellite
    // and the minimap view, the static data's pictures of that layer at the scale that
    // getMapTileRenderInfos chooses.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectTileEntries(int FloorCount);
    // The zones to highlight: the selected sub-areas of getSelectedSubAreaRenderInfos.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectZoneEntries();
    // The marker icons in the camera's view: the list of getMarkerRenderInfos, in its order.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectMarkerEntries();
    // Whether the passage at the field is the one the player selected on the map.
    virtual bool isSelectedPassage(const worldmap::TWorldMapCoordinate& Position) const;
    virtual void setSelectedPassage(const std::optional<worldmap::TWorldMapCoordinate>& Position)
    {
        m_SelectedPassage = Position;
        markMarkerListsDirty();
    }
    // The area and sub-area names in the camera's view; none below ground or without static data.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectAreaCaptionEntries();
    // Where the marker icons of getMarkerRenderInfos lie in the view, in view pixels: the names
    // over the map keep clear of them.
    std::vector<QRect> getMarkerIconViewRects();

signals:
    void renderInfosChanged();

private slots:
    void onCameraViewportChanged();
    void onPassagesChanged();
    void onViewpointsChanged();
    void onActiveRaidsChanged();
    void onMinimapMarkersChanged();
    void onPlayerPositionChanged();
    void onClickedAreaChanged();

private:
    struct THitIndex;

    void onMapContentChanged();
    // A display setting changed: the marker list and the hit index are built anew on next use.
    void markMarkerListsDirty()
    {
        m_MarkerListDirty = true;
        m_HitIndexDirty = true;
        m_RenderInfosDirty = true;
    }
    std::vector<worldmap::TGenericWorldMapAreaData> collectLocalMinimapTiles(int FloorCount) const;
    // The static data's tiles of the tile type on the floors, of the scale the camera's zoom chooses.
    TRenderInfos mapTilesOfChosenScale(int FloorCount) const;
    bool passesMarkerFilter(const worldmap::TGenericWorldMapAreaData& Data, const std::set<uint16_t>& NPCAreas) const;
    // The rectangle a marker's icon covers in the view; null for elements without an icon.
    QRect getIconViewRect(const TRenderInfo& Info) const;
    void rebuildHitIndex();

    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    int m_TileType = Satellite;
    bool m_ShowNPCMarkers = false;
    bool m_ShowPassages = false;
    bool m_ShowHouses = false;
    QList<bool> m_MinimapMarkersFilter;
    std::set<int> m_EnabledMinimapMarkerSymbols;
    QMetaObject::Connection m_StaticDataConnection;
    bool m_RenderInfosDirty = true;
    std::optional<worldmap::TWorldMapCoordinate> m_SelectedPassage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pMapStorage;
    QMetaObject::Connection m_MapStorageConnections[6];
    TRenderInfos m_MarkerRenderInfos;
    TRenderInfos m_SelectedSubAreaRenderInfos;
    bool m_MarkerListDirty = true;
    bool m_SelectedSubAreasDirty = true;
    bool m_HitIndexDirty = true;
    bool m_ShowViewpoints = true;
    std::set<uint16_t> m_SelectedAreaIds;
    std::unique_ptr<THitIndex> m_pHitIndex;
};

} // namespace norva::minimap
