#include "input/actions/gameactionrecentlytraded.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRecentlyTraded::TGameActionRecentlyTraded(const QString& Name)
    : TGameActionSimple(GameActionType::RecentlyTraded)
    , m_Name(Name)
{
}

const QString& TGameActionRecentlyTraded::getName() const
{
    return m_Name;
}

} // namespace norva::input
