#include "prey/ui/listrerollentryinfo.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "prey/preydata.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

namespace norva::prey
{

using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

uint preyMonsterOutfitId(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pOutfit)
{
    return pOutfit ? uint(pOutfit->getAppearanceType().getId()) : 0u;
}

TListRerollEntryInfo::TListRerollEntryInfo(const norva::prey::TPreyMonsterInfo& Monster, QObject* pParent)
    : QObject(pParent)
    , m_MonsterName(Monster.name)
    , m_pOutfit(Monster.outfit)
{
}

TListRerollEntryInfo::~TListRerollEntryInfo() = default;

uint TListRerollEntryInfo::getMonsterOutfitId() const
{
    return preyMonsterOutfitId(m_pOutfit);
}

QColor TListRerollEntryInfo::getMonsterHeadColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlHeadColor(m_pOutfit);
}

QColor TListRerollEntryInfo::getMonsterTorsoColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(m_pOutfit);
}

QColor TListRerollEntryInfo::getMonsterLegsColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlLegsColor(m_pOutfit);
}

QColor TListRerollEntryInfo::getMonsterDetailColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlDetailColor(m_pOutfit);
}

bool TListRerollEntryInfo::getMonsterFirstAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(m_pOutfit);
}

bool TListRerollEntryInfo::getMonsterSecondAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(m_pOutfit);
}

} // namespace norva::prey

#include "moc_listrerollentryinfo.cpp"
