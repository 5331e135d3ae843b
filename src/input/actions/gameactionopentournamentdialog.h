#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 246: open the tournament dialog (1 on the leaderboard, else on the information).
class TGameActionOpenTournamentDialog : public TGameActionSimple
{
public:
    explicit TGameActionOpenTournamentDialog(int32_t Page);

    int32_t getPage() const;

private:
    int32_t m_Page;
};

} // namespace norva::input
