#include "qmlcomponents/tooltipareaquickitem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QHoverEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <stdexcept>

namespace norva::qmlcomponents
{

namespace
{

constexpr int DefaultDelayInMs = 500;
constexpr qreal TooltipZ = 9999;
const QUrl TooltipTemplateUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml"));

// The text tooltips of the whole run share one component.
QQmlComponent* g_TextTooltipComponent = nullptr;

bool isMouseEvent(QEvent::Type Type)
{
    return Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease ||
           Type == QEvent::MouseButtonDblClick || Type == QEvent::MouseMove;
}

bool isKeyOrWheelEvent(QEvent::Type Type)
{
    return Type == QEvent::KeyPress || Type == QEvent::KeyRelease || Type == QEvent::Wheel;
}

} // namespace

TTooltipAreaGlobal& TTooltipAreaGlobal::instance()
{
    static TTooltipAreaGlobal Instance;
    return Instance;
}

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* Parent)
    : QQuickItem(Parent)
{
    acceptInput(true);
    m_DelayTimer.setInterval(DefaultDelayInMs);
    m_DelayTimer.setSingleShot(true);
    m_Connections.add(connect(&m_DelayTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::onTimerTimeout));
    m_Connections.add(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
                              &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    m_Connections.disconnectAll();
    m_DelayTimer.stop();
    watchWindow(false);
    internalHideTooltip(true);
}

int TTooltipAreaQuickItem::getDelayInMs() const
{
    return m_DelayTimer.interval();
}

void TTooltipAreaQuickItem::setDelayInMs(int DelayInMs)
{
    if (DelayInMs == m_DelayTimer.interval())
    {
        return;
    }
    m_DelayTimer.setInterval(DelayInMs);
    emit showTooltipDelayMsChanged();
}

bool TTooltipAreaQuickItem::isTooltipVisible() const
{
    return m_TooltipItem != nullptr;
}

bool TTooltipAreaQuickItem::isAutoShow() const
{
    return m_AutoShow;
}

void TTooltipAreaQuickItem::setAutoShow(bool AutoShow)
{
    if (AutoShow == m_AutoShow)
    {
        return;
    }
    m_AutoShow = AutoShow;
    acceptInput(AutoShow);
    emit autoShowChanged();
}

QQmlComponent* TTooltipAreaQuickItem::getDelegate() const
{
    return m_Delegate;
}

void TTooltipAreaQuickItem::setDelegate(QQmlComponent* Delegate)
{
    if (Delegate == m_Delegate)
    {
        return;
    }
    internalHideTooltip(true);
    m_Delegate = Delegate;
    emit delegateChanged();
}

void TTooltipAreaQuickItem::showTooltip()
{
    onTimerTimeout();
}

void TTooltipAreaQuickItem::hideTooltip()
{
    internalHideTooltip(false);
}

QQuickItem* TTooltipAreaQuickItem::tooltipItem() const
{
    return m_TooltipItem;
}

void TTooltipAreaQuickItem::setSuppressed(bool Suppressed)
{
    m_Suppressed = Suppressed;
}

void TTooltipAreaQuickItem::onTimerTimeout()
{
    emit TTooltipAreaGlobal::instance().closeTooltips();
    if (window() == nullptr || !isEnabled() || m_Suppressed)
    {
        return;
    }
    if (!m_AutoShow)
    {
        // The area must notice the pointer leaving the tooltip it was asked to show.
        acceptInput(true);
    }
    if (m_Delegate == nullptr)
    {
        return;
    }
    QQmlContext* context = qmlContext(this);
    QObject* created = m_Delegate->beginCreate(context != nullptr ? context : m_Delegate->creationContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item == nullptr)
    {
        if (m_Delegate->isError())
        {
            qCritical().noquote() << m_Delegate->errorString();
        }
        delete created;
        return;
    }
    m_TooltipItem = item;
    emit beforeTooltipShow();
    item->setParent(this);
    item->setParentItem(window()->contentItem());
    item->setZ(TooltipZ);
    m_Delegate->completeCreate();
    if (m_Delegate->isError())
    {
        item->deleteLater();
        m_TooltipItem = nullptr;
        qCritical().noquote() << m_Delegate->errorString();
        return;
    }
    const bool covered = calculateTooltipPositionAndReturnsIfItContainsCursor();
    m_TooltipConnections.add(
        connect(item, &QQuickItem::widthChanged, this, &TTooltipAreaQuickItem::onTooltipComponentResized));
    m_TooltipConnections.add(
        connect(item, &QQuickItem::heightChanged, this, &TTooltipAreaQuickItem::onTooltipComponentResized));
    grabMouseIfCovered(covered);
    watchWindow(true);
    emit tooltipVisibleChanged();
}

void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    internalHideTooltip(true);
}

