#include "input/actions/gameactiontutorialmarkers.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(const std::shared_ptr<IGameActionContext>& Context,
                                                                 const std::shared_ptr<IGameActionContext>& Target,
                                                                 int32_t MarkerId)
    : TGameActionSimple(GameActionType::AddGUITutorialMarker)
    , m_Context(Context)
    , m_Target(Target)
    , m_MarkerId(MarkerId)
{
}

const std::shared_ptr<IGameActionContext>& TGameActionAddGUITutorialMarker::getContext() const
{
    return m_Context;
}

const std::shared_ptr<IGameActionContext>& TGameActionAddGUITutorialMarker::getTarget() const
{
    return m_Target;
}

int32_t TGameActionAddGUITutorialMarker::getMarkerId() const
{
    return m_MarkerId;
}

TGameActionRemoveAllTutorialMarkers::TGameActionRemoveAllTutorialMarkers()
    : TGameActionSimple(GameActionType::RemoveAllTutorialMarkers)
{
}

} // namespace norva::input
