// The real game client in its shown main window, in the local world over loopback, at the smallest
// window size, a laptop's and a full-HD screen's: every dialog and sidebar widget opened through
// its way in (a button of the button bar, a hotkey) shows what a player can read: no text id or
// object number where a name belongs, no text over another or outside its screen, no text that
// fades into its background, no dialog past the window, no sidebar widget cut while a neighbour
// keeps room its content leaves empty; the client logs no QML warning and no failed game action, and
// the world answers every message the walk made the client send. The widgets a player keeps open
// side by side, and a column restored at sign-in, keep the battle list's creatures in sight and every
// widget within the column's scrolling.
#include "gamewindow/localworlddialogs.h"
#include "screenrules.h"
#include "screenwaysin.h"

#include "game/premiumtimestorage.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/localworldunhandled.h"
#include "support/messagecapture.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QKeySequence>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

using norva::test::findItem;

using norva::test::TWayIn;
using norva::test::WaysIn;

// The lists that hold nothing until a player fills them: the names the player ignores or always
// hears, the objects of a category not chosen yet, and the teams while no one else lists one.
// Each says so in its place.
const QStringList EmptyByNature = {QStringLiteral("blacklistRows"), QStringLiteral("whitelistRows"),
                                   QStringLiteral("itemInfoItemList"), QStringLiteral("teamList")};

// The least contrast of a text against its background on a screen of the walk. The screens'
// faintest legible texts (a locked analyser's name 3.1, a button's caption 3.6) measure 3.1 and
// more; a text in a colour near its background's measures below 1.5. The limit lies well between,
// so that a step of light or a row's highlight under a text cannot tip it.
constexpr double WalkMinimumTextContrast = 2.5;

// What the client logs when a QML binding or script fails, or a game action's handler throws.
const QRegularExpression ClientFault(QStringLiteral(
    "^(qrc|file):.*:\\d+(:\\d+)?: |TypeError|ReferenceError|Unable to assign|Cannot read property|Binding loop|"
    "is not a function|^Game action \\d+ failed"));

class ScreenCheckInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    void SetUp() override
    {
        TDialogsInTheLocalWorld::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        ASSERT_TRUE(texts.isInstalled());
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldOutput << Line; });
        QObject::connect(&frames, &QTimer::timeout, [this] { ++frameCount; });
    }

    // The faults the client logged since the last call, one a line.
    QStringList newClientFaults()
    {
        QStringList Faults;
        const auto take = [&](QtMsgType Type, int& Taken)
        {
            const QStringList Lines = clientLog.messages(Type);
            for (int Index = Taken; Index < Lines.size(); ++Index)
            {
                if (ClientFault.match(Lines[Index]).hasMatch())
                {
                    Faults << Lines[Index];
                }
            }
            Taken = Lines.size();
        };
        take(QtCriticalMsg, takenCriticalLines);
        take(QtWarningMsg, takenWarningLines);
        return Faults;
    }

    // The window's picture once two pictures a few frames apart show the same Area: a dialog has
    // faded in and its lists have filled.
    QImage stillPicture(const QRect& Area)
    {
        QImage Before = window.grabWindow().copy(Area);
        QImage Still;
        norva::test::waitWithEvents(
            [&]
            {
                const int FramesBefore = frameCount;
                if (!norva::test::waitWithEvents([&] { return frameCount >= FramesBefore + 3; }, 5000))
                {
                    return false;
                }
                const QImage After = window.grabWindow().copy(Area);
                const bool Same = Before == After;
                Before = After;
                Still = Same ? After : QImage();
                return Same;
            },
            10000);
        return Still.isNull() ? Before : Still;
    }

    // The texts of Screen that do not stand out from their background.
    QStringList lowContrastTextsOf(QQuickItem* pScreen)
    {
        const QRect Area = pScreen->mapRectToScene(QRectF(0, 0, pScreen->width(), pScreen->height()))
                               .toAlignedRect()
                               .intersected(QRect(QPoint(0, 0), window.size()));
        if (Area.isEmpty())
        {
            return {};
        }
        QImage Picture(window.size(), QImage::Format_RGB32);
        Picture.fill(Qt::black);
        QPainter(&Picture).drawImage(Area.topLeft(), stillPicture(Area));
        return norva::test::findLowContrastTexts(Picture, pScreen, WalkMinimumTextContrast);
    }

    QQuickItem* item(const QString& ObjectName) { return findItem(window.contentItem(), ObjectName); }

    // The shown item of that object name, where several share it (the start screen's options
    // button beside the button bar's); null when none is shown.
    QQuickItem* shownItem(const QString& ObjectName, QQuickItem* pFrom = nullptr)
    {
        QQuickItem* pItem = pFrom != nullptr ? pFrom : window.contentItem();
        if (!pItem->isVisible())
        {
            return nullptr;
        }
        if (pItem->objectName() == ObjectName)
        {
            return pItem;
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            if (QQuickItem* pFound = shownItem(ObjectName, pChild))
            {
                return pFound;
            }
        }
        return nullptr;
    }

    // The way in's button as a player finds it: shown, or folded into the button bar's dropdown,
    // which the player opens first.
    QQuickItem* buttonOf(const TWayIn& Way)
    {
        const QString Name = QString::fromLatin1(Way.button);
        QQuickItem* pButton = shownItem(Name);
        QQuickItem* pDropdown = shownItem(QStringLiteral("dropdownButton"));
        if (pButton != nullptr || pDropdown == nullptr)
        {
            return pButton;
        }
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          pDropdown->mapToScene(QPointF(pDropdown->width() / 2, pDropdown->height() / 2)).toPoint());
        norva::test::waitWithEvents([&] { return (pButton = shownItem(Name)) != nullptr; }, 20000);
        return pButton;
    }

    QList<QQuickItem*> shown() { return norva::test::findShownDialogsAndWidgets(window.contentItem()); }

    // Takes the way in as a player does; false with the reason in Fault when it cannot be taken.
    bool take(const TWayIn& Way, QString& Fault)
    {
        if (Way.keys != nullptr)
        {
            const QKeySequence Keys(QString::fromLatin1(Way.keys));
            const int Combined = Keys[0];
            QTest::keyClick(&window, Qt::Key(Combined & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(Combined & Qt::KeyboardModifierMask));
            norva::test::TDialogTestWindow::settle();
            return true;
        }
        QQuickItem* pButton = buttonOf(Way);
        if (pButton == nullptr)
        {
            Fault = QStringLiteral("its button %1 is not shown").arg(Way.button);
            return false;
        }
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        if (!QRectF(QPointF(0, 0), window.size()).contains(Centre))
        {
            Fault = QStringLiteral("its button %1 lies outside the window").arg(Way.button);
            return false;
        }
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        norva::test::TDialogTestWindow::settle();
        if (Way.pointAt != nullptr)
        {
            QQuickItem* pTarget = shownItem(QString::fromLatin1(Way.pointAt));
            if (pTarget == nullptr)
            {
                Fault = QStringLiteral("%1, where the pointer rests, is not shown").arg(Way.pointAt);
                return false;
            }
            // The map reads the pointer where the system has it.
            const QPoint Middle = pTarget->mapToScene(QPointF(pTarget->width() / 2, pTarget->height() / 2)).toPoint();
            QCursor::setPos(window.mapToGlobal(Middle));
            QTest::mouseMove(&window, Middle);
        }
        return true;
    }

    // What the way in opened: the dialogs and widgets shown now that were not before. A widget
    // that was open already closes on its button: the second press opens it again.
    QList<QQuickItem*> open(const TWayIn& Way, QString& Fault)
    {
        const QList<QQuickItem*> Before = shown();
        if (!take(Way, Fault))
        {
            return {};
        }
        QList<QQuickItem*> Opened;
        const auto newOnes = [&]
        {
            Opened.clear();
            for (QQuickItem* pItem : shown())
            {
                if (!Before.contains(pItem))
                {
                    Opened << pItem;
                }
            }
            return !Opened.isEmpty();
        };
        bool ClosedOne = false;
        const auto newOrClosed = [&]
        {
            const QList<QQuickItem*> After = shown();
            ClosedOne = std::any_of(Before.begin(), Before.end(), [&](QQuickItem* p) { return !After.contains(p); });
            return newOnes() || ClosedOne;
        };
        if (norva::test::waitWithEvents(newOrClosed, 20000) && !Opened.isEmpty())
        {
            return Opened;
        }
        if (ClosedOne && take(Way, Fault) && norva::test::waitWithEvents(newOnes, 20000))
        {
            return Opened;
        }
        Fault = QStringLiteral("it shows nothing");
        return {};
    }

    // Closes what the way in opened: Escape for a dialog, the way in once more for a widget.
    bool close(const TWayIn& Way, const QList<QQuickItem*>& Opened)
    {
        const bool Widget = norva::test::isSidebarWidget(Opened.first());
        if (Widget)
        {
            QString Ignored;
            take(Way, Ignored);
        }
        else
        {
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        const auto closed = [&]
        {
            const QList<QQuickItem*> Now = shown();
            return std::none_of(Opened.begin(), Opened.end(), [&](QQuickItem* p) { return Now.contains(p); });
        };
        return norva::test::waitWithEvents(closed, 20000);
    }

    // The lists of Screen that stay empty though the world holds data for them, once the world's
    // answers had the time to arrive.
    QStringList emptyListsOf(QQuickItem* pScreen)
    {
        QStringList Empty;
        norva::test::waitWithEvents(
            [&] { return (Empty = norva::test::findEmptyLists(pScreen, EmptyByNature)).isEmpty(); }, 5000);
        return Empty;
    }

    // Every way in at Size, one line per fault; empty when every screen keeps the rules. A way in
    // that opens nothing is a fault; a screen that does not close is left for the screens' own
    // tests: the walk closes it by force.
    std::string faultsOfEveryScreenAt(const QSize& Size)
    {
        QStringList Faults;
        if (!resizeTo(Size))
        {
            return "the window did not take the size";
        }
        const auto noteClientFaults = [&](const char* Where)
        {
            for (const QString& Line : newClientFaults())
            {
                Faults << QStringLiteral("%1: the client logged \"%2\"").arg(QLatin1String(Where), Line);
            }
        };
        for (const QString& Fault : norva::test::findScreenFaults(item("gameScreen")))
        {
            Faults << QStringLiteral("game screen: %1").arg(Fault);
        }
        noteClientFaults("game screen");
        for (const TWayIn& Way : WaysIn)
        {
            QString Fault;
            const QList<QQuickItem*> Opened = open(Way, Fault);
            if (Opened.isEmpty())
            {
                Faults << QStringLiteral("%1: %2").arg(Way.name, Fault);
                noteClientFaults(Way.name);
                continue;
            }
            norva::test::TDialogTestWindow::settle();
            // A widget that arrives shares its column with the battle list and the panels.
            for (const QString& Column : norva::test::findSidebarWidgetsCutBesideFreeRoom(item("gameScreen")))
            {
                Faults << QStringLiteral("%1: %2").arg(Way.name, Column);
            }
            for (QQuickItem* pScreen : Opened)
            {
                for (const QString& Screen : norva::test::findScreenFaults(pScreen))
                {
                    Faults << QStringLiteral("%1: %2").arg(Way.name, Screen);
                }
                for (const QString& Empty : emptyListsOf(pScreen))
                {
                    Faults << QStringLiteral("%1: %2").arg(Way.name, Empty);
                }
                for (const QString& Faint : lowContrastTextsOf(pScreen))
                {
                    Faults << QStringLiteral("%1: %2").arg(Way.name, Faint);
                }
            }
            noteClientFaults(Way.name);
            if (!close(Way, Opened))
            {
                for (QQuickItem* pScreen : Opened)
                {
                    QJSValue Cancel = pScreen->property("onCancelPressedFunction").value<QJSValue>();
                    if (Cancel.isCallable())
                    {
                        Cancel.call();
                    }
                    pScreen->setVisible(false);
                }
            }
        }
        noteClientFaults("closing the screens");
        for (const int Opcode : norva::test::unhandledClientMessages(worldOutput.join(QLatin1Char('\n'))))
        {
            Faults << QStringLiteral("the world has no answer to client message %1").arg(Opcode);
        }
        return Faults.join(QLatin1Char('\n')).toStdString();
    }

    // The part of Widget the player sees now: its box inside every clipping item around it and the
    // window.
    QRectF seenPartOf(const QQuickItem* pWidget)
    {
        QRectF Seen = pWidget->mapRectToScene(QRectF(0, 0, pWidget->width(), pWidget->height()));
        for (const QQuickItem* pAncestor = pWidget->parentItem(); pAncestor != nullptr;
             pAncestor = pAncestor->parentItem())
        {
            if (pAncestor->clip())
            {
                Seen &= pAncestor->mapRectToScene(QRectF(0, 0, pAncestor->width(), pAncestor->height()));
            }
        }
        return Seen & QRectF(QPointF(0, 0), window.size());
    }

    // Turns the wheel over Widget's column as a player does until the whole widget is in sight;
    // false when the column stops moving first.
    bool scrollIntoSight(const QQuickItem* pWidget)
    {
        const QQuickItem* pScroller = pWidget->parentItem();
        while (pScroller != nullptr && pScroller->objectName() != QLatin1String("sidebarScroller"))
        {
            pScroller = pScroller->parentItem();
        }
        for (int Turn = 0; Turn < 200; ++Turn)
        {
            const QRectF Box = pWidget->mapRectToScene(QRectF(0, 0, pWidget->width(), pWidget->height()));
            const QRectF Seen = seenPartOf(pWidget);
            if (Seen.height() + 0.5 >= Box.height())
            {
                return true;
            }
            if (pScroller == nullptr)
            {
                return false;
            }
            const QRectF Column = seenPartOf(pScroller);
            // The widgets show below the panels that stay in view.
            const QQuickItem* pLowerView =
                norva::test::findItem(const_cast<QQuickItem*>(pScroller), QStringLiteral("sidebarLowerView"));
            const double PanelsBottom =
                pLowerView != nullptr ? pLowerView->mapToScene(QPointF(0, 0)).y() - 2 : Column.center().y();
            // Below what is seen, or not seen at all and below the panels that stay in view: down.
            const bool Down = Seen.isEmpty() ? Box.top() > PanelsBottom : Box.bottom() > Seen.bottom();
            // The wheel turns over the panels just above the widgets, where no list of a widget
            // takes it for its own rows.
            const QPointF Where(Column.center().x(),
                                std::max(Column.top() + 1, std::min(PanelsBottom, Column.bottom() - 1)));
            const double Before = pScroller->property("contentY").toDouble();
            QWheelEvent Wheel(Where, window.mapToGlobal(Where.toPoint()), QPoint(), QPoint(0, Down ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window, &Wheel);
            norva::test::TDialogTestWindow::settle();
            if (pScroller->property("contentY").toDouble() == Before)
            {
                return false;
            }
        }
        return false;
    }

    // The room's creatures in the battle list, scrolled into sight: at least three rows of them, or
    // all where fewer stand in the room; one line per fault.
    QStringList battleListFaults()
    {
        QStringList Faults;
        QQuickItem* pBattleList = shownItem(QStringLiteral("battleListWidget"));
        if (pBattleList == nullptr || !scrollIntoSight(pBattleList))
        {
            return {QStringLiteral("the battle list is not in sight")};
        }
        const QRectF Seen = seenPartOf(pBattleList);
        int Rows = 0;
        int SeenRows = 0;
        for (int Row = 0;
             QQuickItem* pRow = norva::test::findItem(pBattleList, QStringLiteral("creatureRow_%1").arg(Row)); ++Row)
        {
            ++Rows;
            const QRectF Box = pRow->mapRectToScene(QRectF(0, 0, pRow->width(), pRow->height()));
            SeenRows += Seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Box) ? 1 : 0;
        }
        if (Rows == 0 || SeenRows < std::min(3, Rows))
        {
            Faults << QStringLiteral("the battle list shows %1 of its %2 creatures").arg(SeenRows).arg(Rows);
        }
        return Faults;
    }

    // The widgets a player opens side by side at Size, all at once, one line per fault: a widget
    // cut while another keeps free room, a widget below its least height, a column that reaches out
    // of sight, a widget the column cannot be scrolled to.
    std::string faultsOfManyWidgetsAt(const QSize& Size)
    {
        QStringList Faults;
        if (!resizeTo(Size))
        {
            return "the window did not take the size";
        }
        const QStringList Names = {QStringLiteral("VIP list"),          QStringLiteral("skills widget"),
                                   QStringLiteral("prey widget"),       QStringLiteral("spell list"),
                                   QStringLiteral("quest tracker"),     QStringLiteral("bestiary tracker"),
                                   QStringLiteral("analytics selector")};
        for (const QString& Name : Names)
        {
            const TWayIn* pWay = std::find_if(std::begin(WaysIn), std::end(WaysIn),
                                              [&](const TWayIn& Way) { return Name == QLatin1String(Way.name); });
            QString Fault;
            if (pWay == std::end(WaysIn) || open(*pWay, Fault).isEmpty())
            {
                Faults << QStringLiteral("%1: %2").arg(Name, Fault);
            }
        }
        // Two analysers from the selector's buttons.
        for (const QString& Button : {QStringLiteral("lootTrackerButton"), QStringLiteral("impactAnalyserButton")})
        {
            QQuickItem* pButton = shownItem(Button);
            if (pButton == nullptr || !scrollIntoSight(pButton->parentItem()))
            {
                Faults << QStringLiteral("the analytics selector's %1 is not in sight").arg(Button);
                continue;
            }
            const int Before = shown().size();
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                              pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
            if (!norva::test::waitWithEvents([&] { return shown().size() > Before; }, 20000))
            {
                Faults << QStringLiteral("the analytics selector's %1 opens nothing").arg(Button);
            }
        }
        norva::test::TDialogTestWindow::settle();
        for (const QString& Fault : norva::test::findScreenFaults(item("gameScreen")))
        {
            Faults << QStringLiteral("game screen: %1").arg(Fault);
        }
        for (QQuickItem* pWidget : shown())
        {
            if (norva::test::isSidebarWidget(pWidget) && !scrollIntoSight(pWidget))
            {
                Faults << QStringLiteral("the sidebar widget \"%1\" cannot be scrolled into sight")
                              .arg(pWidget->property("caption").toString());
            }
        }
        Faults << battleListFaults();
        for (const QString& Line : newClientFaults())
        {
            Faults << QStringLiteral("the client logged \"%1\"").arg(Line);
        }
        return Faults.join(QLatin1Char('\n')).toStdString();
    }

    // The client's log from before its sign-in on.
    norva::test::TMessageCapture clientLog;
    int takenCriticalLines = 0;
    int takenWarningLines = 0;
    QStringList worldOutput;
    int frameCount = 0;
};

// Whether a shown text under pItem reads Text.
bool showsText(const QQuickItem* pItem, const QString& Text)
{
    if (!pItem->isVisible())
    {
        return false;
    }
    if (pItem->inherits("QQuickText") && pItem->property("text").toString() == Text)
    {
        return true;
    }
    const auto Children = pItem->childItems();
    return std::any_of(Children.begin(), Children.end(), [&](const QQuickItem* p) { return showsText(p, Text); });
}

// Without premium the party button opens the store at premium time; once the account has bought it
// the premium features open: the analytics selector's hunting session button opens its analyser.
TEST_F(ScreenCheckInTheLocalWorld, ThePartyButtonWithoutPremiumOpensTheStoreAtPremiumTimeWhosePurchaseOpensThem)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    QString Fault;
    const TWayIn* pParty = std::find_if(std::begin(WaysIn), std::end(WaysIn),
                                        [](const TWayIn& Way) { return std::strcmp(Way.name, "party list") == 0; });
    ASSERT_NE(pParty, std::end(WaysIn));
    const QList<QQuickItem*> Opened = open(*pParty, Fault);
    ASSERT_EQ(Opened.size(), 1) << Fault.toStdString();
    const QObject* pStore = Opened.first()->property("controller").value<QObject*>();
    ASSERT_NE(pStore, nullptr);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pStore->property("selectedCategoryName").toString() == QLatin1String("Premium Time"); }, 5000));
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return showsText(Opened.first(), QStringLiteral("30 Days of Premium Time")); }, 20000));
    EXPECT_TRUE(std::any_of(worldOutput.begin(), worldOutput.end(),
                            [](const QString& Line) {
                                return Line.startsWith("store: received offers type 1 ") &&
                                       Line.endsWith(" deeplink 0");
                            }))
        << worldOutput.join('\n').toStdString();

    const auto pPremium = client->getPremiumTimeStorage();
    const auto pStoreHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pPremium && pStoreHandler);
    EXPECT_FALSE(pPremium->hasPremium());
    pStoreHandler->buyOffer(norva::test::TLocalWorldStore::PremiumTimeOfferId);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pPremium->isPremium(); }, 20000))
        << worldOutput.join('\n').toStdString();
    // Escape closes the store, then the purchase's notice.
    const auto closedBoth = [&]
    {
        return !shown().contains(Opened.first()) &&
               !showsText(window.contentItem(), QStringLiteral("You have bought 30 Days of Premium Time."));
    };
    for (int Press = 0; Press < 3 && !closedBoth(); ++Press)
    {
        QTest::keyClick(&window, Qt::Key_Escape);
        norva::test::waitWithEvents(closedBoth, 2000);
    }
    ASSERT_TRUE(closedBoth());

    const TWayIn* pSelector =
        std::find_if(std::begin(WaysIn), std::end(WaysIn),
                     [](const TWayIn& Way) { return std::strcmp(Way.name, "analytics selector") == 0; });
    ASSERT_NE(pSelector, std::end(WaysIn));
    ASSERT_EQ(open(*pSelector, Fault).size(), 1) << Fault.toStdString();
    QQuickItem* pHunting = shownItem(QStringLiteral("huntingSessionAnalyserButton"));
    ASSERT_NE(pHunting, nullptr);
    EXPECT_FALSE(pHunting->property("locked").toBool());
    const QList<QQuickItem*> BeforeClick = shown();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pHunting->mapToScene(QPointF(pHunting->width() / 2, pHunting->height() / 2)).toPoint());
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return shownItem(QStringLiteral("huntingSessionWidget")) != nullptr; }, 20000));
    for (QQuickItem* pNew : shown())
    {
        EXPECT_TRUE(BeforeClick.contains(pNew) || norva::test::isSidebarWidget(pNew))
            << "a dialog opened beside the analyser: " << pNew->objectName().toStdString();
    }
    EXPECT_EQ(newClientFaults().join('\n').toStdString(), "");
}

