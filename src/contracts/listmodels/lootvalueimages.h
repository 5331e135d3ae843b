#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearanceType;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::contracts
{

class IItemPriceStorage;

// Where an object list draws the loot-value marker of an object.
enum class ELootValueMarkerPlace
{
    UnderItem,
    OverItem,
};

// The marker image of an object type for one place: the glowing border under the item (display
// mode 1) or the coloured edges over it (mode 2), chosen by the type's loot-value tier; empty
// without a price storage, for tier 0 or when the client options show no marker at that place.
QString lootValueImageSource(std::uint16_t TradeAsObjectId, ELootValueMarkerPlace Place,
                             const std::shared_ptr<IItemPriceStorage>& pItemPriceStorage,
                             const std::shared_ptr<config::TClientOptions>& pClientOptions);

// The type id under which the market trades the type, 0 when it is not traded there. The
// appearance data keeps market data only for types that trade as themselves.
std::uint16_t getTradeAsObjectId(const appearances::TAppearanceType& Type);

} // namespace norva::contracts
