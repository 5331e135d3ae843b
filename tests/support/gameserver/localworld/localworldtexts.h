#pragma once

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace norva::test
{

// The 8-bit colour indices of the amounts over the map: red for damage, white for experience.
inline constexpr uint8_t DamageColour = 180;
inline constexpr uint8_t ExperienceColour = 215;

// A text message (180) of a mode that carries its text alone, such as a look, a loot or a failure.
inline QByteArray textMessage(uint8_t Mode, const QString& Text)
{
    return TWireBuilder().u8(serveropcodes::Message).u8(Mode).str16(Text).data();
}

// A text message with a field and an amount in its colour: damage (a second amount of 0 follows)
// or experience.
inline QByteArray amountTextMessage(uint8_t Mode, int X, int Y, int Z, int32_t Amount, uint8_t Colour,
                                    const QString& Text)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Message).u8(Mode).coordinate(X, Y, Z).u32(static_cast<uint32_t>(Amount)).u8(Colour);
    if (Mode == ModeDamageDealt || Mode == ModeDamageReceived)
    {
        Wire.u32(0).u8(0);
    }
    return Wire.str16(Text).data();
}

// A sum of gold as the world's texts write it, with its thousands grouped.
inline QString goldText(uint64_t Gold)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(Gold));
}

// The one failure every game server gives for what cannot be done.
inline QByteArray notPossibleMessage()
{
    return textMessage(ModeFailure, QStringLiteral("Sorry, not possible."));
}

} // namespace norva::test
