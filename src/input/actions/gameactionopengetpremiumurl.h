#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 171: open the premium offer page; the number is appended to the configured address.
class TGameActionOpenGetPremiumUrl : public IGameAction
{
public:
    explicit TGameActionOpenGetPremiumUrl(int32_t Number);

    int32_t getType() const override;
    int32_t getNumber() const;

private:
    int32_t m_Number;
};

} // namespace norva::input
