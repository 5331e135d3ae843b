#pragma once

#include "renderer/commands/iscenegraphdrawcommandprovider.h"
#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/genericworldmapareadata.h"
#include "worldmap/worldmapextent.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QPoint>

#include <memory>

namespace norva::sprites
{
class TResourceSpritesManager;
}

namespace norva::minimap
{

class TMinimapRenderInfoStorage;

// Resource pictures of the marker icons, by id.
enum EMinimapResourceSprite : std::uint32_t
{
    UserMarkerIconStrip = 2,
    NPCMarkerIcon = 3,
    PassageIcon = 4,
    SelectedPassageIcon = 5,
    PointOfInterestIcon = 6,
    RaidIcon = 7,
    PlayerIcon = 8,
    HouseStatusIconStrip = 9,
};

// Builds the draw-command tree of a minimap renderer item from its render info storage and
// camera: a background, the tiles of the visible floors in a camera group (the floors below the
// camera's darker), pulsing zone highlights, and marker icons of a fixed size on top.
class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider
{
public:
    TMinimapRendererScenegraphDrawCommandProvider(std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage,
                                                  std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getDrawCommand() override { return m_pRootDrawCommand; }

    // Replaces the tree with a new one. Throws std::runtime_error for a tile type out of range,
    // leaving an empty root group.
    virtual void updateSpriteDrawCommands();

    virtual void setVisibleExtent(const worldmap::TWorldMapExtent& Extent) { m_VisibleExtent = Extent; }
    virtual const worldmap::TWorldMapExtent& getVisibleExtent() const { return m_VisibleExtent; }
    virtual void setShowExploreOverlay(bool Show) { m_ShowExploreOverlay = Show; }
    virtual bool getShowExploreOverlay() const { return m_ShowExploreOverlay; }
    virtual void setShowZones(bool Show) { m_ShowZones = Show; }
    virtual bool getShowZones() const { return m_ShowZones; }
    // 0 to 1: how dark each floor below the camera's floor is drawn.
    virtual void setShadingValue(float Value) { m_ShadingValue = Value; }
    virtual float getShadingValue() const { return m_ShadingValue; }
    // Whether the last tree pulses (zones shown), so its owner must rebuild it every frame.
    virtual bool isPulsing() const { return m_Pulsing; }

private:
    std::shared_ptr<TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pRootDrawCommand;
    worldmap::TWorldMapSubfieldCoordinate m_Position{0, 0, 0};
    worldmap::TWorldMapExtent m_VisibleExtent{0, 0, 0};
    bool m_ShowExploreOverlay = false;
    bool m_ShowZones = false;
    float m_ShadingValue = 0.0f;
    bool m_Pulsing = false;
};

// A map tile or minimap tile at its fields in map pixels, shifted one field per floor; empty for
// other kinds.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapTileDrawCommand(const worldmap::TGenericWorldMapAreaData& Data);
// A sub-area's shape, recoloured yellow, over its fields; empty for other kinds.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapZoneDrawCommand(const worldmap::TGenericWorldMapAreaData& Data);
// A marker icon centred on the view point; empty for kinds without icon. A passage whose selected
// flag is set shows its selected icon.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createMinimapMarkerDrawCommand(const worldmap::TGenericWorldMapAreaData& Data,
                               sprites::TResourceSpritesManager& ResourceSpritesManager, const QPoint& ViewPoint);

} // namespace norva::minimap
