#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/playermovementintent.h"
#include "shared/clockservice.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapdirection.h"
#include "worldmap/worldmapextent.h"

#include "creatures/types/creaturelookdirection.h"
#include "game/iplayermovementintenthandler.h"

#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::config
{
class TClientOptions;
}

namespace norva::creatures
{
class TCreature;
class TCreatureStorage;
class TCreatureMovementSpeedCalculator;
} // namespace norva::creatures

namespace norva::game
{
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace norva::game

namespace norva::minimap
{
class TMinimapTileStorage;
}

namespace norva::worldmap
{
class TWorldMapStorage;
}

namespace norva::input
{

enum class EMovementCommand : int32_t
{
    None = 0,
    StepNorth = 268,
    StepWest = 269,
    StepEast = 270,
    StepSouth = 271,
    StepSouthWest = 278,
    StepSouthEast = 279,
    StepNorthWest = 280,
    StepNorthEast = 281,
    TurnNorth = 1292,
    TurnWest = 1293,
    TurnEast = 1294,
    TurnSouth = 1295,
};

// Walks the player's character: turns the latest movement intent into single steps, turns,
// stops and paths of up to ten steps (the send signals, which the session's player protocol
// handler turns into client messages), repeats the step of a held direction (after the keyboard
// delay, then every 50 ms), predicts each path step on the client's world map before the server
// confirms it, and follows the server: position updates confirm or contradict the prediction, a
// snap back replans, a server stop ends the walk. Refused walks are published as status-line
// messages. Missing collaborators (player creature, path-finding provider) make the operations
// that need them do nothing. GUI thread only.
class TPlayerMovementIntentHandler : public QObject, public norva::game::IPlayerMovementIntentHandler
{
    Q_OBJECT

public:
    using TPath = std::vector<norva::worldmap::EWorldMapDirection>;

    // The tactics source gives the combat, chase, secure and PvP modes as last set; the player
    // data the player's current states (19 rooted and 20 feared refuse every walk).
    TPlayerMovementIntentHandler(
        std::shared_ptr<const norva::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
        std::shared_ptr<norva::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<norva::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
        std::shared_ptr<norva::game::TPlayerData> pTacticsSource,
        std::shared_ptr<norva::game::TPlayerData> pPlayerData);
    ~TPlayerMovementIntentHandler() override;

    virtual void setPathFindingProvider(std::shared_ptr<norva::minimap::TMinimapTileStorage> pProvider);
    // Follows the creature's server-confirmed position updates.
    virtual void setPlayerCreature(std::shared_ptr<norva::creatures::TCreature> pCreature);
    virtual void onTimer();
    virtual void onPlayerPositionUpdated(norva::worldmap::TWorldMapCoordinate Position);
    virtual void setIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);
    // The server put the player back and turned it to the direction.
    void onSnapBack(norva::creatures::ECreatureLookDirection Direction) override;
    virtual void rotate(norva::creatures::ECreatureLookDirection Direction);
    virtual void emitGoPath(const TPath& Path);
    virtual bool isUncheckedStep(norva::worldmap::EWorldMapDirection Direction) const;
    virtual ::shared::TMilliseconds computeStepDelay(const norva::worldmap::TWorldMapCoordinate& From,
                                                     const norva::worldmap::TWorldMapCoordinate& To) const;
    virtual void setConfirmedPosition(const norva::worldmap::TWorldMapCoordinate& Position);
    // Tells the player's on-map creature whether the player still wants to walk.
    virtual void setWalkingIntent(EPlayerMovementIntentType Type);
    virtual void predictLocalStep(const norva::worldmap::TWorldMapExtent& Extent);
    virtual void executeCommand(EMovementCommand Command);
    virtual bool isReadyForNextPathStep();
    virtual void getPredictedPosition(int32_t& X, int32_t& Y, int32_t& Floor) const;
    virtual void takeNextPathStep();
    // 1 when a path was planned and its first step taken, else 0.
    virtual int planPathToDestination();
    // 0 nothing to send, 1 send the path, 2 send a stop first.
    virtual int setDestination(int32_t X, int32_t Y, int32_t Floor, bool AllowImpassableDestination,
                               bool AllowDiagonalStep);
    virtual void resynchronize();
    // Ends the walk: no destination, no path. The server's stop message lands here.
    void clearPath() override;
    // Runs the per-frame tick: a step that is due goes out now.
    void wakeUp() override;
    virtual int getPathLength() const;
    // Throws std::out_of_range for an index at or beyond the path's length.
    virtual norva::worldmap::EWorldMapDirection getPathStep(int Index) const;
    virtual bool restartAfterSnapBack(norva::creatures::ECreatureLookDirection Direction);
    virtual void walkTo(int32_t X, int32_t Y, int32_t Floor, bool AllowImpassableDestination, bool AllowDiagonalStep);

