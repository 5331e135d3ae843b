#include "qmlcomponents/lenshelp/lenshelpcontroller.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace norva::qmlcomponents
{

namespace
{

bool fitsIn(const QRectF& Area, const QRectF& Candidate)
{
    return Area.intersected(Candidate) == Candidate;
}

// The trigger with each edge that lies outside the area moved onto the area's edge.
QRectF clipTrigger(const QRectF& Area, QRectF Trigger)
{
    if (Trigger.left() < Area.left())
    {
        Trigger.setLeft(Area.left());
    }
    if (Trigger.right() > Area.right())
    {
        Trigger.setRight(Area.right());
    }
    if (Trigger.top() < Area.top())
    {
        Trigger.setTop(Area.top());
    }
    if (Trigger.bottom() > Area.bottom())
    {
        Trigger.setBottom(Area.bottom());
    }
    return Trigger;
}

QPointF rounded(const QPointF& Point)
{
    return QPointF(qRound(Point.x()), qRound(Point.y()));
}

} // namespace

QPointF findLenshelpPosition(const QSizeF& PanelSize, const QRectF& Area, const QRectF& Trigger)
{
    const QRectF T = fitsIn(Area, Trigger) ? Trigger : clipTrigger(Area, Trigger);
    const qreal W = PanelSize.width();
    const qreal H = PanelSize.height();
    const QPointF Beside[] = {
        {T.right(), T.top()},           // right, top edges aligned
        {T.right(), T.bottom() - H},    // right, bottom edges aligned
        {T.left() - W, T.top()},        // left, top edges aligned
        {T.left() - W, T.bottom() - H}, // left, bottom edges aligned
        {T.left(), T.top() - H},        // above, left edges aligned
        {T.right() - W, T.top() - H},   // above, right edges aligned
        {T.left(), T.bottom()},         // below, left edges aligned
        {T.right() - W, T.bottom()},    // below, right edges aligned
    };
    for (const QPointF& TopLeft : Beside)
    {
        if (fitsIn(Area, QRectF(TopLeft, PanelSize)))
        {
            return rounded(TopLeft);
        }
    }
    const auto tryPlace = [&Area, &PanelSize](bool Room, const QPointF& TopLeft)
    { return Room && fitsIn(Area, QRectF(TopLeft, PanelSize)); };
    if (const QPointF P(T.right(), Area.top()); tryPlace(W < Area.right() - T.right(), P))
    {
        return rounded(P);
    }
    if (const QPointF P(T.left() - W, Area.top()); tryPlace(W < T.left() - Area.left(), P))
    {
        return rounded(P);
    }
    if (const QPointF P(Area.right() - W, T.bottom()); tryPlace(H < Area.bottom() - T.bottom(), P))
    {
        return rounded(P);
    }
    return rounded(Area.topLeft());
}

TLenshelpController::TLenshelpController(QObject* Parent)
    : QObject(Parent)
{
}

TLenshelpController::~TLenshelpController()
{
    hideLenshelp();
    if (m_LenshelpItem != nullptr)
    {
        m_LenshelpItem->deleteLater();
    }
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
    disconnect(m_BoxWidthConnection);
    disconnect(m_BoxHeightConnection);
    m_LenshelpItem = pItem;
    if (pItem != nullptr)
    {
        m_BoxWidthConnection = connect(pItem, &QQuickItem::widthChanged, this, &TLenshelpController::onBoxResized);
        m_BoxHeightConnection = connect(pItem, &QQuickItem::heightChanged, this, &TLenshelpController::onBoxResized);
    }
}

void TLenshelpController::onBoxResized()
{
    if (m_Visible && m_LenshelpItem != nullptr)
    {
        placeBox();
    }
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
    QQuickItem* pFrame = m_ParentItem != nullptr ? m_ParentItem.data() : m_LenshelpItem->parentItem();
    if (pFrame == nullptr)
    {
        return;
    }
    QRectF Area = pFrame->mapRectToScene(pFrame->boundingRect());
    Area.adjust(BorderMargin, BorderMargin, -BorderMargin, -BorderMargin);
    // The box's size follows its texts, which the bindings have just updated.
    const QSizeF PanelSize = m_LenshelpItem->boundingRect().size();
    const QPointF ScenePosition = findLenshelpPosition(PanelSize, Area, m_TriggerRect);
    m_LenshelpItem->setPosition(pFrame->mapFromScene(ScenePosition));
}

} // namespace norva::qmlcomponents

#include "moc_lenshelpcontroller.cpp"
