#include "client/tutorialcatalogentry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace norva::client
{

std::optional<TTutorialCatalogEntry> TTutorialCatalogEntry::readFirst(const QJsonDocument& Catalog)
{
    const QJsonValue Sessiondumps = Catalog.object().value(QStringLiteral("sessiondumps"));
    if (!Sessiondumps.isArray() || Sessiondumps.toArray().isEmpty())
    {
        return std::nullopt;
    }
    const QJsonObject Object = Sessiondumps.toArray().first().toObject();
    TTutorialCatalogEntry Entry;
    Entry.url = QUrl(Object.value(QStringLiteral("url")).toString());
    Entry.hintsUrl = QUrl(Object.value(QStringLiteral("hints")).toString());
    Entry.fileSize = Object.value(QStringLiteral("filesize")).toInt(0);
    Entry.durationMilliseconds = Object.value(QStringLiteral("durationMilliseconds")).toInt(0);
    Entry.hasHints = Entry.hintsUrl != QUrl();
    return Entry;
}

} // namespace norva::client
