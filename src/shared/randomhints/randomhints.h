#pragma once

#include "shared/randomhints/hint.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <vector>

namespace shared
{

// The hints of a hints document (a JSON array of objects) in document order; hints without a
// rich text are dropped. A broken document gives no hints and a warning.
std::vector<THint> parseHints(const QByteArray& Document);
THint hintFromJson(const QJsonObject& Object);
// The ISO 8601 date of the value, or Default when there is none.
QDateTime hintDateFromJson(const QJsonValue& Value, const QDateTime& Default);
// The hint to show now: an emergency first, then the first dated hint within its window, else
// one of the undated hints picked by the clock. Null when no hint may be shown.
std::unique_ptr<THint> selectRandomHint(const std::vector<THint>& Hints, const QDateTime& Now);

} // namespace shared
