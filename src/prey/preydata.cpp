#include "prey/preydata.h"

namespace norva::prey
{

TPreyData::TPreyData(TPreyId PreyId, QObject* pParent)
    : QObject(pParent)
    , m_PreyId(PreyId)
{
}

} // namespace norva::prey

#include "moc_preydata.cpp"
