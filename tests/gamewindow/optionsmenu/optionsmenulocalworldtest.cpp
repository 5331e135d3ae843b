// The options menu of the real game client signed in to the local world over loopback: Apply
// tells the game server the changed inspect permission, once per change, through the player's
// game-action handler; the frame options of the game window page take the creatures' marks off
// the map and put them back; in the smallest window the hotkey pages fit the menu, their rows read as
// words, and only the category the player clicked last stays highlighted.
#include "gamewindow/localworlddialogs.h"

#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/globalshortcutactions.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "worldmap/render/worldmaprenderprovider.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace optionsmenulocalworldtest
{
namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TOptionsMenuDialogController;

class OptionsMenuInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    void SetUp() override
    {
        TDialogsInTheLocalWorld::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        menu = client->findService<TOptionsMenuDialogController>();
        ASSERT_NE(menu, nullptr);
    }

    // The commands of the inspect-player messages the server has received.
    std::vector<int> inspectCommands()
    {
        std::vector<int> Commands;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == norva::test::clientopcodes::InspectPlayer && Message.size() >= 2)
            {
                Commands.push_back(static_cast<uint8_t>(Message.at(1)));
            }
        }
        return Commands;
    }

    std::shared_ptr<TOptionsMenuDialogController> menu;
};

TEST_F(OptionsMenuInTheLocalWorld, ApplySendsTheChangedInspectPermissionOncePerChange)
{
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    ASSERT_NE(menu->getDialogItem(), nullptr);
    QObject* pGameplay = menu->gameplayOptions();
    ASSERT_NE(pGameplay, nullptr);
    ASSERT_FALSE(client->getClientOptions()->getBoolOption(EClientOption::inspectPlayerAllowAllEnabled));
    // What the login itself told the server stays out of the count.
    const std::size_t Before = inspectCommands().size();
    const auto SentSinceOpening = [&]
    {
        const std::vector<int> All = inspectCommands();
        return std::vector<int>(All.begin() + static_cast<std::ptrdiff_t>(Before), All.end());
    };

    const auto Count = [&](int Command)
    {
        const std::vector<int> Sent = SentSinceOpening();
        return std::count(Sent.begin(), Sent.end(), Command);
    };

    pGameplay->setProperty("allowAllToInspectPlayer", true);
    menu->applyButtonClicked();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Count(6) == 1; }, 10000));
    EXPECT_TRUE(client->getClientOptions()->getBoolOption(EClientOption::inspectPlayerAllowAllEnabled));

    // Nothing changed: nothing is sent. Taken back: the server hears the unset command last.
    menu->applyButtonClicked();
    pGameplay->setProperty("allowAllToInspectPlayer", false);
    const auto UnsetBefore = Count(7);
    menu->okButtonClicked();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Count(7) == UnsetBefore + 1; }, 10000));
    EXPECT_EQ(Count(6), 1);
    EXPECT_EQ(SentSinceOpening().back(), 7);
}

// The pixels of the shown world map in the window's picture that have the colour's hue: pure red
// or pure magenta, at any brightness the map's light gives them.
int pixelsOnTheMap(QQuickWindow& Window, const QColor& Color)
{
    QQuickItem* pMap = norva::test::findItem(Window.contentItem(), QStringLiteral("worldmap"));
    if (pMap == nullptr)
    {
        return -1;
    }
    const QImage Picture = Window.grabWindow();
    const QRect Area = pMap->mapRectToScene(QRectF(0, 0, pMap->width(), pMap->height())).toAlignedRect();
    int Count = 0;
    for (int Y = std::max(0, Area.top()); Y <= std::min(Picture.height() - 1, Area.bottom()); ++Y)
    {
        for (int X = std::max(0, Area.left()); X <= std::min(Picture.width() - 1, Area.right()); ++X)
        {
            const QColor Pixel = Picture.pixelColor(X, Y);
            const int R = Pixel.red();
            const int G = Pixel.green();
            const int B = Pixel.blue();
            const bool Red = R >= 80 && G * 3 <= R && B * 3 <= R;
            const bool Magenta = R >= 80 && B >= 80 && G * 3 <= std::min(R, B) && std::abs(R - B) * 3 <= std::max(R, B);
            Count += Color == QColor(Qt::magenta) ? Magenta : Red;
        }
    }
    return Count;
}

