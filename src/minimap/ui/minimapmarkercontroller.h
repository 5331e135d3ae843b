#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QQmlComponent;
class QQuickItem;

namespace norva::qmlcomponents
{
class TQmlIncubatorWithCallbackOnReady;
}

namespace norva::minimap
{

class TMinimapMarkerQmlRenderInfo;

// One marker's QML item on the minimap's marker overlay. The item is made asynchronously; until
// it exists the wanted position is kept and applied when it arrives. Destruction hides the item
// and deletes it later.
class TMinimapMarkerController : public QObject
{
public:
    TMinimapMarkerController(QQmlComponent& Component, QQuickItem* pOverlayItem);
    ~TMinimapMarkerController() override;

    const std::shared_ptr<TMinimapMarkerQmlRenderInfo>& getRenderInfo() const { return m_pRenderInfo; }
    // Null until the incubation finished.
    QQuickItem* getItem() const { return m_pItem; }
    // The marker's centre in overlay pixels.
    void placeAt(const QPoint& Position);

private:
    void takeItemWhenReady();
    void moveItem();

    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pRenderInfo;
    QPointer<QQuickItem> m_pOverlayItem;
    QPointer<QQuickItem> m_pItem;
    QPoint m_Position;
};

} // namespace norva::minimap
