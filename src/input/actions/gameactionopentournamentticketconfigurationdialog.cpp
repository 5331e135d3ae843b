#include "input/actions/gameactionopentournamentticketconfigurationdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenTournamentTicketConfigurationDialog::TGameActionOpenTournamentTicketConfigurationDialog(
    int32_t ServerType, bool Reconfigure)
    : TGameActionSimple(GameActionType::OpenTournamentTicketConfigurationDialog)
    , m_ServerType(ServerType)
    , m_Reconfigure(Reconfigure)
{
}

int32_t TGameActionOpenTournamentTicketConfigurationDialog::getServerType() const
{
    return m_ServerType;
}

bool TGameActionOpenTournamentTicketConfigurationDialog::isReconfigure() const
{
    return m_Reconfigure;
}

} // namespace norva::input
