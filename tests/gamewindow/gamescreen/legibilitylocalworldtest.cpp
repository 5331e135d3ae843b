// Every text the player reads on the start screen, the character list, the game screen and the
// dialogs, in the real game client's shown main window at the smallest window size, a laptop's
// and a full-HD screen's: no text item cuts its text short, and each text stands out from what
// the window draws behind it.
#include "../../authentication/ui/characterselectionfixture.h"
#include "../../client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "client/registration/qmltyperegistration.h"
#include "gamewindow/gamewindowcontroller.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/legibility.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/qmlwarnings.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QResource>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

using norva::test::findItem;
using norva::test::TLocalWorldSignIn;

// The smallest window the client allows, a laptop's and a full-HD screen's.
const QList<QSize> LegibilityWindowSizes{{800, 600}, {1280, 800}, {1920, 1080}};

class LegibleScreensInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        // The QML types the program registers before its first QML file loads, by its own function.
        norva::client::registerQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);

        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient<norva::test::TSteppedClockClient<>>();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        QObject::connect(&frames, &QTimer::timeout,
                         [this]
                         {
                             client->pClock->nanoseconds += 16'000'000;
                             client->onBeforeRenderFrameMainThread();
                             client->onRenderThreadFrameSwapped();
                             ++frameCount;
                         });
        frames.start(16);
    }

    void TearDown() override
    {
        frames.stop();
        QThreadPool::globalInstance()->waitForDone();
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every name the program's QML reads is known to the engine, as in the program.
        EXPECT_EQ(qmlWarnings.referenceErrors().join('\n').toStdString(), "");
    }

    QQuickItem* item(const QString& ObjectName) { return findItem(window.contentItem(), ObjectName); }

    // The item Qml makes, in the dialog placeholder for the rest of the test; null when Qml fails.
    QQuickItem* placeInDialogPlaceholder(const QByteArray& Qml)
    {
        QQmlComponent Component(&parts.engine);
        Component.setData(Qml, QUrl());
        placed.reset(Component.create());
        auto* pItem = qobject_cast<QQuickItem*>(placed.get());
        if (pItem == nullptr)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pItem->setParentItem(item("dialogPlaceholder"));
        return pItem;
    }

    // The window at Size, laid out and drawn. The map follows a new size in the client's frame step,
    // so the window counts as laid out once two pictures a few frames apart show the same screen.
    bool resizeTo(const QSize& Size)
    {
        const bool Resized = norva::test::TLocalWorldSignIn::resizeMainWindow(window, parts.placeholder, Size);
        norva::test::TDialogTestWindow::settle();
        QImage Before = window.grabWindow();
        const bool Settled = norva::test::waitWithEvents(
            [&]
            {
                const int FramesBefore = frameCount;
                if (!norva::test::waitWithEvents([&] { return frameCount >= FramesBefore + 3; }, 5000))
                {
                    return false;
                }
                const QImage After = window.grabWindow();
                const bool Same = sameScreen(Before, After);
                Before = After;
                return Same;
            },
            15000);
        return Resized && Settled;
    }

    // Whether two pictures show the same screen: the light's flicker shifts the map's colours by a
    // few steps, a moving item changes its pixels by far more.
    static bool sameScreen(const QImage& First, const QImage& Second)
    {
        if (First.size() != Second.size() || First.isNull())
        {
            return false;
        }
        int Changed = 0;
        int All = 0;
        for (int Y = 0; Y < First.height(); Y += 2)
        {
            for (int X = 0; X < First.width(); X += 2)
            {
                const QColor A = First.pixelColor(X, Y);
                const QColor B = Second.pixelColor(X, Y);
                Changed += std::abs(A.red() - B.red()) > 24 || std::abs(A.green() - B.green()) > 24 ||
                           std::abs(A.blue() - B.blue()) > 24;
                ++All;
            }
        }
        return Changed * 200 < All;
    }

    // The faults of the items under the root that Root finds, at each of the window sizes, one a
    // line; empty when every text is whole and legible.
    std::string faultsAtEachSize(const std::function<QQuickItem*()>& Root)
    {
        QStringList Faults;
        for (const QSize& Size : LegibilityWindowSizes)
        {
            if (!resizeTo(Size))
            {
                Faults << QStringLiteral("the window did not take %1 x %2").arg(Size.width()).arg(Size.height());
                continue;
            }
            for (const QString& Fault : norva::test::findLegibilityFaults(window, Root()))
            {
                Faults << QStringLiteral("%1 x %2: %3").arg(Size.width()).arg(Size.height()).arg(Fault);
            }
        }
        return Faults.join(QLatin1Char('\n')).toStdString();
    }

    // The player reads the English texts, whose widths the layout must hold.
    norva::test::TEnglishTexts texts;
    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    norva::test::TQmlWarnings qmlWarnings{parts.engine};
    std::unique_ptr<norva::test::TSteppedClockClient<>> client;
    QTimer frames;
    int frameCount = 0;
    std::unique_ptr<QObject> placed;
};

