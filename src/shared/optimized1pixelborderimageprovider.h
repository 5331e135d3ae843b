#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace norva::shared
{

// Serves a resource image ("image://optimized1pixelborderimage/<path without the colon>") at any
// size by repeating its one-pixel border and its centre, keeping the four corner pixels. A
// missing image gives a red one of the requested size. Keeps no state.
class TOptimized1PixelBorderImageProvider : public QQuickImageProvider
{
public:
    TOptimized1PixelBorderImageProvider();

    QImage requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize) override;

    // The resize itself: the source's border and centre repeated over a Target-sized image.
    static QImage resize(const QImage& Source, const QSize& Target);
};

} // namespace norva::shared
