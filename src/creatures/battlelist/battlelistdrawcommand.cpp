#include "creatures/battlelist/battlelistdrawcommand.h"

namespace norva::creatures
{

bool TBattleListDrawCommand::operator==(const TBattleListDrawCommand& Other) const
{
    return creatureId == Other.creatureId && name == Other.name && healthFraction == Other.healthFraction &&
           healthColor == Other.healthColor && manaFraction == Other.manaFraction && frameColors == Other.frameColors &&
           frameColorNames == Other.frameColorNames && stateFlags == Other.stateFlags &&
           statusIcons == Other.statusIcons && pOutfit == Other.pOutfit && tutorialMarkerId == Other.tutorialMarkerId &&
           becomesVisibleOrder == Other.becomesVisibleOrder && distance == Other.distance &&
           isTemporarySelected == Other.isTemporarySelected && showMana == Other.showMana &&
           isInSharedXPDistance == Other.isInSharedXPDistance && isInViewport == Other.isInViewport &&
           vocation == Other.vocation && isFiendish == Other.isFiendish;
}

} // namespace norva::creatures
