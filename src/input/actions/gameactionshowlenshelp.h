#pragma once

#include "input/actions/gameactionsimple.h"
#include "worldmap/worldmapcoordinate.h"

#include <QRectF>

#include <cstdint>

namespace norva::input
{

// Type 193: show the lens help of an object on a field. The rectangle is where the object lies in
// the scene; the map window sets it before publishing the action.
class TGameActionShowLenshelp : public TGameActionSimple
{
public:
    TGameActionShowLenshelp(int32_t LenshelpID, const worldmap::TWorldMapCoordinate& Coordinate,
                            const QRectF& TriggerRectangle);

    int32_t getLenshelpID() const;
    const worldmap::TWorldMapCoordinate& getCoordinate() const;
    const QRectF& getTriggerRectangle() const;
    void setTriggerRectangle(const QRectF& TriggerRectangle);

private:
    int32_t m_LenshelpID;
    worldmap::TWorldMapCoordinate m_Coordinate;
    QRectF m_TriggerRectangle;
};

} // namespace norva::input
