#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// Types 10 and 33 to 38: something done to one creature, named by its id: look at it (10),
// attack (33) or stop attacking (34), follow (35) or stop following (36), highlight it (37), copy its
// name (38).
class TGameActionCreature : public TGameActionSimple
{
public:
    TGameActionCreature(int32_t Type, uint32_t CreatureID);

    virtual uint32_t getCreatureID() const;

private:
    uint32_t m_CreatureID;
};

// Types 13 to 17 and 107 to 111: a request about another player that the server addresses by
// name as well as by id: the inspection requests (13 to 17) and the party and aggression requests
// (107 to 111).
class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    TGameActionCreatureWithName(int32_t Type, uint32_t CreatureID, const QString& Name);

    virtual const QString& getName() const;

private:
    QString m_Name;
};

} // namespace norva::input
