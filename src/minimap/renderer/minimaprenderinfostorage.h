#pragma once

#include "renderer/worldmapcamera.h"
#include "worldmap/genericworldmapareadata.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace norva::sprites
{
class TResourceSpritesManager;
}

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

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

    TMinimapRenderInfoStorage();
    ~TMinimapRenderInfoStorage() override;

    virtual const std::shared_ptr<renderer::TWorldMapCamera>& getCamera() const { return m_pCamera; }

    virtual int getTileType() const { return m_TileType; }
    virtual void setTileType(int TileType) { m_TileType = TileType; }

    // The client's own minimap tiles, drawn for the local minimap tile type.
    virtual void setMinimapTileStorage(std::shared_ptr<TMinimapTileStorage> pTileStorage);
    // The map's static data: area and sub-area names for the captions.
    virtual void setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage);
    virtual const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& getCyclopediaMapStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }
    virtual const std::shared_ptr<sprites::TResourceSpritesManager>& getResourceSpritesManager() const
    {
        return m_pResourceSpritesManager;
    }
    virtual void setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager);

    virtual bool getShowNPCMarkers() const { return m_ShowNPCMarkers; }
    virtual void setShowNPCMarkers(bool Show) { m_ShowNPCMarkers = Show; }
    virtual bool getShowPassages() const { return m_ShowPassages; }
    virtual void setShowPassages(bool Show) { m_ShowPassages = Show; }
    virtual bool getShowHouses() const { return m_ShowHouses; }
    virtual void setShowHouses(bool Show) { m_ShowHouses = Show; }
    virtual const QList<bool>& getMinimapMarkersFilter() const { return m_MinimapMarkersFilter; }
    // One flag per marker symbol: the player's markers of the symbols whose flag is set are shown.
    virtual void setMinimapMarkersFilter(const QList<bool>& Filter);

    // Makes the next collection compute its entries anew.
    virtual void markRenderInfosDirty() { m_RenderInfosDirty = true; }
    virtual bool areRenderInfosDirty() const { return m_RenderInfosDirty; }

    // The tiles of the given number of floors from the camera's floor down, over the camera's
    // visible area: for the local minimap, the held tiles of the tile storage.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectTileEntries(int FloorCount);
    // The highlighted zones (sub-areas).
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectZoneEntries();
    // The marker icons of the static data in the camera's view, in its order (NPCs, the player's
    // markers, houses): the player's markers of enabled symbols, houses while shown. NPC markers
    // need the areas the player has discovered, which this storage does not keep: none is shown.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectMarkerEntries();
    // Whether the passage at the field is the one the player selected on the map.
    virtual bool isSelectedPassage(const worldmap::TWorldMapCoordinate& Position) const;
    virtual void setSelectedPassage(const std::optional<worldmap::TWorldMapCoordinate>& Position)
    {
        m_SelectedPassage = Position;
    }
    // The area and sub-area names in the camera's view; none below ground or without static data.
    virtual std::vector<worldmap::TGenericWorldMapAreaData> collectAreaCaptionEntries();

signals:
    void renderInfosChanged();

private:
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
};

} // namespace norva::minimap
