#pragma once

#include "appearances/npctradedata.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace norva::cyclopedia
{

// The trader lines of the item information: one line per trader that buys (highest price first)
// or sells (lowest price first) the object type, ties ordered by location list, then by name.
struct TNpcTradeLines
{
    QStringList buyLines;
    QStringList saleLines;
};

// ObjectTypeName names an object type that a trader takes as its currency.
TNpcTradeLines buildNpcTradeLines(const norva::appearances::TNpcTradeList& Entries,
                                  const std::function<QString(quint16 ObjectTypeID)>& ObjectTypeName);

} // namespace norva::cyclopedia
