#include "shared/imagestripimageprovider.h"

namespace norva::shared
{

TImagestripImageProvider::TImagestripImageProvider(const QImage& Strip)
    : TImagestripImageProvider(Strip, Strip.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage& Strip, int CellWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_Strip(Strip)
    , m_CellWidth(CellWidth)
    , m_CellHeight(Strip.height())
{
}

QImage TImagestripImageProvider::requestImage(const QString& Id, QSize* pSize, const QSize& /*RequestedSize*/)
{
    bool IsNumber = false;
    const qint64 Index = Id.toUInt(&IsNumber);
    QImage Result;
    if (IsNumber && qint64(m_Strip.width()) >= qint64(m_CellWidth) * (Index + 1))
    {
        Result = m_Strip.copy(int(Index * m_CellWidth), 0, m_CellWidth, m_CellHeight);
    }
    else
    {
        Result = QImage(m_CellWidth, m_CellHeight, QImage::Format_ARGB32_Premultiplied);
        Result.fill(Qt::red);
    }
    if (pSize != nullptr)
    {
        *pSize = Result.size();
    }
    return Result;
}

} // namespace norva::shared
