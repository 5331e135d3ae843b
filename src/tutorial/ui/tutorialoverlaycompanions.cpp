#include "tutorial/ui/tutorialoverlaycompanions.h"

#include "qmlcomponents/qmlcomponentloader.h"

#include <QQuickItem>
#include <QVariant>

#include <cmath>

namespace norva::tutorial
{

TTutorialOverlayCompanion::TTutorialOverlayCompanion(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                     QObject* pOwner)
    : m_pItem(norva::qmlcomponents::createQuickItem(Url, pEngine, pParentItem, pOwner))
{
}

TTutorialOverlayCompanion::~TTutorialOverlayCompanion()
{
    if (m_pItem)
    {
        m_pItem->setVisible(false);
        m_pItem->setParentItem(nullptr);
        m_pItem->deleteLater();
    }
}

void TTutorialOverlayCompanion::setRect(const QRectF& Rect)
{
    if (!m_pItem)
    {
        return;
    }
    m_pItem->setSize(QSizeF(std::floor(Rect.width()), std::floor(Rect.height())));
    m_pItem->setPosition(QPointF(std::floor(Rect.x()), std::floor(Rect.y())));
}

QRectF TTutorialOverlayCompanion::getRect() const
{
    return m_pItem ? QRectF(m_pItem->position(), m_pItem->size()) : QRectF();
}

TTutorialOverlayItemController::TTutorialOverlayItemController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                               QObject* pOwner)
    : TTutorialOverlayCompanion(QUrl(QString::fromLatin1(QmlUrl)), pEngine, pParentItem, pOwner)
{
}

void TTutorialOverlayItemController::setHint(const TTutorialOverlayHint& Hint)
{
    if (QQuickItem* pItem = item())
    {
        pItem->setProperty("htmlText", Hint.text);
        pItem->setProperty("caption", qtTrId("tutorial_hint_caption"));
        pItem->setProperty("showBorder", Hint.border);
        pItem->setProperty("textAnchor", Hint.textAnchor);
    }
}

TTutorialOverlayMouseFilterController::TTutorialOverlayMouseFilterController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem, QObject* pOwner)
    : TTutorialOverlayCompanion(QUrl(QString::fromLatin1(QmlUrl)), pEngine, pParentItem, pOwner)
{
}

TTutorialOverlayMouseTrailAnimationController::TTutorialOverlayMouseTrailAnimationController(QQmlEngine* pEngine,
                                                                                             QQuickItem* pParentItem,
                                                                                             QObject* pOwner)
    : TTutorialOverlayCompanion(QUrl(QString::fromLatin1(QmlUrl)), pEngine, pParentItem, pOwner)
{
}

void TTutorialOverlayMouseTrailAnimationController::setTrail(std::weak_ptr<TTutorialOverlayItemController> pSource,
                                                             std::weak_ptr<TTutorialOverlayItemController> pDestination,
                                                             int Kind)
{
    m_pSource = std::move(pSource);
    m_pDestination = std::move(pDestination);
    m_Kind = Kind;
}

void TTutorialOverlayMouseTrailAnimationController::updateAnimation()
{
    QQuickItem* pItem = item();
    if (pItem == nullptr)
    {
        return;
    }
    // A marker that left the screen keeps the pointer's last position.
    if (const auto pSource = m_pSource.lock())
    {
        pItem->setProperty("sourcePoint", pSource->getRect().center());
    }
    if (const auto pDestination = m_pDestination.lock())
    {
        pItem->setProperty("destinationPoint", pDestination->getRect().center());
    }
    const char* Type = m_Kind == 1 ? "draganddrop" : m_Kind == 2 ? "multiuse" : "none";
    pItem->setProperty("animationType", QString::fromLatin1(Type));
}

} // namespace norva::tutorial
