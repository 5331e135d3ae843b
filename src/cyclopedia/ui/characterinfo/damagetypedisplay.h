#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace norva::cyclopedia
{

// The client's number of a damage type the server sent (0 physical to 10 mana drain); throws
// std::runtime_error "unhandled enum value" for any other value.
unsigned damageTypeFromProtocol(int ProtocolValue);
// The same, with no value for a number the client does not know.
std::optional<unsigned> knownDamageTypeFromProtocol(int ProtocolValue);

// The damage type's name, or "unknown" translated without a type.
QString damageTypeDisplayName(std::optional<unsigned> DamageType);
// The damage type's icon, or an empty address without a type.
QUrl damageTypeIconSource(std::optional<unsigned> DamageType);

} // namespace norva::cyclopedia
