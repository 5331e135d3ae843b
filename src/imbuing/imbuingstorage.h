#pragma once

#include "imbuing/imbuementdata.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace norva::imbuing
{

// The last imbuing dialog data the server sent in this session: the item, its slots in message
// order, the imbuements the player may apply and the player's stock of astral sources. Closing
// the dialog keeps them; the next refresh replaces all of them. GUI thread only.
class TImbuingStorage : public QObject
{
    Q_OBJECT

public:
    // The stock entries that cover an imbuement's sources and whether they are enough.
    struct TAstralSourcesForImbuement
    {
        std::vector<TImbuementAstralSource> stock;
        bool enough = false;
    };

    TImbuingStorage();
    ~TImbuingStorage() override;

    // Replaces all four and emits imbuingDataChanged once.
    void setImbuingData(const TImbuedItem& Item, std::vector<TImbuementSlotData> Slots,
                        std::vector<TImbuementData> AvailableImbuements, std::vector<TImbuementAstralSource> Stock);

    const TImbuedItem& getImbuedItem() const { return m_Item; }
    const std::vector<TImbuementSlotData>& getSlots() const { return m_Slots; }
    const std::vector<TImbuementData>& getAvailableImbuements() const { return m_AvailableImbuements; }
    const std::vector<TImbuementAstralSource>& getStock() const { return m_Stock; }

    // The categories of the available imbuements, sorted by QString order (case-sensitive) and
    // without duplicates.
    QStringList getImbuementCategories() const;
    // The available imbuements of exactly that category, in message order.
    std::vector<TImbuementData> getImbuementsForCategory(const QString& Category) const;
    // The stock entries of the imbuement's sources, in the order of its sources, and whether the
    // player owns enough of each; an unknown id gives none and not enough.
    TAstralSourcesForImbuement getAstralSourcesForImbuement(std::uint32_t ImbuementId) const;

signals:
    void imbuingDataChanged();

private:
    TImbuedItem m_Item;
    std::vector<TImbuementSlotData> m_Slots;
    std::vector<TImbuementData> m_AvailableImbuements;
    std::vector<TImbuementAstralSource> m_Stock;
};

} // namespace norva::imbuing
