#pragma once

#include <memory>

namespace norva::protobuf::protocol
{
class ObjectPosition;
class ObjectIdentifier;
} // namespace norva::protobuf::protocol

namespace norva::input
{
class IGameActionContext;
}

namespace norva::protocol
{

// Turns the contexts of game actions into the position and object records of client messages.
// Stateless; one instance per game session is shared by the handlers that build positions.
class TGameActionContextHelper
{
public:
    TGameActionContextHelper() = default;
    virtual ~TGameActionContextHelper();

    // Inventory slots, container slots, map fields (with or without stack position), depot-search
    // entries and the unknown location have a position; other locations, and none, leave Position
    // as it is.
    virtual void fillObjectPosition(const std::shared_ptr<norva::input::IGameActionContext>& Location,
                                    norva::protobuf::protocol::ObjectPosition& Position) const;
    // Only object types have an identifier: the appearance type and, for a liquid or an upgradeable
    // object, the liquid type or the upgrade tier. Other objects leave Identifier as it is.
    virtual void fillObjectIdentifier(const std::shared_ptr<norva::input::IGameActionContext>& Object,
                                      norva::protobuf::protocol::ObjectIdentifier& Identifier) const;
};

} // namespace norva::protocol
