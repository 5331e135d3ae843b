#pragma once

#include "sessiondump/sessiondumpcatalog.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace norva::sessiondump
{

// Turns a downloaded catalog document into a catalog. Whoever requests a catalog URL connects the
// download pool's completion signals to the two slots; a catalog that cannot be downloaded or
// parsed is logged and never becomes available.
class TSessiondumpCatalogLoader : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpCatalogLoader(QObject* pParent = nullptr);

signals:
    void catalogAvailable(std::shared_ptr<norva::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);

public slots:
    void onDownloadSuccess(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(std::shared_ptr<norva::sessiondump::TSessiondumpCatalog>)
