#pragma once

#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionstash.h"

#include <memory>

namespace norva::input
{

// Type 269: ask how much of a stack to stow; the stow action waits for the amount.
class TGameActionStashOpenStowStackDialog : public TGameActionSimple
{
public:
    explicit TGameActionStashOpenStowStackDialog(const std::shared_ptr<TGameActionStashStowStack>& StowAction);

    const std::shared_ptr<TGameActionStashStowStack>& getStowAction() const;

private:
    std::shared_ptr<TGameActionStashStowStack> m_StowAction;
};

// Type 271: ask how much to take out of the stash; the retrieve action waits for the amount.
class TGameActionStashOpenRetrieveDialog : public TGameActionSimple
{
public:
    explicit TGameActionStashOpenRetrieveDialog(const std::shared_ptr<TGameActionStashRetrieve>& RetrieveAction);

    const std::shared_ptr<TGameActionStashRetrieve>& getRetrieveAction() const;

private:
    std::shared_ptr<TGameActionStashRetrieve> m_RetrieveAction;
};

} // namespace norva::input
