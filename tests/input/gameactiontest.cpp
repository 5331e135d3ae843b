#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactioncontextmenu.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactiontype.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace norva::test
{

class TGameActionPublisher : public QObject
{
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
};

namespace
{

using norva::input::IGameAction;
using norva::worldmap::TWorldMapCoordinate;

TEST(GameActionTest, EveryClassReportsItsTypeNumber)
{
    const TWorldMapCoordinate Field(32000, 31000, 5);
    const auto Simple = std::make_shared<norva::input::TGameActionSimple>(234);
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        int32_t type;
    };
    const std::vector<TCase> Cases = {
        {"type only", Simple, 234},
        {"context menu", std::make_shared<norva::input::TGameActionContextMenu>(), 2},
        {"context menu separator", std::make_shared<norva::input::TGameActionContextMenuSeparator>(), 1},
        {"console text", std::make_shared<norva::input::TGameActionAddTextMessage>(QStringLiteral("x")), 155},
        {"map window text",
         std::make_shared<norva::input::TGameActionAddTextMessage>(156, QStringLiteral("x"), QColor(1, 2, 3)), 156},
        {"smart click", std::make_shared<norva::input::TGameActionSmartClick>(Simple), 196},
        {"teleport", std::make_shared<norva::input::TGameActionTeleportToCoordinate>(24, Field), 24},
        {"create marker", std::make_shared<norva::input::TGameActionShowDialogCreateMinimapMarker>(Field), 84},
        {"edit marker",
         std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(Field, 3, QStringLiteral("x"),
                                                                                QDateTime()),
         85},
        {"delete marker", std::make_shared<norva::input::TGameActionDeleteMinimapMarker>(Field), 87},
        {"tactics", std::make_shared<norva::input::TGameActionSetTactics>(227, 1, 1, 1, 0), 227},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(Case.action->getType(), Case.type);
        EXPECT_FALSE(Case.action->isManualScreenshot());
    }
    EXPECT_EQ(norva::input::GameActionType::SetTactics, 227);
    EXPECT_EQ(norva::input::GameActionType::TeleportToCoordinate, 24);
    EXPECT_EQ(norva::input::GameActionType::ContextMenuSeparator, 1);
    EXPECT_EQ(norva::input::GameActionType::AddTextMessageToConsole, 155);
    EXPECT_EQ(norva::input::GameActionType::AddTextMessageToMapWindow, 156);
}

TEST(GameActionTest, PayloadsAreKeptAsGiven)
{
    const TWorldMapCoordinate Field(32000, 31000, 5);

    const auto Tactics = std::make_shared<norva::input::TGameActionSetTactics>(227, 3, 0, 1, 2);
    EXPECT_EQ(Tactics->getCombatMode(), 3);
    EXPECT_EQ(Tactics->getChaseMode(), 0);
    EXPECT_EQ(Tactics->getSecureMode(), 1);
    EXPECT_EQ(Tactics->getPvpMode(), 2);

    const auto Inner = std::make_shared<norva::input::TGameActionContextMenu>();
    EXPECT_EQ(norva::input::TGameActionSmartClick(Inner).getGameAction(), Inner);

    EXPECT_EQ(norva::input::TGameActionTeleportToCoordinate(24, Field).getCoordinate(), Field);
    EXPECT_EQ(norva::input::TGameActionShowDialogCreateMinimapMarker(Field).getCoordinate(), Field);
    EXPECT_EQ(norva::input::TGameActionDeleteMinimapMarker(Field).getCoordinate(), Field);
}

TEST(GameActionTest, TextMessagesKeepTheirTextAndColour)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<norva::input::TGameActionAddTextMessage> action;
        int32_t type;
        QString text;
        QColor color;
    };
    const QString Text = QStringLiteral("Fehler: 'characterdata' — 100%");
    const std::vector<TCase> Cases = {
        // The text alone is a console message in the default light red.
        {"text only", std::make_shared<norva::input::TGameActionAddTextMessage>(Text), 155, Text, QColor(248, 96, 96)},
        {"console, own colour",
         std::make_shared<norva::input::TGameActionAddTextMessage>(155, Text, QColor(240, 240, 240)), 155, Text,
         QColor(240, 240, 240)},
        {"map window, translucent",
         std::make_shared<norva::input::TGameActionAddTextMessage>(156, Text, QColor(10, 20, 30, 40)), 156, Text,
         QColor(10, 20, 30, 40)},
        {"empty text", std::make_shared<norva::input::TGameActionAddTextMessage>(QString()), 155, QString(),
         QColor(248, 96, 96)},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        EXPECT_EQ(Case.action->getType(), Case.type);
        EXPECT_EQ(Case.action->getText(), Case.text);
        EXPECT_EQ(Case.action->getColor(), Case.color);
    }
}

TEST(GameActionTest, TheEditMarkerActionHoldsTheMarkerAndAnEmptyEditedRecord)
{
    const TWorldMapCoordinate Field(100, 200, 7);
    const QDateTime Set = QDateTime::fromMSecsSinceEpoch(1700000000123);
    const norva::input::TGameActionShowDialogEditMinimapMarker Edit(Field, 300, QStringLiteral("Höhle"), Set);
    EXPECT_EQ(Edit.getCoordinate(), Field);
    EXPECT_EQ(Edit.getSymbol(), 300U);
    EXPECT_EQ(Edit.getText(), QStringLiteral("Höhle"));
    EXPECT_EQ(Edit.getTimestamp(), Set);

    EXPECT_EQ(Edit.getEditedCoordinate(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(Edit.getEditedSymbol(), 0U);
    EXPECT_TRUE(Edit.getEditedText().isEmpty());
    ASSERT_TRUE(Edit.getEditedTimestamp().isValid());
    EXPECT_EQ(Edit.getEditedTimestamp().toMSecsSinceEpoch(), 0);
}

TEST(GameActionTest, ActionsTravelThroughQueuedConnectionsOnceRegistered)
{
    norva::input::registerGameActionMetaType();
    norva::input::registerGameActionMetaType();
    EXPECT_EQ(QMetaType::type("std::shared_ptr<norva::input::IGameAction>"),
              qMetaTypeId<std::shared_ptr<norva::input::IGameAction>>());

    TGameActionPublisher Publisher;
    std::vector<std::shared_ptr<IGameAction>> Received;
    QObject::connect(
        &Publisher, &TGameActionPublisher::publishGameAction, &Publisher,
        [&Received](std::shared_ptr<IGameAction> pGameAction) { Received.push_back(std::move(pGameAction)); },
        Qt::QueuedConnection);

    // The publisher drops its reference at once; the queued call keeps the action alive.
    emit Publisher.publishGameAction(std::make_shared<norva::input::TGameActionSetTactics>(227, 2, 1, 0, 3));
    EXPECT_TRUE(Received.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(Received.size(), 1U);
    const auto Tactics = std::dynamic_pointer_cast<norva::input::TGameActionSetTactics>(Received.front());
    ASSERT_TRUE(Tactics);
    EXPECT_EQ(Tactics->getPvpMode(), 3);
}

} // namespace
} // namespace norva::test

#include "gameactiontest.moc"
