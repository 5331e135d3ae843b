#pragma once

#include "config/icharacterconfigurationbase.h"

#include <QtGlobal>

namespace norva::game
{

// Where the status bar is shown, in which style, and which progress values it shows. The status
// bar controller changes the fields directly and then announces the change on the block.
class TStatusbarStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    enum EPosition : qint32
    {
        PositionOff = 0,
        PositionTop = 1,
        PositionBottom = 2,
        PositionLeft = 3,
        PositionRight = 4,
    };
    enum EStyle : qint32
    {
        StyleDefault = 0,
        StyleCompact = 1,
        StyleLarge = 2,
        StyleParallel = 3,
    };

    TStatusbarStorage() = default;

    QString getJsonKey() const override;
    // Throws std::runtime_error "Unhandled enum value" for a position or style without a name.
    QJsonObject toJson() const override;
    // Every key read announces a change, also when the value stays the same.
    void fromJson(const QJsonObject& Object) override;

    qint32 position = PositionOff;
    qint32 style = StyleDefault;
    bool showExperience = true;
    bool showMagicLevel = false;
    bool showAxeFighting = false;
    bool showClubFighting = false;
    bool showFistFighting = false;
    bool showSwordFighting = false;
    bool showShielding = false;
    bool showDistanceFighting = false;
    bool showFishing = false;
};

} // namespace norva::game
