#include "minimap/ui/minimapmarkercontroller.h"

#include "minimap/ui/minimapmarkerqmlrenderinfo.h"
#include "qmlcomponents/qmlincubatorwithcallbackonready.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <cmath>

namespace norva::minimap
{
namespace
{

// Half the marker item's size: the item is centred on the marker's field.
constexpr int MarkerHalfSize = 6;

bool differs(qreal A, qreal B)
{
    if (A == 0.0 || B == 0.0)
        return std::abs(A - B) > 1e-12;
    return !qFuzzyCompare(A, B);
}

} // namespace

TMinimapMarkerController::TMinimapMarkerController(QQmlComponent& Component, QQuickItem* pOverlayItem)
    : m_pIncubator(std::make_shared<qmlcomponents::TQmlIncubatorWithCallbackOnReady>())
    , m_pRenderInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
    , m_pOverlayItem(pOverlayItem)
{
    Component.create(*m_pIncubator);
    if (m_pIncubator->isReady())
    {
        takeItemWhenReady();
    }
    else
    {
        m_pIncubator->m_CallbackOnReady = [this] { takeItemWhenReady(); };
    }
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    m_pIncubator->m_CallbackOnReady = nullptr;
    m_pIncubator->clear();
    if (m_pItem)
    {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

void TMinimapMarkerController::placeAt(const QPoint& Position)
{
    m_Position = Position;
    moveItem();
}

void TMinimapMarkerController::takeItemWhenReady()
{
    if (m_pItem || !m_pIncubator->isReady())
        return;
    m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
    if (!m_pItem)
        return;
    m_pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject*>(m_pRenderInfo.get()));
    m_pItem->setParentItem(m_pOverlayItem);
    moveItem();
}

void TMinimapMarkerController::moveItem()
{
    if (!m_pItem)
        return;
    const QPointF Target(m_Position.x() - MarkerHalfSize, m_Position.y() - MarkerHalfSize);
    if (differs(m_pItem->x(), Target.x()) || differs(m_pItem->y(), Target.y()))
        m_pItem->setPosition(Target);
}

} // namespace norva::minimap
