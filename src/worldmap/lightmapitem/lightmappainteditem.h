#pragma once

#include <QQuickPaintedItem>

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::worldmap
{

class TLightMap;
class TWorldMapRenderProvider;
class TWorldMapViewport;

// Shows the current frame's light map in the map window, one pixel per field; the map window
// stretches it over the map and places it every frame from the viewport it reads here. Without a
// light map it shows only its fill colour.
class TLightmapPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    TLightmapPaintedItem();
    ~TLightmapPaintedItem() override;

    // Takes the session's viewport and world-map render provider; none without a session. Does
    // not repaint.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // Takes the light map's size in fields. The map window calls it on the GUI thread before it
    // asks for a repaint, so that the paint on Qt's render thread finds the size taken: a change
    // of the item's geometry there would reach the QML bound to it from the wrong thread.
    void takeLightMapSize();
    // Takes the light map's size in fields before it draws the light map unscaled at (0, 0).
    void paint(QPainter* pPainter) override;

    const std::shared_ptr<TWorldMapViewport>& getViewport() const { return m_pViewport; }

private:
    // The render provider's light map; none without a session or with light effects off.
    std::shared_ptr<TLightMap> currentLightMap() const;
    void takeSize(const QSize& Size);

    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
};

} // namespace norva::worldmap
