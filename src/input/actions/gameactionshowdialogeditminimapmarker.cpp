#include "input/actions/gameactionshowdialogeditminimapmarker.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowDialogEditMinimapMarker::TGameActionShowDialogEditMinimapMarker(
    const norva::worldmap::TWorldMapCoordinate& Coordinate, uint32_t Symbol, const QString& Text,
    const QDateTime& Timestamp)
    : TGameActionForMinimapMarkerUsingFullMarkerData(GameActionType::ShowDialogEditMinimapMarker, Coordinate, Symbol,
                                                     Text, Timestamp)
    , m_EditedTimestamp(QDateTime::fromSecsSinceEpoch(0))
{
}

const norva::worldmap::TWorldMapCoordinate& TGameActionShowDialogEditMinimapMarker::getEditedCoordinate() const
{
    return m_EditedCoordinate;
}

uint32_t TGameActionShowDialogEditMinimapMarker::getEditedSymbol() const
{
    return m_EditedSymbol;
}

const QString& TGameActionShowDialogEditMinimapMarker::getEditedText() const
{
    return m_EditedText;
}

const QDateTime& TGameActionShowDialogEditMinimapMarker::getEditedTimestamp() const
{
    return m_EditedTimestamp;
}

} // namespace norva::input
