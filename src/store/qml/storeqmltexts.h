#pragma once

#include "store/storerecords.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace norva::store
{

// The store's texts for QML, shared by its value objects.

// "1 Coin", "1,500 Coins".
QString storeCoinAmountText(int64_t Amount);
// The time left until SaleEndTime (seconds since 1970 UTC) at Now, in whole days, hours or
// "minutes"; empty when the sale has ended. The short form fits a badge.
QString storeRemainingSaleTimeText(int64_t SaleEndTime, const QDateTime& Now, bool ShortForm);
// (1 - Price / BasePrice) * 100, rounded half away from zero; 0 without a base price.
int storeSalePercentage(int32_t Price, int32_t BasePrice);
// Local time "yyyy-MM-dd, HH:mm:ss".
QString storeDateText(int64_t SecondsSinceEpoch);
// A server text for the client's own markup: HTML-escaped, line breaks as "<br/>".
QString storeServerTextAsMarkup(const QString& Text);
// Replaces each "{id}" or "{id|argument}" whose "store_description_placeholder_<id>" has a text by
// that text (with the argument); unknown placeholders stay as they are.
QString expandStoreDescriptionPlaceholders(const QString& Text);

} // namespace norva::store
