#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// An action that stores its type, given by its creator: by itself a request that carries nothing
// but its type; as a base, one payload class that serves several types.
class TGameActionSimple : public IGameAction
{
public:
    explicit TGameActionSimple(int32_t Type);

    int32_t getType() const override;

private:
    int32_t m_Type;
};

} // namespace norva::input
