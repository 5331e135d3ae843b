#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapextent.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <cstdint>
#include <memory>

namespace norva::animation
{
class TDurationTween;
}

namespace norva::creatures
{

// Step directions between two fields: 0 to 7 the single steps of EWorldMapDirection, 8 no step
// (same field), 9 to 12 jumps (a longer move or a change of floor) northwards, eastwards,
// southwards and westwards.
enum : int
{
    StepDirectionNone = 8,
    StepDirectionJumpNorth = 9,
    StepDirectionJumpEast = 10,
    StepDirectionJumpSouth = 11,
    StepDirectionJumpWest = 12,
};

int stepDirectionBetween(const worldmap::TWorldMapCoordinate& From, const worldmap::TWorldMapCoordinate& To);

// The drawn slide of a creature from the origin field of its step to the destination. With
// position-is-destination 1 the creature's stored position is already the destination (a step
// the server reported); with 0 it is still the origin (a step the client predicted). A step that
// starts where an unfinished reported step ends is chained: it starts behind the rest of the
// previous step and catches up by up to half a field.
class TCreatureMovementTween
{
public:
    TCreatureMovementTween();

    // Freezes the running step where it is drawn now.
    virtual void stopAtCurrentPosition();
    virtual ~TCreatureMovementTween();
    // Advances the step; true when it finished on this call.
    virtual bool advanceToTime(const std::int64_t& Now);
    virtual worldmap::TWorldMapExtent getFieldCorrection() const;
    virtual worldmap::TWorldMapSubfieldExtent getSubfieldOffset() const;
    // The origin's elevation before the step's midpoint, the destination's from the midpoint on.
    virtual int getElevation() const;
    virtual void setPositionIsDestination(int PositionIsDestination);
    virtual int getPositionIsDestination() const;
    virtual void startStep(std::int64_t Start, std::int64_t End, const worldmap::TWorldMapCoordinate& Origin,
                           int Direction, int OriginElevation, int DestinationElevation, int PositionIsDestination);
    virtual std::int64_t getStepStartTime() const;
    virtual std::int64_t getStepEndTime() const;
    virtual bool isConfirmedStepFinished() const;
    virtual bool isFinished() const;
    virtual bool hasPassedMidpoint() const;
    virtual worldmap::TWorldMapCoordinate getOrigin() const;
    virtual worldmap::TWorldMapCoordinate getDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent getOffsetFromDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent getOffsetFromOrigin() const;
    virtual double getOvershoot() const;

    // The progress of the step at its last update, 0 to 1.
    double getProgress() const;
    double getCatchUpFactor() const { return m_CatchUpFactor; }

private:
    // (1 - progress) x catch-up factor: how many fields the drawn position still lies behind.
    double remainingFields() const;

    std::shared_ptr<animation::TDurationTween> m_pDurationTween;
    worldmap::TWorldMapCoordinate m_Origin;
    std::int32_t m_OriginElevation = 0;
    std::int32_t m_DestinationElevation = 0;
    worldmap::TWorldMapExtent m_Step;
    worldmap::TWorldMapExtent m_BackOffset;
    worldmap::TWorldMapExtent m_PreviousBackOffset;
    double m_CatchUpFactor = 1.0;
    int m_Direction = 0;
    int m_PositionIsDestination = 1;
};

} // namespace norva::creatures
