#include "qmlcomponents/lenshelp/lenshelpquickitem.h"

#include "qmlcomponents/lenshelp/lenshelpmanager.h"

#include <qmath.h>

namespace norva::qmlcomponents
{

namespace
{

std::set<TLenshelpQuickItem*>& liveItems()
{
    static std::set<TLenshelpQuickItem*> Items;
    return Items;
}

} // namespace

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem* Parent)
    : QQuickItem(Parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    const bool enabled = TLenshelpManager::isLenshelpEnabled();
    setEnabled(enabled);
    setVisible(enabled);
    liveItems().insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    liveItems().erase(this);
}

const std::set<TLenshelpQuickItem*>& TLenshelpQuickItem::allItems()
{
    return liveItems();
}

QString TLenshelpQuickItem::getCaption() const
{
    return m_Caption;
}

void TLenshelpQuickItem::setCaption(const QString& Caption)
{
    if (Caption == m_Caption)
    {
        return;
    }
    m_Caption = Caption;
    emit captionChanged();
}

QString TLenshelpQuickItem::getContent() const
{
    return m_Content;
}

void TLenshelpQuickItem::setContent(const QString& Content)
{
    if (Content == m_Content)
    {
        return;
    }
    m_Content = Content;
    emit contentChanged();
}

QRectF TLenshelpQuickItem::getTriggerRect() const
{
    return m_TriggerRect;
}

void TLenshelpQuickItem::setTriggerRect(const QRectF& TriggerRect)
{
    if (qFuzzyCompare(TriggerRect.x(), m_TriggerRect.x()) && qFuzzyCompare(TriggerRect.y(), m_TriggerRect.y()) &&
        qFuzzyCompare(TriggerRect.width(), m_TriggerRect.width()) &&
        qFuzzyCompare(TriggerRect.height(), m_TriggerRect.height()))
    {
        return;
    }
    m_TriggerRect = TriggerRect;
    emit triggerRectChanged();
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent* Event)
{
    QQuickItem::hoverEnterEvent(Event);
    TLenshelpManager* manager = TLenshelpManager::currentManager();
    if (manager == nullptr)
    {
        return;
    }
    const QRectF local = m_TriggerRect.width() > 0 && m_TriggerRect.height() > 0 ? m_TriggerRect : boundingRect();
    manager->getController().showLenshelp(m_Caption, m_Content, mapRectToScene(local));
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent* Event)
{
    QQuickItem::hoverLeaveEvent(Event);
    if (TLenshelpManager* manager = TLenshelpManager::currentManager())
    {
        manager->getController().hideLenshelp();
    }
}

} // namespace norva::qmlcomponents

#include "moc_lenshelpquickitem.cpp"
