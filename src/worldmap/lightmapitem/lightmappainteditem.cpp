#include "worldmap/lightmapitem/lightmappainteditem.h"

#include "game/sessioninterface/igamesession.h"
#include "worldmap/model/lightmap.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <QPainter>

namespace norva::worldmap
{

TLightmapPaintedItem::TLightmapPaintedItem()
{
    setFlag(QQuickItem::ItemHasContents, true);
    setTransformOrigin(QQuickItem::TopLeft);
    setFillColor(Qt::magenta);
    setWidth(1);
    setHeight(1);
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    if (!pSession)
    {
        m_pViewport.reset();
        m_pRenderProvider.reset();
        return;
    }
    m_pViewport = pSession->getWorldMapViewport();
    m_pRenderProvider = pSession->getWorldMapRenderProvider();
}

void TLightmapPaintedItem::takeLightMapSize()
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (!pLightMap)
    {
        return;
    }
    const QSize Size = pLightMap->getSize();
    if (width() != Size.width() || height() != Size.height())
    {
        setWidth(Size.width());
        setHeight(Size.height());
    }
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    if (!m_pRenderProvider)
    {
        return;
    }
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider->getLightMap();
    if (!pLightMap)
    {
        return;
    }
    const QImage Image = pLightMap->toImage();
    if (width() != Image.width() || height() != Image.height())
    {
        setWidth(Image.width());
        setHeight(Image.height());
    }
    pPainter->drawImage(QPointF(0, 0), Image);
}

} // namespace norva::worldmap

#include "moc_lightmappainteditem.cpp"
