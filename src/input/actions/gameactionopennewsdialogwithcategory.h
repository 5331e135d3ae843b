#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 225: open the news dialog on the news of one category (the news' category numbers).
class TGameActionOpenNewsDialogWithCategory : public TGameActionSimple
{
public:
    explicit TGameActionOpenNewsDialogWithCategory(int32_t Category);

    int32_t getCategory() const;

private:
    int32_t m_Category;
};

} // namespace norva::input
