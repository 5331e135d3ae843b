#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 265: an event that may take a screenshot (a level up, a death, new highest damage, ...).
class TGameActionTakeAutomaticScreenshot : public TGameActionSimple
{
public:
    explicit TGameActionTakeAutomaticScreenshot(uint8_t EventType);

    uint8_t getEventType() const;

private:
    uint8_t m_EventType;
};

} // namespace norva::input
