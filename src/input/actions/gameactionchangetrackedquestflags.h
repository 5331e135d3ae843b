#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>
#include <vector>

namespace norva::input
{

// Type 249: track (mode 0) or stop tracking (mode 1) quest flags.
class TGameActionChangeTrackedQuestflags : public TGameActionSimple
{
public:
    TGameActionChangeTrackedQuestflags(const std::vector<uint16_t>& QuestflagIDs, int32_t Mode);

    const std::vector<uint16_t>& getQuestflagIDs() const;
    int32_t getMode() const;

private:
    std::vector<uint16_t> m_QuestflagIDs;
    int32_t m_Mode;
};

} // namespace norva::input
