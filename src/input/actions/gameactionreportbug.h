#pragma once

#include "input/actions/gameactionsimple.h"
#include "worldmap/worldmapcoordinate.h"

#include <QString>

namespace norva::input
{

// Type 169: report a fault of the map at a field.
class TGameActionReportMapBug : public TGameActionSimple
{
public:
    explicit TGameActionReportMapBug(const worldmap::TWorldMapCoordinate& Coordinate);

    const worldmap::TWorldMapCoordinate& getCoordinate() const;

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
};

// Type 170: report a typing error in what a speaker said.
class TGameActionReportTypo : public TGameActionSimple
{
public:
    TGameActionReportTypo(const QString& SpeakerName, const QString& Text);

    const QString& getSpeakerName() const;
    const QString& getText() const;

private:
    QString m_SpeakerName;
    QString m_Text;
};

} // namespace norva::input
