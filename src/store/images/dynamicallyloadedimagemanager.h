#pragma once

#include "sprites/spritesheetpointer.h"
#include "store/imagerequest.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared
{
class TDownloadPool;
}
namespace norva::sprites
{
class TSpritesheetDecompressor;
}

namespace norva::store
{

// Downloads the store's category, offer and banner images from the store image server, decodes
// them and hands every listener the result. A picture is fetched once while it is pending; each
// request that fails (no http(s) base URL, an unsupported size, an identifier that is no plain
// name, a network error, a body larger than MaximumImageBytes, data that is no PNG or JPEG image,
// a picture whose header declares a size larger than the request's) ends in exactly one error
// signal, without retry. GUI thread only; the decoder may decode elsewhere.
class TDynamicallyLoadedImageManager : public QObject
{
    Q_OBJECT

public:
    // The square sizes the server has pictures in.
    static constexpr int SupportedSizes[] = {13, 32, 64};
    // The largest size of the pictures' disk cache.
    static constexpr qint64 DiskCacheBytes = 10485760;
    // Far above a PNG of the largest size: a larger download is cut off.
    static constexpr qint64 MaximumImageBytes = 1024 * 1024;

    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
                                   std::shared_ptr<norva::sprites::TSpritesheetDecompressor> pDecompressor,
                                   QObject* pParent = nullptr);
    ~TDynamicallyLoadedImageManager() override;

    // The game client's manager: its own pool of six downloads of at most MaximumImageBytes over
    // a new network access, and a decoder on Qt's thread pool.
    static std::shared_ptr<TDynamicallyLoadedImageManager> create(QObject* pParent = nullptr);

    void setBaseUrl(const QUrl& BaseUrl);
    QUrl getBaseUrl() const { return m_BaseUrl; }
    // Keeps downloaded pictures in Folder, up to DiskCacheBytes.
    void installDiskCache(const QDir& Folder);
    // Invokable: the picture items of QML ask for their pictures by name.
    Q_INVOKABLE virtual void requestImage(const norva::store::TImageRequest& ImageRequest);

    // The picture's address below the base URL: "<base>/<width>/<identifier>", the identifier
    // percent-encoded as one path segment. Empty when the base URL is not an http(s) URL or the
    // identifier names no plain file ("", "." or "..").
    static QUrl imageUrl(const QUrl& BaseUrl, const norva::store::TImageRequest& ImageRequest);
    // A featured offer's banner: "<base>/<identifier>", checked and encoded as imageUrl does.
    static QUrl bannerUrl(const QUrl& BaseUrl, const QString& Identifier);

signals:
    void imageReady(norva::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(norva::store::TImageRequest ImageRequest);

private slots:
    void onDownloadSuccess(QUrl Url, QByteArray ImageData);
    void onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode, QString ErrorString);
    void onImageDecompressionFinished(norva::sprites::TSpritesheetID FullImageUrl,
                                      norva::sprites::TSpritesheetPointer pImagePointer);

private:
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<norva::sprites::TSpritesheetDecompressor> m_pDecompressor;
    QUrl m_BaseUrl;
    QMap<QUrl, TImageRequest> m_PendingDownloads;
    QHash<QString, TImageRequest> m_PendingDecodes;
};

} // namespace norva::store
