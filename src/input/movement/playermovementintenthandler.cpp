#include "input/movement/playermovementintenthandler.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "game/playermovementintenthandlerconfiguration.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/movementintentdirection.h"
#include "input/actions/movementintentrotate.h"
#include "input/actions/movementintentstop.h"
#include "input/actions/movementintenttargetcoordinate.h"
#include "input/movement/pathfinder.h"
#include "minimap/minimaptilestorage.h"
#include "worldmap/model/worldmapstorage.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace norva::input
{

namespace
{

using norva::creatures::ECreatureLookDirection;
using norva::worldmap::EWorldMapDirection;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapExtent;

constexpr int PlayerStateRooted = 19;
constexpr int PlayerStateFeared = 20;
constexpr ::shared::TMilliseconds DefaultKeyboardDelay = 250;
constexpr ::shared::TMilliseconds RepeatInterval = 50;
constexpr int32_t SnapBacksBeforeGivingUp = 15;
const QColor StatusLineColor(240, 240, 240);

struct TStep
{
    int32_t dx;
    int32_t dy;
};

TStep stepOf(EWorldMapDirection Direction)
{
    switch (Direction)
    {
    case EWorldMapDirection::NORTH:
        return {0, -1};
    case EWorldMapDirection::NORTHEAST:
        return {1, -1};
    case EWorldMapDirection::EAST:
        return {1, 0};
    case EWorldMapDirection::SOUTHEAST:
        return {1, 1};
    case EWorldMapDirection::SOUTH:
        return {0, 1};
    case EWorldMapDirection::SOUTHWEST:
        return {-1, 1};
    case EWorldMapDirection::WEST:
        return {-1, 0};
    case EWorldMapDirection::NORTHWEST:
        return {-1, -1};
    }
    throw std::runtime_error("unhandled enum value");
}

EMovementCommand stepCommandOf(EWorldMapDirection Direction)
{
    switch (Direction)
    {
    case EWorldMapDirection::NORTH:
        return EMovementCommand::StepNorth;
    case EWorldMapDirection::NORTHEAST:
        return EMovementCommand::StepNorthEast;
    case EWorldMapDirection::EAST:
        return EMovementCommand::StepEast;
    case EWorldMapDirection::SOUTHEAST:
        return EMovementCommand::StepSouthEast;
    case EWorldMapDirection::SOUTH:
        return EMovementCommand::StepSouth;
    case EWorldMapDirection::SOUTHWEST:
        return EMovementCommand::StepSouthWest;
    case EWorldMapDirection::WEST:
        return EMovementCommand::StepWest;
    case EWorldMapDirection::NORTHWEST:
        return EMovementCommand::StepNorthWest;
    }
    throw std::runtime_error("unhandled enum value");
}

EMovementCommand stepCommandOf(ECreatureLookDirection Direction)
{
    switch (Direction)
    {
    case ECreatureLookDirection::NORTH:
        return EMovementCommand::StepNorth;
    case ECreatureLookDirection::EAST:
        return EMovementCommand::StepEast;
    case ECreatureLookDirection::SOUTH:
        return EMovementCommand::StepSouth;
    case ECreatureLookDirection::WEST:
        return EMovementCommand::StepWest;
    }
    throw std::runtime_error("unhandled enum value");
}

// The step direction between neighbouring fields, or -1 when they are not neighbours.
int directionBetween(const TWorldMapCoordinate& From, const TWorldMapCoordinate& To)
{
    const int32_t Dx = To.getX() - From.getX();
    const int32_t Dy = To.getY() - From.getY();
    if (To.getZ() != From.getZ() || std::abs(Dx) > 1 || std::abs(Dy) > 1 || (Dx == 0 && Dy == 0))
    {
        return -1;
    }
    for (int Direction = 0; Direction < 8; ++Direction)
    {
        const TStep Step = stepOf(static_cast<EWorldMapDirection>(Direction));
        if (Step.dx == Dx && Step.dy == Dy)
        {
            return Direction;
        }
    }
    return -1;
}

const char* messageIdOf(EPathFinderResult Result)
{
    switch (Result)
    {
    case EPathFinderResult::NoWay:
        return "there_is_no_way";
    case EPathFinderResult::DestinationOutOfRange:
        return "destination_out_of_range";
    case EPathFinderResult::DestinationBelow:
        return "first_go_downstairs";
    case EPathFinderResult::DestinationAbove:
        return "first_go_upstairs";
    default:
        return "error_code_internal";
    }
}

constexpr int InternalError = -5;

} // namespace

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<const norva::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<norva::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<norva::game::TPlayerData> pTacticsSource, std::shared_ptr<norva::game::TPlayerData> pPlayerData)
    : m_pConfiguration(std::move(pConfiguration))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pTacticsSource(std::move(pTacticsSource))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
    qRegisterMetaType<std::vector<norva::worldmap::EWorldMapDirection>>(
        "std::vector<norva::worldmap::EWorldMapDirection>");
    qRegisterMetaType<::shared::TMilliseconds>("::shared::TMilliseconds");
    registerGameActionMetaType();
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

