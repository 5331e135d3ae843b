#include "store/images/dynamicallyloadedimagemanager.h"

#include "shared/downloadpool.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/qnetworkaccessmanagerwrapper.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetdecompressorthreadpool.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

#include <algorithm>

namespace norva::store
{

namespace
{

// The pictures the store shows are PNG or JPEG files; nothing else reaches the image decoders.
bool isPngOrJpeg(const QByteArray& Data)
{
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    static const QByteArray JpegSignature("\xff\xd8\xff", 3);
    return Data.startsWith(PngSignature) || Data.startsWith(JpegSignature);
}

// The size the picture's header declares, read without decoding the picture; invalid when the
// header cannot be read.
QSize declaredImageSize(const QByteArray& Data)
{
    QBuffer Buffer;
    Buffer.setData(Data);
    Buffer.open(QIODevice::ReadOnly);
    return QImageReader(&Buffer).size();
}

bool isSupportedImageSize(const TImageRequest& ImageRequest)
{
    const auto& Sizes = TDynamicallyLoadedImageManager::SupportedSizes;
    return ImageRequest.width == ImageRequest.height &&
           std::find(std::begin(Sizes), std::end(Sizes), ImageRequest.width) != std::end(Sizes);
}

// "<base>/<folders><identifier>" on an http(s) server, the identifier percent-encoded as one path
// segment whatever it holds ("/", "?", "#" and "%" too); empty for another scheme, no host, or an
// identifier that names no plain file ("", "." or "..").
QUrl addressBelow(const QUrl& BaseUrl, const QString& Folders, const QString& Identifier)
{
    const QString Scheme = BaseUrl.scheme().toLower();
    if (!BaseUrl.isValid() || (Scheme != QLatin1String("http") && Scheme != QLatin1String("https")) ||
        BaseUrl.host().isEmpty())
    {
        return QUrl();
    }
    if (Identifier.isEmpty() || Identifier == QLatin1String(".") || Identifier == QLatin1String(".."))
    {
        return QUrl();
    }
    QString Text = BaseUrl.toString(QUrl::FullyEncoded);
    if (!Text.endsWith(QLatin1Char('/')))
    {
        Text += QLatin1Char('/');
    }
    Text += Folders + QString::fromLatin1(QUrl::toPercentEncoding(Identifier));
    return QUrl(Text, QUrl::StrictMode);
}

} // namespace

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
    std::shared_ptr<norva::sprites::TSpritesheetDecompressor> pDecompressor, QObject* pParent)
    : QObject(pParent)
    , m_pDownloadPool(std::move(pDownloadPool))
    , m_pDecompressor(std::move(pDecompressor))
{
    qRegisterMetaType<TImageRequest>();
    norva::sprites::registerSpritesheetMetaTypes();
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSuccess);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TDynamicallyLoadedImageManager::onDownloadError);
    connect(m_pDecompressor.get(), &norva::sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

std::shared_ptr<TDynamicallyLoadedImageManager> TDynamicallyLoadedImageManager::create(QObject* pParent)
{
    auto pPool = std::make_shared<::shared::TDownloadPool>(
        6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    pPool->setMaximumReplySize(MaximumImageBytes);
    return std::make_shared<TDynamicallyLoadedImageManager>(
        std::move(pPool), std::make_shared<norva::sprites::TSpritesheetDecompressorThreadpool>(), pParent);
}

void TDynamicallyLoadedImageManager::setBaseUrl(const QUrl& BaseUrl)
{
    m_BaseUrl = BaseUrl;
}

void TDynamicallyLoadedImageManager::installDiskCache(const QDir& Folder)
{
    auto* pCache = new QNetworkDiskCache(this);
    pCache->setCacheDirectory(Folder.absolutePath());
    pCache->setMaximumCacheSize(DiskCacheBytes);
    m_pDownloadPool->setCache(pCache);
}

QUrl TDynamicallyLoadedImageManager::imageUrl(const QUrl& BaseUrl, const TImageRequest& ImageRequest)
{
    return addressBelow(BaseUrl, QString::number(ImageRequest.width) + QLatin1Char('/'), ImageRequest.identifier);
}

QUrl TDynamicallyLoadedImageManager::bannerUrl(const QUrl& BaseUrl, const QString& Identifier)
{
    return addressBelow(BaseUrl, QString(), Identifier);
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest& ImageRequest)
{
    if (!isSupportedImageSize(ImageRequest))
    {
        emit imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    const QUrl Url = imageUrl(m_BaseUrl, ImageRequest);
    if (!Url.isValid())
    {
        emit imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    // A running request's result reaches every listener.
    if (m_PendingDownloads.contains(Url) || m_PendingDecodes.contains(Url.toString()))
    {
        return;
    }
    m_PendingDownloads.insert(Url, ImageRequest);
    m_pDownloadPool->download(Url);
}

void TDynamicallyLoadedImageManager::onDownloadSuccess(QUrl Url, QByteArray ImageData)
{
    const auto It = m_PendingDownloads.find(Url);
    if (It == m_PendingDownloads.end())
    {
        return;
    }
    const TImageRequest ImageRequest = It.value();
    m_PendingDownloads.erase(It);
    if (ImageData.isEmpty() || !isPngOrJpeg(ImageData))
    {
        emit imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    // The header names the picture's size: one larger than asked for is never decoded, so a few
    // bytes that declare 16000 x 16000 pixels cost no gigabyte.
    const QSize Declared = declaredImageSize(ImageData);
    if (!Declared.isValid() || Declared.width() > ImageRequest.width || Declared.height() > ImageRequest.height)
    {
        qWarning().noquote() << "The store image" << Url.toString() << "declares the size" << Declared.width() << "x"
                             << Declared.height() << "where" << ImageRequest.width << "x" << ImageRequest.height
                             << "was asked for; it is not decoded";
        emit imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    const QString Key = Url.toString();
    m_PendingDecodes.insert(Key, ImageRequest);
    try
    {
        m_pDecompressor->decompress(Key, std::make_shared<::shared::TReadOnlyMemoryBlob>(ImageData));
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "Decoding the store image" << Key << "failed:" << Error.what();
        if (m_PendingDecodes.remove(Key) > 0)
        {
            emit imageDownloadOrDecodingError(ImageRequest);
        }
    }
}

void TDynamicallyLoadedImageManager::onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode,
                                                     QString ErrorString)
{
    Q_UNUSED(ErrorCode);
    Q_UNUSED(ErrorString);
    const auto It = m_PendingDownloads.find(Url);
    if (It == m_PendingDownloads.end())
    {
        return;
    }
    const TImageRequest ImageRequest = It.value();
    m_PendingDownloads.erase(It);
    emit imageDownloadOrDecodingError(ImageRequest);
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(norva::sprites::TSpritesheetID FullImageUrl,
                                                                  norva::sprites::TSpritesheetPointer pImagePointer)
{
    const auto It = m_PendingDecodes.find(FullImageUrl);
    if (It == m_PendingDecodes.end())
    {
        return;
    }
    const TImageRequest ImageRequest = It.value();
    m_PendingDecodes.erase(It);
    if (!pImagePointer || pImagePointer->isNull())
    {
        emit imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    emit imageReady(ImageRequest, *pImagePointer);
}

} // namespace norva::store

#include "moc_dynamicallyloadedimagemanager.cpp"
