#include "cyclopedia/ui/monsters/qmllootofrarity.h"

#include "cyclopedia/monsterrace.h"
#include "cyclopedia/ui/monsters/qmlloot.h"

#include <utility>

namespace norva::cyclopedia
{

namespace
{

// The text ids of a rarity's name and tooltip; null for a rarity outside the five.
std::pair<const char*, const char*> lootRarityTextIds(int Rarity)
{
    switch (Rarity)
    {
    case norva::cyclopedia::MonsterLootRarityCommon:
        return {"monsters_object_rarity_common", "monsters_object_rarity_common_tooltip"};
    case norva::cyclopedia::MonsterLootRarityUncommon:
        return {"monsters_object_rarity_uncommon", "monsters_object_rarity_uncommon_tooltip"};
    case norva::cyclopedia::MonsterLootRaritySemiRare:
        return {"monsters_object_rarity_semirare", "monsters_object_rarity_semirare_tooltip"};
    case norva::cyclopedia::MonsterLootRarityRare:
        return {"monsters_object_rarity_rare", "monsters_object_rarity_rare_tooltip"};
    case norva::cyclopedia::MonsterLootRarityVeryRare:
        return {"monsters_object_rarity_veryrare", "monsters_object_rarity_veryrare_tooltip"};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

TQmlLootOfRarity::TQmlLootOfRarity(int Rarity, const std::vector<norva::cyclopedia::TMonsterLoot>& Loot)
    : m_Rarity(Rarity)
{
    for (const auto& Entry : Loot)
    {
        if (int(Entry.rarity) == Rarity)
        {
            m_LootItems.append(new TQmlLoot(Entry));
        }
    }
    while (m_LootItems.size() % Columns != 0)
    {
        m_LootItems.append(new TQmlLoot());
    }
}

TQmlLootOfRarity::~TQmlLootOfRarity()
{
    qDeleteAll(m_LootItems);
}

QString TQmlLootOfRarity::getRarityString() const
{
    const char* Id = lootRarityTextIds(m_Rarity).first;
    return qtTrId(Id ? Id : "monsters_unknown_data");
}

QString TQmlLootOfRarity::getRarityTooltip() const
{
    const char* Id = lootRarityTextIds(m_Rarity).second;
    return qtTrId(Id ? Id : "monsters_unknown_data");
}

QList<TQmlLoot*> TQmlLootOfRarity::cells() const
{
    QList<TQmlLoot*> Cells;
    for (QObject* pObject : m_LootItems)
    {
        Cells.append(static_cast<TQmlLoot*>(pObject));
    }
    return Cells;
}

} // namespace norva::cyclopedia

#include "moc_qmllootofrarity.cpp"
