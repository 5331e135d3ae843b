#pragma once

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::protobuf::protocol
{
class ObjectIdentifier;
}

namespace norva::trade
{

// Fills both fields of the identifier from an instance: the type id, and as data the liquid type
// of a liquid instance of a liquid type, else the count of a cumulative instance of a cumulative
// type, else 0. Without an instance both are 0.
void fillTradeObjectIdentifier(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance,
                               norva::protobuf::protocol::ObjectIdentifier& Identifier);

} // namespace norva::trade
