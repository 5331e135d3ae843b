#include "input/actions/gameactionlootcontainer.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionLootContainer::TGameActionLootContainer(int32_t Type, int32_t Category)
    : TGameActionSimple(Type)
    , m_Category(Category)
{
}

int32_t TGameActionLootContainer::getCategory() const
{
    return m_Category;
}

TGameActionSelectLootContainer::TGameActionSelectLootContainer(int32_t Category,
                                                               const std::shared_ptr<IGameActionContext>& Location,
                                                               const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionLootContainer(GameActionType::SelectLootContainer, Category)
    , m_Location(Location)
    , m_Object(Object)
{
}

const std::shared_ptr<IGameActionContext>& TGameActionSelectLootContainer::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionSelectLootContainer::getObject() const
{
    return m_Object;
}

TGameActionClearLootContainer::TGameActionClearLootContainer(int32_t Category)
    : TGameActionLootContainer(GameActionType::ClearLootContainer, Category)
{
}

TGameActionOpenLootContainer::TGameActionOpenLootContainer(int32_t Category)
    : TGameActionLootContainer(GameActionType::OpenLootContainer, Category)
{
}

} // namespace norva::input
