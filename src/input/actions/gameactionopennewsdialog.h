#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 224: open the news dialog; the news type picks the page, 0 for none in particular.
class TGameActionOpenNewsDialog : public TGameActionSimple
{
public:
    explicit TGameActionOpenNewsDialog(int32_t NewsType);

    int32_t getNewsType() const;

private:
    int32_t m_NewsType;
};

} // namespace norva::input
