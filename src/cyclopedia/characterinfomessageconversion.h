#pragma once

#include <memory>

namespace norva::protobuf::protocol
{
class GameserverMessageCyclopediaCharacterInfo;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace shared
{
class IClockService;
}

namespace norva::cyclopedia
{

class TCharacterInfoStorage;
class TItemPriceStorage;

// What the conversion of a character information answer reads besides the message. Without the
// factory items have no names and inspected objects no pictures; without the price storage every
// item has loot value class 0.
struct TCharacterInfoConversionServices
{
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage;
    std::shared_ptr<const ::shared::IClockService> pClock;
};

// Writes one answer of the server into the storage and emits the storage's signal for it: an
// error answer emits only errorReceived; otherwise the category named by the message is replaced
// and infoUpdated emitted (account information: the storage emits it for the general statistics
// itself; an unknown category: nothing). A bad enumeration value in the answer throws (the
// protocol's "unhandled enum value", or std::invalid_argument "Invalid enum value" for a kill's
// code); the category then keeps its data and nothing is emitted.
void applyCyclopediaCharacterInfoMessage(
    const norva::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message, TCharacterInfoStorage& Storage,
    const TCharacterInfoConversionServices& Services);

} // namespace norva::cyclopedia
