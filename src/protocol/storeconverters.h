#pragma once

#include "store/storeopenparameters.h"
#include "store/storevisualisation.h"

namespace norva::protobuf::protocol
{
class StoreOpenParameters;
class StoreVisualisation;
} // namespace norva::protobuf::protocol

// Conversions between the protocol's store records and the store's own values. A value without
// counterpart throws std::runtime_error "unhandled enum value".
namespace norva::protocol
{

// The open kind decides which member of the message's oneof is read; a member it does not hold
// reads as 0 or empty, and an unknown kind opens the main page.
norva::store::TStoreOpenParameters
convertStoreOpenParameters(const norva::protobuf::protocol::StoreOpenParameters& Parameters);
norva::protobuf::protocol::StoreOpenParameters
convertStoreOpenParametersToProtobuf(const norva::store::TStoreOpenParameters& Parameters);

// Outfits are pictured with both addons.
norva::store::TOfferVisualisation
convertStoreVisualisation(const norva::protobuf::protocol::StoreVisualisation& Visualisation);

} // namespace norva::protocol
