#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 80: open the prey dialog on a tab (0 prey, 1 hunting tasks).
class TGameActionOpenPreyDialog : public TGameActionSimple
{
public:
    explicit TGameActionOpenPreyDialog(int32_t Tab);

    int32_t getTab() const;

private:
    int32_t m_Tab;
};

} // namespace norva::input
