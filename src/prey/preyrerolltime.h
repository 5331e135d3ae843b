#pragma once

#include <QtGlobal>

namespace shared
{
class IClockService;
}

namespace norva::prey
{

// The point in time (Unix seconds, cut to 32 bits) of a free reroll that the server announces as
// seconds from now; 0 (free now) for 0 or less. Without a clock the system's time counts.
quint32 freeRerollPointInTime(qint64 SecondsFromNow, const ::shared::IClockService* pClock);

} // namespace norva::prey
