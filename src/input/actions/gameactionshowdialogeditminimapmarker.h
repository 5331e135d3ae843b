#pragma once

#include "input/actions/gameactionforminimapmarkerusingfullmarkerdata.h"

namespace norva::input
{

// Type 85: opens the dialog that edits a minimap marker. Besides the marker's data it holds a
// second record of the same form for the edited values, which starts out empty: field (0, 0, 0),
// symbol 0, no text, the time 0 (the epoch).
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    TGameActionShowDialogEditMinimapMarker(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint32_t Symbol,
                                           const QString& Text, const QDateTime& Timestamp);

    const norva::worldmap::TWorldMapCoordinate& getEditedCoordinate() const;
    uint32_t getEditedSymbol() const;
    const QString& getEditedText() const;
    const QDateTime& getEditedTimestamp() const;

private:
    norva::worldmap::TWorldMapCoordinate m_EditedCoordinate;
    uint32_t m_EditedSymbol = 0;
    QString m_EditedText;
    QDateTime m_EditedTimestamp;
};

} // namespace norva::input