bool TTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    QQuickWindow* quickWindow = window();
    if (m_TooltipItem == nullptr || quickWindow == nullptr)
    {
        return true;
    }
    const QPoint pointer = quickWindow->mapFromGlobal(QCursor::pos());
    const int windowWidth = quickWindow->width();
    const int width = static_cast<int>(m_TooltipItem->width());
    const int height = static_cast<int>(m_TooltipItem->height());
    int x = std::min(windowWidth - width, pointer.x());
    if (x < 1)
    {
        x = 0;
    }
    int y = pointer.y() - height;
    if (y < 1)
    {
        y = 0;
    }
    m_TooltipItem->setPosition(QPointF(x, y));
    return QRect(x, y, width, height).contains(pointer, true);
}

void TTooltipAreaQuickItem::internalHideTooltip(bool ThroughGlobalSignal)
{
    if (m_TooltipItem != nullptr)
    {
        if (!m_AutoShow)
        {
            acceptInput(false);
        }
        m_TooltipConnections.disconnectAll();
        m_TooltipItem->setVisible(false);
        m_TooltipItem->deleteLater();
        m_TooltipItem = nullptr;
        releaseGrab();
        emit tooltipVisibleChanged();
    }
    if (!ThroughGlobalSignal)
    {
        emit TTooltipAreaGlobal::instance().closeTooltips();
    }
}

void TTooltipAreaQuickItem::onTooltipComponentResized()
{
    releaseGrab();
    grabMouseIfCovered(calculateTooltipPositionAndReturnsIfItContainsCursor());
}

void TTooltipAreaQuickItem::acceptInput(bool Accept)
{
    setAcceptHoverEvents(Accept);
    setAcceptedMouseButtons(Accept ? Qt::AllButtons : Qt::NoButton);
}

void TTooltipAreaQuickItem::grabMouseIfCovered(bool Covered)
{
    if (Covered && m_TooltipItem != nullptr)
    {
        grabMouse();
        m_MouseGrabbed = true;
    }
}

void TTooltipAreaQuickItem::releaseGrab()
{
    if (m_MouseGrabbed)
    {
        m_MouseGrabbed = false;
        ungrabMouse();
    }
}

bool TTooltipAreaQuickItem::event(QEvent* Event)
{
    const QEvent::Type type = Event->type();
    // The base's handling may destroy the item (a deferred delete, or a handler that closes what
    // holds it): nothing of it may be read after that.
    const QPointer<TTooltipAreaQuickItem> Alive(this);
    const bool result = QQuickItem::event(Event);
    if (Alive.isNull())
    {
        return result;
    }
    if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::HoverLeave)
    {
        return result;
    }
    if (m_TooltipItem != nullptr)
    {
        if (type == QEvent::MouseMove)
        {
            const QPointF position = static_cast<QMouseEvent*>(Event)->localPos();
            if (position.x() >= 0 && position.y() >= 0 && position.x() <= width() && position.y() <= height())
            {
                calculateTooltipPositionAndReturnsIfItContainsCursor();
            }
            else
            {
                internalHideTooltip(false);
            }
        }
        else if (isMouseEvent(type) || isKeyOrWheelEvent(type) || type == QEvent::EnabledChange)
        {
            internalHideTooltip(false);
        }
    }
    else if (m_DelayTimer.isActive())
    {
        if (type == QEvent::MouseMove)
        {
            m_DelayTimer.start();
        }
        else if (isMouseEvent(type) || isKeyOrWheelEvent(type))
        {
            m_DelayTimer.stop();
        }
    }
    return result;
}

