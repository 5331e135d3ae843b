#pragma once

#include <QJsonObject>
#include <QString>

namespace norva::game
{

// Reads a count of a client web service reply into Value: a JSON number of integral value under
// Key, clamped to 0 to 2147483647. Anything else (missing key, text, boolean, object, fraction)
// leaves Value as it was.
void readClientWebServiceCount(const QJsonObject& Reply, const QString& Key, int& Value);

} // namespace norva::game