// The blessings dialog's "Buy" of a blessing the character lacks opens the store at that
// blessing's offer in the world's blessings; once bought, the dialog shows it held, with its charge
// from the store, and offers no purchase of it.
TEST_F(ScreenCheckInTheLocalWorld, TheBlessingsDialogsBuyOpensTheStoreAtItsBlessingWhichABuyingCharacterThenHolds)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    const auto clickOn = [&](QQuickItem* pItem)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    };
    // Spark of renewal is the blessing of bit 8, which the world's characters start without.
    const auto sparkRow = [&] { return shownItem(QStringLiteral("blessingRow8")); };
    const auto openBlessings = [&]
    {
        QQuickItem* pButton = nullptr;
        return norva::test::waitWithEvents(
                   [&] { return (pButton = shownItem(QStringLiteral("blessingsButton"))) != nullptr; }, 20000) &&
               (clickOn(pButton), norva::test::waitWithEvents([&] { return sparkRow() != nullptr; }, 20000));
    };
    ASSERT_TRUE(openBlessings());
    QQuickItem* pBuy = shownItem(QStringLiteral("blessingStoreButton"), sparkRow());
    ASSERT_NE(pBuy, nullptr) << "a blessing the character lacks offers the store";
    // The dialog's rows are placed as the window polishes them, which a busy machine holds back:
    // the click waits until the button stands where the next turn of the loop still finds it.
    QRectF Placed;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const QRectF Now = pBuy->mapRectToScene(QRectF(0, 0, pBuy->width(), pBuy->height()));
            const bool Still = Now == Placed && !Now.isEmpty();
            Placed = Now;
            return Still;
        },
        20000));
    const QList<QQuickItem*> Before = shown();
    clickOn(pBuy);
    QQuickItem* pStore = nullptr;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            for (QQuickItem* pNew : shown())
            {
                const QObject* pController = pNew->property("controller").value<QObject*>();
                if (!Before.contains(pNew) && pController && pController->property("selectedCategoryName").isValid())
                {
                    pStore = pNew;
                    return true;
                }
            }
            return false;
        },
        20000));
    const QObject* pStoreController = pStore->property("controller").value<QObject*>();
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pStoreController->property("selectedCategoryName").toString() == QLatin1String("Blessings"); },
        5000))
        << pStoreController->property("selectedCategoryName").toString().toStdString() << "\n"
        << worldOutput.join('\n').toStdString();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return showsText(pStore, QStringLiteral("Spark of Renewal")); },
                                            20000));

    const auto pStoreStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pStoreHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pStoreStorage && pStoreHandler);
    const auto& Offers = pStoreStorage->getFilteredOffers();
    const auto Spark = std::find_if(Offers.begin(), Offers.end(),
                                    [](const auto& Offer) { return Offer.name == QLatin1String("Spark of Renewal"); });
    ASSERT_NE(Spark, Offers.end());
    pStoreHandler->buyOffer(Spark->quantities.front().offerId);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return showsText(window.contentItem(), QStringLiteral("You have bought Spark of Renewal.")); }, 20000))
        << worldOutput.join('\n').toStdString();
    const auto closedBoth = [&]
    {
        return !shown().contains(pStore) &&
               !showsText(window.contentItem(), QStringLiteral("You have bought Spark of Renewal."));
    };
    for (int Press = 0; Press < 3 && !closedBoth(); ++Press)
    {
        QTest::keyClick(&window, Qt::Key_Escape);
        norva::test::waitWithEvents(closedBoth, 2000);
    }
    ASSERT_TRUE(closedBoth());

    ASSERT_TRUE(openBlessings());
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return shownItem(QStringLiteral("blessingChargesText"), sparkRow()) != nullptr; }, 20000));
    EXPECT_EQ(shownItem(QStringLiteral("blessingStoreButton"), sparkRow()), nullptr) << "a held blessing is not sold";
    EXPECT_EQ(newClientFaults().join('\n').toStdString(), "");
}

