#include "sprites/types/spriteidentifier.h"

#include "sprites/types/hashcombine.h"

#include <typeinfo>

namespace norva::sprites
{

bool identifiersEqual(const ISpriteIdentifier& Left, const ISpriteIdentifier& Right)
{
    return typeid(Left) == typeid(Right) && Left.getIdentifierKind() == Right.getIdentifierKind() && Left.equals(Right);
}

std::uint32_t identifierKeyHash(const ISpriteIdentifier& Identifier)
{
    return hashCombine(hashCombine(0, std::uint32_t(Identifier.getIdentifierKind())), Identifier.hash());
}

} // namespace norva::sprites
