#pragma once

#include <QObject>

#include <memory>

class QQmlContext;

namespace norva::input
{
class IGameAction;
class TGameActionMoveObject;
} // namespace norva::input

namespace norva::contracts
{

// The drags of objects inside the game window, as the places that start and receive them see
// them: the place where a drag starts hands over a prepared move action; the drop area that
// receives the drop takes the move over (takeDragSource), fills in its destination and publishes
// it through the drop rule (prepareDroppedMoveAction). The game window publishes its drags as the
// root context property ContextPropertyName. GUI thread only.
class IDragAndDrop : public QObject
{
    Q_OBJECT

public:
    static const char* const ContextPropertyName;

    explicit IDragAndDrop(QObject* pParent = nullptr);
    ~IDragAndDrop() override;

    // The drags in the context property ContextPropertyName, or null.
    static IDragAndDrop* fromQmlContext(const QQmlContext* pContext);

    // Starts a drag of the move action from the source item, replacing the move of an earlier
    // drag. The source keeps its mouse grab until the drag ends.
    virtual void startDragAndDrop(QObject* pSource,
                                  std::shared_ptr<norva::input::TGameActionMoveObject> pMoveAction) = 0;
    // Hands the dragged move to the drop target and forgets it; empty when nothing is dragged.
    virtual std::shared_ptr<norva::input::TGameActionMoveObject> takeDragSource() = 0;
    // The modifiers held when the last drag was released over a drop area.
    virtual Qt::KeyboardModifiers getDropKeyboardModifiers() const = 0;
};

// The action a drop target publishes for a dropped move whose destination it has set: the move
// itself (a single piece, a drop back where it came from, or the whole stack), the move of one
// piece while Shift is held, or the split-stack dialog carrying the move when Ctrl held equals
// the option "dragAndDropDefaultActionIsMoveAll".
std::shared_ptr<norva::input::IGameAction>
prepareDroppedMoveAction(const std::shared_ptr<norva::input::TGameActionMoveObject>& pMoveAction,
                         Qt::KeyboardModifiers DropKeyboardModifiers, bool DefaultActionIsMoveAll);

} // namespace norva::contracts
