#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <cstdint>

namespace norva::test
{

// Fights of the local world: the client's choice of an attack target is read and kept per session
// (the world's creatures do not fight back), so a test or the world's output can tell whom the
// player attacked.
class TLocalWorldBattle : public TLocalWorldFeature
{
public:
    static constexpr uint8_t ClientOpcodeAttack = 161;

    struct TAttack
    {
        uint32_t creatureId = 0;
        uint32_t echoId = 0;
    };

    // The fields of an Attack (opcode first); throws std::runtime_error for a message that ends
    // early or runs on.
    static TAttack readAttack(const QByteArray& Message);

    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
