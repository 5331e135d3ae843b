#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 280: open the social dialog on a page (0 friends, 1 invites, 2 account search, 3 badges,
// 4 configuration, 5 join a team, 6 assemble a team).
class TGameActionOpenSocialDialog : public TGameActionSimple
{
public:
    explicit TGameActionOpenSocialDialog(int32_t Page);

    int32_t getPage() const;

private:
    int32_t m_Page;
};

} // namespace norva::input
