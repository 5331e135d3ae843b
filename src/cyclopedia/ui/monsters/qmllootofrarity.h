#pragma once

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <vector>

namespace norva::cyclopedia
{
struct TMonsterLoot;
}

namespace norva::cyclopedia
{

class TQmlLoot;

// The loot of one rarity of a race: its cells in rows of 15, the last row filled with empty cells.
// Owns its cells.
class TQmlLootOfRarity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ getRarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ getRarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject*> lootItems READ getLootItems CONSTANT)
    Q_PROPERTY(int lootRows READ getLootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ getLootColumns CONSTANT)

public:
    static constexpr int Columns = 15;

    TQmlLootOfRarity(int Rarity, const std::vector<norva::cyclopedia::TMonsterLoot>& Loot);
    ~TQmlLootOfRarity() override;

    QString getRarityString() const;
    QString getRarityTooltip() const;
    const QList<QObject*>& getLootItems() const { return m_LootItems; }
    int getLootRows() const { return m_LootItems.size() / Columns; }
    int getLootColumns() const { return Columns; }

    // The cells, filler cells included.
    QList<TQmlLoot*> cells() const;

private:
    int m_Rarity;
    QList<QObject*> m_LootItems;
};

} // namespace norva::cyclopedia
