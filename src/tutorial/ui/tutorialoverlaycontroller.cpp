#include "tutorial/ui/tutorialoverlaycontroller.h"

#include "contracts/window/imousecursor.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <QDebug>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <set>

namespace norva::tutorial
{

namespace
{

template <typename T>
const T* as(const std::shared_ptr<norva::input::IGameAction>& pAction)
{
    return dynamic_cast<const T*>(pAction.get());
}

void leaveOverlayRegion()
{
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onExitRegion(norva::contracts::IMouseCursor::RegionTutorialOverlay);
    }
}

} // namespace

TTutorialOverlayController::TTutorialOverlayController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pRootItem,
    std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pRootItem(pRootItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->setRegionCursor(norva::contracts::IMouseCursor::RegionTutorialOverlay,
                                 norva::contracts::IMouseCursor::CursorDefaultReject);
    }
}

TTutorialOverlayController::~TTutorialOverlayController() = default;

void TTutorialOverlayController::createQml()
{
    if (getParentItem() != nullptr)
    {
        m_pMouseTrail =
            std::make_shared<TTutorialOverlayMouseTrailAnimationController>(getQmlEngine(), getParentItem(), this);
    }
}

std::vector<QRectF> TTutorialOverlayController::cutOut(const std::vector<QRectF>& Areas, const QRectF& Cut)
{
    std::vector<QRectF> Result;
    const auto add = [&Result](qreal X, qreal Y, qreal Width, qreal Height)
    {
        if (Width > 0 && Height > 0)
        {
            Result.emplace_back(X, Y, Width, Height);
        }
    };
    for (const QRectF& Area : Areas)
    {
        if (!Area.intersects(Cut))
        {
            Result.push_back(Area);
            continue;
        }
        const qreal OverlapLeft = std::max(Area.left(), Cut.left());
        const qreal OverlapRight = std::min(Area.right(), Cut.right());
        add(Area.left(), Area.top(), Cut.left() - Area.left(), Area.height());
        add(Cut.right(), Area.top(), Area.right() - Cut.right(), Area.height());
        add(OverlapLeft, Area.top(), OverlapRight - OverlapLeft, Cut.top() - Area.top());
        add(OverlapLeft, Cut.bottom(), OverlapRight - OverlapLeft, Area.bottom() - Cut.bottom());
    }
    return Result;
}

void TTutorialOverlayController::updateOverlay()
{
    if (!m_Active || !m_pRootItem || getParentItem() == nullptr)
    {
        return;
    }
    std::set<int> Stale;
    for (const auto& Entry : m_Items)
    {
        Stale.insert(Entry.first);
    }

    std::vector<QRectF> Blocked = {QRectF(m_pRootItem->position(), m_pRootItem->size())};
    for (norva::qmlcomponents::TTutorialMarkerQuickItem* pMarker :
         norva::qmlcomponents::findAllTutorialMarkers(m_pRootItem))
    {
        const int MarkerId = pMarker->getMarkerID();
        auto& pItem = m_Items[MarkerId];
        if (!pItem)
        {
            pItem = std::make_shared<TTutorialOverlayItemController>(getQmlEngine(), getParentItem(), this);
        }
        Stale.erase(MarkerId);
        const QPointF Origin = pMarker->mapToItem(getParentItem(), QPointF(0, 0));
        const QRectF Rect(std::floor(Origin.x()), std::floor(Origin.y()), pMarker->width(), pMarker->height());
        pItem->setRect(Rect);
        Blocked = cutOut(Blocked, Rect);
    }
    for (const int MarkerId : Stale)
    {
        m_Items.erase(MarkerId);
    }

    if (m_MouseFilters.size() > Blocked.size())
    {
        m_MouseFilters.resize(Blocked.size());
    }
    while (m_MouseFilters.size() < Blocked.size())
    {
        auto pFilter = std::make_shared<TTutorialOverlayMouseFilterController>(getQmlEngine(), getParentItem(), this);
        if (QQuickItem* pItem = pFilter->item())
        {
            connect(pItem, SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
            connect(pItem, SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
        }
        m_MouseFilters.push_back(std::move(pFilter));
    }
    for (size_t Index = 0; Index < Blocked.size(); ++Index)
    {
        m_MouseFilters[Index]->setRect(Blocked[Index]);
    }

    std::shared_ptr<TTutorialOverlayItemController> pSource;
    std::shared_ptr<TTutorialOverlayItemController> pDestination;
    for (const auto& [MarkerId, pItem] : m_Items)
    {
        const auto Hint = m_Hints.find(MarkerId);
        pItem->setHint(Hint != m_Hints.end() ? Hint->second : TTutorialOverlayHint{MarkerId, {}, {}, false});
        if (MarkerId == m_TrailSource)
        {
            pSource = pItem;
        }
        if (MarkerId == m_TrailDestination)
        {
            pDestination = pItem;
        }
    }
    if (m_pMouseTrail)
    {
        m_pMouseTrail->setTrail(pSource, pDestination, m_TrailKind);
        m_pMouseTrail->updateAnimation();
    }
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    namespace Type = norva::input::GameActionType;
    switch (pGameAction->getType())
    {
    case Type::RemoveAllTutorialMarkers:
        m_Hints.clear();
        m_TrailSource = 0;
        m_TrailDestination = 0;
        m_TrailKind = 0;
        updateOverlay();
        return;
    case Type::AddHintAtTutorialMarker:
        if (const auto* pHint = as<norva::input::TGameActionAddHintAtTutorialMarker>(pGameAction))
        {
            m_Hints[pHint->getMarkerId()] = TTutorialOverlayHint{pHint->getMarkerId(), pHint->getText(),
                                                                 pHint->getTextAnchor(), pHint->hasBorder()};
            updateOverlay();
        }
        return;
    case Type::AddMouseTrailHintAtTutorialMarker:
        if (const auto* pTrail = as<norva::input::TGameActionAddMouseTrailHintAtTutorialMarker>(pGameAction))
        {
            m_TrailSource = pTrail->getSourceMarkerId();
            m_TrailDestination = pTrail->getDestinationMarkerId();
            m_TrailKind = pTrail->getKind();
            updateOverlay();
        }
        return;
    case Type::ChangeTutorialModeEnabled:
        if (const auto* pMode = as<norva::input::TGameActionChangeTutorialModeEnabled>(pGameAction))
        {
            setActive(pMode->isEnabled());
            updateOverlay();
        }
        return;
    default:
        return;
    }
}

void TTutorialOverlayController::setActive(bool Active)
{
    if (Active == m_Active)
    {
        return;
    }
    m_Active = Active;
    qInfo() << (Active ? "Tutorial overlay on" : "Tutorial overlay off");
    if (Active)
    {
        createQml();
    }
    else
    {
        m_pMouseTrail.reset();
        m_MouseFilters.clear();
        m_Items.clear();
    }
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setTutorialOverlayActive(Active);
        m_pEventFilterManager->updateEventFilters();
    }
    if (!Active)
    {
        leaveOverlayRegion();
    }
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onEnterRegion(norva::contracts::IMouseCursor::RegionTutorialOverlay);
    }
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    leaveOverlayRegion();
}

} // namespace norva::tutorial

#include "moc_tutorialoverlaycontroller.cpp"
