#include "input/actions/gameactionchangetrackedquestflags.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionChangeTrackedQuestflags::TGameActionChangeTrackedQuestflags(const std::vector<uint16_t>& QuestflagIDs,
                                                                       int32_t Mode)
    : TGameActionSimple(GameActionType::ChangeTrackedQuestflags)
    , m_QuestflagIDs(QuestflagIDs)
    , m_Mode(Mode)
{
}

const std::vector<uint16_t>& TGameActionChangeTrackedQuestflags::getQuestflagIDs() const
{
    return m_QuestflagIDs;
}

int32_t TGameActionChangeTrackedQuestflags::getMode() const
{
    return m_Mode;
}

} // namespace norva::input
