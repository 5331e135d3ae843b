#include "input/actions/gameactionopenstore.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenStore::TGameActionOpenStore(const store::TStoreOpenParameters& Parameters)
    : TGameActionSimple(GameActionType::OpenStore)
    , m_Parameters(Parameters)
{
}

const store::TStoreOpenParameters& TGameActionOpenStore::getParameters() const
{
    return m_Parameters;
}

TGameActionBuyHirelingNameOrSexChange::TGameActionBuyHirelingNameOrSexChange(
    const store::TStoreOpenParameters& Parameters)
    : TGameActionSimple(GameActionType::BuyHirelingNameOrSexChange)
    , m_Parameters(Parameters)
{
}

const store::TStoreOpenParameters& TGameActionBuyHirelingNameOrSexChange::getParameters() const
{
    return m_Parameters;
}

} // namespace norva::input
