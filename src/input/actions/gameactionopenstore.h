#pragma once

#include "input/actions/gameactionsimple.h"
#include "store/storeopenparameters.h"

namespace norva::input
{

// Type 221: open the store at a page, category or offer.
class TGameActionOpenStore : public TGameActionSimple
{
public:
    explicit TGameActionOpenStore(const store::TStoreOpenParameters& Parameters);

    const store::TStoreOpenParameters& getParameters() const;

private:
    store::TStoreOpenParameters m_Parameters;
};

// Type 223: open the store at the offers that rename a hireling or change its sex.
class TGameActionBuyHirelingNameOrSexChange : public TGameActionSimple
{
public:
    explicit TGameActionBuyHirelingNameOrSexChange(const store::TStoreOpenParameters& Parameters);

    const store::TStoreOpenParameters& getParameters() const;

private:
    store::TStoreOpenParameters m_Parameters;
};

} // namespace norva::input
