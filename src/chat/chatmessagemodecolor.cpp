#include "chat/chatmessagemodecolor.h"

#include <QString>

#include <array>
#include <stdexcept>

namespace norva::chat
{
namespace
{

enum class EColor : uint8_t
{
    None, // the mode has no colour in this place
    Yellow,
    Cyan,
    Lilac,
    Green,
    Amber,
    Red,
    White,
    Orange,
};

struct TModeColors
{
    EColor chatColor;
    EColor overlayColor;
};

// Indexed by the mode's number.
constexpr std::array<TModeColors, 54> ModeColors = {{
    {EColor::None, EColor::None},     // None
    {EColor::Yellow, EColor::Yellow}, // Say
    {EColor::Yellow, EColor::Yellow}, // Whisper
    {EColor::Yellow, EColor::Yellow}, // Yell
    {EColor::Cyan, EColor::Cyan},     // PrivateFrom
    {EColor::Lilac, EColor::None},    // PrivateTo
    {EColor::Green, EColor::None},    // ChannelManagement
    {EColor::Yellow, EColor::None},   // Channel
    {EColor::Amber, EColor::None},    // ChannelHighlight
    {EColor::Yellow, EColor::Yellow}, // Spell
    {EColor::Cyan, EColor::Cyan},     // NpcFromStartBlock
    {EColor::Cyan, EColor::Cyan},     // NpcFrom
    {EColor::Lilac, EColor::None},    // NpcTo
    {EColor::Red, EColor::Red},       // GamemasterBroadcast
    {EColor::Red, EColor::None},      // GamemasterChannel
    {EColor::Red, EColor::Red},       // GamemasterPrivateFrom
    {EColor::Lilac, EColor::None},    // GamemasterPrivateTo
    {EColor::White, EColor::White},   // Login
    {EColor::Red, EColor::Red},       // Admin
    {EColor::White, EColor::White},   // Game
    {EColor::Red, EColor::Red},       // GameHighlight
    {EColor::None, EColor::White},    // Failure
    {EColor::Green, EColor::Green},   // Look
    {EColor::White, EColor::None},    // DamageDealed
    {EColor::White, EColor::None},    // DamageReceived
    {EColor::White, EColor::None},    // Heal
    {EColor::White, EColor::None},    // Exp
    {EColor::White, EColor::None},    // DamageOthers
    {EColor::White, EColor::None},    // HealOthers
    {EColor::White, EColor::None},    // ExpOthers
    {EColor::White, EColor::White},   // Status
    {EColor::Green, EColor::Green},   // Loot
    {EColor::Green, EColor::Green},   // TradeNpc
    {EColor::White, EColor::None},    // Guild
    {EColor::Green, EColor::Green},   // PartyManagement
    {EColor::White, EColor::None},    // Party
    {EColor::None, EColor::Orange},   // BarkLow
    {EColor::None, EColor::Orange},   // BarkLoud
    {EColor::White, EColor::White},   // Report
    {EColor::Green, EColor::Green},   // HotkeyUse
    {EColor::None, EColor::None},     // TutorialHint
    {EColor::None, EColor::None},     // Thankyou
    {EColor::None, EColor::None},     // Market
    {EColor::White, EColor::None},    // Mana
    {EColor::White, EColor::White},   // Achievement
    {EColor::None, EColor::None},     // TournamentDialog
    {EColor::White, EColor::None},    // CharacterTrackingChannel
    {EColor::White, EColor::None},    // TournamentScore
    {EColor::White, EColor::None},    // GameServerlog
    {EColor::White, EColor::White},   // BoostedCreature
    {EColor::White, EColor::White},   // OfflineTrainingProgress
    {EColor::White, EColor::White},   // Store
    {EColor::None, EColor::Orange},   // Potion
    {EColor::Orange, EColor::Orange}, // BarkLogged
}};

QColor toQColor(EColor Color)
{
    switch (Color)
    {
    case EColor::Yellow:
        return QColor(240, 240, 0);
    case EColor::Cyan:
        return QColor(96, 248, 248);
    case EColor::Lilac:
        return QColor(160, 160, 255);
    case EColor::Green:
        return QColor(0, 240, 0);
    case EColor::Amber:
        return QColor(240, 180, 0);
    case EColor::Red:
        return QColor(248, 96, 96);
    case EColor::White:
        return QColor(240, 240, 240);
    case EColor::Orange:
        return QColor(255, 102, 0);
    case EColor::None:
        break;
    }
    return QColor();
}

// The table's colour, or the error with the mode's number when there is none.
QColor lookUp(EChatmessageMode Mode, EColor TModeColors::*Column, const char* ErrorFormat)
{
    const auto Index = static_cast<size_t>(Mode);
    const EColor Color = Index < ModeColors.size() ? ModeColors[Index].*Column : EColor::None;
    if (Color == EColor::None)
    {
        throw std::runtime_error(QString::fromLatin1(ErrorFormat).arg(Index).toStdString());
    }
    return toQColor(Color);
}

} // namespace

QColor getColorForChatMessageMode(EChatmessageMode Mode)
{
    return lookUp(Mode, &TModeColors::chatColor, "No chat channel color selected for EChatmessageMode %1!");
}

QColor getTextOverlayColorForChatMessageMode(EChatmessageMode Mode)
{
    return lookUp(Mode, &TModeColors::overlayColor, "No text overlay color selected for EChatmessageMode %1!");
}

QColor getChatRedColor()
{
    return toQColor(EColor::Red);
}

QColor getChatWhiteColor()
{
    return toQColor(EColor::White);
}

} // namespace norva::chat
