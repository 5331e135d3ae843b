#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Types 54, 55, 81 and 82: something done to the channel shown in a chat view: save its contents
// (54), select all of it (55), invite a player to it (81) or exclude one (82). The flag tells
// whether the secondary view is meant.
class TGameActionVisibleChatChannel : public TGameActionSimple
{
public:
    TGameActionVisibleChatChannel(int32_t Type, bool SecondaryView);

    bool isSecondaryView() const;

private:
    bool m_SecondaryView;
};

} // namespace norva::input
