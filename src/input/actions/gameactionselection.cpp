#include "input/actions/gameactionselection.h"

#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactiontype.h"

namespace norva::input
{

std::shared_ptr<IGameAction> findGameActionByType(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                                                  int32_t TypeId)
{
    for (const std::shared_ptr<IGameAction>& pGameAction : GameActions)
    {
        // An empty slot in an offer is no action of any type.
        if (pGameAction && pGameAction->getType() == TypeId)
        {
            return pGameAction;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IGameAction>>
selectGameActionsByTypeIds(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                           const std::vector<int32_t>& TypeIds)
{
    std::vector<std::shared_ptr<IGameAction>> Selected;
    for (const int32_t TypeId : TypeIds)
    {
        if (std::shared_ptr<IGameAction> pGameAction = findGameActionByType(GameActions, TypeId))
        {
            Selected.push_back(std::move(pGameAction));
        }
    }
    return Selected;
}

std::vector<std::shared_ptr<IGameAction>>
buildContextMenuGameActions(const std::vector<std::shared_ptr<IGameAction>>& GameActions,
                            const std::vector<int32_t>& TypeIds)
{
    std::vector<std::shared_ptr<IGameAction>> Entries;
    bool LastIsSeparator = false;
    for (const int32_t TypeId : TypeIds)
    {
        if (TypeId == GameActionType::ContextMenuSeparator && !Entries.empty() && !LastIsSeparator)
        {
            Entries.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            LastIsSeparator = true;
        }
        else if (std::shared_ptr<IGameAction> pGameAction = findGameActionByType(GameActions, TypeId))
        {
            Entries.push_back(std::move(pGameAction));
            LastIsSeparator = false;
        }
    }
    while (!Entries.empty() && Entries.back()->getType() == GameActionType::ContextMenuSeparator)
    {
        Entries.pop_back();
    }
    return Entries;
}

} // namespace norva::input
