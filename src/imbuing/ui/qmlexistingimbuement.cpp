#include "imbuing/ui/qmlexistingimbuement.h"

#include "imbuing/ui/qmlimbuementdata.h"

namespace norva::imbuing
{

TQmlExistingImbuement::TQmlExistingImbuement(int ClearingGoldCost, QString RemainingDuration,
                                             double RemainingDurationPercentage, QObject* pParent)
    : QObject(pParent)
    , m_ClearingGoldCost(ClearingGoldCost)
    , m_RemainingDuration(std::move(RemainingDuration))
    , m_RemainingDurationPercentage(RemainingDurationPercentage)
{
}

TQmlExistingImbuement::~TQmlExistingImbuement() = default;

QString TQmlExistingImbuement::getClearingGoldCostString() const
{
    return TQmlImbuementData::formatGold(m_ClearingGoldCost);
}

} // namespace norva::imbuing

#include "moc_qmlexistingimbuement.cpp"
