#pragma once

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldserver.h"

#include <cstdint>
#include <utility>

namespace norva::test
{

// A local world of two characters that meet in it, Mira Stonehand and Bren Ashford, each with an
// id of its own.
inline TLocalWorldDescription worldOfMiraAndBren()
{
    TLocalWorldDescription World;
    for (const auto& [Name, Id] : {std::pair<const char*, uint32_t>("Mira Stonehand", 0x10000001),
                                   std::pair<const char*, uint32_t>("Bren Ashford", 0x10000002)})
    {
        TLocalWorldCharacterDefinition Character;
        Character.name = QString::fromLatin1(Name);
        Character.id = Id;
        World.characters.push_back(Character);
    }
    return World;
}

} // namespace norva::test
