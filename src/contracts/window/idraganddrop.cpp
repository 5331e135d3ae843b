#include "contracts/window/idraganddrop.h"

#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowsplitstackdialog.h"
#include "input/actions/igameactioncontext.h"

#include <QQmlContext>
#include <QVariant>

namespace norva::contracts
{

const char* const IDragAndDrop::ContextPropertyName = "norvaDragAndDropController";

IDragAndDrop::IDragAndDrop(QObject* pParent)
    : QObject(pParent)
{
}

IDragAndDrop::~IDragAndDrop() = default;

IDragAndDrop* IDragAndDrop::fromQmlContext(const QQmlContext* pContext)
{
    if (pContext == nullptr)
    {
        return nullptr;
    }
    return qobject_cast<IDragAndDrop*>(pContext->contextProperty(ContextPropertyName).value<QObject*>());
}

std::shared_ptr<norva::input::IGameAction>
prepareDroppedMoveAction(const std::shared_ptr<norva::input::TGameActionMoveObject>& pMoveAction,
                         Qt::KeyboardModifiers DropKeyboardModifiers, bool DefaultActionIsMoveAll)
{
    if (!pMoveAction || pMoveAction->getCount() == 1)
    {
        return pMoveAction;
    }
    const auto& pSource = pMoveAction->getSource();
    const auto& pDestination = pMoveAction->getDestination();
    if (pSource && pDestination && pDestination->matches(*pSource))
    {
        return pMoveAction;
    }
    if (DropKeyboardModifiers.testFlag(Qt::ShiftModifier))
    {
        pMoveAction->setCount(1);
        return pMoveAction;
    }
    if (DropKeyboardModifiers.testFlag(Qt::ControlModifier) == DefaultActionIsMoveAll)
    {
        return std::make_shared<norva::input::TGameActionShowSplitStackDialog>(pMoveAction);
    }
    return pMoveAction;
}

} // namespace norva::contracts

#include "moc_idraganddrop.cpp"
