#include "prey/preyrerolltime.h"

#include "shared/clockservice.h"

#include <QDateTime>

namespace norva::prey
{

quint32 freeRerollPointInTime(qint64 SecondsFromNow, const ::shared::IClockService* pClock)
{
    if (SecondsFromNow <= 0)
    {
        return 0;
    }
    const qint64 Now = pClock ? pClock->currentDateTime().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    return static_cast<quint32>(static_cast<quint64>(Now) + static_cast<quint64>(SecondsFromNow));
}

} // namespace norva::prey
