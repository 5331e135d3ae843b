#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace norva::trade
{

// A trade paid with objects of a type other than gold.
struct TObjectTypeCurrency
{
    std::uint16_t ObjectTypeID = 0;

    bool operator==(const TObjectTypeCurrency& Other) const { return ObjectTypeID == Other.ObjectTypeID; }
};

// A trade paid with a quest flag, named for display.
struct TQuestFlagCurrency
{
    QString DisplayName;

    bool operator==(const TQuestFlagCurrency& Other) const { return DisplayName == Other.DisplayName; }
};

using TCurrency = std::variant<TObjectTypeCurrency, TQuestFlagCurrency>;
// Absent for the default currency, gold.
using TOptionalCurrency = std::optional<TCurrency>;

} // namespace norva::trade
