#pragma once

#include <QJsonObject>
#include <QString>

#include <utility>
#include <vector>

namespace norva::config
{

// The layout version that the options writer produces.
inline constexpr int CurrentClientOptionsVersion = 7;

// Brings a clientoptions.json document of any older layout to the current one, step by step. Pure:
// no file, no store. Content never makes it fail; a document of the current, a newer or an unknown
// negative version comes back unchanged.
QJsonObject migrateClientOptions(QJsonObject Document);

// "clientOptionsVersion" as a whole number; -1 when missing, not a number or fractional.
int readClientOptionsVersion(const QJsonObject& Document);

QJsonObject migrateClientOptionsToVersion1(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion2(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion3(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion4(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion5(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion6(QJsonObject Document);
QJsonObject migrateClientOptionsToVersion7(QJsonObject Document);

// Rows of (old key, new key). Each function moves the rows whose old key holds a value of its kind
// (bool; whole number, written as an integer; any number) from Source to Target and removes the old
// key; other rows are skipped and keep their old key.
using TOptionKeyMoves = std::vector<std::pair<QString, QString>>;
void moveBoolOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves);
void moveIntOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves);
void moveDoubleOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves);

} // namespace norva::config
