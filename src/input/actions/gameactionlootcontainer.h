#pragma once

#include "input/actions/gameactionsimple.h"
#include "input/actions/igameactioncontext.h"

#include <cstdint>
#include <memory>

namespace norva::input
{

// A loot container of one object category: clear it (254) or open it (255); the derived kind
// chooses one.
class TGameActionLootContainer : public TGameActionSimple
{
public:
    TGameActionLootContainer(int32_t Type, int32_t Category);

    virtual int32_t getCategory() const;

private:
    int32_t m_Category;
};

// Type 253: make the container at a place the loot container of a category.
class TGameActionSelectLootContainer : public TGameActionLootContainer
{
public:
    TGameActionSelectLootContainer(int32_t Category, const std::shared_ptr<IGameActionContext>& Location,
                                   const std::shared_ptr<IGameActionContext>& Object);

    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
};

// Type 254: a category no longer has a loot container.
class TGameActionClearLootContainer : public TGameActionLootContainer
{
public:
    explicit TGameActionClearLootContainer(int32_t Category);
};

// Type 255: open a category's loot container.
class TGameActionOpenLootContainer : public TGameActionLootContainer
{
public:
    explicit TGameActionOpenLootContainer(int32_t Category);
};

} // namespace norva::input
