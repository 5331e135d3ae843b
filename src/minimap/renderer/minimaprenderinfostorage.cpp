#include "minimap/renderer/minimaprenderinfostorage.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/maptilekind.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/resourcespritesmanager.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QVector>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace norva::minimap
{

namespace
{

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TPoint = bg::model::point<int, 2, bg::cs::cartesian>;
using TBox = bg::model::box<TPoint>;

// The resource picture whose size a marker kind's hit rectangle has; 0 for kinds without icon.
std::uint32_t iconImageId(int Kind)
{
    switch (Kind)
    {
    case worldmap::TGenericWorldMapAreaData::NPCMarker:
        return 3;
    case worldmap::TGenericWorldMapAreaData::MinimapMarker:
        return 2;
    case worldmap::TGenericWorldMapAreaData::Passage:
        return 4;
    case worldmap::TGenericWorldMapAreaData::Viewpoint:
        return 6;
    case worldmap::TGenericWorldMapAreaData::ActiveRaid:
        return 7;
    case worldmap::TGenericWorldMapAreaData::PlayerPosition:
        return 8;
    case worldmap::TGenericWorldMapAreaData::HouseMarker:
        return 9;
    default:
        return 0;
    }
}

TBox toBox(const QRect& Rect)
{
    return TBox(TPoint(Rect.left(), Rect.top()), TPoint(Rect.right(), Rect.bottom()));
}

void appendEntries(TMinimapRenderInfoStorage::TRenderInfos& Infos,
                   const std::vector<worldmap::TGenericWorldMapAreaData>& Elements)
{
    for (const worldmap::TGenericWorldMapAreaData& Element : Elements)
    {
        Infos.emplace_back(Element.area, Element);
    }
}

} // namespace

// The view rectangles of the shown elements, each numbered in insertion order so that a hit
// lists the element drawn on top first.
struct TMinimapRenderInfoStorage::THitIndex
{
    struct TValue
    {
        TBox box;
        size_t sequence = 0;
        QRect viewRect;
        worldmap::TGenericWorldMapAreaData data;
    };
    struct TIndexable
    {
        using result_type = const TBox&;
        result_type operator()(const TValue& Value) const { return Value.box; }
    };
    struct TEqual
    {
        bool operator()(const TValue& Left, const TValue& Right) const { return Left.sequence == Right.sequence; }
    };

    bgi::rtree<TValue, bgi::quadratic<16, 4>, TIndexable, TEqual> tree;
    size_t nextSequence = 0;
};

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage()
    : m_pCamera(std::make_shared<renderer::TWorldMapCamera>())
    , m_MinimapMarkersFilter(QVector<bool>(MarkerSymbolCount, false).toList())
{
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage()
{
    for (QMetaObject::Connection& Connection : m_MapStorageConnections)
    {
        QObject::disconnect(Connection);
    }
    QObject::disconnect(m_StaticDataConnection);
}

void TMinimapRenderInfoStorage::setCyclopediaMapStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStorage> pMapStorage)
{
    for (QMetaObject::Connection& Connection : m_MapStorageConnections)
    {
        QObject::disconnect(Connection);
    }
    m_pMapStorage = std::move(pMapStorage);
    m_MarkerListDirty = true;
    m_HitIndexDirty = true;
    m_RenderInfosDirty = true;
    if (!m_pMapStorage)
    {
        return;
    }
    using cyclopedia::TCyclopediaMapStorage;
    const TCyclopediaMapStorage* pStorage = m_pMapStorage.get();
    m_MapStorageConnections[0] =
        connect(pStorage, &TCyclopediaMapStorage::passagesChanged, this, &TMinimapRenderInfoStorage::onPassagesChanged);
    m_MapStorageConnections[1] = connect(pStorage, &TCyclopediaMapStorage::viewpointsChanged, this,
                                         &TMinimapRenderInfoStorage::onViewpointsChanged);
    m_MapStorageConnections[2] = connect(pStorage, &TCyclopediaMapStorage::activeRaidsChanged, this,
                                         &TMinimapRenderInfoStorage::onActiveRaidsChanged);
    m_MapStorageConnections[3] = connect(pStorage, &TCyclopediaMapStorage::playerPositionChanged, this,
                                         &TMinimapRenderInfoStorage::onPlayerPositionChanged);
    m_MapStorageConnections[4] = connect(pStorage, &TCyclopediaMapStorage::clickedAreaChanged, this,
                                         &TMinimapRenderInfoStorage::onClickedAreaChanged);
    // Exploration decides which NPCs are shown.
    m_MapStorageConnections[5] = connect(pStorage, &TCyclopediaMapStorage::areaAndSubAreaDataChanged, this,
                                         &TMinimapRenderInfoStorage::onMapContentChanged);
}

void TMinimapRenderInfoStorage::setSelectedAreaIds(const std::set<uint16_t>& AreaIds)
{
    if (&AreaIds != &m_SelectedAreaIds)
    {
        m_SelectedAreaIds = AreaIds;
    }
    m_SelectedSubAreasDirty = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    m_MarkerListDirty = true;
    m_SelectedSubAreasDirty = true;
    m_HitIndexDirty = true;
    m_RenderInfosDirty = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onMapContentChanged()
{
    m_MarkerListDirty = true;
    m_HitIndexDirty = true;
    m_RenderInfosDirty = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onPassagesChanged()
{
    onMapContentChanged();
}

void TMinimapRenderInfoStorage::onViewpointsChanged()
{
    onMapContentChanged();
}

void TMinimapRenderInfoStorage::onActiveRaidsChanged()
{
    onMapContentChanged();
}

void TMinimapRenderInfoStorage::onMinimapMarkersChanged()
{
    onMapContentChanged();
}

void TMinimapRenderInfoStorage::onPlayerPositionChanged()
{
    onMapContentChanged();
}

void TMinimapRenderInfoStorage::onClickedAreaChanged()
{
    onMapContentChanged();
}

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
    m_MarkerListDirty = true;
    m_SelectedSubAreasDirty = true;
    m_HitIndexDirty = true;
    if (m_pStaticDataStorage)
    {
        // A changed marker of the player's reaches the next collection.
        m_StaticDataConnection =
            connect(m_pStaticDataStorage.get(), &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged,
                    this, &TMinimapRenderInfoStorage::onMinimapMarkersChanged);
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
    markMarkerListsDirty();
}

void TMinimapRenderInfoStorage::setResourceSpritesManager(std::shared_ptr<sprites::TResourceSpritesManager> pManager)
{
    m_pResourceSpritesManager = std::move(pManager);
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectTileEntries(int FloorCount)
{
    m_RenderInfosDirty = false;
    if (m_TileType == LocalMinimap)
    {
        return collectLocalMinimapTiles(FloorCount);
    }
    // The map's own pictures: the satellite or the minimap layer of the static data.
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    for (TRenderInfo& Info : mapTilesOfChosenScale(FloorCount))
    {
        Entries.push_back(std::move(Info.second));
    }
    return Entries;
}

std::vector<worldmap::TGenericWorldMapAreaData>
TMinimapRenderInfoStorage::collectLocalMinimapTiles(int FloorCount) const
{
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    if (!m_pTileStorage)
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

namespace
{

std::vector<worldmap::TGenericWorldMapAreaData> dataOf(const TMinimapRenderInfoStorage::TRenderInfos& Infos)
{
    std::vector<worldmap::TGenericWorldMapAreaData> Entries;
    Entries.reserve(Infos.size());
    for (const TMinimapRenderInfoStorage::TRenderInfo& Info : Infos)
    {
        Entries.push_back(Info.second);
    }
    return Entries;
}

} // namespace

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectZoneEntries()
{
    return dataOf(getSelectedSubAreaRenderInfos());
}

std::vector<worldmap::TGenericWorldMapAreaData> TMinimapRenderInfoStorage::collectMarkerEntries()
{
    return dataOf(getMarkerRenderInfos());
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

bool TMinimapRenderInfoStorage::passesMarkerFilter(const worldmap::TGenericWorldMapAreaData& Data,
                                                   const std::set<uint16_t>& NPCAreas) const
{
    switch (Data.getKind())
    {
    case worldmap::TGenericWorldMapAreaData::NPCMarker:
        return NPCAreas.count(std::get<worldmap::TNPCMarkerWorldMapAreaData>(Data.payload).areaId) != 0;
    case worldmap::TGenericWorldMapAreaData::MinimapMarker:
        return m_EnabledMinimapMarkerSymbols.count(
                   std::get<worldmap::TMinimapMarkerWorldMapAreaData>(Data.payload).icon) != 0;
    case worldmap::TGenericWorldMapAreaData::Passage:
        return m_ShowPassages;
    case worldmap::TGenericWorldMapAreaData::Viewpoint:
        return m_ShowViewpoints && std::get<worldmap::TViewpointMapAreaData>(Data.payload).found;
    case worldmap::TGenericWorldMapAreaData::ActiveRaid:
    case worldmap::TGenericWorldMapAreaData::PlayerPosition:
        return true;
    case worldmap::TGenericWorldMapAreaData::HouseMarker:
        return m_ShowHouses;
    default:
        return false;
    }
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getMarkerRenderInfos()
{
    if (!m_MarkerListDirty)
    {
        return m_MarkerRenderInfos;
    }
    m_MarkerListDirty = false;
    m_MarkerRenderInfos.clear();
    const worldmap::TWorldMapArea Visible = m_pCamera->getVisibleArea();
    TRenderInfos Candidates;
    if (m_pStaticDataStorage)
    {
        Candidates = m_pStaticDataStorage->getMarkersInArea(Visible);
    }
    std::set<uint16_t> NPCAreas;
    if (m_pMapStorage)
    {
        for (worldmap::TGenericWorldMapAreaData Passage : m_pMapStorage->getPassagesInArea(Visible))
        {
            auto& Data = std::get<worldmap::TPassageMapAreaData>(Passage.payload);
            Data.selected = isSelectedPassage(Data.position);
            Candidates.emplace_back(Passage.area, Passage);
        }
        appendEntries(Candidates, m_pMapStorage->getViewpointsInArea(Visible));
        appendEntries(Candidates, m_pMapStorage->getActiveRaidsInArea(Visible));
        const worldmap::TGenericWorldMapAreaData& Player = m_pMapStorage->getPlayerPositionData();
        Candidates.emplace_back(Player.area, Player);
        if (m_ShowNPCMarkers)
        {
            // NPCs are shown in the areas the player has begun to explore.
            for (const auto& [AreaId, State] : m_pMapStorage->getAreaExplorationStates())
            {
                if (State.explorationState != 0)
                {
                    NPCAreas.insert(AreaId);
                }
            }
        }
    }
    for (TRenderInfo& Candidate : Candidates)
    {
        if (passesMarkerFilter(Candidate.second, NPCAreas))
        {
            m_MarkerRenderInfos.push_back(std::move(Candidate));
        }
    }
    return m_MarkerRenderInfos;
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getSelectedSubAreaRenderInfos()
{
    if (!m_SelectedSubAreasDirty)
    {
        return m_SelectedSubAreaRenderInfos;
    }
    m_SelectedSubAreasDirty = false;
    m_SelectedSubAreaRenderInfos.clear();
    const worldmap::TWorldMapArea Visible = m_pCamera->getVisibleArea();
    if (!m_pStaticDataStorage ||
        Visible.getHighestTopLeftCoordinate().getZ() > worldmap::TWorldMapCoordinate::GroundFloor)
    {
        return m_SelectedSubAreaRenderInfos;
    }
    for (const worldmap::TGenericWorldMapAreaData& SubArea :
         m_pStaticDataStorage->getSubAreasInArea(Visible.projectToFloor(worldmap::TWorldMapCoordinate::GroundFloor)))
    {
        const auto* pData = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&SubArea.payload);
        if (pData != nullptr && m_SelectedAreaIds.count(pData->subAreaId) != 0)
        {
            m_SelectedSubAreaRenderInfos.emplace_back(SubArea.area, SubArea);
        }
    }
    return m_SelectedSubAreaRenderInfos;
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getAreaRenderInfos()
{
    TRenderInfos Infos;
    const worldmap::TWorldMapArea Visible = m_pCamera->getVisibleArea();
    if (!m_pStaticDataStorage ||
        Visible.getHighestTopLeftCoordinate().getZ() > worldmap::TWorldMapCoordinate::GroundFloor)
    {
        return Infos;
    }
    // An area is filed under its box and its label; it is listed once.
    std::set<std::pair<int, uint16_t>> Listed;
    for (TRenderInfo& Info :
         m_pStaticDataStorage->getCaptionsInArea(Visible.projectToFloor(worldmap::TWorldMapCoordinate::GroundFloor), 1))
    {
        worldmap::TGenericWorldMapAreaData& Data = Info.second;
        if (auto* pArea = std::get_if<worldmap::TAreaWorldMapAreaData>(&Data.payload))
        {
            if (!Listed.emplace(Data.getKind(), pArea->areaId).second)
            {
                continue;
            }
            if (m_pMapStorage)
            {
                pArea->imminentRaidLevel = m_pMapStorage->getAreaImminentRaidLevel(pArea->areaId);
                const float Explored = m_pMapStorage->getAreaExploredFraction(pArea->areaId);
                if (pArea->areaId == m_pMapStorage->getClickedArea())
                    pArea->color = QColor(QStringLiteral("#ffd015"));
                else if (m_pMapStorage->isAreaFullyExplored(pArea->areaId))
                    pArea->color = QColor(QStringLiteral("#66ff5e"));
                else if (Explored <= 0.0f)
                    pArea->color = QColor(QStringLiteral("#ffffff"));
                else if (Explored <= 1.0f)
                    pArea->color = QColor(QStringLiteral("#cc3391"));
                else
                    pArea->color = QColor(QStringLiteral("#8f8f8f"));
                pArea->donationFlag = m_pMapStorage->getAreaDonationFlag(pArea->areaId);
            }
        }
        else if (auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&Data.payload))
        {
            if (!Listed.emplace(Data.getKind(), pSubArea->subAreaId).second)
            {
                continue;
            }
            if (m_pMapStorage)
            {
                const uint16_t Id = pSubArea->subAreaId;
                pSubArea->imminentRaidLevel = m_pMapStorage->getSubAreaImminentRaidLevel(Id);
                if (Id == m_pMapStorage->getClickedArea())
                    pSubArea->color = QColor(QStringLiteral("#ffd015"));
                else if (m_pMapStorage->isSubAreaExplored(Id))
                    pSubArea->color = QColor(QStringLiteral("#66ff5e"));
                else if (Id == m_pMapStorage->getExploringSubAreaId())
                    pSubArea->color = QColor(QStringLiteral("#cc3391"));
                else if (m_pMapStorage->isSubAreaUnlockable(Id))
                    pSubArea->color = QColor(QStringLiteral("#ffffff"));
                else
                    pSubArea->color = QColor(QStringLiteral("#8f8f8f"));
                const auto& pSubAreaTable = m_pMapStorage->getStaticDataStorage();
                pSubArea->donationFlag =
                    pSubAreaTable && m_pMapStorage->getAreaDonationFlag(pSubAreaTable->getAreaIdOfSubArea(Id));
            }
        }
        Infos.push_back(std::move(Info));
    }
    return Infos;
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::getMapTileRenderInfos()
{
    return mapTilesOfChosenScale(1);
}

TMinimapRenderInfoStorage::TRenderInfos TMinimapRenderInfoStorage::mapTilesOfChosenScale(int FloorCount) const
{
    TRenderInfos Infos;
    if (!m_pStaticDataStorage || m_TileType < Satellite || m_TileType >= TileTypeAfterLast)
    {
        return Infos;
    }
    const auto Kind = static_cast<cyclopedia::EMapTileKind>(m_TileType);
    const std::set<float> Scales = m_pStaticDataStorage->getAvailableScaleFactors(Kind);
    const float CameraScale = m_pCamera->getScaleFactor();
    float Chosen = 1.0f;
    if (!Scales.empty())
    {
        Chosen = *Scales.begin();
        // The sharpest tiles that are not drawn larger than their pixels.
        for (auto It = Scales.rbegin(); It != Scales.rend(); ++It)
        {
            if (*It <= CameraScale)
            {
                Chosen = *It;
                break;
            }
        }
    }
    for (const worldmap::TGenericWorldMapAreaData& Tile :
         m_pStaticDataStorage->getMapTilesInArea(Kind, m_pCamera->getVisibleArea(), FloorCount))
    {
        float Scale = -1.0f;
        if (const auto* pMapTile = std::get_if<worldmap::TMapTileMapAreaData>(&Tile.payload))
            Scale = pMapTile->scaleFactor;
        else if (const auto* pMinimapTile = std::get_if<worldmap::TMinimapTileMapAreaData>(&Tile.payload))
            Scale = pMinimapTile->scaleFactor;
        else
            continue;
        if (Scale == Chosen)
        {
            Infos.emplace_back(Tile.area, Tile);
        }
    }
    return Infos;
}

QRect TMinimapRenderInfoStorage::getIconViewRect(const TRenderInfo& Info) const
{
    const std::uint32_t ImageId = iconImageId(Info.second.getKind());
    if (ImageId == 0 || !m_pResourceSpritesManager)
    {
        return QRect();
    }
    QSize Size;
    try
    {
        Size = m_pResourceSpritesManager->getImageSize(ImageId);
    }
    catch (const std::exception&)
    {
        return QRect();
    }
    const worldmap::TWorldMapCoordinate Center = Info.first.getCenter();
    const QPointF MapPixel((Center.getX() + Center.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField +
                               worldmap::TWorldMapSubfieldCoordinate::PixelsPerField / 2,
                           (Center.getY() + Center.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField +
                               worldmap::TWorldMapSubfieldCoordinate::PixelsPerField / 2);
    const QPoint ViewPoint = m_pCamera->getScaledViewMatrix().map(MapPixel).toPoint();
    return QRect(ViewPoint.x() - Size.width() / 2, ViewPoint.y() - Size.height() / 2, Size.width(), Size.height());
}

std::vector<QRect> TMinimapRenderInfoStorage::getMarkerIconViewRects()
{
    std::vector<QRect> Rects;
    for (const TRenderInfo& Marker : getMarkerRenderInfos())
    {
        const QRect Rect = getIconViewRect(Marker);
        if (!Rect.isEmpty())
        {
            Rects.push_back(Rect);
        }
    }
    return Rects;
}

void TMinimapRenderInfoStorage::rebuildHitIndex()
{
    m_HitIndexDirty = false;
    if (m_pHitIndex)
    {
        m_pHitIndex->tree.clear();
        m_pHitIndex->nextSequence = 0;
    }
    const auto insert = [this](const QRect& ViewRect, const worldmap::TGenericWorldMapAreaData& Data)
    {
        if (ViewRect.isNull() || ViewRect.isEmpty())
        {
            return;
        }
        if (!m_pHitIndex)
        {
            m_pHitIndex = std::make_unique<THitIndex>();
        }
        m_pHitIndex->tree.insert(THitIndex::TValue{toBox(ViewRect), m_pHitIndex->nextSequence++, ViewRect, Data});
    };
    const worldmap::TWorldMapArea Visible = m_pCamera->getVisibleArea();
    if (m_pStaticDataStorage &&
        Visible.getHighestTopLeftCoordinate().getZ() <= worldmap::TWorldMapCoordinate::GroundFloor)
    {
        for (const worldmap::TGenericWorldMapAreaData& SubArea : m_pStaticDataStorage->getSubAreasInArea(
                 Visible.projectToFloor(worldmap::TWorldMapCoordinate::GroundFloor)))
        {
            insert(m_pCamera->mapAreaToViewRect(SubArea.area), SubArea);
        }
    }
    for (const TRenderInfo& Marker : getMarkerRenderInfos())
    {
        insert(getIconViewRect(Marker), Marker.second);
    }
}

TMinimapRenderInfoStorage::TRenderInfos
TMinimapRenderInfoStorage::getRenderInfosAt(const worldmap::TWorldMapCoordinate& Coordinate)
{
    if (m_HitIndexDirty)
    {
        rebuildHitIndex();
    }
    TRenderInfos Hits;
    if (!m_pHitIndex)
    {
        return Hits;
    }
    QRect FieldRect = m_pCamera->mapAreaToViewRect(worldmap::TWorldMapArea(Coordinate));
    // Zoomed far out a field is narrower than a view pixel; it still covers the pixel it lies in.
    FieldRect.setWidth(std::max(1, FieldRect.width()));
    FieldRect.setHeight(std::max(1, FieldRect.height()));
    std::vector<THitIndex::TValue> Found;
    m_pHitIndex->tree.query(bgi::intersects(toBox(FieldRect)), std::back_inserter(Found));
    // The element drawn last lies on top: it comes first.
    std::sort(Found.begin(), Found.end(),
              [](const THitIndex::TValue& Left, const THitIndex::TValue& Right)
              { return Left.sequence > Right.sequence; });
    for (THitIndex::TValue& Value : Found)
    {
        if (const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&Value.data.payload))
        {
            // A field in the sub-area's box but outside its shape is no hit.
            if (!m_pStaticDataStorage || !m_pStaticDataStorage->isPositionInSubArea(pSubArea->subAreaId, Coordinate))
            {
                continue;
            }
        }
        Hits.emplace_back(Value.data.area, std::move(Value.data));
    }
    return Hits;
}

} // namespace norva::minimap

#include "moc_minimaprenderinfostorage.cpp"
