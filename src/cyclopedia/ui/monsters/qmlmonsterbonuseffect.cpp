#include "cyclopedia/ui/monsters/qmlmonsterbonuseffect.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "contracts/formatting/amountformatters.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/imageproviders.h"

#include <utility>

using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::cyclopedia
{

namespace
{

using TBonusEffectOutfitInfo = norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

} // namespace

TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(
    const norva::cyclopedia::TMonsterBonusEffect& Effect,
    std::shared_ptr<norva::appearances::TAppearanceInstance> pAssignedRaceAppearance, std::int32_t BonusPoints,
    std::uint64_t GoldBalance)
    : m_Effect(Effect)
    , m_pAppearance(std::move(pAssignedRaceAppearance))
    , m_NotEnoughBonusPoints(BonusPoints < std::int32_t(Effect.unlockCost))
    , m_NotEnoughGold(GoldBalance < Effect.removalCost)
{
}

TQmlMonsterBonusEffect::~TQmlMonsterBonusEffect() = default;

QString TQmlMonsterBonusEffect::getImageSource() const
{
    return ::shared::monsterBonusEffectIconImageSource(m_Effect.id);
}

QString TQmlMonsterBonusEffect::getResourceCostString() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        m_Effect.isUnlocked ? m_Effect.removalCost : std::uint32_t(m_Effect.unlockCost));
}

bool TQmlMonsterBonusEffect::isNotEnoughResource() const
{
    return m_Effect.isUnlocked ? m_NotEnoughGold : m_NotEnoughBonusPoints;
}

uint TQmlMonsterBonusEffect::getCreatureOutfitId() const
{
    return m_pAppearance ? uint(m_pAppearance->getAppearanceType().getId()) : 0u;
}

QColor TQmlMonsterBonusEffect::getCreatureHeadColor() const
{
    return TBonusEffectOutfitInfo::getQmlHeadColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::getCreatureTorsoColor() const
{
    return TBonusEffectOutfitInfo::getQmlTorsoColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::getCreatureLegsColor() const
{
    return TBonusEffectOutfitInfo::getQmlLegsColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::getCreatureDetailColor() const
{
    return TBonusEffectOutfitInfo::getQmlDetailColor(m_pAppearance);
}

bool TQmlMonsterBonusEffect::getCreatureFirstAddOn() const
{
    return TBonusEffectOutfitInfo::getQmlFirstAddOn(m_pAppearance);
}

bool TQmlMonsterBonusEffect::getCreatureSecondAddOn() const
{
    return TBonusEffectOutfitInfo::getQmlSecondAddOn(m_pAppearance);
}

} // namespace norva::cyclopedia

#include "moc_qmlmonsterbonuseffect.cpp"
