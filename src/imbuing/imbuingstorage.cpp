#include "imbuing/imbuingstorage.h"

#include <algorithm>

namespace norva::imbuing
{

TImbuingStorage::TImbuingStorage() = default;

TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(const TImbuedItem& Item, std::vector<TImbuementSlotData> Slots,
                                     std::vector<TImbuementData> AvailableImbuements,
                                     std::vector<TImbuementAstralSource> Stock)
{
    m_Item = Item;
    m_Slots = std::move(Slots);
    m_AvailableImbuements = std::move(AvailableImbuements);
    m_Stock = std::move(Stock);
    emit imbuingDataChanged();
}

QStringList TImbuingStorage::getImbuementCategories() const
{
    QStringList Categories;
    for (const TImbuementData& Imbuement : m_AvailableImbuements)
    {
        Categories.append(Imbuement.category);
    }
    // QString's operator< compares UTF-16 code units, so upper case sorts before lower case.
    std::sort(Categories.begin(), Categories.end());
    Categories.erase(std::unique(Categories.begin(), Categories.end()), Categories.end());
    return Categories;
}

std::vector<TImbuementData> TImbuingStorage::getImbuementsForCategory(const QString& Category) const
{
    std::vector<TImbuementData> Imbuements;
    for (const TImbuementData& Imbuement : m_AvailableImbuements)
    {
        if (Imbuement.category == Category)
        {
            Imbuements.push_back(Imbuement);
        }
    }
    return Imbuements;
}

TImbuingStorage::TAstralSourcesForImbuement
TImbuingStorage::getAstralSourcesForImbuement(std::uint32_t ImbuementId) const
{
    TAstralSourcesForImbuement Result;
    const auto Imbuement = std::find_if(m_AvailableImbuements.begin(), m_AvailableImbuements.end(),
                                        [ImbuementId](const TImbuementData& Entry) { return Entry.id == ImbuementId; });
    if (Imbuement == m_AvailableImbuements.end())
    {
        return Result;
    }
    Result.enough = true;
    for (const TImbuementAstralSource& Required : Imbuement->astralSources)
    {
        const auto Owned = std::find_if(m_Stock.begin(), m_Stock.end(),
                                        [&Required](const TImbuementAstralSource& Entry)
                                        { return Entry.objectTypeId == Required.objectTypeId; });
        if (Owned == m_Stock.end())
        {
            Result.enough = false;
            continue;
        }
        Result.stock.push_back(*Owned);
        Result.enough = Result.enough && Owned->count >= Required.count;
    }
    return Result;
}

} // namespace norva::imbuing

#include "moc_imbuingstorage.cpp"
