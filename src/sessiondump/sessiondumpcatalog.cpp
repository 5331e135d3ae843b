#include "sessiondump/sessiondumpcatalog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace norva::sessiondump
{

void TSessiondumpCatalog::fromJson(const QJsonDocument& Document)
{
    const QJsonObject Root = Document.object();
    const QJsonArray Sessiondumps = Root.value(QStringLiteral("sessiondumps")).toArray();
    for (const QJsonValue& Value : Sessiondumps)
    {
        const QJsonObject Object = Value.toObject();
        TSessiondumpCatalogEntry Entry;
        Entry.url = QUrl(Object.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
        Entry.hintsUrl = QUrl(Object.value(QStringLiteral("hints")).toString(), QUrl::TolerantMode);
        if (Object.contains(QStringLiteral("filesize")))
            Entry.fileSize = Object.value(QStringLiteral("filesize")).toInt(0);
        if (Object.contains(QStringLiteral("durationMilliseconds")))
            Entry.duration = Object.value(QStringLiteral("durationMilliseconds")).toInt(0);
        Entry.hasHints = Entry.hintsUrl != QUrl();
        entries.push_back(Entry);
    }
    if (Root.contains(QStringLiteral("autoplayIndex")))
        autoplayIndex = Root.value(QStringLiteral("autoplayIndex")).toInt(-1);
}

} // namespace norva::sessiondump