bool TTooltipAreaQuickItem::eventFilter(QObject* Watched, QEvent* Event)
{
    // Keys and the wheel go to the focused item or the item under the pointer, not to the area,
    // so the area watches what reaches its window while it waits or shows. It watches them at the
    // application, where it sees them before the game's key filters, which take the keys they
    // play (Escape among them) before the window does.
    if (Watched == m_WatchedWindow.data() && (Event->type() == QEvent::KeyPress || Event->type() == QEvent::Wheel))
    {
        if (m_TooltipItem != nullptr)
        {
            internalHideTooltip(false);
        }
        m_DelayTimer.stop();
        watchWindow(false);
    }
    return QQuickItem::eventFilter(Watched, Event);
}

void TTooltipAreaQuickItem::watchWindow(bool Watch)
{
    QQuickWindow* quickWindow = window();
    if (Watch == (m_WatchedWindow != nullptr) && m_WatchedWindow == quickWindow)
    {
        return;
    }
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (m_WatchedWindow != nullptr)
    {
        if (pApplication != nullptr)
        {
            pApplication->removeEventFilter(this);
        }
        m_WatchedWindow = nullptr;
    }
    if (Watch && quickWindow != nullptr && pApplication != nullptr)
    {
        // The filter installed last runs first.
        pApplication->installEventFilter(this);
        m_WatchedWindow = quickWindow;
    }
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* Event)
{
    QQuickItem::hoverEnterEvent(Event);
    Event->ignore();
    m_DelayTimer.start();
    watchWindow(true);
    emit hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent* Event)
{
    QQuickItem::hoverMoveEvent(Event);
    Event->ignore();
    // The window sends synthetic hover events every frame with timestamp 0; only real moves count.
    if (Event->timestamp() != 0)
    {
        internalHideTooltip(false);
        m_DelayTimer.start();
        watchWindow(true);
    }
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* Event)
{
    QQuickItem::hoverLeaveEvent(Event);
    Event->ignore();
    internalHideTooltip(false);
    m_DelayTimer.stop();
    watchWindow(false);
    emit hoverLeave();
}

TTooltipQuickItem::TTooltipQuickItem(QQuickItem* Parent)
    : TTooltipAreaQuickItem(Parent)
{
    setSuppressed(true);
}

QString TTooltipQuickItem::getText() const
{
    return m_Text;
}

void TTooltipQuickItem::setText(const QString& Text)
{
    if (Text == m_Text)
    {
        return;
    }
    m_Text = Text;
    setSuppressed(Text.isEmpty());
    passOn("text", Text);
    emit textChanged();
}

int TTooltipQuickItem::getMaxWidth() const
{
    return m_MaxWidth;
}

void TTooltipQuickItem::setMaxWidth(int MaxWidth)
{
    if (MaxWidth == m_MaxWidth)
    {
        return;
    }
    m_MaxWidth = MaxWidth;
    passOn("tooltipMaxWidth", MaxWidth);
    emit maxWidthChanged();
}

bool TTooltipQuickItem::getUseRichText() const
{
    return m_UseRichText;
}

void TTooltipQuickItem::setUseRichText(bool UseRichText)
{
    if (UseRichText == m_UseRichText)
    {
        return;
    }
    m_UseRichText = UseRichText;
    passOn("useRichText", UseRichText);
    emit useRichTextChanged();
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    if (g_TextTooltipComponent == nullptr)
    {
        QQmlEngine* engine = qmlEngine(this);
        if (engine == nullptr)
        {
            throw std::runtime_error("A text tooltip needs a QML engine");
        }
        // Kept while its engine lives, which is the rest of the run in the program.
        auto* component = new QQmlComponent(engine, TooltipTemplateUrl, engine);
        if (component->isError())
        {
            const std::string error = component->errorString().toStdString();
            delete component;
            throw std::runtime_error(error);
        }
        g_TextTooltipComponent = component;
        connect(g_TextTooltipComponent, &QObject::destroyed, [] { g_TextTooltipComponent = nullptr; });
    }
    setDelegate(g_TextTooltipComponent);
    connect(this, &TTooltipAreaQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::onBeforeTooltipShow);
}

void TTooltipQuickItem::onBeforeTooltipShow()
{
    passOn("text", m_Text);
    passOn("tooltipMaxWidth", m_MaxWidth);
    passOn("useRichText", m_UseRichText);
}

void TTooltipQuickItem::passOn(const char* Name, const QVariant& Value)
{
    if (QQuickItem* item = tooltipItem())
    {
        item->setProperty(Name, Value);
    }
}

} // namespace norva::qmlcomponents

#include "moc_tooltipareaquickitem.cpp"
