#pragma once

#include <QJsonDocument>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace norva::client
{

// The recording the tutorial replays: the first entry of the tutorial catalog.
struct TTutorialCatalogEntry
{
    QUrl url;
    QUrl hintsUrl;
    int32_t fileSize = 0;
    int64_t durationMilliseconds = 0;
    bool hasHints = false;

    // The first element of the document's "sessiondumps" array; none when the array is missing,
    // no array or empty. The document's "autoplayIndex" is not consulted. Nothing is validated:
    // an element that is no object gives empty URLs and zeros, as missing keys do.
    static std::optional<TTutorialCatalogEntry> readFirst(const QJsonDocument& Catalog);
};

} // namespace norva::client
