#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <memory>

class QObject;
class QQmlEngine;

namespace norva::tutorial
{

// A text hint at a tutorial marker.
struct TTutorialOverlayHint
{
    int markerId = 0;
    QString text;
    QString textAnchor;
    bool border = false;
};

// Owns one QML item of the tutorial overlay, created from Url in the engine's root context under
// the parent item, with the overlay controller as its QObject parent. On destruction the item
// leaves its parent at once and is deleted later.
class TTutorialOverlayCompanion
{
public:
    TTutorialOverlayCompanion(const QUrl& Url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);
    virtual ~TTutorialOverlayCompanion();
    TTutorialOverlayCompanion(const TTutorialOverlayCompanion&) = delete;
    TTutorialOverlayCompanion& operator=(const TTutorialOverlayCompanion&) = delete;

    QQuickItem* item() const { return m_pItem; }
    // Each of x, y, width and height rounded down to a whole number.
    void setRect(const QRectF& Rect);
    QRectF getRect() const;

private:
    QPointer<QQuickItem> m_pItem;
};

// The frame and text box of one marked element.
class TTutorialOverlayItemController : public TTutorialOverlayCompanion
{
public:
    static constexpr const char* QmlUrl = "qrc:/qmlcomponents/TutorialOverlayTemplate.qml";
    TTutorialOverlayItemController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);
    // The text, the translated caption "tutorial_hint_caption", the frame and the text's place.
    void setHint(const TTutorialOverlayHint& Hint);
};

// One area that swallows every mouse event.
class TTutorialOverlayMouseFilterController : public TTutorialOverlayCompanion
{
public:
    static constexpr const char* QmlUrl = "qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml";
    TTutorialOverlayMouseFilterController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);
};

// The animated pointer between two marked elements: kind 1 drag and drop, 2 use with, others none.
class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayCompanion
{
public:
    static constexpr const char* QmlUrl = "qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml";
    TTutorialOverlayMouseTrailAnimationController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pOwner);

    void setTrail(std::weak_ptr<TTutorialOverlayItemController> pSource,
                  std::weak_ptr<TTutorialOverlayItemController> pDestination, int Kind);
    // The centres of the two items that still exist, and the animation of the kind.
    void updateAnimation();

private:
    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    int m_Kind = 0;
};

} // namespace norva::tutorial
