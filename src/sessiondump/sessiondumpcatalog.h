#pragma once

#include <QJsonDocument>
#include <QUrl>

#include <cstdint>
#include <vector>

namespace norva::sessiondump
{

// One recorded session that the client can replay.
struct TSessiondumpCatalogEntry
{
    QUrl url;
    QUrl hintsUrl;
    int32_t fileSize = 0;
    int64_t duration = 0;
    bool hasHints = false;
    // The character whose per-character settings a replay uses; a catalog document sets none.
    int32_t characterNumber = 0;
};

// A list of replayable sessions, built once from a JSON document and not changed afterwards.
class TSessiondumpCatalog
{
public:
    // Appends one entry per element of "sessiondumps" and takes "autoplayIndex" when present.
    // Nothing is validated: what is missing or of another type reads as empty or 0.
    void fromJson(const QJsonDocument& Document);

    std::vector<TSessiondumpCatalogEntry> entries;
    int autoplayIndex = -1;
};

} // namespace norva::sessiondump
