#include "minimap/ui/minimapmarkerqmlrenderinfo.h"

#include "shared/imageproviders.h"

namespace norva::minimap
{

TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapMarkerQmlRenderInfo::~TMinimapMarkerQmlRenderInfo() = default;

QString TMinimapMarkerQmlRenderInfo::getSymbolSource() const
{
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("minimap-markers")).arg(m_Symbol);
}

void TMinimapMarkerQmlRenderInfo::setMarkerData(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Symbol,
                                                const QString& Text, const QDateTime& LastModified)
{
    m_Coordinate = Coordinate;
    const bool TextChanged = m_Text != Text;
    const bool SymbolChanged = m_Symbol != Symbol;
    const bool TimeChanged = m_LastModified != LastModified;
    m_Text = Text;
    m_Symbol = Symbol;
    m_LastModified = LastModified;
    if (TextChanged)
        emit tooltiptextChanged();
    if (SymbolChanged)
        emit symbolChanged();
    if (TimeChanged)
        emit lastModifiedTimestampChanged();
}

} // namespace norva::minimap

#include "moc_minimapmarkerqmlrenderinfo.cpp"
