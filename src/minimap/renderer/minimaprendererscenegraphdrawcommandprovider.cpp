#include "minimap/renderer/minimaprendererscenegraphdrawcommandprovider.h"

#include "minimap/renderer/minimaprenderinfostorage.h"
#include "renderer/commands/camerascenegraphdrawcommand.h"
#include "renderer/commands/coloredrectanglescenegraphdrawcommand.h"
#include "renderer/commands/opacityscenegraphdrawcommand.h"
#include "renderer/commands/scenegraphdrawcommandwithchilds.h"
#include "renderer/framepulse.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/imageresourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/types/minimaptilespritesheetidentifier.h"

#include <array>
#include <stdexcept>

namespace norva::minimap
{

namespace
{

constexpr int FloorCount = 16;
constexpr float OtherFloorMarkerOpacity = 0.4f;

QRect fieldsToMapPixels(const worldmap::TWorldMapArea& Area)
{
    const worldmap::TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const worldmap::TWorldMapExtent& Extent = Area.getExtent();
    return QRect((First.getX() + First.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                 (First.getY() + First.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                 Extent.getX() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                 Extent.getY() * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField);
}

QColor backgroundColor(int TileType)
{
    switch (TileType)
    {
    case TMinimapRenderInfoStorage::Satellite:
        return QColor(39, 76, 165);
    case TMinimapRenderInfoStorage::Minimap:
        return QColor(51, 102, 153);
    case TMinimapRenderInfoStorage::LocalMinimap:
        return QColor(0, 0, 0);
    default:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }
}

// The resource picture's path, which the manager names only inside its commands.
QString resourcePath(sprites::TResourceSpritesManager& Manager, std::uint32_t Id)
{
    const auto pWhole = Manager.createDrawCommandCenteredAt(Id, 0.0, 0.0);
    const auto* pIdentifier =
        dynamic_cast<const sprites::TImageResourceSpriteIdentifier*>(&pWhole->getSpriteIdentifier());
    return pIdentifier != nullptr ? pIdentifier->getResourceName() : QString();
}

// Cell Index of a strip of cells of the registered size, centred on the view point.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createStripCellCommand(sprites::TResourceSpritesManager& Manager, std::uint32_t Id, int Index, const QPoint& ViewPoint)
{
    const QString Path = resourcePath(Manager, Id);
    const QSize Size = Manager.getImageSize(Id);
    const QRect Cell(QPoint(Index * Size.width(), 0),
                     QPoint(Index * Size.width() + Size.width() - 1, Size.height() - 1));
    return sprites::createImageResourceSpriteDrawCommand(Path, Cell, ViewPoint.x(), ViewPoint.y());
}

} // namespace

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapTileDrawCommand(const worldmap::TGenericWorldMapAreaData& Data)
{
    std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> pCommand;
    if (const auto* pMapTile = std::get_if<worldmap::TMapTileMapAreaData>(&Data.payload))
    {
        pCommand = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
            sprites::TAssetSpritesheetIdentifier(pMapTile->fileName, pMapTile->scaleFactor),
            fieldsToMapPixels(Data.area));
    }
    else if (const auto* pMinimapTile = std::get_if<worldmap::TMinimapTileMapAreaData>(&Data.payload))
    {
        pCommand = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
            sprites::TMinimapTileSpritesheetIdentifier(pMinimapTile->position,
                                                       sprites::TMinimapTileSpritesheetIdentifier::ColorImage,
                                                       pMinimapTile->scaleFactor),
            fieldsToMapPixels(Data.area));
    }
    if (pCommand)
    {
        pCommand->setSmooth(false);
        pCommand->setHighlightKind(0);
    }
    return pCommand;
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapZoneDrawCommand(const worldmap::TGenericWorldMapAreaData& Data)
{
    const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&Data.payload);
    if (pSubArea == nullptr)
    {
        return nullptr;
    }
    // One shape pixel per field.
    const sprites::TAssetSpritesheetIdentifier Shape(pSubArea->imageFileName, 0.03125f);
    auto pCommand = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
        sprites::TEffectWrapperSpritesheetIdentifier(Shape, 1, QColor(0xFF, 0xE1, 0x37)),
        fieldsToMapPixels(pSubArea->area));
    pCommand->setSmooth(true);
    pCommand->setHighlightKind(0);
    return pCommand;
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapMarkerDrawCommand(const worldmap::TGenericWorldMapAreaData& Data,
                               sprites::TResourceSpritesManager& ResourceSpritesManager, const QPoint& ViewPoint)
{
    const auto centred = [&](std::uint32_t Id)
    { return ResourceSpritesManager.createDrawCommandCenteredAt(Id, ViewPoint.x(), ViewPoint.y()); };
    switch (Data.getKind())
    {
    case worldmap::TGenericWorldMapAreaData::NPCMarker:
        return centred(NPCMarkerIcon);
    case worldmap::TGenericWorldMapAreaData::MinimapMarker:
        return createStripCellCommand(ResourceSpritesManager, UserMarkerIconStrip,
                                      std::get<worldmap::TMinimapMarkerWorldMapAreaData>(Data.payload).icon, ViewPoint);
    case worldmap::TGenericWorldMapAreaData::Passage:
        return centred(std::get<worldmap::TPassageMapAreaData>(Data.payload).selected ? SelectedPassageIcon
                                                                                      : PassageIcon);
    case worldmap::TGenericWorldMapAreaData::Viewpoint:
        return centred(PointOfInterestIcon);
    case worldmap::TGenericWorldMapAreaData::ActiveRaid:
        return centred(RaidIcon);
    case worldmap::TGenericWorldMapAreaData::PlayerPosition:
        return centred(PlayerIcon);
    case worldmap::TGenericWorldMapAreaData::HouseMarker:
        return createStripCellCommand(ResourceSpritesManager, HouseStatusIconStrip,
                                      std::get<worldmap::THouseMarkerWorldMapAreaData>(Data.payload).staticValue,
                                      ViewPoint);
    default:
        return nullptr;
    }
}

TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage, std::shared_ptr<renderer::TWorldMapCamera> pCamera)
    : m_pRenderInfoStorage(std::move(pRenderInfoStorage))
    , m_pCamera(std::move(pCamera))
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    if (!m_pRenderInfoStorage)
    {
        return;
    }
    m_Pulsing = false;
    const int TileType = m_pRenderInfoStorage->getTileType();
    const int CameraFloor = m_pCamera->getPosition().getZ();
    const bool AboveGround = CameraFloor <= worldmap::TWorldMapCoordinate::GroundFloor;
    const int LastFloor = AboveGround && (TileType == TMinimapRenderInfoStorage::Satellite ||
                                          TileType == TMinimapRenderInfoStorage::Minimap)
                              ? worldmap::TWorldMapCoordinate::GroundFloor
                              : CameraFloor;
    const int FloorsAsked = AboveGround ? worldmap::TWorldMapCoordinate::GroundFloor + 1 - CameraFloor : 2;

    const QMatrix4x4 ViewMatrix = m_pCamera->getScaledViewMatrix();
    const worldmap::TWorldMapCuboid Visible = m_pCamera->getVisibleArea();

    auto pRootOwner = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    auto* pRoot = pRootOwner.get();
    m_pRootDrawCommand = std::move(pRootOwner);

    pRoot->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
        backgroundColor(TileType), QRect(0, 0, m_pCamera->getViewWidth(), m_pCamera->getViewHeight())));

    auto pCameraGroupOwner = renderer::TCameraScenegraphDrawCommand::create(ViewMatrix);
    auto* pCameraGroup = pCameraGroupOwner.get();
    pRoot->addChild(std::move(pCameraGroupOwner));
    auto pMarkerGroupOwner = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    auto* pMarkerGroup = pMarkerGroupOwner.get();
    pRoot->addChild(std::move(pMarkerGroupOwner));

    auto pFloorsGroupOwner = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    auto* pFloorsGroup = pFloorsGroupOwner.get();
    pCameraGroup->addChild(std::move(pFloorsGroupOwner));
    auto pZonesGroupOwner = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(renderer::framePulseValue());
    auto* pZonesGroup = pZonesGroupOwner.get();
    pCameraGroup->addChild(std::move(pZonesGroupOwner));

    // The deepest floor first, so the camera's floor is drawn on top.
    std::array<renderer::TScenegraphDrawCommandWithChilds*, FloorCount> FloorGroups{};
    for (int Floor = FloorCount - 1; Floor >= 0; --Floor)
    {
        if (CameraFloor <= Floor && Floor <= LastFloor)
        {
            auto pGroup = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
            FloorGroups[Floor] = pGroup.get();
            pFloorsGroup->addChild(std::move(pGroup));
        }
    }
    const auto floorGroup = [&FloorGroups](int Floor) -> renderer::TScenegraphDrawCommandWithChilds*
    { return Floor >= 0 && Floor < FloorCount ? FloorGroups[Floor] : nullptr; };

    for (const worldmap::TGenericWorldMapAreaData& Entry : m_pRenderInfoStorage->collectTileEntries(FloorsAsked))
    {
        auto pCommand = createMinimapTileDrawCommand(Entry);
        auto* pGroup = floorGroup(Entry.area.getHighestTopLeftCoordinate().getZ());
        if (pCommand && pGroup != nullptr)
        {
            pGroup->addChild(std::move(pCommand));
        }
    }

    if (m_ShadingValue > 0.0f && AboveGround)
    {
        QColor Shade(0, 0, 0);
        Shade.setAlphaF(m_ShadingValue);
        const worldmap::TWorldMapCoordinate& First = Visible.getHighestTopLeftCoordinate();
        const worldmap::TWorldMapExtent& Extent = Visible.getExtent();
        const QRect Covered((First.getX() + First.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                            (First.getY() + First.getZ()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                            (Extent.getX() + 8) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField,
                            (Extent.getY() + 8) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField);
        for (int Floor = LastFloor; Floor > CameraFloor; --Floor)
        {
            if (auto* pGroup = floorGroup(Floor))
            {
                pGroup->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(Shade, Covered));
            }
        }
    }

    if (m_ShowZones)
    {
        auto pZones = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
        const auto ZoneEntries = m_pRenderInfoStorage->collectZoneEntries();
        if (!ZoneEntries.empty())
        {
            // The pulse keeps the item drawing frames while zones are shown.
            pZonesGroup->setNeedsNextFrame(true);
            m_Pulsing = true;
        }
        for (const worldmap::TGenericWorldMapAreaData& Entry : ZoneEntries)
        {
            if (auto pCommand = createMinimapZoneDrawCommand(Entry))
            {
                pZones->addChild(std::move(pCommand));
            }
        }
        pZonesGroup->addChild(std::move(pZones));
    }

    const std::shared_ptr<sprites::TResourceSpritesManager> pResources =
        m_pRenderInfoStorage->getResourceSpritesManager();
    if (pResources)
    {
        for (const worldmap::TGenericWorldMapAreaData& Entry : m_pRenderInfoStorage->collectMarkerEntries())
        {
            const worldmap::TWorldMapCoordinate& Field = Entry.area.getHighestTopLeftCoordinate();
            const worldmap::TWorldMapSubfieldCoordinate Subfield(Field);
            const int Floor = Field.getZ();
            const QPoint MapPoint(Subfield.getX() + worldmap::TWorldMapSubfieldCoordinate::PixelsPerField * Floor,
                                  Subfield.getY() + worldmap::TWorldMapSubfieldCoordinate::PixelsPerField * Floor);
            const QPoint ViewPoint = ViewMatrix.map(MapPoint);
            const auto pCommand = createMinimapMarkerDrawCommand(Entry, *pResources, ViewPoint);
            if (!pCommand)
            {
                continue;
            }
            if (Floor == CameraFloor)
            {
                pMarkerGroup->addChild(pCommand->clone());
            }
            else if (Floor <= worldmap::TWorldMapCoordinate::GroundFloor && AboveGround)
            {
                auto pFaded = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(OtherFloorMarkerOpacity);
                pFaded->addChild(pCommand->clone());
                pMarkerGroup->addChild(std::move(pFaded));
            }
        }
    }
}

} // namespace norva::minimap