::shared::TMilliseconds TPlayerMovementIntentHandler::now() const
{
    return m_pClock->elapsedMilliseconds();
}

void TPlayerMovementIntentHandler::setPathFindingProvider(
    std::shared_ptr<norva::minimap::TMinimapTileStorage> pProvider)
{
    m_pPathFindingProvider = std::move(pProvider);
}

void TPlayerMovementIntentHandler::setPlayerCreature(std::shared_ptr<norva::creatures::TCreature> pCreature)
{
    QObject::disconnect(m_PositionConnection);
    m_pPlayerCreature = std::move(pCreature);
    if (m_pPlayerCreature)
    {
        m_PositionConnection = connect(m_pPlayerCreature.get(), &norva::creatures::TCreature::positionWasUpdated, this,
                                       &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
        // The position the creature has now is the last one the server reported.
        setConfirmedPosition(m_pPlayerCreature->getPosition());
    }
}

void TPlayerMovementIntentHandler::onTimer()
{
    onTick();
}

void TPlayerMovementIntentHandler::wakeUp()
{
    onTick();
}

void TPlayerMovementIntentHandler::onTick()
{
    if (!m_CommandTimerStart)
    {
        m_CommandTimerStart = now();
    }
    const ::shared::TMilliseconds RepeatDelay =
        m_pClientOptions->getBoolOption(norva::config::EClientOption::keyboardDelayUseDefault)
            ? DefaultKeyboardDelay
            : m_pClientOptions->getIntOption(norva::config::EClientOption::keyboardDelayMs);
    if (m_HeldCommand != EMovementCommand::None)
    {
        const ::shared::TMilliseconds Elapsed = now() - *m_CommandTimerStart;
        if (Elapsed > (m_HeldCommandRepeatCount == 0 ? RepeatDelay : RepeatInterval))
        {
            repeatCommand(m_HeldCommand);
        }
    }
    if (isReadyForNextPathStep())
    {
        sendPath();
    }
}

void TPlayerMovementIntentHandler::setIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
{
    if (!pIntent)
    {
        return;
    }
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pCurrentIntent;
    m_pCurrentIntent = m_pPathFindingProvider ? pIntent : std::make_shared<TMovementIntentStop>();
    switch (pIntent->getIntentType())
    {
    case EPlayerMovementIntentType::Stop:
        m_HeldCommand = EMovementCommand::None;
        break;
    case EPlayerMovementIntentType::Direction:
    {
        const auto& Direction = static_cast<const TMovementIntentDirection&>(*pIntent);
        if (pPrevious && pPrevious->getIntentType() == EPlayerMovementIntentType::Rotate)
        {
            m_HeldCommand = stepCommandOf(static_cast<const TMovementIntentRotate&>(*pPrevious).getDirection());
        }
        repeatCommand(stepCommandOf(Direction.getDirection()));
        break;
    }
    case EPlayerMovementIntentType::Rotate:
        rotate(static_cast<const TMovementIntentRotate&>(*pIntent).getDirection());
        m_HeldCommand = EMovementCommand::None;
        break;
    case EPlayerMovementIntentType::TargetCoordinate:
    {
        const auto& Target = static_cast<const TMovementIntentTargetCoordinate&>(*pIntent);
        if (m_pPathFindingProvider)
        {
            m_pPathFindingProvider->removePathBlockedFieldsOutsideMapWindow();
        }
        const TWorldMapCoordinate& Coordinate = Target.getCoordinate();
        walkTo(Coordinate.getX(), Coordinate.getY(), Coordinate.getZ(), Target.getAllowImpassableDestination(), false);
        break;
    }
    }
    setWalkingIntent(pIntent->getIntentType());
}

void TPlayerMovementIntentHandler::setWalkingIntent(EPlayerMovementIntentType Type)
{
    // Keeps the walking frames running between the steps of a walk the player still wants.
    if (m_pPlayerCreature)
    {
        if (const auto pPlaceholder = m_pPlayerCreature->getPlaceholderInstance())
        {
            pPlaceholder->setWalkHold(Type != EPlayerMovementIntentType::Stop);
        }
    }
}

void TPlayerMovementIntentHandler::rotate(ECreatureLookDirection Direction)
{
    switch (Direction)
    {
    case ECreatureLookDirection::NORTH:
        emit sendRotateNorth();
        break;
    case ECreatureLookDirection::EAST:
        emit sendRotateEast();
        break;
    case ECreatureLookDirection::SOUTH:
        emit sendRotateSouth();
        break;
    case ECreatureLookDirection::WEST:
        emit sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::repeatCommand(EMovementCommand Command)
{
    m_CommandTimerStart = now();
    if (Command == m_HeldCommand)
    {
        ++m_HeldCommandRepeatCount;
    }
    else
    {
        m_HeldCommand = Command;
        m_HeldCommandRepeatCount = 0;
    }
    executeCommand(Command);
}

void TPlayerMovementIntentHandler::executeCommand(EMovementCommand Command)
{
    switch (Command)
    {
    case EMovementCommand::StepNorth:
        stepTo(0, -1, false);
        break;
    case EMovementCommand::StepWest:
        stepTo(-1, 0, false);
        break;
    case EMovementCommand::StepEast:
        stepTo(1, 0, false);
        break;
    case EMovementCommand::StepSouth:
        stepTo(0, 1, false);
        break;
    case EMovementCommand::StepSouthWest:
        stepTo(-1, 1, true);
        break;
    case EMovementCommand::StepSouthEast:
        stepTo(1, 1, true);
        break;
    case EMovementCommand::StepNorthWest:
        stepTo(-1, -1, true);
        break;
    case EMovementCommand::StepNorthEast:
        stepTo(1, -1, true);
        break;
    case EMovementCommand::TurnNorth:
        emit sendRotateNorth();
        break;
    case EMovementCommand::TurnWest:
        emit sendRotateWest();
        break;
    case EMovementCommand::TurnEast:
        emit sendRotateEast();
        break;
    case EMovementCommand::TurnSouth:
        emit sendRotateSouth();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::stepTo(int32_t Dx, int32_t Dy, bool Diagonal)
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Floor = 0;
    getPredictedPosition(X, Y, Floor);
    walkTo(X + Dx, Y + Dy, Floor, true, Diagonal);
}

void TPlayerMovementIntentHandler::walkTo(int32_t X, int32_t Y, int32_t Floor, bool AllowImpassableDestination,
                                          bool AllowDiagonalStep)
{
    const int Result = setDestination(X, Y, Floor, AllowImpassableDestination, AllowDiagonalStep);
    if (Result == 1)
    {
        sendPath();
    }
    else if (Result == 2)
    {
        onPlayerInitiatedMovement();
        emit sendStop();
    }
}

int TPlayerMovementIntentHandler::setDestination(int32_t X, int32_t Y, int32_t Floor, bool AllowImpassableDestination,
                                                 bool AllowDiagonalStep)
{
    int32_t PredictedX = 0;
    int32_t PredictedY = 0;
    int32_t PredictedFloor = 0;
    getPredictedPosition(PredictedX, PredictedY, PredictedFloor);
    if ((X == m_DestinationX && Y == m_DestinationY && Floor == m_DestinationFloor) ||
        (X == PredictedX && Y == PredictedY && Floor == PredictedFloor))
    {
        return 0;
    }
    if (m_pPlayerData)
    {
        const std::vector<int> States = m_pPlayerData->getPlayerStates();
        if (std::find(States.begin(), States.end(), PlayerStateRooted) != States.end() ||
            std::find(States.begin(), States.end(), PlayerStateFeared) != States.end())
        {
            return 0;
        }
    }
    m_DestinationX = X;
    m_DestinationY = Y;
    m_DestinationFloor = Floor;
    m_AllowImpassableDestination = AllowImpassableDestination;
    m_AllowDiagonalStep = AllowDiagonalStep;

    const TWorldMapCoordinate Destination(X, Y, Floor);
    int Walkability = m_pWorldMapStorage->getWalkability(Destination);
    try
    {
        if (m_pPlayerCreature)
        {
            const int Direction = directionBetween(m_pPlayerCreature->getPosition(), Destination);
            if (Direction >= 0 && isUncheckedStep(static_cast<EWorldMapDirection>(Direction)))
            {
                Walkability = 0;
            }
        }
    }
    catch (const std::exception&)
    {
    }
    if (m_pWorldMapStorage->hasField(Destination) && m_pPlayerCreature &&
        Floor == m_pPlayerCreature->getPosition().getZ() && Destination != m_pPlayerCreature->getPosition() &&
        Walkability == 1)
    {
        showStatusMessage(qtTrId("sorry_not_possible"));
        clearDestination();
        return 0;
    }
    if (m_StopRequested)
    {
        return 0;
    }
    if (m_Path.empty())
    {
        return planPathToDestination();
    }
    if (m_PathIndex >= getPathLength())
    {
        return 0;
    }
    m_StopRequested = true;
    return 2;
}

bool TPlayerMovementIntentHandler::isUncheckedStep(EWorldMapDirection Direction) const
{
    if (!m_pPlayerCreature)
    {
        return false;
    }
    switch (Direction)
    {
    case EWorldMapDirection::NORTH:
    case EWorldMapDirection::EAST:
    case EWorldMapDirection::SOUTH:
    case EWorldMapDirection::WEST:
    {
        // A neighbour the map does not show, or a step off a raised field: the server decides.
        const TStep Step = stepOf(Direction);
        const TWorldMapCoordinate Position = m_pPlayerCreature->getPosition();
        return !m_pWorldMapStorage->hasField(
                   TWorldMapCoordinate(Position.getX() + Step.dx, Position.getY() + Step.dy, Position.getZ())) ||
               m_pWorldMapStorage->getElevation(Position) != 0;
    }
    default:
        return false;
    }
}

int TPlayerMovementIntentHandler::planPathToDestination()
{
    m_Path.clear();
    m_StopRequested = false;
    if (m_DestinationX == 0 || !m_pPathFindingProvider)
    {
        return 0;
    }
    if (std::abs(m_PendingDx) + std::abs(m_PendingDy) > 1)
    {
        // A path starts only from a field the player stands on or steps straight onto.
        if (m_pPlayerCreature)
        {
            m_StepDone = true;
        }
        return 0;
    }
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Floor = 0;
    getPredictedPosition(X, Y, Floor);
    int Result = InternalError;
    try
    {
        Result = static_cast<int>(findPath(X, Y, Floor, m_DestinationX, m_DestinationY, m_DestinationFloor,
                                           m_AllowImpassableDestination, m_Path, m_AllowDiagonalStep,
                                           *m_pPathFindingProvider));
    }
    catch (...)
    {
        Result = InternalError;
        m_Path.clear();
    }
    if (Result == static_cast<int>(EPathFinderResult::Complete))
    {
        if (m_Path.size() <= 1)
        {
            clearDestination();
        }
    }
    else if (Result != static_cast<int>(EPathFinderResult::Partial))
    {
        clearDestination();
        if (Result <= 0)
        {
            if (Result < 0)
            {
                showStatusMessage(qtTrId(messageIdOf(static_cast<EPathFinderResult>(Result))));
            }
            return 0;
        }
    }
    m_PathIndex = 0;
    takeNextPathStep();
    return 1;
}

void TPlayerMovementIntentHandler::takeNextPathStep()
{
    if (!m_pPlayerCreature || m_StopRequested || m_pPlayerCreature->getHealthPercent() == 0)
    {
        return;
    }
    if (m_PendingDx != 0 || m_PendingDy != 0)
    {
        m_StepDone = true;
        return;
    }
    const TStep Step = stepOf(getPathStep(m_PathIndex));
    const TWorldMapCoordinate From = m_pPlayerCreature->getPosition();
    const TWorldMapCoordinate Target(From.getX() + Step.dx, From.getY() + Step.dy, From.getZ());
    const int Walkability = m_pWorldMapStorage->getWalkability(Target);
    if (Walkability == 1)
    {
        return;
    }
    stepObserved(Step.dx, Step.dy, m_pWorldMapStorage->getGroundSpeed(Target));
    m_PendingDx = Step.dx;
    m_PendingDy = Step.dy;
    if (Walkability == 0)
    {
        predictLocalStep(TWorldMapExtent(Step.dx, Step.dy, 0));
    }
    m_NextStepTime = now() + computeStepDelay(From, Target);
}

void TPlayerMovementIntentHandler::stepObserved(int32_t Dx, int32_t Dy, uint16_t GroundSpeed)
{
    if (GroundSpeed != 0)
    {
        if (Dx == m_PendingDx && Dy == m_PendingDy)
        {
            m_PendingDx = 0;
            m_PendingDy = 0;
            return;
        }
        ++m_PathIndex;
        m_PendingDx = 0;
        m_PendingDy = 0;
    }
    m_StepDone = true;
}

::shared::TMilliseconds TPlayerMovementIntentHandler::computeStepDelay(const TWorldMapCoordinate& From,
                                                                       const TWorldMapCoordinate& To) const
{
    if (!m_pPlayerCreature)
    {
        return 0;
    }
    const TWorldMapExtent Extent(To.getX() - From.getX(), To.getY() - From.getY(), To.getZ() - From.getZ());
    const ::shared::TMilliseconds Duration = m_pSpeedCalculator->getStepDurationWithDiagonalCost(
        *m_pPlayerCreature, Extent, m_pWorldMapStorage->getGroundSpeed(To));
    const auto Share = static_cast<::shared::TMilliseconds>(
        std::round(double(Duration) * m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext));
    const ::shared::TMilliseconds Early =
        Duration - m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext;
    return std::max(Share, Early);
}

void TPlayerMovementIntentHandler::predictLocalStep(const TWorldMapExtent& Extent)
{
    if (!m_pPlayerCreature)
    {
        return;
    }
    const TWorldMapCoordinate From = m_pPlayerCreature->getPosition();
    const TWorldMapCoordinate To = From + Extent;
    m_pWorldMapStorage->startCreatureStep(m_pPlayerCreature, From, To, m_pWorldMapStorage->getElevation(From),
                                          m_pWorldMapStorage->getElevation(To));
}

void TPlayerMovementIntentHandler::getPredictedPosition(int32_t& X, int32_t& Y, int32_t& Floor) const
{
    if (!m_pPlayerCreature)
    {
        X = m_PendingDx;
        Y = m_PendingDy;
        Floor = 0;
        return;
    }
    const TWorldMapCoordinate Position = m_pPlayerCreature->getPosition();
    X = Position.getX() + m_PendingDx;
    Y = Position.getY() + m_PendingDy;
    Floor = Position.getZ();
}

bool TPlayerMovementIntentHandler::isReadyForNextPathStep()
{
    if (!m_pPlayerCreature || !m_StepDone)
    {
        return false;
    }
    const auto pTween = m_pPlayerCreature->getMovementTween();
    if ((pTween && !pTween->isFinished()) || !(m_NextStepTime < now()))
    {
        return false;
    }
    m_StepDone = false;
    if (m_PathIndex < getPathLength())
    {
        takeNextPathStep();
        return false;
    }
    return planPathToDestination() == 1;
}

void TPlayerMovementIntentHandler::sendPath()
{
    onPlayerInitiatedMovement();
    if (m_Path.size() == 1)
    {
        switch (m_Path.front())
        {
        case EWorldMapDirection::NORTH:
            emit sendGoNorth();
            break;
        case EWorldMapDirection::NORTHEAST:
            emit sendGoNorthEast();
            break;
        case EWorldMapDirection::EAST:
            emit sendGoEast();
            break;
        case EWorldMapDirection::SOUTHEAST:
            emit sendGoSouthEast();
            break;
        case EWorldMapDirection::SOUTH:
            emit sendGoSouth();
            break;
        case EWorldMapDirection::SOUTHWEST:
            emit sendGoSouthWest();
            break;
        case EWorldMapDirection::WEST:
            emit sendGoWest();
            break;
        case EWorldMapDirection::NORTHWEST:
            emit sendGoNorthWest();
            break;
        }
        return;
    }
    emitGoPath(m_Path);
}

void TPlayerMovementIntentHandler::emitGoPath(const TPath& Path)
{
    emit sendGoPath(Path);
}

void TPlayerMovementIntentHandler::onPlayerInitiatedMovement()
{
    if (m_pClientOptions && m_pCreatureStorage && m_pTacticsSource &&
        !m_pClientOptions->getBoolOption(norva::config::EClientOption::autoChaseEnabled) &&
        m_pCreatureStorage->getAttackTargetId() != 0 && m_pTacticsSource->getChaseMode())
    {
        emit publishGameAction(std::make_shared<TGameActionSetTactics>(
            GameActionType::SetTactics, m_pTacticsSource->getCombatMode(), 0,
            static_cast<uint8_t>(m_pTacticsSource->getSecureMode() ? 1 : 0), m_pTacticsSource->getPvpMode()));
    }
    if (m_pCreatureStorage && m_pCreatureStorage->getFollowTargetId() != 0)
    {
        publishStopFollowing();
        emit publishGameAction(std::make_shared<TGameActionCreature>(GameActionType::StopAttack, 0));
    }
}

void TPlayerMovementIntentHandler::publishStopFollowing()
{
    emit publishGameAction(std::make_shared<TGameActionCreature>(GameActionType::StopFollow, 0));
}

void TPlayerMovementIntentHandler::onPlayerPositionUpdated(TWorldMapCoordinate Position)
{
    if (m_ConfirmedPosition && *m_ConfirmedPosition != Position)
    {
        const int32_t Dx = Position.getX() - m_ConfirmedPosition->getX();
        const int32_t Dy = Position.getY() - m_ConfirmedPosition->getY();
        const bool Jump = std::abs(Dx) > 1 || std::abs(Dy) > 1 || Position.getZ() != m_ConfirmedPosition->getZ();
        const bool Arrived = Position.getX() == m_DestinationX && Position.getY() == m_DestinationY &&
                             Position.getZ() == m_DestinationFloor;
        if (Jump || Arrived)
        {
            resynchronize();
        }
        else
        {
            stepObserved(Dx, Dy, m_pWorldMapStorage->getGroundSpeed(Position));
        }
    }
    setConfirmedPosition(Position);
}

void TPlayerMovementIntentHandler::setConfirmedPosition(const TWorldMapCoordinate& Position)
{
    m_ConfirmedPosition = Position;
}

void TPlayerMovementIntentHandler::resynchronize()
{
    clearPath();
    m_PendingDx = 0;
    m_PendingDy = 0;
    if (m_pPlayerCreature)
    {
        m_StepDone = false;
    }
}

void TPlayerMovementIntentHandler::clearDestination()
{
    m_DestinationX = 0;
    m_DestinationY = 0;
    m_DestinationFloor = 0;
}

void TPlayerMovementIntentHandler::clearPath()
{
    clearDestination();
    m_Path.clear();
    m_PathIndex = 0;
    m_StopRequested = false;
}

int TPlayerMovementIntentHandler::getPathLength() const
{
    return static_cast<int>(m_Path.size());
}

EWorldMapDirection TPlayerMovementIntentHandler::getPathStep(int Index) const
{
    if (Index < 0 || Index >= getPathLength())
    {
        throw std::out_of_range("path step index out of range");
    }
    return m_Path[static_cast<std::size_t>(Index)];
}

TWorldMapCoordinate TPlayerMovementIntentHandler::getDestination() const
{
    return TWorldMapCoordinate(m_DestinationX, m_DestinationY, m_DestinationFloor);
}

void TPlayerMovementIntentHandler::onSnapBack(ECreatureLookDirection Direction)
{
    m_NextStepTime = now() + 1;
    if (m_ConfirmedPosition)
    {
        m_SnapBackCount = (*m_ConfirmedPosition == m_SnapBackPosition) ? m_SnapBackCount + 1 : 1;
        m_SnapBackPosition = *m_ConfirmedPosition;
        if (m_SnapBackCount > SnapBacksBeforeGivingUp)
        {
            clearPath();
            publishStopFollowing();
            m_SnapBackCount = 0;
        }
    }
    else
    {
        m_SnapBackCount = 1;
    }
    if (restartAfterSnapBack(Direction))
    {
        sendPath();
    }
}

bool TPlayerMovementIntentHandler::restartAfterSnapBack(ECreatureLookDirection Direction)
{
    m_Path.clear();
    if (!m_pPlayerCreature)
    {
        m_PendingDx = 0;
        m_PendingDy = 0;
        return false;
    }
    m_pPlayerCreature->setDirection(static_cast<uint8_t>(Direction));
    if (m_PendingDx != 0 || m_PendingDy != 0)
    {
        ++m_PathIndex;
        m_StepDone = true;
    }
    else if (m_StepDone)
    {
        return false;
    }
    m_PendingDx = 0;
    m_PendingDy = 0;
    predictLocalStep(TWorldMapExtent(0, 0, 0));
    return planPathToDestination() == 1;
}

void TPlayerMovementIntentHandler::showStatusMessage(const QString& Text)
{
    emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(Text, StatusLineColor));
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<IGameAction> /*pGameAction*/) {}

} // namespace norva::input

#include "moc_playermovementintenthandler.cpp"
