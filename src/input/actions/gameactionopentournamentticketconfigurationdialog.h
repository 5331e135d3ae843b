#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 247: open the tournament ticket configuration for a server type, first or again.
class TGameActionOpenTournamentTicketConfigurationDialog : public TGameActionSimple
{
public:
    TGameActionOpenTournamentTicketConfigurationDialog(int32_t ServerType, bool Reconfigure);

    int32_t getServerType() const;
    bool isReconfigure() const;

private:
    int32_t m_ServerType;
    bool m_Reconfigure;
};

} // namespace norva::input
