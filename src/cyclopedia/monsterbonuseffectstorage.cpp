#include "cyclopedia/monsterbonuseffectstorage.h"

namespace norva::cyclopedia
{

TMonsterBonusEffectStorage::TMonsterBonusEffectStorage() = default;

TMonsterBonusEffectStorage::~TMonsterBonusEffectStorage() = default;

void TMonsterBonusEffectStorage::setBonusEffects(const std::vector<TMonsterBonusEffect>& BonusEffects)
{
    for (const TMonsterBonusEffect& BonusEffect : BonusEffects)
    {
        m_BonusEffects[BonusEffect.id] = BonusEffect;
    }
    emit bonusEffectsChanged();
}

void TMonsterBonusEffectStorage::setBonusPoints(std::int32_t BonusPoints)
{
    if (BonusPoints == m_BonusPoints)
    {
        return;
    }
    m_BonusPoints = BonusPoints;
    emit bonusPointsChanged();
}

void TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(std::uint8_t Remaining)
{
    if (Remaining == m_RemainingAssignable)
    {
        return;
    }
    m_RemainingAssignable = Remaining;
    emit remainingNumberOfAssignableBonusEffectsChanged();
}

TMonsterBonusEffect TMonsterBonusEffectStorage::getBonusEffect(TMonsterBonusEffectID Id) const
{
    const auto Found = m_BonusEffects.find(Id);
    return Found != m_BonusEffects.end() ? Found->second : TMonsterBonusEffect{};
}

std::vector<TMonsterBonusEffect> TMonsterBonusEffectStorage::getAvailableBonusEffects() const
{
    std::vector<TMonsterBonusEffect> Available;
    for (const auto& [Id, BonusEffect] : m_BonusEffects)
    {
        if (BonusEffect.isUnlocked && BonusEffect.assignedRaceId == 0)
        {
            Available.push_back(BonusEffect);
        }
    }
    return Available;
}

void TMonsterBonusEffectStorage::reset()
{
    m_BonusEffects.clear();
    m_BonusPoints = 0;
    m_RemainingAssignable = 0;
}

} // namespace norva::cyclopedia

#include "moc_monsterbonuseffectstorage.cpp"