TEST_F(ScreenCheckInTheLocalWorld, EveryScreenAt800x600)
{
    EXPECT_EQ(faultsOfEveryScreenAt({800, 600}), "");
}

TEST_F(ScreenCheckInTheLocalWorld, EveryScreenAt1280x800)
{
    EXPECT_EQ(faultsOfEveryScreenAt({1280, 800}), "");
}

TEST_F(ScreenCheckInTheLocalWorld, EveryScreenAt1920x1080)
{
    EXPECT_EQ(faultsOfEveryScreenAt({1920, 1080}), "");
}

// Quitting the game tears the game screen down item by item; no binding may read an item that
// has gone before it.
TEST_F(ScreenCheckInTheLocalWorld, QuittingTheGameLogsNoScriptFault)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    EXPECT_EQ(newClientFaults().join('\n').toStdString(), "");
    frames.stop();
    session.reset();
    client.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(newClientFaults().join('\n').toStdString(), "");
}

// The battle list beside the other widgets a player keeps open, in a column that scrolls.
TEST_F(ScreenCheckInTheLocalWorld, ManyWidgetsAt800x600)
{
    EXPECT_EQ(faultsOfManyWidgetsAt({800, 600}), "");
}

TEST_F(ScreenCheckInTheLocalWorld, ManyWidgetsAt1280x800)
{
    EXPECT_EQ(faultsOfManyWidgetsAt({1280, 800}), "");
}

