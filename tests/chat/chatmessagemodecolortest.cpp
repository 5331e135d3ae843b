#include "chat/chatmessagemodecolor.h"
#include "chat/systemchatmessageaction.h"
#include "input/actions/gameactionaddtextmessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

using norva::chat::EChatmessageMode;

// The message of the exception the call throws, or nothing when it returns.
template <typename TCall>
std::optional<std::string> errorOf(TCall Call)
{
    try
    {
        Call();
    }
    catch (const std::runtime_error& Error)
    {
        return std::string(Error.what());
    }
    return std::nullopt;
}

TEST(ChatMessageModeColorTest, ModesHaveTheirChatAndOnMapColours)
{
    const QColor Yellow(240, 240, 0), Cyan(96, 248, 248), Lilac(160, 160, 255), Green(0, 240, 0), Amber(240, 180, 0),
        Red(248, 96, 96), White(240, 240, 240), Orange(255, 102, 0);
    const QColor None;
    struct TCase
    {
        EChatmessageMode mode;
        QColor chatColor; // invalid: the look-up throws
        QColor overlayColor;
    };
    // One or more modes of every colour, and each kind of gap in the two columns.
    const std::vector<TCase> Cases = {
        {EChatmessageMode::Say, Yellow, Yellow},
        {EChatmessageMode::Spell, Yellow, Yellow},
        {EChatmessageMode::PrivateFrom, Cyan, Cyan},
        {EChatmessageMode::NpcFrom, Cyan, Cyan},
        {EChatmessageMode::PrivateTo, Lilac, None},
        {EChatmessageMode::GamemasterPrivateTo, Lilac, None},
        {EChatmessageMode::ChannelManagement, Green, None},
        {EChatmessageMode::Channel, Yellow, None},
        {EChatmessageMode::ChannelHighlight, Amber, None},
        {EChatmessageMode::GamemasterBroadcast, Red, Red},
        {EChatmessageMode::GamemasterChannel, Red, None},
        {EChatmessageMode::GameHighlight, Red, Red},
        {EChatmessageMode::Login, White, White},
        {EChatmessageMode::Failure, None, White},
        {EChatmessageMode::Look, Green, Green},
        {EChatmessageMode::DamageDealed, White, None},
        {EChatmessageMode::Status, White, White},
        {EChatmessageMode::Loot, Green, Green},
        {EChatmessageMode::Party, White, None},
        {EChatmessageMode::BarkLow, None, Orange},
        {EChatmessageMode::BarkLoud, None, Orange},
        {EChatmessageMode::HotkeyUse, Green, Green},
        {EChatmessageMode::Market, None, None},
        {EChatmessageMode::Mana, White, None},
        {EChatmessageMode::GameServerlog, White, None},
        {EChatmessageMode::Store, White, White},
        {EChatmessageMode::Potion, None, Orange},
        {EChatmessageMode::BarkLogged, Orange, Orange},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int>(Case.mode));
        if (Case.chatColor.isValid())
        {
            const QColor Color = norva::chat::getColorForChatMessageMode(Case.mode);
            EXPECT_EQ(Color, Case.chatColor);
            EXPECT_EQ(Color.alpha(), 255);
        }
        else
        {
            EXPECT_THROW(norva::chat::getColorForChatMessageMode(Case.mode), std::runtime_error);
        }
        if (Case.overlayColor.isValid())
        {
            EXPECT_EQ(norva::chat::getTextOverlayColorForChatMessageMode(Case.mode), Case.overlayColor);
        }
        else
        {
            EXPECT_THROW(norva::chat::getTextOverlayColorForChatMessageMode(Case.mode), std::runtime_error);
        }
    }
}

TEST(ChatMessageModeColorTest, ModesWithoutAColourAndUnknownModesNameTheModeInTheError)
{
    for (const int Mode : {0, 40, 54, 255})
    {
        SCOPED_TRACE(Mode);
        const auto Value = static_cast<EChatmessageMode>(Mode);
        EXPECT_EQ(errorOf([&] { norva::chat::getColorForChatMessageMode(Value); }),
                  "No chat channel color selected for EChatmessageMode " + std::to_string(Mode) + "!");
        EXPECT_EQ(errorOf([&] { norva::chat::getTextOverlayColorForChatMessageMode(Value); }),
                  "No text overlay color selected for EChatmessageMode " + std::to_string(Mode) + "!");
    }
}

TEST(ChatMessageModeColorTest, SystemChatMessageIsAConsoleTextInTheStatusColour)
{
    const auto pAction = norva::chat::makeSystemChatMessageAction(QStringLiteral("Saved."));
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getType(), 155);
    EXPECT_EQ(pAction->getText(), QStringLiteral("Saved."));
    EXPECT_EQ(pAction->getColor(), QColor(240, 240, 240));
}

} // namespace
} // namespace norva::test