// The trader in view, as the player's attack target, wears a red frame and the server has framed
// her in magenta, both round her figure in the window; unticking "target frame" and then "PvP frames" on
// the game window page and applying takes each frame off the map's next frames, ticking them again
// puts them back.
TEST_F(OptionsMenuInTheLocalWorld, TheFrameOptionsTakeTheCreatureMarksOffTheMap)
{
    const auto pCreatures = session->getCreatureStorage();
    const norva::test::TLocalWorldCreature& Trader = localWorld.world.map.creatures.back();
    ASSERT_EQ(Trader.name, QStringLiteral("Ilka"));
    const auto pTrader = pCreatures->getCreature(Trader.id);
    ASSERT_NE(pTrader, nullptr);
    // The target's highlight would tint the frames, and the light map, once its first picture is
    // made, would shade them with the world's light: here only the frames' own colours count.
    client->getClientOptions()->setBoolOption(EClientOption::gameWindowShowTargetHighlight, false);
    client->getClientOptions()->setBoolOption(EClientOption::lightEffectsEnabled, false);
    pCreatures->setAttackTarget(Trader.id);
    pTrader->setServerMark(Qt::magenta);

    // The colours of every creature mark among the map's sorted entries of the latest frame.
    const auto pRenderProvider = session->getWorldMapRenderProvider();
    const auto marksOnTheMap = [&]
    {
        std::vector<QColor> Colors;
        for (const auto& Entry : *pRenderProvider->getRenderEntries())
        {
            if (const auto* pMarks = dynamic_cast<const norva::appearances::TCreatureMarkAppearanceInstanceSpriteInfo*>(
                    Entry.spriteInfo.get()))
            {
                const std::vector<QColor> Own = pMarks->getColors();
                Colors.insert(Colors.end(), Own.begin(), Own.end());
            }
        }
        return Colors;
    };
    const QColor Red(Qt::red);
    // Magenta, as no sprite, bar or name on the map is.
    const QColor Magenta(Qt::magenta);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] {
            return marksOnTheMap() == std::vector<QColor>{Red, Magenta};
        },
        10000));
    // Two frames a field wide, each two map pixels deep, show round the figure on three sides.
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pixelsOnTheMap(window, Red) >= 100 && pixelsOnTheMap(window, Magenta) >= 100; }, 10000))
        << pixelsOnTheMap(window, Red) << " red, " << pixelsOnTheMap(window, Magenta) << " magenta";

    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    QObject* pGameWindow = menu->gameWindowOptions();
    ASSERT_NE(pGameWindow, nullptr);
    pGameWindow->setProperty("showTargetFrame", false);
    menu->okButtonClicked();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return marksOnTheMap() == std::vector<QColor>{Magenta}; }, 10000));
    // The magenta frame moves out to the field's edge, and nothing red is left on the map.
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pixelsOnTheMap(window, Red) == 0 && pixelsOnTheMap(window, Magenta) >= 100; }, 10000))
        << pixelsOnTheMap(window, Red) << " red, " << pixelsOnTheMap(window, Magenta) << " magenta";

    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    pGameWindow = menu->gameWindowOptions();
    ASSERT_NE(pGameWindow, nullptr);
    pGameWindow->setProperty("showFramesPvp", false);
    menu->applyButtonClicked();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return marksOnTheMap().empty(); }, 10000));

    pGameWindow->setProperty("showTargetFrame", true);
    pGameWindow->setProperty("showFramesPvp", true);
    menu->okButtonClicked();
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] {
            return marksOnTheMap() == std::vector<QColor>{Red, Magenta};
        },
        10000));
    EXPECT_TRUE(client->getClientOptions()->getBoolOption(EClientOption::gameWindowShowTragetFrame));
}

using OptionsMenuPagesInTheLocalWorld = norva::test::TDialogsInTheLocalWorld;

TEST_F(OptionsMenuPagesInTheLocalWorld, TheHotkeyPagesFitTheMenuShowDescriptionsAndOnlyTheClickedCategoryIsHighlighted)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    const auto pMenu = client->findService<TOptionsMenuDialogController>();
    ASSERT_NE(pMenu, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* pDialog = pMenu->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    pMenu->setShowAdvancedOptions(true);
    norva::test::TDialogTestWindow::settle();

    // A row that falls back to its action's name shows one of these.
    QSet<QString> ActionNames;
    for (const auto& [Name, pAction] : norva::input::getGlobalShortcutActions())
    {
        ActionNames.insert(Name);
    }

    const std::vector<TOptionsMenuDialogController::EDialogCategories> Clicked{
        TOptionsMenuDialogController::DefaultHotkeys, TOptionsMenuDialogController::CustomHotkeys,
        TOptionsMenuDialogController::ActionButtonsHotkeys, TOptionsMenuDialogController::Basic};
    for (const auto Category : Clicked)
    {
        SCOPED_TRACE(Category);
        QQuickItem* pButton = norva::test::findItem(pDialog, QStringLiteral("category%1").arg(int(Category)));
        ASSERT_NE(pButton, nullptr);
        const QPoint Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Centre);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pMenu->getDialogCategory() == Category; }, 10000));
        norva::test::TDialogTestWindow::settle();

        EXPECT_EQ(layoutFaults(pDialog), "");
        // A button may say "Copy"; a hotkey row must not show its action's name.
        EXPECT_EQ(norva::test::findUntranslatedTexts(norva::test::findItem(pDialog, QStringLiteral("hotkeyList")),
                                                     ActionNames)
                      .join('\n')
                      .toStdString(),
                  "");
        // The player's own hotkeys, none yet, are no empty page: it says what belongs there.
        if (Category != TOptionsMenuDialogController::Basic)
        {
            QQuickItem* pEmpty = norva::test::findItem(pDialog, QStringLiteral("customHotkeysEmptyText"));
            ASSERT_NE(pEmpty, nullptr);
            EXPECT_EQ(pEmpty->isVisible(), Category == TOptionsMenuDialogController::CustomHotkeys);
            EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("optionsmenu_hotkeys_custom_empty"));
            EXPECT_NE(pEmpty->property("text").toString(), QStringLiteral("optionsmenu_hotkeys_custom_empty"));
        }
        // Only the button of the category shown is down.
        for (const auto Other : Clicked)
        {
            QQuickItem* pOtherButton = norva::test::findItem(pDialog, QStringLiteral("category%1").arg(int(Other)));
            ASSERT_NE(pOtherButton, nullptr);
            EXPECT_EQ(pOtherButton->property("checked").toBool(), Other == Category) << int(Other);
        }
    }

    // Every built-in action's row, also those scrolled out of view, reads as its description.
    pMenu->setDialogCategory(TOptionsMenuDialogController::DefaultHotkeys);
    norva::test::TDialogTestWindow::settle();
    const auto Rows = pMenu->hotkeyOptions()->property("hotkeyModel").value<QList<QObject*>>();
    ASSERT_GT(Rows.size(), 50);
    for (const QObject* pRow : Rows)
    {
        const QString Description = pRow->property("descriptionText").toString();
        EXPECT_FALSE(ActionNames.contains(Description)) << Description.toStdString();
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace optionsmenulocalworldtest
