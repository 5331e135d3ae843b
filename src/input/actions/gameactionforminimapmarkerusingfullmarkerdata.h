#pragma once

#include "input/actions/gameactionsimple.h"

#include "worldmap/worldmapcoordinate.h"

#include <QDateTime>
#include <QString>

namespace norva::input
{

// A minimap-marker request that carries the marker's whole data: its field, its symbol, its text
// and when it was last set. Made only as one of its derived classes.
class TGameActionForMinimapMarkerUsingFullMarkerData : public TGameActionSimple
{
public:
    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const;
    uint32_t getSymbol() const;
    const QString& getText() const;
    const QDateTime& getTimestamp() const;

protected:
    TGameActionForMinimapMarkerUsingFullMarkerData(int32_t Type, const norva::worldmap::TWorldMapCoordinate& Coordinate,
                                                   uint32_t Symbol, const QString& Text, const QDateTime& Timestamp);

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate;
    uint32_t m_Symbol;
    QString m_Text;
    QDateTime m_Timestamp;
};

} // namespace norva::input
