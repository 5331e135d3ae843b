#pragma once

#include "contracts/window/idraganddrop.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QMimeData;
class QQmlContext;
class QQuickItem;

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances
namespace norva::input
{
class IGameAction;
class TGameActionMoveObject;
} // namespace norva::input

namespace norva::gamewindow
{

// The mime type of a dragged object: the one format of every drag's mime data, and the key that
// the QML drop areas accepting objects list in their "keys".
extern const QString DragAndDropMimeType;

// Follows the pointer while a drag runs, application-wide: finds the QML drop area under the
// pointer below the root item and posts Qt's drag events (enter, move, leave, drop) to it, so that
// the game window's DropArea items react as in a native drag. Escape, another mouse button, any
// press or a change of the application state ends the drag without a drop. It never consumes an
// event. GUI thread only.
class TDragAndDropControllerEventFilter : public QObject
{
    Q_OBJECT

public:
    TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The drop area under the scene point below the root item accepting the mime type, or null.
    QQuickItem* findDropArea(const QPointF& ScenePoint) const;
    const QMimeData* getMimeData() const { return m_pMimeData.get(); }

signals:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

private slots:
    void onLastFoundDropAreaDestroyed();

private:
    void followPointer(const QPointF& WindowPosition, Qt::KeyboardModifiers Modifiers, bool Released);
    void leaveLastFoundDropArea();
    void finish();

    QPointer<QQuickItem> m_pRootItem;
    std::unique_ptr<QMimeData> m_pMimeData;
    QObject* m_pLastFoundDropArea = nullptr;
};

// Runs the drags of objects inside one game window, without the operating system's drag and
// drop. The place where a drag starts hands over a prepared move action; while the drag runs an
// icon of the object follows the pointer and the cursor shows the crosshair; the drop area that
// receives the drop takes the move over (takeDragSource), fills in its destination and publishes
// it through the drop rule (prepareDroppedMoveAction). The game window publishes the controller
// as the root context property "norvaDragAndDropController". GUI thread only.
class TDragAndDropController : public norva::contracts::IDragAndDrop
{
    Q_OBJECT

public:
    // The drag icon is an item of the game window with the properties "typeid", "cumulativeCount",
    // "liquidType" and "hookDirection"; without a factory the icon shows no object.
    TDragAndDropController(QQuickItem* pGameWindowRootItem, QQuickItem* pDragIconItem,
                           std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                           QObject* pParent = nullptr);
    ~TDragAndDropController() override;

    // The controller in the context property "norvaDragAndDropController", or null.
    static TDragAndDropController* fromQmlContext(const QQmlContext* pContext);

    // Starts a drag of the move action from the source item, replacing the move of an earlier
    // drag. The source keeps its mouse grab until the drag ends.
    void startDragAndDrop(QObject* pSource, std::shared_ptr<norva::input::TGameActionMoveObject> pMoveAction) override;
    // Hands the dragged move to the drop target and forgets it; empty when nothing is dragged.
    std::shared_ptr<norva::input::TGameActionMoveObject> takeDragSource() override;
    // The modifiers held when the last drag was released over a drop area.
    Qt::KeyboardModifiers getDropKeyboardModifiers() const override { return m_DropKeyboardModifiers; }

    bool isDragging() const { return m_Dragging; }
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getIconAppearanceInstance() const
    {
        return m_pIconAppearanceInstance;
    }
    TDragAndDropControllerEventFilter* getEventFilter() const { return m_pEventFilter; }

signals:
    // For QML; the controller itself never emits it.
    void dragDropped();

private slots:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    void buildDragIcon();
    void updateDragIconProperties();
    void releaseSourceItem();

    std::shared_ptr<norva::input::TGameActionMoveObject> m_pMoveAction;
    QPointer<QQuickItem> m_pSourceItem;
    TDragAndDropControllerEventFilter* m_pEventFilter = nullptr;
    QPointer<QQuickItem> m_pGameWindowRootItem;
    QPointer<QQuickItem> m_pDragIconItem;
    Qt::KeyboardModifiers m_DropKeyboardModifiers;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pIconAppearanceInstance;
    bool m_Dragging = false;
};

} // namespace norva::gamewindow