TEST_F(ScreenCheckInTheLocalWorld, ManyWidgetsAt1920x1080)
{
    EXPECT_EQ(faultsOfManyWidgetsAt({1920, 1080}), "");
}

// A second sidebar column opened in a larger window stays when the window shrinks to 800 x 600, and
// leaves the chat narrower than its buttons and one tab: the tabs then keep a line of their own
// above the buttons, so the current channel's tab stays drawn.
TEST_F(ScreenCheckInTheLocalWorld, TheChatKeepsItsCurrentTabInSightBesideASecondSidebarColumnAt800x600)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    QQuickItem* pOpen = shownItem(QStringLiteral("openLeftSidebarButton"));
    ASSERT_NE(pOpen, nullptr);
    QQuickItem* pChat = item(QStringLiteral("chat"));
    ASSERT_NE(pChat, nullptr);
    const qreal WidthBefore = pChat->width();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pOpen->mapToScene(QPointF(pOpen->width() / 2, pOpen->height() / 2)).toPoint());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pChat->width() < WidthBefore; }, 20000))
        << "the chat stays " << WidthBefore << " wide";
    ASSERT_TRUE(resizeTo({800, 600}));
    norva::test::TDialogTestWindow::settle();
    ASSERT_LT(pChat->width(), 500) << "the second column closed with the smaller window";

    QQuickItem* pStrip = item(QStringLiteral("chatTabs"));
    QQuickItem* pButtons = item(QStringLiteral("chatButtons"));
    QQuickItem* pRow = item(QStringLiteral("chatTabRow"));
    ASSERT_TRUE(pStrip != nullptr && pButtons != nullptr && pRow != nullptr);
    const auto sceneRect = [](const QQuickItem* p) { return p->mapRectToScene(QRectF(0, 0, p->width(), p->height())); };
    const QRectF Strip = sceneRect(pStrip).adjusted(-0.5, -0.5, 0.5, 0.5);
    EXPECT_FALSE(sceneRect(pButtons).intersects(sceneRect(pStrip)));
    EXPECT_TRUE(QRectF(0, 0, window.width(), window.height()).contains(sceneRect(pButtons)));

    QList<QQuickItem*> Tabs;
    for (QQuickItem* pChild : pRow->childItems())
    {
        if (pChild->objectName() == QLatin1String("chatTab"))
        {
            Tabs << pChild;
        }
    }
    const QObject* pModel = pStrip->property("tabModel").value<QObject*>();
    ASSERT_NE(pModel, nullptr);
    const int Current = pModel->property("currentRowId").toInt();
    ASSERT_TRUE(Current >= 0 && Current < Tabs.size()) << Current << " of " << Tabs.size();
    const QQuickItem* pCurrent = Tabs[Current];
    EXPECT_EQ(pCurrent->opacity(), 1.0) << pCurrent->property("caption").toString().toStdString();
    EXPECT_TRUE(Strip.contains(sceneRect(pCurrent)))
        << pCurrent->property("caption").toString().toStdString() << " is not inside the tab row";
    EXPECT_EQ(newClientFaults().join('\n').toStdString(), "");
}

