#include "input/actions/gameactionopentournamentdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenTournamentDialog::TGameActionOpenTournamentDialog(int32_t Page)
    : TGameActionSimple(GameActionType::OpenTournamentDialog)
    , m_Page(Page)
{
}

int32_t TGameActionOpenTournamentDialog::getPage() const
{
    return m_Page;
}

} // namespace norva::input
