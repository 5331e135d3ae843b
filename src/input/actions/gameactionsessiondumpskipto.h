#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 212: jump in a replayed session to a time of its progress, in milliseconds.
class TGameActionSessiondumpSkipTo : public TGameActionSimple
{
public:
    explicit TGameActionSessiondumpSkipTo(int64_t TargetTime);

    int64_t getTargetTime() const;

private:
    int64_t m_TargetTime;
};

} // namespace norva::input
