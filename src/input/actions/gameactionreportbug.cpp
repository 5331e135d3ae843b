#include "input/actions/gameactionreportbug.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionReportMapBug::TGameActionReportMapBug(const worldmap::TWorldMapCoordinate& Coordinate)
    : TGameActionSimple(GameActionType::ReportMapBug)
    , m_Coordinate(Coordinate)
{
}

const worldmap::TWorldMapCoordinate& TGameActionReportMapBug::getCoordinate() const
{
    return m_Coordinate;
}

TGameActionReportTypo::TGameActionReportTypo(const QString& SpeakerName, const QString& Text)
    : TGameActionSimple(GameActionType::ReportTypo)
    , m_SpeakerName(SpeakerName)
    , m_Text(Text)
{
}

const QString& TGameActionReportTypo::getSpeakerName() const
{
    return m_SpeakerName;
}

const QString& TGameActionReportTypo::getText() const
{
    return m_Text;
}

} // namespace norva::input
