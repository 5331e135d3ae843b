// A press of an action button whose content is a chat text, through the real button controller,
// the action-button handler and the chat window's controller on a real test session: spell words
// are said in the local chat whatever chat tab is current, other texts go to the current tab.
#include "actionbartestworld.h"

#include "input/actions/igameaction.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatmodemanager.h"
#include "chat/ui/chatcontroller.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "input/actionbuttongameactionhandler.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/mouseinputtogameactionmapper.h"
#include "support/manualtimerservice.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace norva::test::actionbars
{
namespace
{

using norva::input::IGameAction;

class ActionButtonChatTest : public ::testing::Test
{
protected:
    ActionButtonChatTest()
    {
        norva::input::registerGameActionMetaType();
        norva::config::THotkeyOptions Hotkeys = World.Services.pClientOptions->getHotkeyOptions();
        for (auto& [Name, Preset] : Hotkeys.presets)
        {
            Preset.setButtonChatText(1, 4, QStringLiteral("velna tox"), true);
            Preset.setButtonChatText(1, 5, QStringLiteral("hail all"), true);
            Preset.setButtonChatText(1, 6, QStringLiteral("velna tox"), false);
        }
        World.Services.pClientOptions->setHotkeyOptions(Hotkeys);

        m_ChatItem.setProperty("currentChatInput", QString());
        m_ChatItem.setProperty("currentSpeechVolume", 0);
        norva::chat::TChatControllerServices Services;
        Services.pClientOptions = World.Services.pClientOptions;
        Services.pFileSystemHelper = World.Services.pFileSystemHelper;
        Services.pClockService = World.Services.pClock;
        Services.pUrlTools = World.Services.pUrlTools;
        Services.pChatModeManager = std::make_shared<norva::chat::TChatModeManager>();
        Services.pMouseInputMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
        Services.pTimerService = std::make_shared<norva::test::TManualTimerService>();
        m_pChat = std::make_unique<norva::chat::TChatController>(3, nullptr, &m_ChatItem, nullptr, Services);
        m_pChat->setGameSession(World.pSession);

        // The game client's routing: handler and chat see every published action.
        QObject::connect(&m_Handler, &norva::input::TActionButtonGameActionHandler::publishGameAction,
                         m_pChat.get(), &norva::chat::TChatController::handleGameAction);
        QObject::connect(m_pChat.get(), &norva::chat::TChatController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Sent.push_back(std::move(pAction)); });
    }

    // Presses button Button of the first bar and gives what the chat sent.
    std::vector<std::shared_ptr<IGameAction>> press(norva::gamewindow::TActionButtonID Button)
    {
        m_Sent.clear();
        norva::gamewindow::TActionButtonController Controller(1, Button);
        QObject::connect(&Controller, &norva::gamewindow::TActionButtonController::publishGameAction, &m_Handler,
                         &norva::input::TActionButtonGameActionHandler::handleGameAction);
        Controller.onTriggered();
        return m_Sent;
    }

    TActionBarTestWorld World;
    QQuickItem m_ChatItem;
    norva::input::TActionButtonGameActionHandler m_Handler{World.Services.pClientOptions};
    std::unique_ptr<norva::chat::TChatController> m_pChat;
    std::vector<std::shared_ptr<IGameAction>> m_Sent;
};

TEST_F(ActionButtonChatTest, SpellWordsAreSaidLocallyWhileAChannelTabIsCurrent)
{
    World.pSession->getChatChannelStorage()->openChannel(
        std::make_shared<norva::chat::TChannelIDChatChannelIdentifier>(3, QStringLiteral("Tavern")));
    m_pChat->getTabs().onMakeChannelWithRowIdCurrent(2);
    ASSERT_EQ(m_pChat->getTabs().getCurrentIdentifier()->getDisplayName(), QStringLiteral("Tavern"));

    auto Sent = press(4);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0]->getType(), 197) << "the spell went to the channel";
    const auto* pSay = dynamic_cast<const norva::input::TGameActionSendChatMessageWithSpeechVolume*>(Sent[0].get());
    ASSERT_NE(pSay, nullptr);
    EXPECT_EQ(pSay->getText(), QStringLiteral("velna tox"));
    EXPECT_EQ(pSay->getSpeechVolume(), 1);

    // A text that is no spell goes to the current tab, as typed text does.
    Sent = press(5);
    ASSERT_EQ(Sent.size(), 1u);
    const auto* pChannel = dynamic_cast<const norva::input::TGameActionSendChatMessageWithChannelID*>(Sent[0].get());
    ASSERT_NE(pChannel, nullptr);
    EXPECT_EQ(pChannel->getChannelID(), 3);
    EXPECT_EQ(pChannel->getText(), QStringLiteral("hail all"));

    // Spell words without sending only fill the input; Enter then sends them where typing goes.
    EXPECT_TRUE(press(6).empty());
    EXPECT_EQ(m_ChatItem.property("currentChatInput").toString(), QStringLiteral("velna tox"));
}

} // namespace
} // namespace norva::test::actionbars
