#pragma once

#include <QString>

#include <cstdint>

namespace norva::creatures
{

// One extra icon the server shows beside a creature, with the number it attaches to it. Icons
// over other players follow the protocol's player-icon enumeration (0 to 21), icons over other
// creatures its creature-icon enumeration (0 to 5); value 0 is no icon.
struct TCreatureOtherIcon
{
    enum EIconSet : std::int32_t
    {
        PlayerIcon = 0,
        CreatureIcon = 1,
    };

    // The creature icon that marks a fiendish monster.
    static constexpr std::uint8_t FiendishMonsterCreatureIcon = 5;

    // Which enumeration the icon belongs to.
    std::int32_t iconSet = PlayerIcon;
    // The icon's enumeration value; 0 = none.
    std::uint8_t icon = 0;
    // The number shown with the icon; 0 = none.
    std::uint16_t value = 0;

    bool hasIcon() const { return icon != 0; }
    bool isPlayerIcon() const { return iconSet == PlayerIcon; }
    // An icon over another creature that the battle list shows.
    bool isShownCreatureIcon() const { return iconSet == CreatureIcon && icon != 0; }
    bool isFiendishMarker() const { return iconSet == CreatureIcon && icon == FiendishMonsterCreatureIcon; }
    // The icon's picture: image v - 1 of its set's strip; empty without an icon.
    QString imageSource() const
    {
        if (icon == 0)
        {
            return QString();
        }
        const QString Provider = isPlayerIcon() ? QStringLiteral("creaturestateflags-otherplayericons")
                                                : QStringLiteral("creaturestateflags-othercreatureicons");
        return QStringLiteral("image://%1/%2").arg(Provider).arg(int(icon) - 1);
    }

    // The same icon: same set and same value; the count takes no part.
    bool operator==(const TCreatureOtherIcon& Other) const { return iconSet == Other.iconSet && icon == Other.icon; }
    bool operator!=(const TCreatureOtherIcon& Other) const { return !(*this == Other); }
};

} // namespace norva::creatures
