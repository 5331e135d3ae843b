#include "prey/preyhuntingtaskdata.h"

namespace norva::prey
{

TPreyHuntingTaskData::TPreyHuntingTaskData(TPreyHuntingTaskID SlotId, QObject* pParent)
    : QObject(pParent)
    , m_SlotId(SlotId)
{
}

} // namespace norva::prey

#include "moc_preyhuntingtaskdata.cpp"
