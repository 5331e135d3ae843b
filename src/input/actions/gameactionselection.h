#pragma once

#include "input/actions/igameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

// Picking offered game actions by type id, in the order a controller wants them: a provider
// offers actions in its own order, while each menu or action list keeps a fixed list of type ids.
namespace norva::input
{

// The first offered action of that type, or null when none is offered.
std::shared_ptr<IGameAction> findGameActionByType(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                                                  int32_t TypeId);

// For each id in order, the action findGameActionByType finds; ids without one are skipped.
std::vector<std::shared_ptr<IGameAction>>
selectGameActionsByTypeIds(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                           const std::vector<int32_t>& TypeIds);

// The entries of a context menu: like selectGameActionsByTypeIds, where id 1 puts a separator
// between groups. A separator is only placed after an entry that is not one itself, and
// separators left at the end are dropped, so missing actions leave no empty groups behind.
std::vector<std::shared_ptr<IGameAction>>
buildContextMenuGameActions(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                            const std::vector<int32_t>& TypeIds);

} // namespace norva::input
