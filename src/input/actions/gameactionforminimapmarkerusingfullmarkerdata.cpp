#include "input/actions/gameactionforminimapmarkerusingfullmarkerdata.h"

namespace norva::input
{

TGameActionForMinimapMarkerUsingFullMarkerData::TGameActionForMinimapMarkerUsingFullMarkerData(
    int32_t Type, const norva::worldmap::TWorldMapCoordinate& Coordinate, uint32_t Symbol, const QString& Text,
    const QDateTime& Timestamp)
    : TGameActionSimple(Type)
    , m_Coordinate(Coordinate)
    , m_Symbol(Symbol)
    , m_Text(Text)
    , m_Timestamp(Timestamp)
{
}

const norva::worldmap::TWorldMapCoordinate& TGameActionForMinimapMarkerUsingFullMarkerData::getCoordinate() const
{
    return m_Coordinate;
}

uint32_t TGameActionForMinimapMarkerUsingFullMarkerData::getSymbol() const
{
    return m_Symbol;
}

const QString& TGameActionForMinimapMarkerUsingFullMarkerData::getText() const
{
    return m_Text;
}

const QDateTime& TGameActionForMinimapMarkerUsingFullMarkerData::getTimestamp() const
{
    return m_Timestamp;
}

} // namespace norva::input
