#pragma once

#include "../../network/manualclock.h"
#include "../../worldmap/worldmapmodeltestsupport.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "game/playermovementintenthandlerconfiguration.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/movement/playermovementintenthandler.h"
#include "minimap/minimaptilestorage.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapcuboid.h"

#include <QColor>

#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// A room of ground fields around the player's creature on the client's world map, the matching
// minimap costs, and a movement intent handler whose signals are written down as events
// ("GoNorth", "GoPath E E", "Stop", "action 97 sorry_not_possible", ...). The speed formula gives
// every creature the speed value 400, so a step onto ground of speed 100 takes 250 ms.
class TMovementTestWorld
{
public:
    static constexpr int Floor = worldmap::TWorldMapCoordinate::GroundFloor;
    static constexpr uint32_t PlayerId = 1;

    // Ground from (Left, Top) to (Right, Bottom), the player on Start.
    TMovementTestWorld(int Left = 90, int Top = 90, int Right = 110, int Bottom = 110,
                       worldmap::TWorldMapCoordinate Start = worldmap::TWorldMapCoordinate(100, 100, Floor))
    {
        pSpeed->setFormula(0.0, 1.0, 400.0);
        pSpeed->setStepTimeGranularity(50);
        pWorldMap->setStoredVolume(
            worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(Left - 2, Top - 2, Floor),
                                      worldmap::TWorldMapExtent(Right - Left + 5, Bottom - Top + 5, 1)));
        for (int Y = Top; Y <= Bottom; ++Y)
        {
            for (int X = Left; X <= Right; ++X)
            {
                ground(worldmap::TWorldMapCoordinate(X, Y, Floor));
            }
        }
        pPlayer = Objects.m_Creatures.createCreature(PlayerId);
        pPlayer->setSpeed(220);
        Objects.m_Creatures.setPlayerId(PlayerId);
        pWorldMap->placeCreature(pPlayer->getPlaceholderInstance(), Start);

        Handler = std::make_shared<input::TPlayerMovementIntentHandler>(
            pConfiguration, pOptions, pClock, pWorldMap, pCreatures, pSpeed, pPlayerData, pPlayerData);
        Handler->setPlayerCreature(pPlayer);
        Handler->setPathFindingProvider(pMinimap);
        record();
    }

    void ground(const worldmap::TWorldMapCoordinate& Field)
    {
        pWorldMap->getOrCreateField(Field)->addAppearanceInstance(Objects.ground(100));
        pMinimap->setFieldData(Field, QColor(Qt::gray), 100, false, false);
    }

    void wall(const worldmap::TWorldMapCoordinate& Field)
    {
        pWorldMap->getOrCreateField(Field)->addAppearanceInstance(
            Objects.object([](pb::AppearanceFlags& F) { F.set_unpass(true); }));
        pMinimap->setFieldData(Field, QColor(Qt::darkGray), 255, true, false);
    }

    // The server accepts a step: it moves the player's creature one field.
    void serverStep(int Dx, int Dy)
    {
        const worldmap::TWorldMapCoordinate From = pPlayer->getPosition();
        pWorldMap->moveCreature(From, pWorldMap->getField(From)->getStackPosition(pPlayer->getPlaceholderInstance()),
                                worldmap::TWorldMapCoordinate(From.getX() + Dx, From.getY() + Dy, From.getZ()));
    }

    // One frame at the time: the creature's step advances, then the handler's frame step runs.
    void frame(int64_t Milliseconds)
    {
        pClock->set(Milliseconds);
        pPlayer->advanceToTime(Milliseconds);
        Handler->onTick();
    }

    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> Taken;
        Taken.swap(Events);
        return Taken;
    }

    WorldMapObjects Objects;
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMap = std::make_shared<worldmap::TWorldMapStorage>(pSpeed, pClock);
    // The creature storage of the objects helper, shared without owning it.
    std::shared_ptr<creatures::TCreatureStorage> pCreatures{std::shared_ptr<creatures::TCreatureStorage>(),
                                                            &Objects.m_Creatures};
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimap = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerData> pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> pConfiguration =
        std::make_shared<game::TPlayerMovementIntentHandlerConfiguration>();
    std::shared_ptr<creatures::TCreature> pPlayer;
    std::shared_ptr<input::TPlayerMovementIntentHandler> Handler;
    std::vector<std::string> Events;

private:
    void record()
    {
        using H = input::TPlayerMovementIntentHandler;
        H* p = Handler.get();
        const auto note = [this](const char* Text) { return [this, Text]() { Events.emplace_back(Text); }; };
        QObject::connect(p, &H::sendGoNorth, note("GoNorth"));
        QObject::connect(p, &H::sendGoEast, note("GoEast"));
        QObject::connect(p, &H::sendGoSouth, note("GoSouth"));
        QObject::connect(p, &H::sendGoWest, note("GoWest"));
        QObject::connect(p, &H::sendGoNorthEast, note("GoNorthEast"));
        QObject::connect(p, &H::sendGoSouthEast, note("GoSouthEast"));
        QObject::connect(p, &H::sendGoSouthWest, note("GoSouthWest"));
        QObject::connect(p, &H::sendGoNorthWest, note("GoNorthWest"));
        QObject::connect(p, &H::sendRotateNorth, note("RotateNorth"));
        QObject::connect(p, &H::sendRotateEast, note("RotateEast"));
        QObject::connect(p, &H::sendRotateSouth, note("RotateSouth"));
        QObject::connect(p, &H::sendRotateWest, note("RotateWest"));
        QObject::connect(p, &H::sendStop, note("Stop"));
        QObject::connect(p, &H::sendGoPath,
                         [this](std::vector<worldmap::EWorldMapDirection> Path)
                         {
                             static const char* Names[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
                             std::string Text = "GoPath";
                             for (const auto Step : Path)
                             {
                                 Text += std::string(" ") + Names[static_cast<int>(Step)];
                             }
                             Events.push_back(Text);
                         });
        QObject::connect(p, &H::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction)
                         {
                             std::string Text = "action " + std::to_string(pAction->getType());
                             if (const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(pAction))
                             {
                                 Text += " " + pStatus->getText().toStdString();
                             }
                             Events.push_back(Text);
                         });
    }
};

} // namespace norva::test
