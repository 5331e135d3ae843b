#pragma once

#include "input/actions/gameactionsimple.h"
#include "input/actions/igameactioncontext.h"

#include <cstdint>
#include <memory>

namespace norva::input
{

// Type 266: put every object of the type at a place into the supply stash.
class TGameActionStashStowType : public TGameActionSimple
{
public:
    TGameActionStashStowType(const std::shared_ptr<IGameActionContext>& Location,
                             const std::shared_ptr<IGameActionContext>& Object);

    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
};

// Type 267: put the content of the container at a place into the supply stash; the flag is set
// once the player has confirmed it.
class TGameActionStashStowContainerContent : public TGameActionSimple
{
public:
    TGameActionStashStowContainerContent(const std::shared_ptr<IGameActionContext>& Location,
                                         const std::shared_ptr<IGameActionContext>& Object, bool Confirmed);

    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;
    bool isConfirmed() const;
    void setConfirmed(bool Confirmed);

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
    bool m_Confirmed;
};

// Type 268: put an amount of the stack at a place into the supply stash.
class TGameActionStashStowStack : public TGameActionSimple
{
public:
    TGameActionStashStowStack(const std::shared_ptr<IGameActionContext>& Location,
                              const std::shared_ptr<IGameActionContext>& Object, uint8_t Count);

    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;
    uint8_t getCount() const;
    // The amount chosen after the action was made (the amount dialog).
    void setCount(uint8_t Count);

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
    uint8_t m_Count;
};

// Type 270: take an amount of an object type out of the supply stash (source 0) or out of the
// depot search (source 1).
class TGameActionStashRetrieve : public TGameActionSimple
{
public:
    TGameActionStashRetrieve(uint16_t ObjectTypeID, uint32_t Count, int32_t Source);

    uint16_t getObjectTypeID() const;
    uint32_t getCount() const;
    // The amount chosen after the action was made (the amount dialog).
    void setCount(uint32_t Count);
    int32_t getSource() const;

private:
    uint16_t m_ObjectTypeID;
    uint32_t m_Count;
    int32_t m_Source;
};

} // namespace norva::input
