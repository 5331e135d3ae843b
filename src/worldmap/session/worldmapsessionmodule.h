#pragma once

#include "game/sessionmodule/partssessionmodule.h"

namespace norva::worldmap
{

// The world map's parts of a game session: the viewport and the camera, the world-map storage and
// the ambient light storage with their frame steps, the world-map protocol handler with its
// messages, the game-action handler that sends moves onto the map, and the render volume and
// world-map render provider that the frame step updates, the picker that tells what lies under a
// point of the map, and the provider of the actions offered there.
class TWorldMapSessionModule : public norva::game::TPartsSessionModule
{
public:
    enum EPhase : int
    {
        // The viewport, with its initial margins.
        Viewport,
        // The viewport's column margins, then its row margins: 1 field before and 2 after the
        // visible area.
        ViewportMargins,
        // The world-map storage on the session's movement-speed calculator and clock, without
        // margins, so that its stored volume is exactly the volume asked for.
        WorldMapStorage,
        // The ambient light storage, fading over the description's change duration.
        AmbientLightStorage,
        // The ambient light storage's frame step on the next-frame updater.
        NextFrameAmbientLight,
        // The world-map protocol handler on the session's storages, instance factory, clock,
        // viewport and creature protocol handler.
        WorldmapProtocolMessageHandler,
        // The map, ambient light and time-of-day messages to the world-map protocol handler.
        WorldmapProtocolMessages,
        // The minimap tile storage handed to the session (or none) to the world-map protocol
        // handler.
        WorldmapProtocolMinimapTileStorage,
        // The world-map storage's animations on the next-frame updater.
        NextFrameWorldMapAnimations,
        // The world-map game-action handler on the session's game-action context helper.
        WorldMapGameActionHandler,
        // The world-map game-action handler receives the session router's actions.
        WorldMapGameActionHandlerReceives,
        // Its moves leave through the message queue (a live session's).
        WorldMapGameActionHandlerSends,
        // The camera of the map window, which follows the viewport every frame.
        Camera,
        // The render volume provider over the viewport and the world-map storage, first of the
        // render providers.
        RenderVolumeProvider,
        // The world-map render provider over the render volume, the world-map, creature, ambient
        // light and effect storages, the client options and the factory's instance tracker.
        WorldMapRenderProvider,
        // The picker over the render volume, the world-map render provider and the world-map
        // storage, after the render provider.
        WorldMapPicker,
        // The world-map game-action provider over the picker and the generic object game-action
        // provider.
        WorldMapGameActionProvider,
        // The creature-HUD render provider over the world-map storage, the creatures, the
        // viewport, the world-map render provider's light, the player data and the options.
        CreatureHUDRenderProvider,
    };
    // The table rows name this module through its phases.
    friend TWorldMapSessionModule* moduleOfPhase(EPhase);

    TWorldMapSessionModule();
};

} // namespace norva::worldmap
