#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <cstdint>
#include <memory>

namespace norva::input
{

// Type 39: move an object (or part of a stack) from its location to a destination. The place
// where a drag starts makes the action without a destination; the place where it is dropped
// sets the destination before publishing it.
class TGameActionMoveObject : public IGameAction
{
public:
    // Count 1 moves a single piece.
    TGameActionMoveObject(const std::shared_ptr<IGameActionContext>& Source,
                          const std::shared_ptr<IGameActionContext>& Object, uint8_t Count);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getSource() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;
    uint8_t getCount() const;
    // The amount chosen after the action was made (the split-stack dialog).
    void setCount(uint8_t Count);
    // Empty until the action is dropped somewhere.
    const std::shared_ptr<IGameActionContext>& getDestination() const;
    void setDestination(const std::shared_ptr<IGameActionContext>& Destination);
    // Whether the player has already confirmed the move where a move asks first.
    bool isConfirmed() const;
    void setConfirmed(bool Confirmed);

private:
    std::shared_ptr<IGameActionContext> m_Source;
    std::shared_ptr<IGameActionContext> m_Object;
    uint8_t m_Count;
    std::shared_ptr<IGameActionContext> m_Destination;
    bool m_Confirmed = false;
};

} // namespace norva::input
