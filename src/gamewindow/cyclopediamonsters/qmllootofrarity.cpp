#include "gamewindow/cyclopediamonsters/qmllootofrarity.h"

#include "cyclopedia/monsterrace.h"
#include "gamewindow/cyclopediamonsters/qmlloot.h"

namespace norva::gamewindow
{

namespace
{

const char* lootRarityTextId(int Rarity)
{
    switch (Rarity)
    {
    case norva::cyclopedia::MonsterLootRarityCommon:
        return "monsters_object_rarity_common";
    case norva::cyclopedia::MonsterLootRarityUncommon:
        return "monsters_object_rarity_uncommon";
    case norva::cyclopedia::MonsterLootRaritySemiRare:
        return "monsters_object_rarity_semirare";
    case norva::cyclopedia::MonsterLootRarityRare:
        return "monsters_object_rarity_rare";
    case norva::cyclopedia::MonsterLootRarityVeryRare:
        return "monsters_object_rarity_veryrare";
    default:
        return nullptr;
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
    const char* Id = lootRarityTextId(m_Rarity);
    return qtTrId(Id ? Id : "monsters_unknown_data");
}

QString TQmlLootOfRarity::getRarityTooltip() const
{
    const char* Id = lootRarityTextId(m_Rarity);
    return Id ? qtTrId((QByteArray(Id) + "_tooltip").constData()) : qtTrId("monsters_unknown_data");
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

} // namespace norva::gamewindow

#include "moc_qmllootofrarity.cpp"
