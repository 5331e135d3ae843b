#include "cyclopedia/ui/characterinfo/damagetypedisplay.h"

#include "shared/imageproviders.h"
#include "shared/textformatting.h"

#include <stdexcept>

namespace norva::cyclopedia
{

unsigned damageTypeFromProtocol(int ProtocolValue)
{
    // The protocol numbers its eleven damage types as the client does.
    if (ProtocolValue < 0 || ProtocolValue > 10)
    {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<unsigned>(ProtocolValue);
}

std::optional<unsigned> knownDamageTypeFromProtocol(int ProtocolValue)
{
    try
    {
        return damageTypeFromProtocol(ProtocolValue);
    }
    catch (const std::runtime_error&)
    {
        return std::nullopt;
    }
}

QString damageTypeDisplayName(std::optional<unsigned> DamageType)
{
    return DamageType ? ::shared::damageTypeText(*DamageType) : qtTrId("dummy_unknown");
}

QUrl damageTypeIconSource(std::optional<unsigned> DamageType)
{
    return DamageType ? QUrl(::shared::monsterResistIconPath(*DamageType)) : QUrl();
}

} // namespace norva::cyclopedia