TEST_F(LegibleScreensInTheLocalWorld, TheStartScreenTheCharacterListAndEveryDialogShowWholeLegibleTexts)
{
    ASSERT_NE(item("startScreen"), nullptr);
    EXPECT_EQ(faultsAtEachSize([&] { return item("startScreen"); }), "");

    // The character list of an account with characters on three worlds, over the start screen.
    norva::test::TAccountFixture Account;
    norva::authentication::TCharacterSelectionController CharacterList(&parts.engine, item("dialogPlaceholder"),
                                                                       nullptr, parts.pOptions);
    CharacterList.setLoginData(Account.characters, Account.worlds, Account.session);
    CharacterList.setAccountPremiumStatus(0, 0);
    CharacterList.showCharacterList();
    norva::test::TDialogTestWindow::settle();
    ASSERT_NE(CharacterList.getDialogItem(), nullptr);
    EXPECT_EQ(faultsAtEachSize([&] { return CharacterList.getDialogItem(); }), "");
    CharacterList.hideCharacterList();
    norva::test::TDialogTestWindow::settle();

    // Each dialog the program compiles in, in the dialog placeholder as its controller places it.
    const QStringList Dialogs = QDir(QStringLiteral(":/qml")).entryList({QStringLiteral("*Dialog.qml")});
    ASSERT_GE(Dialogs.size(), 20) << Dialogs.join(' ').toStdString();
    for (const QString& Dialog : Dialogs)
    {
        QQmlComponent Component(&parts.engine, QUrl(QStringLiteral("qrc:/qml/") + Dialog));
        std::unique_ptr<QObject> pObject(Component.create());
        auto* pDialog = qobject_cast<QQuickItem*>(pObject.get());
        ASSERT_NE(pDialog, nullptr) << Dialog.toStdString() << Component.errorString().toStdString();
        pDialog->setParentItem(item("dialogPlaceholder"));
        pDialog->setVisible(true);
        EXPECT_EQ(faultsAtEachSize([&] { return pDialog; }), "") << Dialog.toStdString();
    }
}

// A lit button (the breathing frame at its brightest) reads as well as an unlit one: its text is
// read against the button's face, never against the frame around it.
TEST_F(LegibleScreensInTheLocalWorld, ALitButtonsTextIsReadAgainstItsFaceNotItsFrame)
{
    QQuickItem* pButton = placeInDialogPlaceholder(R"(import QtQuick 2.12
import Norva.Components 1.0
NorvaButton {
    width: textFitWidth
    height: 20
    textFont: NorvaStyle.buttonFont
    text: "Reward wall"
    NorvaBreathingHighlight { anchors.fill: parent; running: false; opacity: 1 }
})");
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(faultsAtEachSize([&] { return pButton; }), "");
}

// A text that changes between two frames (a countdown's tick) is checked where the next frame lays
// it out, not where the last one left its narrower box.
TEST_F(LegibleScreensInTheLocalWorld, ATextChangedSinceTheLastFrameIsCheckedWhereTheNextFrameLaysItOut)
{
    QQuickItem* pRow = placeInDialogPlaceholder(R"(import QtQuick 2.12
import QtQuick.Layouts 1.1
Item {
    width: 300
    height: 40
    RowLayout {
        anchors.fill: parent
        Rectangle { Layout.fillWidth: true; height: 10 }
        Text { objectName: "countdown"; text: "0s" }
    }
})");
    ASSERT_NE(pRow, nullptr);
    norva::test::TDialogTestWindow::settle();
    ASSERT_TRUE(resizeTo({800, 600}));

    findItem(pRow, QStringLiteral("countdown"))->setProperty("text", QStringLiteral("Next update in 10m 0s"));
    EXPECT_EQ(norva::test::findTextsOutside(pRow).join('\n').toStdString(), "");
}

TEST_F(LegibleScreensInTheLocalWorld, TheGameScreenShowsWholeLegibleTexts)
{
    ASSERT_NE(localWorld.signIn(*client, QStringLiteral("127.0.0.1")), nullptr);
    ASSERT_TRUE(localWorld.waitForWorldEntries(1));
    const auto pController = client->getGameWindowController();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pController->getGameWindowState() == "INGAME"; }, 15000));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return client->getCurrentGameSession()->getPlayerCreature().lock() != nullptr; }, 30000));
    EXPECT_EQ(faultsAtEachSize([&] { return item("gameScreen"); }), "");
}

} // namespace
