#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// A request about one prey slot: reroll its list (202), reroll its bonus (204) or choose its
// prey from the bestiary (206); the derived kinds carry what else their request needs.
class TGameActionPreySystem : public TGameActionSimple
{
public:
    TGameActionPreySystem(int32_t Type, uint8_t PreyId);

    uint8_t getPreyId() const;

private:
    uint8_t m_PreyId;
};

// Type 203: choose a monster of the slot's list by its index.
class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    TGameActionSelectPreyMonsterFromList(uint8_t PreyId, uint8_t ListIndex);

    uint8_t getListIndex() const;

private:
    uint8_t m_ListIndex;
};

// Type 205: how the slot extends itself when it runs out (0, 1 or 2).
class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem
{
public:
    TGameActionChangeAutoPreyExtendType(uint8_t PreyId, int32_t ExtendType);

    int32_t getExtendType() const;

private:
    int32_t m_ExtendType;
};

// Type 207: choose the monster race of the slot from the bestiary.
class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem
{
public:
    TGameActionSelectPreyMonsterFromBestiary(uint8_t PreyId, uint16_t MonsterRaceID);

    uint16_t getMonsterRaceID() const;

private:
    uint16_t m_MonsterRaceID;
};

} // namespace norva::input
