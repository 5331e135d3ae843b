#include "cyclopedia/ui/characterinfo/combatstatsqmldata.h"

#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/ui/characterinfo/damagereductionqmldata.h"
#include "cyclopedia/ui/characterinfo/damagetypedisplay.h"
#include "protobuf/protocol/characterinforecords.pb.h"

#include <utility>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

TCombatStatsQmlData::TCombatStatsQmlData(
    std::shared_ptr<const norva::cyclopedia::TCombatPlayerStatisticsProvider> pStatistics, QObject* pParent)
    : QObject(pParent)
    , m_pStatistics(std::move(pStatistics))
{
    if (!m_pStatistics)
    {
        return;
    }
    const auto& Message = m_pStatistics->getMessage();
    m_AttackType = knownDamageTypeFromProtocol(Message.attack_damage_type());
    m_SpecialAttackType = knownDamageTypeFromProtocol(Message.conversion_damage_type());
    for (const auto& Reduction : Message.damage_reductions())
    {
        m_DamageReductions.append(new TDamageReductionQmlData(knownDamageTypeFromProtocol(Reduction.damage_type()),
                                                              Reduction.reduction_percent(), this));
    }
}

TCombatStatsQmlData::~TCombatStatsQmlData() = default;

QString TCombatStatsQmlData::getAttackValueString() const
{
    return formatNumberWithThousandSeparators(m_pStatistics ? m_pStatistics->getMessage().attack_value() : 0u);
}

QUrl TCombatStatsQmlData::getAttackTypeImageSource() const
{
    return damageTypeIconSource(m_AttackType);
}

QString TCombatStatsQmlData::getAttackTypeName() const
{
    return damageTypeDisplayName(m_AttackType);
}

bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    return m_pStatistics && m_pStatistics->getMessage().conversion_percent() > 0;
}

QString TCombatStatsQmlData::getSpecialAttackConversionString() const
{
    return QStringLiteral("%1%").arg(m_pStatistics ? m_pStatistics->getMessage().conversion_percent() : 0);
}

QString TCombatStatsQmlData::getSpecialAttackTypeName() const
{
    return damageTypeDisplayName(m_SpecialAttackType);
}

QUrl TCombatStatsQmlData::getSpecialAttackTypeImageSource() const
{
    return damageTypeIconSource(m_SpecialAttackType);
}

QString TCombatStatsQmlData::getDefenseValueString() const
{
    return formatNumberWithThousandSeparators(m_pStatistics ? m_pStatistics->getMessage().defense_value() : 0u);
}

QString TCombatStatsQmlData::getArmorValueString() const
{
    return formatNumberWithThousandSeparators(m_pStatistics ? m_pStatistics->getMessage().armor_value() : 0u);
}

int TCombatStatsQmlData::getCurrentBlessings() const
{
    return m_pStatistics ? static_cast<int>(m_pStatistics->getMessage().blessings()) : 0;
}

int TCombatStatsQmlData::getMaxBlessings() const
{
    return m_pStatistics ? static_cast<int>(m_pStatistics->getMessage().max_blessings()) : 0;
}

QString TCombatStatsQmlData::getBlessingButtonColor() const
{
    const int Current = getCurrentBlessings();
    if (Current == getMaxBlessings())
    {
        return QStringLiteral("green");
    }
    return Current > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

} // namespace norva::cyclopedia

#include "moc_combatstatsqmldata.cpp"
