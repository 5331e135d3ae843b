#include "gamewindow/draganddropcontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "gamewindow/mousecursorcontroller.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/qmlitemtreequeries.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace norva::gamewindow
{

const QString DragAndDropMimeType = QStringLiteral("application/x-move-norva-object");

namespace
{

const QString DropAreaClassName = QStringLiteral("QQuickDropArea");
// The icon sits below right of the pointer, so that it does not hide what lies under it.
constexpr int IconOffset = 10;

} // namespace

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
    , m_pMimeData(std::make_unique<QMimeData>())
{
    m_pMimeData->setData(DragAndDropMimeType, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter() = default;

bool TDragAndDropControllerEventFilter::eventFilter(QObject* /*pWatched*/, QEvent* pEvent)
{
    emit dragAndDropMouseCursorPositionChanged();
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        {
            finish();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationStateChange:
        finish();
        break;
    case QEvent::MouseButtonRelease:
    {
        const auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);
        if (pMouseEvent->button() == Qt::LeftButton)
        {
            followPointer(pMouseEvent->windowPos(), pMouseEvent->modifiers(), true);
        }
        finish();
        break;
    }
    case QEvent::MouseMove:
    {
        const auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);
        followPointer(pMouseEvent->windowPos(), pMouseEvent->modifiers(), false);
        break;
    }
    default:
        break;
    }
    return false;
}

QQuickItem* TDragAndDropControllerEventFilter::findDropArea(const QPointF& ScenePoint) const
{
    if (!m_pRootItem)
    {
        return nullptr;
    }
    return norva::qmlcomponents::findDropAreaAtPointByClassNameAndKeys(ScenePoint, m_pRootItem->childItems(),
                                                                       DropAreaClassName, {DragAndDropMimeType});
}

void TDragAndDropControllerEventFilter::followPointer(const QPointF& WindowPosition, Qt::KeyboardModifiers Modifiers,
                                                      bool Released)
{
    QQuickItem* pArea = findDropArea(WindowPosition);
    if (m_pLastFoundDropArea != nullptr && m_pLastFoundDropArea != pArea)
    {
        leaveLastFoundDropArea();
    }
    if (pArea == nullptr)
    {
        return;
    }
    const QPointF Local = pArea->mapFromScene(WindowPosition);
    const QPoint Position(static_cast<int>(Local.x()), static_cast<int>(Local.y()));
    if (pArea == m_pLastFoundDropArea)
    {
        QCoreApplication::postEvent(
            pArea, new QDragMoveEvent(Position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, Modifiers));
    }
    else
    {
        QCoreApplication::postEvent(
            pArea, new QDragEnterEvent(Position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, Modifiers));
        m_pLastFoundDropArea = pArea;
        connect(pArea, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed,
                Qt::UniqueConnection);
    }
    if (Released)
    {
        emit dragAndDropConfirmed(Modifiers);
        QCoreApplication::postEvent(
            pArea, new QDropEvent(Position, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, Modifiers));
        disconnect(pArea, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
        m_pLastFoundDropArea = nullptr;
    }
}

void TDragAndDropControllerEventFilter::leaveLastFoundDropArea()
{
    QObject* pArea = m_pLastFoundDropArea;
    m_pLastFoundDropArea = nullptr;
    disconnect(pArea, &QObject::destroyed, this, &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    QCoreApplication::postEvent(pArea, new QDragLeaveEvent());
}

void TDragAndDropControllerEventFilter::finish()
{
    if (m_pLastFoundDropArea != nullptr)
    {
        leaveLastFoundDropArea();
    }
    emit dragAndDropEventFilterFinished();
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    m_pLastFoundDropArea = nullptr;
}

TDragAndDropController::TDragAndDropController(
    QQuickItem* pGameWindowRootItem, QQuickItem* pDragIconItem,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : IDragAndDrop(pParent)
    , m_pEventFilter(new TDragAndDropControllerEventFilter(pGameWindowRootItem, this))
    , m_pGameWindowRootItem(pGameWindowRootItem)
    , m_pDragIconItem(pDragIconItem)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
            &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
            &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
            &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    if (m_Dragging)
    {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
        if (const auto pCursor = TMouseCursorController::getSharedInstance())
        {
            pCursor->setTargetingMode(false);
        }
    }
}

TDragAndDropController* TDragAndDropController::fromQmlContext(const QQmlContext* pContext)
{
    return qobject_cast<TDragAndDropController*>(IDragAndDrop::fromQmlContext(pContext));
}

void TDragAndDropController::startDragAndDrop(QObject* pSource,
                                              std::shared_ptr<norva::input::TGameActionMoveObject> pMoveAction)
{
    m_pMoveAction = std::move(pMoveAction);
    m_pSourceItem = qobject_cast<QQuickItem*>(pSource);
    buildDragIcon();
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    m_Dragging = true;
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setTargetingMode(true);
    }
}

std::shared_ptr<norva::input::TGameActionMoveObject> TDragAndDropController::takeDragSource()
{
    releaseSourceItem();
    return std::exchange(m_pMoveAction, nullptr);
}

void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    m_Dragging = false;
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setTargetingMode(false);
    }
    releaseSourceItem();
    m_pIconAppearanceInstance.reset();
    updateDragIconProperties();
    if (m_pDragIconItem)
    {
        m_pDragIconItem->setVisible(false);
    }
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    m_DropKeyboardModifiers = KeyboardModifiers;
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (!m_pDragIconItem || !m_pGameWindowRootItem || m_pGameWindowRootItem->window() == nullptr)
    {
        return;
    }
    const QPointF ScenePosition = m_pGameWindowRootItem->window()->mapFromGlobal(QCursor::pos());
    QQuickItem* pIconParent = m_pDragIconItem->parentItem();
    const QPointF Position = pIconParent != nullptr ? pIconParent->mapFromScene(ScenePosition) : ScenePosition;
    m_pDragIconItem->setPosition(Position + QPointF(IconOffset, IconOffset));
}

