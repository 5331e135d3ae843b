#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 264: the player asks for a screenshot; allowed even while a dialog holds the keyboard.
class TGameActionTakeManualScreenshot : public IGameAction
{
public:
    TGameActionTakeManualScreenshot();

    int32_t getType() const override;
    bool isManualScreenshot() const override;
};

} // namespace norva::input
