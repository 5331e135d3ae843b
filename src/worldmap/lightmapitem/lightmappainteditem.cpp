#include "worldmap/lightmapitem/lightmappainteditem.h"

#include "game/sessioninterface/igamesession.h"
#include "shared/threadsanitizer.h"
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

TLightmapPaintedItem::~TLightmapPaintedItem()
{
    // The render thread painted this item in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
}

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // The paint on the render thread read the provider in the last synchronisation.
    ::shared::takeOver(::shared::sceneGraphSynchronisationKey());
    if (!pSession)
    {
        m_pViewport.reset();
        m_pRenderProvider.reset();
        return;
    }
    m_pViewport = pSession->getWorldMapViewport();
    m_pRenderProvider = pSession->getWorldMapRenderProvider();
}

std::shared_ptr<TLightMap> TLightmapPaintedItem::currentLightMap() const
{
    return m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
}

void TLightmapPaintedItem::takeSize(const QSize& Size)
{
    if (width() != Size.width() || height() != Size.height())
    {
        setWidth(Size.width());
        setHeight(Size.height());
    }
}

void TLightmapPaintedItem::takeLightMapSize()
{
    if (const std::shared_ptr<TLightMap> pLightMap = currentLightMap())
    {
        takeSize(pLightMap->getSize());
    }
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    const std::shared_ptr<TLightMap> pLightMap = currentLightMap();
    if (!pLightMap)
    {
        return;
    }
    const QImage Image = pLightMap->toImage();
    takeSize(Image.size());
    pPainter->drawImage(QPointF(0, 0), Image);
}

} // namespace norva::worldmap

#include "moc_lightmappainteditem.cpp"
