#include "minimap/renderer/minimaprenderinfostorage.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/resourcespritesmanager.h"

#include <QRect>

namespace norva::minimap
{

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage()
    : m_pCamera(std::make_shared<renderer::TWorldMapCamera>())
{
}

TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage() = default;

void TMinimapRenderInfoStorage::setMinimapTileStorage(std::shared_ptr<TMinimapTileStorage> pTileStorage)
{
    m_pTileStorage = std::move(pTileStorage);
    m_RenderInfosDirty = true;
}

void TMinimapRenderInfoStorage::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    QObject::disconnect(m_StaticDataConnection);
    m_pStaticDataStorage = std::move(pStorage);
    m_RenderInfosDirty = true;
    if (m_pStaticDataStorage)
    {
        // A changed marker of the player's reaches the next collection.
        m_StaticDataConnection =
            connect(m_pStaticDataStorage.get(), &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, this,
                    [this]
                    {
                        m_RenderInfosDirty = true;
                        emit renderInfosChanged();
                    });
    }
}

void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool>& Filter)
{
    if (Filter == m_MinimapMarkersFilter)
    {
        return;
    }
    m_MinimapMarkersFilter = Filter;
    m_EnabledMinimapMarkerSymbols.clear();
    for (int Symbol = 0; Symbol < Filter.size(); ++Symbol)
    {
        if (Filter.at(Symbol))
        {
            m_EnabledMinimapMarkerSymbols.insert(Symbol);
        }
    }
    m_RenderInfosDirty = true;
}

void TMinimapRenderInfoStorage::setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager)
{
    m_pResourceSpritesManager = std::move(pManager);
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectTileEntries(int FloorCount)
{
    m_RenderInfosDirty = false;
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    if (m_TileType != LocalMinimap || !m_pTileStorage)
    {
        return Entries;
    }
    const worldmap::TWorldMapCuboid Visible = m_pCamera->getVisibleArea();
    const worldmap::TWorldMapCoordinate& First = Visible.getHighestTopLeftCoordinate();
    const int CameraFloor = First.getZ();
    // One field of margin keeps tiles whose edge just reaches into the view.
    const QRect VisibleFields(First.getX() - 1, First.getY() - 1, Visible.getExtent().getX() + 2,
                              Visible.getExtent().getY() + 2);
    for (const auto& [TileID, pTile] : m_pTileStorage->getTiles())
    {
        const int Depth = TileID.getZ() - CameraFloor;
        if (pTile == nullptr || Depth < 0 || Depth >= FloorCount)
        {
            continue;
        }
        // A lower floor shows under the same screen place shifted up and left by its depth.
        const QRect TileFields(TileID.getX() + Depth, TileID.getY() + Depth, TMinimapTile::Size, TMinimapTile::Size);
        if (!TileFields.intersects(VisibleFields))
        {
            continue;
        }
        worldmap::TMinimapTileMapAreaData Tile;
        Tile.position = TileID;
        Entries.emplace_back(
            worldmap::TWorldMapArea(TileID, worldmap::TWorldMapExtent(TMinimapTile::Size, TMinimapTile::Size, 1)),
            Tile);
    }
    return Entries;
}

bool TMinimapRenderInfoStorage::isSelectedPassage(const worldmap::TWorldMapCoordinate& Position) const
{
    return m_SelectedPassage.has_value() && *m_SelectedPassage == Position;
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectZoneEntries()
{
    return {};
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectMarkerEntries()
{
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    if (!m_pStaticDataStorage)
    {
        return Entries;
    }
    for (const auto& [Area, Data] : m_pStaticDataStorage->getMarkersInArea(m_pCamera->getVisibleArea()))
    {
        bool Shown = false;
        switch (Data.getKind())
        {
        case worldmap::TGenericWorldMapAreaData::MinimapMarker:
            Shown = m_EnabledMinimapMarkerSymbols.count(
                        boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(Data.payload).icon) != 0;
            break;
        case worldmap::TGenericWorldMapAreaData::HouseMarker:
            Shown = m_ShowHouses;
            break;
        default:
            break;
        }
        if (Shown)
        {
            Entries.push_back(Data);
        }
    }
    return Entries;
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectAreaCaptionEntries()
{
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    const worldmap::TWorldMapCuboid Visible = m_pCamera->getVisibleArea();
    if (!m_pStaticDataStorage || Visible.getHighestTopLeftCoordinate().getZ() > 7)
    {
        return Entries;
    }
    for (const auto& [Area, Data] : m_pStaticDataStorage->getCaptionsInArea(Visible, 1))
    {
        Entries.emplace_back(Area, Data.payload);
    }
    return Entries;
}

} // namespace norva::minimap
