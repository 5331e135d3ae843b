#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace norva::shared
{

// Serves the cells of a picture strip (cells side by side, left to right) as "image://<name>/<n>".
// An index that is no number or lies beyond the strip gives a red cell, so a wrong index shows.
// The strip never changes after construction, so Qt's image threads may ask concurrently.
class TImagestripImageProvider : public QQuickImageProvider
{
public:
    // Square cells as high as the strip.
    explicit TImagestripImageProvider(const QImage& Strip);
    TImagestripImageProvider(const QImage& Strip, int CellWidth);

    QImage requestImage(const QString& Id, QSize* pSize, const QSize& RequestedSize) override;

    int getCellWidth() const { return m_CellWidth; }
    int getCellHeight() const { return m_CellHeight; }

private:
    const QImage m_Strip;
    const int m_CellWidth;
    const int m_CellHeight;
};

} // namespace norva::shared
