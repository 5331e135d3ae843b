#include "input/actions/gameactionstashdialogs.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionStashOpenStowStackDialog::TGameActionStashOpenStowStackDialog(
    const std::shared_ptr<TGameActionStashStowStack>& StowAction)
    : TGameActionSimple(GameActionType::StashOpenStowStackDialog)
    , m_StowAction(StowAction)
{
}

const std::shared_ptr<TGameActionStashStowStack>& TGameActionStashOpenStowStackDialog::getStowAction() const
{
    return m_StowAction;
}

TGameActionStashOpenRetrieveDialog::TGameActionStashOpenRetrieveDialog(
    const std::shared_ptr<TGameActionStashRetrieve>& RetrieveAction)
    : TGameActionSimple(GameActionType::StashOpenRetrieveDialog)
    , m_RetrieveAction(RetrieveAction)
{
}

const std::shared_ptr<TGameActionStashRetrieve>& TGameActionStashOpenRetrieveDialog::getRetrieveAction() const
{
    return m_RetrieveAction;
}

} // namespace norva::input
