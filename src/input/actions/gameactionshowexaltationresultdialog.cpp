#include "input/actions/gameactionshowexaltationresultdialog.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowExaltationResultDialog::TGameActionShowExaltationResultDialog(
    const norva::exaltation::TExaltationResultInfo& ResultInfo)
    : TGameActionSimple(GameActionType::ShowExaltationResultDialog)
    , m_ResultInfo(ResultInfo)
{
}

const norva::exaltation::TExaltationResultInfo& TGameActionShowExaltationResultDialog::getResultInfo() const
{
    return m_ResultInfo;
}

} // namespace norva::input
