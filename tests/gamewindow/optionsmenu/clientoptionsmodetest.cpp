// The switch between the player's client options and the tutorial's copy, in a real game client
// with its game window: the tutorial's handler asks for it through the client's router, and the
// options, the window's map height, the current character's sidebar and the sidebar panels follow.
#include "optionsmenutestsupport.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptionsmode/clientoptionsmodeswitcher.h"
#include "config/sidebaroptions.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "gamewindow/sidebar/sidebarpanelsmanager.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionswitchclientoptions.h"
#include "support/clientprocess.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace clientoptionsmodetest
{
namespace
{

using norva::config::EClientOption;
using norva::config::EControlScheme;
using norva::config::TClientOptions;
using norva::config::TClientOptionsModeSwitcher;

// The value of the first member named Key, searched depth first.
QJsonValue findJsonValue(const QJsonObject& Object, const QString& Key)
{
    if (Object.contains(Key))
    {
        return Object.value(Key);
    }
    for (const QJsonValue& Member : Object)
    {
        if (Member.isObject())
        {
            const QJsonValue Found = findJsonValue(Member.toObject(), Key);
            if (!Found.isUndefined())
            {
                return Found;
            }
        }
    }
    return QJsonValue(QJsonValue::Undefined);
}

class ClientOptionsModeSwitch : public norva::test::TBuiltGameWindowTest
{
protected:
    void SetUp() override
    {
        TBuiltGameWindowTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        switcher = client->findService<TClientOptionsModeSwitcher>();
        ASSERT_NE(switcher, nullptr);
        // The tutorial's handler publishes into the client's router, as in a tutorial session.
        QObject::connect(&tutorial, &norva::tutorial::TTutorialSessiondumpGameActionHandler::publishGameAction,
                         client->getGameActionRouter()->getInternalRouter().get(),
                         &norva::game::TInternalGameActionRouter::handleGameActionInternal);
    }

    void tutorialMode(bool Enabled)
    {
        tutorial.handleGameAction(std::make_shared<norva::input::TGameActionChangeTutorialModeEnabled>(Enabled));
    }

    void requestMode(int Mode)
    {
        client->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<norva::input::TGameActionSwitchClientOptions>(Mode));
    }

    QQuickItem* dialogPlaceholder() const
    {
        return client->getGameWindowController()->findItem(QStringLiteral("dialogPlaceholder"));
    }

    static bool controlButtonsVisible(const norva::test::TTestGameSession& Session)
    {
        return Session.getCharacterConfigurationManager()
            ->getSidebarOptions()
            ->getSidebarPanelsOptions()
            .controlButtonsVisible;
    }

    int minimapPanelIdentifier() const
    {
        const auto pPanels = client->findService<norva::gamewindow::TSidebarPanelsManager>();
        const auto* pPanel = pPanels ? pPanels->getPanel(norva::gamewindow::TSidebarPanelsManager::MINIMAP) : nullptr;
        return pPanel && pPanel->getPanelItem() ? pPanel->getPanelItem()->property("identifier").toInt() : -1;
    }

    // The tutorial's own map window height, as its file holds it.
    static int tutorialMapWindowHeight()
    {
        norva::test::TTempInstallation Installation;
        const auto pOptions = std::make_shared<TClientOptions>(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        pOptions->loadTutorialOptions();
        return pOptions->getIntOption(EClientOption::mapWindowHeight);
    }

    std::shared_ptr<TClientOptionsModeSwitcher> switcher;
    norva::tutorial::TTutorialSessiondumpGameActionHandler tutorial{nullptr, QStringLiteral("Novice")};
};

// Entering saves the player's options before the tutorial's copy takes over, hides the character's
// control buttons and lays the panels out again; edits in the tutorial never reach the player's
// file, and leaving reads it back with left smart click in place of the player's scheme.
TEST_F(ClientOptionsModeSwitch, TheTutorialEntersItsOwnOptionsAndLeavesThemForThePlayersFileWithLeftSmartClick)
{
    const auto pSession = startSession();
    options->setControlScheme(EControlScheme::Classic);
    options->setIntOption(EClientOption::mapWindowHeight, 411);
    const int IdentifierBefore = minimapPanelIdentifier();
    ASSERT_GE(IdentifierBefore, 0);
    ASSERT_TRUE(controlButtonsVisible(*pSession));

    tutorialMode(true);
    EXPECT_EQ(options->getOptionsMode(), TClientOptions::TutorialOptionsMode);
    EXPECT_EQ(options->getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_FALSE(controlButtonsVisible(*pSession));
    EXPECT_GT(minimapPanelIdentifier(), IdentifierBefore);
    const QByteArray SavedOnEntry = parts.installation.readFile(QStringLiteral("conf/clientoptions.json"));
    EXPECT_EQ(findJsonValue(QJsonDocument::fromJson(SavedOnEntry).object(), QStringLiteral("mapWindowHeight")),
              QJsonValue(411));

    options->setIntOption(EClientOption::mapWindowHeight, 777);
    options->saveToJsonFile();
    EXPECT_EQ(parts.installation.readFile(QStringLiteral("conf/clientoptions.json")), SavedOnEntry);

    const int IdentifierInTutorial = minimapPanelIdentifier();
    tutorialMode(false);
    EXPECT_EQ(options->getOptionsMode(), TClientOptions::PlayerOptionsMode);
    EXPECT_EQ(options->getIntOption(EClientOption::mapWindowHeight), 411);
    EXPECT_EQ(options->getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_TRUE(controlButtonsVisible(*pSession));
    EXPECT_GT(minimapPanelIdentifier(), IdentifierInTutorial);
}

// The tutorial's map height is made for a 600 pixel window: what the window is taller, truncated
// to whole pixels, is added; nothing is taken away below. The placeholder here is free to take any
// height, which the game window's own, filling the window, is not.
TEST_F(ClientOptionsModeSwitch, TheTutorialsMapHeightGrowsByWhatTheWindowIsTallerThan600Pixels)
{
    const int Tutorial = tutorialMapWindowHeight();
    QQuickItem Placeholder;
    TClientOptionsModeSwitcher Switcher(options, &Placeholder);
    const struct
    {
        qreal placeholderHeight;
        int added;
    } Cases[] = {{800.0, 200}, {600.7, 0}, {601.9, 1}, {480.0, 0}};
    for (const auto& Case : Cases)
    {
        Placeholder.setHeight(Case.placeholderHeight);
        Switcher.handleGameAction(
            std::make_shared<norva::input::TGameActionSwitchClientOptions>(TClientOptions::TutorialOptionsMode));
        EXPECT_EQ(options->getIntOption(EClientOption::mapWindowHeight), Tutorial + Case.added)
            << "placeholder height " << Case.placeholderHeight;
        Switcher.handleGameAction(
            std::make_shared<norva::input::TGameActionSwitchClientOptions>(TClientOptions::PlayerOptionsMode));
    }
    // The game window's placeholder fills the window.
    window.resize(1024, 700);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return dialogPlaceholder()->height() == 700.0; }, 10000));
    requestMode(TClientOptions::TutorialOptionsMode);
    EXPECT_EQ(options->getIntOption(EClientOption::mapWindowHeight), Tutorial + 100);
}

// A request for the mode already active, or for a mode that does not exist, changes nothing and
// leaves the sidebars alone.
TEST_F(ClientOptionsModeSwitch, ARequestForTheActiveOrAnUnknownModeDoesNothing)
{
    QSignalSpy Reconfigured(switcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    QSignalSpy Changed(options.get(), &TClientOptions::optionChanged);
    const auto TryModes = [&](std::initializer_list<int> Modes, int ExpectedMode)
    {
        for (const int Mode : Modes)
        {
            requestMode(Mode);
            EXPECT_EQ(options->getOptionsMode(), ExpectedMode) << "requested " << Mode;
        }
        EXPECT_EQ(Reconfigured.count(), 0);
        EXPECT_EQ(Changed.count(), 0);
    };
    TryModes({0, 2, -1}, TClientOptions::PlayerOptionsMode);
    requestMode(TClientOptions::TutorialOptionsMode);
    Reconfigured.clear();
    Changed.clear();
    TryModes({1, 2}, TClientOptions::TutorialOptionsMode);
}

// Without a game session the options still switch and the sidebars are still laid out again; a
// session ended before leaves its character's sidebar as it was.
TEST_F(ClientOptionsModeSwitch, WithoutASessionTheModeStillSwitchesAndTheSidebarsAreReconfigured)
{
    const auto pSession = startSession();
    client->setCurrentGameSession(nullptr);
    QSignalSpy Reconfigured(switcher.get(), &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    tutorialMode(true);
    EXPECT_EQ(options->getOptionsMode(), TClientOptions::TutorialOptionsMode);
    EXPECT_EQ(Reconfigured.count(), 1);
    EXPECT_TRUE(controlButtonsVisible(*pSession));
}

} // namespace
} // namespace clientoptionsmodetest
