#include "input/actions/gameactionopen.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpen::TGameActionOpen(const std::shared_ptr<IGameActionContext>& Location,
                                 const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionUse(Location, Object)
{
}

int32_t TGameActionOpen::getType() const
{
    return GameActionType::Open;
}

TGameActionOpenInNewWindow::TGameActionOpenInNewWindow(const std::shared_ptr<IGameActionContext>& Location,
                                                       const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionOpen(Location, Object)
{
}

int32_t TGameActionOpenInNewWindow::getType() const
{
    return GameActionType::OpenInNewWindow;
}

} // namespace norva::input