    // The frame step.
    void onTick();
    void repeatCommand(EMovementCommand Command);
    void stepTo(int32_t Dx, int32_t Dy, bool Diagonal);
    void sendPath();
    void onPlayerInitiatedMovement();
    void showStatusMessage(const QString& Text);

    // What the walk is doing, for the session's views and the tests.
    const std::shared_ptr<TPlayerMovementIntent>& getCurrentIntent() const { return m_pCurrentIntent; }
    EMovementCommand getHeldCommand() const { return m_HeldCommand; }
    int32_t getHeldCommandRepeatCount() const { return m_HeldCommandRepeatCount; }
    bool hasDestination() const { return m_DestinationX != 0; }
    norva::worldmap::TWorldMapCoordinate getDestination() const;
    int getPathIndex() const { return m_PathIndex; }
    bool isStopRequested() const { return m_StopRequested; }
    bool isStepDone() const { return m_StepDone; }
    std::pair<int32_t, int32_t> getPendingStep() const { return {m_PendingDx, m_PendingDy}; }
    ::shared::TMilliseconds getNextStepTime() const { return m_NextStepTime; }
    int32_t getSnapBackCount() const { return m_SnapBackCount; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<norva::worldmap::EWorldMapDirection> Path);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    void sendCancel();
    void sendFollowZero();
    void requestTimedCallback(::shared::TMilliseconds When);

public slots:
    // Intents arrive through setIntent; routed actions are not this handler's.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void stepObserved(int32_t Dx, int32_t Dy, uint16_t GroundSpeed);
    void clearDestination();
    void publishStopFollowing();
    ::shared::TMilliseconds now() const;

    std::shared_ptr<const norva::game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<norva::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<norva::game::TPlayerData> m_pTacticsSource;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<norva::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<norva::minimap::TMinimapTileStorage> m_pPathFindingProvider;
    QMetaObject::Connection m_PositionConnection;

    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
    EMovementCommand m_HeldCommand = EMovementCommand::None;
    int32_t m_HeldCommandRepeatCount = 0;
    // When the last command ran, on the session's clock; empty until the first frame.
    std::optional<::shared::TMilliseconds> m_CommandTimerStart;
    ::shared::TMilliseconds m_NextStepTime = 0;
    int32_t m_PendingDx = 0;
    int32_t m_PendingDy = 0;
    bool m_StepDone = false;
    int32_t m_DestinationX = 0;
    int32_t m_DestinationY = 0;
    int32_t m_DestinationFloor = 0;
    bool m_AllowImpassableDestination = false;
    bool m_AllowDiagonalStep = false;
    TPath m_Path;
    int m_PathIndex = 0;
    bool m_StopRequested = false;
    std::optional<norva::worldmap::TWorldMapCoordinate> m_ConfirmedPosition;
    norva::worldmap::TWorldMapCoordinate m_SnapBackPosition{0, 0, 0};
    int32_t m_SnapBackCount = 0;
};

} // namespace norva::input
