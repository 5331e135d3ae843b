#include "input/actions/gameactionpreysystem.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionPreySystem::TGameActionPreySystem(int32_t Type, uint8_t PreyId)
    : TGameActionSimple(Type)
    , m_PreyId(PreyId)
{
}

uint8_t TGameActionPreySystem::getPreyId() const
{
    return m_PreyId;
}

TGameActionSelectPreyMonsterFromList::TGameActionSelectPreyMonsterFromList(uint8_t PreyId, uint8_t ListIndex)
    : TGameActionPreySystem(GameActionType::SelectPreyMonsterFromList, PreyId)
    , m_ListIndex(ListIndex)
{
}

uint8_t TGameActionSelectPreyMonsterFromList::getListIndex() const
{
    return m_ListIndex;
}

TGameActionChangeAutoPreyExtendType::TGameActionChangeAutoPreyExtendType(uint8_t PreyId, int32_t ExtendType)
    : TGameActionPreySystem(GameActionType::ChangeAutoPreyExtendType, PreyId)
    , m_ExtendType(ExtendType)
{
}

int32_t TGameActionChangeAutoPreyExtendType::getExtendType() const
{
    return m_ExtendType;
}

TGameActionSelectPreyMonsterFromBestiary::TGameActionSelectPreyMonsterFromBestiary(uint8_t PreyId,
                                                                                   uint16_t MonsterRaceID)
    : TGameActionPreySystem(GameActionType::SelectPreyMonsterFromBestiary, PreyId)
    , m_MonsterRaceID(MonsterRaceID)
{
}

uint16_t TGameActionSelectPreyMonsterFromBestiary::getMonsterRaceID() const
{
    return m_MonsterRaceID;
}

} // namespace norva::input
