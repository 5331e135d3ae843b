#include "cyclopedia/ui/characterinfo/damagereductionqmldata.h"

#include "cyclopedia/ui/characterinfo/damagetypedisplay.h"

namespace norva::cyclopedia
{

TDamageReductionQmlData::TDamageReductionQmlData(std::optional<unsigned> DamageType, int32_t ReductionPercent,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_DamageType(DamageType)
    , m_ReductionPercent(ReductionPercent)
{
}

TDamageReductionQmlData::~TDamageReductionQmlData() = default;

QString TDamageReductionQmlData::getDamageTypeName() const
{
    return damageTypeDisplayName(m_DamageType);
}

QString TDamageReductionQmlData::getReductionPercentString() const
{
    return (m_ReductionPercent >= 1 ? QStringLiteral("+%1%") : QStringLiteral("%1%")).arg(m_ReductionPercent);
}

QUrl TDamageReductionQmlData::getIconSource() const
{
    return damageTypeIconSource(m_DamageType);
}

} // namespace norva::cyclopedia

#include "moc_damagereductionqmldata.cpp"
