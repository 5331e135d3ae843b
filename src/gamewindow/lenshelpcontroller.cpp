#include "gamewindow/lenshelpcontroller.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace norva::gamewindow
{

TLenshelpController::TLenshelpController(QObject* Parent)
    : QObject(Parent)
{
}

bool TLenshelpController::isLenshelpVisible() const
{
    return m_Visible;
}

QString TLenshelpController::getCaption() const
{
    return m_Caption;
}

QString TLenshelpController::getContent() const
{
    return m_Content;
}

QRectF TLenshelpController::getTriggerRect() const
{
    return m_TriggerRect;
}

QQmlEngine* TLenshelpController::getEngine() const
{
    return m_Engine;
}

void TLenshelpController::setEngine(QQmlEngine* pEngine)
{
    m_Engine = pEngine;
}

QQuickItem* TLenshelpController::getParentItem() const
{
    return m_ParentItem;
}

void TLenshelpController::setParentItem(QQuickItem* pParentItem)
{
    m_ParentItem = pParentItem;
}

QQuickItem* TLenshelpController::getLenshelpItem() const
{
    return m_LenshelpItem;
}

void TLenshelpController::setLenshelpItem(QQuickItem* pItem)
{
    m_LenshelpItem = pItem;
}

void TLenshelpController::showLenshelp(const QString& Caption, const QString& Content, const QRectF& SceneRect)
{
    m_Caption = Caption;
    m_Content = Content;
    emit contentChanged();
    setVisible(true);
    if (m_LenshelpItem != nullptr)
    {
        m_TriggerRect = SceneRect;
        placeBox();
    }
}

void TLenshelpController::hideLenshelp()
{
    setVisible(false);
    m_Caption.clear();
    m_Content.clear();
    emit contentChanged();
}

void TLenshelpController::setVisible(bool Visible)
{
    if (Visible == m_Visible)
    {
        return;
    }
    m_Visible = Visible;
    emit lenshelpVisibleChanged();
}

void TLenshelpController::placeBox()
{
    QRectF area;
    QRectF trigger = m_TriggerRect;
    if (m_ParentItem != nullptr)
    {
        area = QRectF(0, 0, m_ParentItem->width(), m_ParentItem->height());
        trigger = m_ParentItem->mapRectFromScene(m_TriggerRect);
    }
    else if (QQuickItem* parent = m_LenshelpItem->parentItem())
    {
        area = QRectF(0, 0, parent->width(), parent->height());
        trigger = parent->mapRectFromScene(m_TriggerRect);
    }
    area.adjust(BorderMargin, BorderMargin, -BorderMargin, -BorderMargin);
    // The box's size follows its texts, which the bindings have just updated.
    const qreal width = m_LenshelpItem->width();
    const qreal height = m_LenshelpItem->height();
    qreal x = trigger.right();
    if (x + width > area.right())
    {
        x = trigger.left() - width;
    }
    x = std::max(area.left(), std::min(x, area.right() - width));
    const qreal y = std::max(area.top(), std::min(trigger.top(), area.bottom() - height));
    m_LenshelpItem->setPosition(QPointF(x, y));
}

} // namespace norva::gamewindow
