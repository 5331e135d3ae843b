#pragma once

#include <QByteArray>
#include <QJsonArray>

#include <set>

namespace norva::config
{

// The characters pinned in the character list, each kept as the opaque hash bytes the list makes
// of the character's name.
using TPinnedCharacters = std::set<QByteArray>;

// The "pinnedCharacters" array: lower-case hex text per entry, in ascending byte order.
QJsonArray pinnedCharactersToJson(const TPinnedCharacters& PinnedCharacters);
// Hex digits decoded per element (other characters skipped); a non-string element gives the empty
// entry, equal entries collapse.
TPinnedCharacters pinnedCharactersFromJson(const QJsonArray& Array);

} // namespace norva::config
