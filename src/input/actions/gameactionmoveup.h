#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 29: move an object from a container slot into the container that holds that container.
class TGameActionMoveUp : public IGameAction
{
public:
    TGameActionMoveUp(const std::shared_ptr<IGameActionContext>& Location,
                      const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
};

} // namespace norva::input
