#pragma once

#include "input/actions/gameactionsimple.h"
#include "input/actions/igameactioncontext.h"

#include <cstdint>
#include <memory>

namespace norva::input
{

// Type 213: the tutorial puts its marker with this id on a place (a map field, a container slot,
// a battle-list entry, ...); Target names the marked thing where the place alone does not.
class TGameActionAddGUITutorialMarker : public TGameActionSimple
{
public:
    TGameActionAddGUITutorialMarker(const std::shared_ptr<IGameActionContext>& Context,
                                    const std::shared_ptr<IGameActionContext>& Target, int32_t MarkerId);

    const std::shared_ptr<IGameActionContext>& getContext() const;
    const std::shared_ptr<IGameActionContext>& getTarget() const;
    int32_t getMarkerId() const;

private:
    std::shared_ptr<IGameActionContext> m_Context;
    std::shared_ptr<IGameActionContext> m_Target;
    int32_t m_MarkerId;
};

// Type 214: the tutorial takes away every marker it has put.
class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple
{
public:
    TGameActionRemoveAllTutorialMarkers();
};

} // namespace norva::input
