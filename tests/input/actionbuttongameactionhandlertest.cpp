#include "input/actionbuttongameactionhandler.h"
#include "input/actions/gameactionactionbuttontriggered.h"
#include "input/actions/gameactionsetcurrentchatchannelinputtext.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionuseonyourself.h"
#include "input/globalshortcutactions.h"

#include "config/clientoptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{
namespace
{

using norva::input::IGameAction;
using norva::input::TActionButtonGameActionHandler;
using norva::input::TGameActionActionButtonTriggered;

class ActionButtonGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::input::registerGameActionMetaType();
        norva::config::THotkeyOptions hotkeys;
        hotkeys.presets.clear();
        hotkeys.currentHotkeySetName = QStringLiteral("Knight");
        norva::config::THotkeyPreset& knight = hotkeys.preset(QStringLiteral("Knight"));
        knight.setButtonChatText(1, 1, QStringLiteral("velu vim"), true);
        knight.actionBarMappings[1][2].action = QStringLiteral("MinimapCenter");
        knight.actionBarMappings[1][3].setUseObject(3160);
        knight.actionBarMappings[1][3].useType = norva::config::EHotkeyUseObjectType::UseOnYourself;
        knight.actionBarMappings[2][1].action = QStringLiteral("GoNorth");
        // Another preset's buttons are not active.
        hotkeys.preset(QStringLiteral("Druid")).setButtonChatText(3, 1, QStringLiteral("odrak zap"), true);
        Options->setHotkeyOptions(hotkeys);
    }

    std::vector<std::shared_ptr<IGameAction>> trigger(quint8 Bar, int32_t Button)
    {
        QSignalSpy published(&Handler, &TActionButtonGameActionHandler::publishGameAction);
        Handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(Bar, Button));
        std::vector<std::shared_ptr<IGameAction>> actions;
        for (const QList<QVariant>& arguments : published)
        {
            actions.push_back(arguments.at(0).value<std::shared_ptr<IGameAction>>());
        }
        return actions;
    }

    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    TActionButtonGameActionHandler Handler{Options};
};

TEST_F(ActionButtonGameActionHandlerTest, BoundButtonsPublishTheirActions)
{
    auto actions = trigger(1, 1);
    ASSERT_EQ(actions.size(), 1u);
    const auto text = std::dynamic_pointer_cast<norva::input::TGameActionSetCurrentChatChannelInputText>(actions[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral("velu vim"));
    EXPECT_TRUE(text->isSendAutomatically());

    actions = trigger(1, 2);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], norva::input::getGlobalShortcutActions().at(QStringLiteral("MinimapCenter")));

    actions = trigger(1, 3);
    ASSERT_EQ(actions.size(), 1u);
    const auto use = std::dynamic_pointer_cast<norva::input::TGameActionUseOnYourself>(actions[0]);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->getType(), 7);
}

TEST_F(ActionButtonGameActionHandlerTest, EmptyBarsButtonsAndOtherTypesPublishNothing)
{
    EXPECT_TRUE(trigger(1, 4).empty());
    EXPECT_TRUE(trigger(3, 1).empty());
    EXPECT_TRUE(trigger(2, 1).empty());
    QSignalSpy published(&Handler, &TActionButtonGameActionHandler::publishGameAction);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(232));
    Handler.handleGameAction(nullptr);
    EXPECT_EQ(published.count(), 0);

    TActionButtonGameActionHandler withoutOptions(nullptr);
    QSignalSpy none(&withoutOptions, &TActionButtonGameActionHandler::publishGameAction);
    withoutOptions.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(1, 1));
    EXPECT_EQ(none.count(), 0);
}

} // namespace
} // namespace norva::test
