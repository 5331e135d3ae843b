#pragma once

#include "exaltation/types/exaltationresultinfo.h"
#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 296: show the outcome of a fusion or transfer.
class TGameActionShowExaltationResultDialog : public TGameActionSimple
{
public:
    explicit TGameActionShowExaltationResultDialog(const norva::exaltation::TExaltationResultInfo& ResultInfo);

    const norva::exaltation::TExaltationResultInfo& getResultInfo() const;

private:
    norva::exaltation::TExaltationResultInfo m_ResultInfo;
};

} // namespace norva::input
