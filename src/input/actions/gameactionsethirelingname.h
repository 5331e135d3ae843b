#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// Type 103: the name the player gave a hireling, with the hireling's object and creature ids as
// the server's rename request gave them.
class TGameActionSetHirelingName : public TGameActionSimple
{
public:
    TGameActionSetHirelingName(int32_t Type, QString Name, uint32_t ObjectId, uint32_t CreatureId);

    QString getName() const { return m_Name; }
    uint32_t getObjectId() const { return m_ObjectId; }
    uint32_t getCreatureId() const { return m_CreatureId; }

private:
    QString m_Name;
    uint32_t m_ObjectId;
    uint32_t m_CreatureId;
};

} // namespace norva::input
