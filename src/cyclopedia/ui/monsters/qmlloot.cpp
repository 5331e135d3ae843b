#include "cyclopedia/ui/monsters/qmlloot.h"

#include "cyclopedia/monsterrace.h"

namespace norva::cyclopedia
{

TQmlLoot::TQmlLoot() = default;

TQmlLoot::TQmlLoot(const norva::cyclopedia::TMonsterLoot& Loot)
    : m_AppearanceTypeID(Loot.appearanceTypeId)
    , m_LiquidType(
          norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(Loot.appearanceInstance))
    , m_HookDirection(
          norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(Loot.appearanceInstance))
    , m_IsEmpty(false)
    , m_IsSpecialEventOnly(Loot.isSpecialEventOnly)
    , m_Name(Loot.name)
    , m_DropCount(int(Loot.dropCount))
{
}

QString TQmlLoot::getDropCountString() const
{
    switch (m_DropCount)
    {
    case norva::cyclopedia::MonsterLootDropCountOne:
        return qtTrId("monsters_dropcount_one");
    case norva::cyclopedia::MonsterLootDropCountSeveral:
        return qtTrId("monsters_dropcount_several");
    default:
        return qtTrId("monsters_unknown_data");
    }
}

} // namespace norva::cyclopedia

#include "moc_qmlloot.cpp"
