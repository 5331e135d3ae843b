#include "qmlcomponents/dynamicallyloadedimagequickitem.h"

#include <QPainter>

namespace norva::qmlcomponents
{

namespace
{

constexpr const char* ImageReadySignal = "imageReady(norva::store::TImageRequest,QImage)";
constexpr const char* ErrorSignal = "imageDownloadOrDecodingError(norva::store::TImageRequest)";
constexpr const char* RequestMethod = "requestImage(norva::store::TImageRequest)";

bool isImageManager(const QObject* pObject)
{
    const QMetaObject* meta = pObject->metaObject();
    return meta->indexOfSignal(ImageReadySignal) >= 0 && meta->indexOfSignal(ErrorSignal) >= 0 &&
           meta->indexOfMethod(RequestMethod) >= 0;
}

QImage loadIcon(const char* Path)
{
    return QImage(QString::fromLatin1(Path));
}

} // namespace

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem* Parent)
    : QQuickPaintedItem(Parent)
{
    qRegisterMetaType<store::TImageRequest>("norva::store::TImageRequest");
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
    m_LoadingDelayTimer.setSingleShot(true);
    m_LoadingDelayTimer.setInterval(LoadingDelayMs);
    connect(&m_LoadingDelayTimer, &QTimer::timeout, this,
            &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

QString TDynamicallyLoadedImageQuickItem::getImageKey() const
{
    return m_ImageKey;
}

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString& ImageKey)
{
    if (ImageKey == m_ImageKey)
    {
        return;
    }
    m_ImageKey = ImageKey;
    emit propertyChanged();
    request();
}

QObject* TDynamicallyLoadedImageQuickItem::getDynamicallyLoadedImageManager() const
{
    return m_Manager;
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject* pManager)
{
    if (m_Manager != nullptr)
    {
        disconnect(m_Manager, nullptr, this, nullptr);
    }
    m_Manager = pManager != nullptr && isImageManager(pManager) ? pManager : nullptr;
    if (m_Manager != nullptr)
    {
        connect(m_Manager, SIGNAL(imageReady(norva::store::TImageRequest, QImage)), this,
                SLOT(onImageReady(norva::store::TImageRequest, QImage)));
        connect(m_Manager, SIGNAL(imageDownloadOrDecodingError(norva::store::TImageRequest)), this,
                SLOT(onImageDownloadOrDecodingError(norva::store::TImageRequest)));
        request();
    }
    emit propertyChanged();
}

int TDynamicallyLoadedImageQuickItem::getSourceImageSize() const
{
    return m_SourceImageSize >= 0 ? m_SourceImageSize : static_cast<int>(width());
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int SourceImageSize)
{
    if (SourceImageSize == m_SourceImageSize)
    {
        return;
    }
    m_SourceImageSize = SourceImageSize;
    emit propertyChanged();
    request();
}

bool TDynamicallyLoadedImageQuickItem::getScaleUp() const
{
    return m_ScaleUp;
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool ScaleUp)
{
    if (ScaleUp == m_ScaleUp)
    {
        return;
    }
    m_ScaleUp = ScaleUp;
    emit propertyChanged();
    update();
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter* pPainter)
{
    const int itemWidth = static_cast<int>(width());
    const int itemHeight = static_cast<int>(height());
    if (itemWidth < 1 || itemHeight < 1 || m_Image.isNull())
    {
        return;
    }
    if (m_ScaledImage.isNull())
    {
        // Made once per picture, so a resize that keeps the size in use keeps this copy.
        if (itemWidth < m_Image.width() || itemHeight < m_Image.height() || m_ScaleUp)
        {
            m_ScaledImage = m_Image.scaled(itemWidth, itemHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
        }
        else
        {
            m_ScaledImage = m_Image;
        }
    }
    pPainter->drawImage(QPoint((itemWidth - m_ScaledImage.width()) / 2, (itemHeight - m_ScaledImage.height()) / 2),
                        m_ScaledImage);
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    QQuickPaintedItem::itemChange(Change, Value);
    if (Change == ItemVisibleHasChanged)
    {
        request();
    }
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickPaintedItem::geometryChanged(NewGeometry, OldGeometry);
    if (NewGeometry != OldGeometry && NewGeometry.width() > 0 && NewGeometry.height() > 0)
    {
        request();
    }
}

void TDynamicallyLoadedImageQuickItem::onImageReady(norva::store::TImageRequest ImageRequest, QImage Image)
{
    if (ImageRequest != m_PendingRequest)
    {
        return;
    }
    m_PendingRequest = store::TImageRequest();
    showImage(Image);
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(norva::store::TImageRequest ImageRequest)
{
    if (ImageRequest != m_PendingRequest)
    {
        return;
    }
    m_PendingRequest = store::TImageRequest();
    showImage(icon(false));
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    showImage(icon(!m_ImageKey.isEmpty()));
}

void TDynamicallyLoadedImageQuickItem::request()
{
    m_LoadingDelayTimer.start();
    if (m_ImageKey.isEmpty() || m_Manager == nullptr || !isVisible())
    {
        return;
    }
    const int size = getSourceImageSize();
    if (size != TinySize && size != SmallSize && size != BigSize)
    {
        return;
    }
    const store::TImageRequest next{m_ImageKey, size, size};
    if (m_PendingRequest.isEmpty() || m_PendingRequest.width <= 0 || m_PendingRequest.height <= 0 ||
        m_PendingRequest != next)
    {
        m_PendingRequest = next;
        QMetaObject::invokeMethod(m_Manager, "requestImage", Q_ARG(norva::store::TImageRequest, next));
    }
}

void TDynamicallyLoadedImageQuickItem::showImage(const QImage& Image)
{
    m_Image = Image;
    m_ScaledImage = QImage();
    update();
}

const QImage& TDynamicallyLoadedImageQuickItem::icon(bool Loading) const
{
    static const QImage LoadingIcon = loadIcon(":/images/dynamic/dynamic-image-loading.png");
    static const QImage LoadingIconTiny = loadIcon(":/images/dynamic/dynamic-image-loading_13x13.png");
    static const QImage ErrorIcon = loadIcon(":/images/dynamic/dynamic-image-error.png");
    static const QImage ErrorIconTiny = loadIcon(":/images/dynamic/dynamic-image-error_13x13.png");
    const bool large = getSourceImageSize() >= SmallSize;
    if (Loading)
    {
        return large ? LoadingIcon : LoadingIconTiny;
    }
    return large ? ErrorIcon : ErrorIconTiny;
}

} // namespace norva::qmlcomponents

#include "moc_dynamicallyloadedimagequickitem.cpp"
