#include "sessiondump/sessiondumpcatalogloader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>

namespace norva::sessiondump
{

TSessiondumpCatalogLoader::TSessiondumpCatalogLoader(QObject* pParent)
    : QObject(pParent)
{
    // The catalog travels in a signal that may be queued.
    qRegisterMetaType<std::shared_ptr<TSessiondumpCatalog>>("std::shared_ptr<norva::sessiondump::TSessiondumpCatalog>");
}

void TSessiondumpCatalogLoader::onDownloadSuccess(QUrl Url, QByteArray Data)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Data, &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        qCritical().noquote()
            << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json").arg(Url.toString());
        return;
    }
    auto pCatalog = std::make_shared<TSessiondumpCatalog>();
    pCatalog->fromJson(Document);
    emit catalogAvailable(pCatalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    Q_UNUSED(Code);
    qCritical().noquote()
        << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2").arg(Url.toString(), ErrorString);
}

} // namespace norva::sessiondump

#include "moc_sessiondumpcatalogloader.cpp"