void TDragAndDropController::buildDragIcon()
{
    namespace ap = norva::appearances;
    m_pIconAppearanceInstance.reset();
    const auto pObject =
        m_pMoveAction
            ? std::dynamic_pointer_cast<norva::input::TObjectApperanceTypeGameActionContext>(m_pMoveAction->getObject())
            : nullptr;
    if (pObject && m_pAppearanceInstanceFactory)
    {
        ap::TObjectAppearanceInstanceTypeID Description;
        Description.typeId = pObject->getAppearanceTypeID();
        switch (pObject->getAppearanceVariant())
        {
        case norva::input::TObjectApperanceTypeGameActionContext::LiquidObject:
            Description.kind = ap::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
            Description.liquidType =
                static_cast<const norva::input::TLiquidObjectApperanceTypeGameActionContext&>(*pObject)
                    .getVariantValue();
            break;
        case norva::input::TObjectApperanceTypeGameActionContext::UpgradeableObject:
            Description.kind = ap::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
            Description.upgradeTier =
                static_cast<const norva::input::TUpgradeableObjectApperanceTypeGameActionContext&>(*pObject)
                    .getVariantValue();
            break;
        default:
            // A stack shows as one piece of it.
            if (m_pAppearanceInstanceFactory->getAppearanceType(ap::APPEARANCE_KIND_OBJECT, Description.typeId)
                    .isCumulative())
            {
                Description.kind = ap::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
                Description.count = 1;
            }
            break;
        }
        m_pIconAppearanceInstance =
            m_pAppearanceInstanceFactory->createObjectFromTypeID(Description, ap::TAppearanceInstanceCreation());
    }
    updateDragIconProperties();
    if (m_pDragIconItem)
    {
        m_pDragIconItem->setVisible(true);
    }
}

void TDragAndDropController::updateDragIconProperties()
{
    if (!m_pDragIconItem)
    {
        return;
    }
    using Info = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    const auto& pInstance = m_pIconAppearanceInstance;
    m_pDragIconItem->setProperty("typeid", pInstance ? static_cast<int>(pInstance->getAppearanceType().getId()) : 0);
    m_pDragIconItem->setProperty("cumulativeCount", Info::getQmlCumulativeCount(pInstance));
    m_pDragIconItem->setProperty("liquidType", static_cast<int>(Info::getQmlLiquidType(pInstance)));
    m_pDragIconItem->setProperty("hookDirection", static_cast<int>(Info::getQmlHookDirection(pInstance)));
}

void TDragAndDropController::releaseSourceItem()
{
    if (m_pSourceItem)
    {
        m_pSourceItem->ungrabMouse();
    }
    m_pSourceItem = nullptr;
}

} // namespace norva::gamewindow

#include "moc_draganddropcontroller.cpp"