// A character that signs in again with the VIP list open below the battle list, as the player left
// them: the column the stored layout and options give back keeps the battle list's creatures in
// sight and gives no room to the VIP list that its rows leave empty.
class ScreenCheckOfARestoredColumn : public ScreenCheckInTheLocalWorld
{
protected:
    void prepareWorld() override
    {
        const QString Folder = parts.installation.baseDirectory().filePath(
            QStringLiteral("characterdata/%1").arg(localWorld.world.playerCreatureId));
        ASSERT_TRUE(QDir().mkpath(Folder));
        QFile Stored(QDir(Folder).filePath(QStringLiteral("sidebars.json")));
        ASSERT_TRUE(Stored.open(QIODevice::WriteOnly));
        // What the client stored when the player signed out: the widgets maximized, the VIP list
        // at the height it had grown to.
        Stored.write(R"({
    "battleListsOptions": {"254": {"battleListFilters": [], "battleListSortOrder": ["byAgeAscending"],
                                   "contentHeight": 38, "contentMaximized": true, "isPartyView": false,
                                   "isPrimary": true, "name": "", "showFilters": true}},
    "vipWidgetOptions": {"contentHeight": 10000, "contentMaximized": true, "hideOfflineVips": false,
                         "showGrouped": false, "vipSortOrder": []},
    "sidebarWidgetsMangerOptions": {"leftSidebarCount": 0,
                                    "openWidgetsOrderPerSidebar": [[{"instance": 254, "type": "battleList"},
                                                                    {"type": "vip"}]]}
})");
    }

    std::string faultsOfTheColumnAt(const QSize& Size)
    {
        if (!resizeTo(Size))
        {
            return "the window did not take the size";
        }
        QStringList Faults;
        if (!norva::test::waitWithEvents([&] { return shownItem(QStringLiteral("vipWidget")) != nullptr; }, 20000))
        {
            Faults << QStringLiteral("the stored VIP list did not open");
        }
        norva::test::TDialogTestWindow::settle();
        Faults << norva::test::findSidebarWidgetsCutBesideFreeRoom(item("gameScreen")) << battleListFaults();
        return Faults.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(ScreenCheckOfARestoredColumn, At800x600)
{
    EXPECT_EQ(faultsOfTheColumnAt({800, 600}), "");
}

TEST_F(ScreenCheckOfARestoredColumn, At1280x800)
{
    EXPECT_EQ(faultsOfTheColumnAt({1280, 800}), "");
}

TEST_F(ScreenCheckOfARestoredColumn, At1920x1080)
{
    EXPECT_EQ(faultsOfTheColumnAt({1920, 1080}), "");
}

} // namespace
