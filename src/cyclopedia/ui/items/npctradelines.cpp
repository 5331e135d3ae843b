#include "cyclopedia/ui/items/npctradelines.h"

#include "contracts/formatting/amountformatters.h"

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

using norva::appearances::TNpcTradeData;

// Element by element with QString's ordering; a list that is a prefix of the other comes first.
bool locationsLess(const appearances::TNpcTradeLocations& Left, const appearances::TNpcTradeLocations& Right)
{
    return std::lexicographical_compare(Left.begin(), Left.end(), Right.begin(), Right.end());
}

QString currencyText(const TNpcTradeData& Entry, const std::function<QString(quint16 ObjectTypeID)>& ObjectTypeName)
{
    if (!Entry.Currency)
    {
        return qtTrId("iteminfo_npcdata_common_currency");
    }
    QString Name;
    if (const auto* pObject = std::get_if<norva::trade::TObjectTypeCurrency>(&*Entry.Currency))
    {
        Name = ObjectTypeName ? ObjectTypeName(pObject->ObjectTypeID) : QString();
    }
    else if (const auto* pFlag = std::get_if<norva::trade::TQuestFlagCurrency>(&*Entry.Currency))
    {
        Name = pFlag->DisplayName;
    }
    return qtTrId("iteminfo_npcdata_other_currency").arg(Name);
}

QString line(const TNpcTradeData& Entry, quint32 Price,
             const std::function<QString(quint16 ObjectTypeID)>& ObjectTypeName)
{
    const QString Location =
        Entry.Locations.size() == 1 ? Entry.Locations.front() : qtTrId("iteminfo_npc_multiple_locations");
    const QLatin1Char Fill(' ');
    return qtTrId("iteminfo_npcdata")
        .arg(formatNumberWithThousandSeparators(std::uint32_t(Price)), 0, Fill)
        .arg(currencyText(Entry, ObjectTypeName), 0, Fill)
        .arg(Entry.NpcName, 0, Fill)
        .arg(Location, 0, Fill);
}

// Orders by price (descending or ascending), then by locations, then by name.
std::vector<const TNpcTradeData*> ordered(const appearances::TNpcTradeList& Entries, quint32 TNpcTradeData::*Price,
                                          bool Descending)
{
    std::vector<const TNpcTradeData*> Result;
    for (const auto& Entry : Entries)
    {
        if (Entry.*Price != 0)
        {
            Result.push_back(&Entry);
        }
    }
    std::stable_sort(Result.begin(), Result.end(),
                     [Price, Descending](const TNpcTradeData* pLeft, const TNpcTradeData* pRight)
                     {
                         if (pLeft->*Price != pRight->*Price)
                         {
                             return Descending ? pLeft->*Price > pRight->*Price : pLeft->*Price < pRight->*Price;
                         }
                         if (pLeft->Locations != pRight->Locations)
                         {
                             return locationsLess(pLeft->Locations, pRight->Locations);
                         }
                         return pLeft->NpcName < pRight->NpcName;
                     });
    return Result;
}

} // namespace

TNpcTradeLines buildNpcTradeLines(const appearances::TNpcTradeList& Entries,
                                  const std::function<QString(quint16 ObjectTypeID)>& ObjectTypeName)
{
    TNpcTradeLines Lines;
    for (const auto* pEntry : ordered(Entries, &TNpcTradeData::BuyPrice, true))
    {
        Lines.buyLines << line(*pEntry, pEntry->BuyPrice, ObjectTypeName);
    }
    for (const auto* pEntry : ordered(Entries, &TNpcTradeData::SalePrice, false))
    {
        Lines.saleLines << line(*pEntry, pEntry->SalePrice, ObjectTypeName);
    }
    return Lines;
}

} // namespace norva::cyclopedia
