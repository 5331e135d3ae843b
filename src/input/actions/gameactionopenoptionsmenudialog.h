#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 79: open the options, on the hotkeys page when the flag is set.
class TGameActionOpenOptionsMenuDialog : public TGameActionSimple
{
public:
    explicit TGameActionOpenOptionsMenuDialog(bool ShowHotkeys);

    bool isShowHotkeys() const;

private:
    bool m_ShowHotkeys;
};

} // namespace norva::input
