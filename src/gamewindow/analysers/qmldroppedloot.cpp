#include "gamewindow/analysers/qmldroppedloot.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

namespace norva::gamewindow
{

using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

TQmlDroppedLoot::TQmlDroppedLoot(QString MonsterName, QString DropTimestamp, QString DropCountString,
                                 std::shared_ptr<norva::appearances::TAppearanceInstance> pOutfit, QObject* pParent)
    : QObject(pParent)
    , m_MonsterName(std::move(MonsterName))
    , m_DropTimestamp(std::move(DropTimestamp))
    , m_DropCountString(std::move(DropCountString))
    , m_pOutfit(std::move(pOutfit))
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

uint TQmlDroppedLoot::getCreatureOutfitId() const
{
    return m_pOutfit ? uint(m_pOutfit->getAppearanceType().getId()) : 0u;
}

QColor TQmlDroppedLoot::getCreatureHeadColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlHeadColor(m_pOutfit);
}

QColor TQmlDroppedLoot::getCreatureTorsoColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(m_pOutfit);
}

QColor TQmlDroppedLoot::getCreatureLegsColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlLegsColor(m_pOutfit);
}

QColor TQmlDroppedLoot::getCreatureDetailColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlDetailColor(m_pOutfit);
}

bool TQmlDroppedLoot::getCreatureFirstAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(m_pOutfit);
}

bool TQmlDroppedLoot::getCreatureSecondAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(m_pOutfit);
}

} // namespace norva::gamewindow

#include "moc_qmldroppedloot.cpp"
