#pragma once

#include "store/imagerequest.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>

namespace norva::qmlcomponents
{

// Shows a picture that the image download fetches on demand, named by imageKey and asked in one
// of three square sizes (13, 32 or 64; the item's width when sourceImageSize is negative). While
// the answer is slow a loading icon shows, after a failure an error icon. The picture is painted
// centred, scaled down to fit, and up as well when scaleUp is set.
//
// The manager is the store's image download: an object with the signals
// imageReady(norva::store::TImageRequest,QImage) and
// imageDownloadOrDecodingError(norva::store::TImageRequest) and the invokable
// requestImage(norva::store::TImageRequest); any other object counts as no manager.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ getImageKey WRITE setImageKey NOTIFY propertyChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ getDynamicallyLoadedImageManager WRITE
                   setDynamicallyLoadedImageManager NOTIFY propertyChanged)
    Q_PROPERTY(int sourceImageSize READ getSourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged)
    Q_PROPERTY(bool scaleUp READ getScaleUp WRITE setScaleUp NOTIFY propertyChanged)
    Q_PROPERTY(int tinySize13 READ getTinySize13 CONSTANT)
    Q_PROPERTY(int smallSize32 READ getSmallSize32 CONSTANT)
    Q_PROPERTY(int bigSize64 READ getBigSize64 CONSTANT)

public:
    static constexpr int TinySize = 13;
    static constexpr int SmallSize = 32;
    static constexpr int BigSize = 64;
    static constexpr int LoadingDelayMs = 250;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem* Parent = nullptr);

    QString getImageKey() const;
    void setImageKey(const QString& ImageKey);
    QObject* getDynamicallyLoadedImageManager() const;
    void setDynamicallyLoadedImageManager(QObject* pManager);
    // The size in use.
    int getSourceImageSize() const;
    void setSourceImageSize(int SourceImageSize);
    bool getScaleUp() const;
    void setScaleUp(bool ScaleUp);
    int getTinySize13() const { return TinySize; }
    int getSmallSize32() const { return SmallSize; }
    int getBigSize64() const { return BigSize; }

    void paint(QPainter* pPainter) override;

signals:
    void propertyChanged();

protected:
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private slots:
    void onImageReady(norva::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(norva::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

private:
    void request();
    void showImage(const QImage& Image);
    const QImage& icon(bool Loading) const;

    QPointer<QObject> m_Manager;
    int m_SourceImageSize = -1;
    QString m_ImageKey;
    store::TImageRequest m_PendingRequest;
    QTimer m_LoadingDelayTimer;
    bool m_ScaleUp = false;
    QImage m_Image;
    QImage m_ScaledImage;
};

} // namespace norva::qmlcomponents
