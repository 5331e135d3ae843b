#pragma once

#include <cstdint>

namespace norva::input
{

// Where a thing that an action concerns is (a location context) or what it is (an object
// context). Contexts are held by shared pointer and never change after creation.
class IGameActionContext
{
public:
    // The kinds of context; getContextType returns one of them.
    enum EContextType : int32_t
    {
        LocationInventory = 0,
        LocationContainerWithSlot = 1,
        LocationBattleList = 2,
        LocationWorldMap = 3,
        LocationNpcTrade = 4,
        LocationPlayerTrade = 5,
        LocationUnknown = 6,
        LocationNpcChatKeyword = 7,
        ObjectAppearanceType = 8,
        ObjectCreature = 9,
        LocationWorldMapCoordinate = 10,
        LocationWorldMapCoordinateWithStackPosition = 11,
        LocationDepotSearchDepotItem = 12,
        LocationDepotSearchInboxItem = 13,
    };

    IGameActionContext() = default;
    IGameActionContext(const IGameActionContext&) = delete;
    IGameActionContext& operator=(const IGameActionContext&) = delete;
    virtual ~IGameActionContext();

    virtual int32_t getContextType() const = 0;

    // The same thing at the same place. Trade entries and unknown locations are equal to nothing,
    // not even to themselves; the flags of a container slot are not compared.
    bool isEqual(const IGameActionContext& Other) const;
    // A looser equality: a field matches the same field with any stack position, and object types
    // match by their appearance type alone, whatever liquid or upgrade tier they carry.
    bool matches(const IGameActionContext& Other) const;
};

} // namespace norva::input
