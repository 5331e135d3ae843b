#include "game/gameactionrouter.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "game/internalgameactionrouter.h"
#include "input/actions/gameactionsimple.h"
#include "support/messagecapture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace norva::test
{
namespace
{

using norva::game::TGameActionRouter;
using norva::game::TInternalGameActionRouter;

std::shared_ptr<norva::input::IGameAction> action(int32_t Type)
{
    return std::make_shared<norva::input::TGameActionSimple>(Type);
}

// Writes "<name>:<type>" into the shared log for every action; may react to one.
class TRecordingHandler : public QObject
{
    Q_OBJECT

public:
    TRecordingHandler(QString Name, QStringList& Log)
        : m_Name(std::move(Name))
        , m_Log(Log)
    {
    }

    void attachTo(const TGameActionRouter& Router)
    {
        connect(Router.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal, this,
                &TRecordingHandler::handleGameAction);
        connect(this, &TRecordingHandler::publishGameAction, Router.getInternalRouter().get(),
                &TInternalGameActionRouter::handleGameActionInternal);
    }

    // Named to the router as a guarded handler, as the game client and the sessions name theirs.
    void guardedBy(const TGameActionRouter& Router)
    {
        Router.getInternalRouter()->addGameActionHandler(this);
        connect(this, &TRecordingHandler::publishGameAction, Router.getInternalRouter().get(),
                &TInternalGameActionRouter::handleGameActionInternal);
    }

    std::function<void(const std::shared_ptr<norva::input::IGameAction>&)> onAction;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
    {
        m_Log.append(QStringLiteral("%1:%2").arg(m_Name).arg(pGameAction->getType()));
        if (onAction)
        {
            onAction(pGameAction);
        }
    }

private:
    QString m_Name;
    QStringList& m_Log;
};

// The game client's router with two handlers and a session's router with two.
struct TLinkedRouters
{
    TLinkedRouters()
    {
        ClientFirst.attachTo(Client);
        ClientSecond.attachTo(Client);
        SessionFirst.attachTo(Session);
        SessionSecond.attachTo(Session);
    }

    QStringList Log;
    TGameActionRouter Client;
    TGameActionRouter Session;
    TRecordingHandler ClientFirst{"client1", Log};
    TRecordingHandler ClientSecond{"client2", Log};
    TRecordingHandler SessionFirst{"session1", Log};
    TRecordingHandler SessionSecond{"session2", Log};
};

TEST(GameActionRouter, LinkedRoutersDispatchOnceEachOwnHandlersFirst)
{
    TLinkedRouters Routers;
    // Unlinked, an action stays with the handlers of its router.
    emit Routers.ClientFirst.publishGameAction(action(7));
    EXPECT_EQ(Routers.Log, QStringList({"client1:7", "client2:7"}));

    linkGameActionRouters(Routers.Client, Routers.Session);
    Routers.Log.clear();
    emit Routers.SessionSecond.publishGameAction(action(8));
    EXPECT_EQ(Routers.Log, QStringList({"session1:8", "session2:8", "client1:8", "client2:8"}));

    Routers.Log.clear();
    emit Routers.ClientSecond.publishGameAction(action(9));
    EXPECT_EQ(Routers.Log, QStringList({"client1:9", "client2:9", "session1:9", "session2:9"}));
}

TEST(GameActionRouter, UnlinkedOrDestroyedSessionRouterNoLongerReceives)
{
    TLinkedRouters Routers;
    linkGameActionRouters(Routers.Client, Routers.Session);
    unlinkGameActionRouters(Routers.Client, Routers.Session);
    emit Routers.ClientFirst.publishGameAction(action(3));
    emit Routers.SessionFirst.publishGameAction(action(4));
    EXPECT_EQ(Routers.Log, QStringList({"client1:3", "client2:3", "session1:4", "session2:4"}));

    // The next session is linked in its place; when it goes, the client's router carries on.
    Routers.Log.clear();
    {
        TGameActionRouter NextSession;
        TRecordingHandler NextHandler("next", Routers.Log);
        NextHandler.attachTo(NextSession);
        linkGameActionRouters(Routers.Client, NextSession);
        emit Routers.ClientFirst.publishGameAction(action(5));
    }
    emit Routers.ClientFirst.publishGameAction(action(6));
    EXPECT_EQ(Routers.Log, QStringList({"client1:5", "client2:5", "next:5", "client1:6", "client2:6"}));
}

TEST(GameActionRouter, RingOfThreeDispatchesOnceEach)
{
    QStringList Log;
    TGameActionRouter First;
    TGameActionRouter Second;
    TGameActionRouter Third;
    TRecordingHandler FirstHandler("first", Log);
    TRecordingHandler SecondHandler("second", Log);
    TRecordingHandler ThirdHandler("third", Log);
    FirstHandler.attachTo(First);
    SecondHandler.attachTo(Second);
    ThirdHandler.attachTo(Third);
    linkGameActionRouters(First, Second);
    linkGameActionRouters(Second, Third);
    linkGameActionRouters(Third, First);

    emit SecondHandler.publishGameAction(action(1));
    EXPECT_EQ(Log, QStringList({"second:1", "first:1", "third:1"}));
}

TEST(GameActionRouter, ActionPublishedWhileHandlingReachesEveryoneBeforeTheOuterGoesOn)
{
    TLinkedRouters Routers;
    linkGameActionRouters(Routers.Client, Routers.Session);
    Routers.SessionFirst.onAction = [&Routers](const std::shared_ptr<norva::input::IGameAction>& pAction)
    {
        if (pAction->getType() == 1)
        {
            emit Routers.SessionFirst.publishGameAction(action(2));
        }
    };
    emit Routers.ClientFirst.publishGameAction(action(1));
    EXPECT_EQ(Routers.Log, QStringList({"client1:1", "client2:1", "session1:1", "session1:2", "session2:2", "client1:2",
                                        "client2:2", "session2:1"}));
}

TEST(GameActionRouter, RoutersTakeConsecutiveIdsAndItsSlotPublishesOnTheInternalRouter)
{
    TGameActionRouter First;
    TGameActionRouter Second;
    EXPECT_EQ(Second.getInternalRouter()->getRouterId(), First.getInternalRouter()->getRouterId() + 1);

    // The router's own slot is private: it is reached through the meta-object system.
    norva::input::registerGameActionMetaType();
    QStringList Log;
    TRecordingHandler Handler("handler", Log);
    Handler.attachTo(First);
    ASSERT_TRUE(QMetaObject::invokeMethod(&First, "handleGameAction",
                                          Q_ARG(std::shared_ptr<norva::input::IGameAction>, action(42))));
    EXPECT_EQ(Log, QStringList({"handler:42"}));
}

// Makes Handler fail on type 13: with a standard exception, or with something else.
void failOn13(TRecordingHandler& Handler, bool Standard)
{
    Handler.onAction = [Standard](const std::shared_ptr<norva::input::IGameAction>& pAction)
    {
        if (pAction->getType() != 13)
        {
            return;
        }
        if (Standard)
        {
            throw std::runtime_error("the handler broke");
        }
        throw 13;
    };
}

TEST(GameActionRouter, AFailingHandlerIsLoggedAndEveryOtherHandlerStillReceivesTheAction)
{
    TMessageCapture Capture;
    QStringList Log;
    TGameActionRouter Client;
    TGameActionRouter Session;
    TRecordingHandler First("client1", Log);
    TRecordingHandler Failing("client2", Log);
    TRecordingHandler Odd("client3", Log);
    TRecordingHandler Last("client4", Log);
    TRecordingHandler InSession("session1", Log);
    for (auto* pHandler : {&First, &Failing, &Odd, &Last})
    {
        pHandler->guardedBy(Client);
    }
    InSession.guardedBy(Session);
    linkGameActionRouters(Client, Session);
    failOn13(Failing, true);
    failOn13(Odd, false);

    EXPECT_NO_THROW(emit First.publishGameAction(action(13)));
    EXPECT_EQ(Log, QStringList({"client1:13", "client2:13", "client3:13", "client4:13", "session1:13"}));
    const QStringList Errors = Capture.messages(QtCriticalMsg);
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors[0].contains("13") && Errors[0].contains("the handler broke")) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[1].contains("unknown type")) << Errors[1].toStdString();

    // The failure leaves nothing behind: the next action goes its normal way.
    Log.clear();
    emit InSession.publishGameAction(action(14));
    EXPECT_EQ(Log, QStringList({"session1:14", "client1:14", "client2:14", "client3:14", "client4:14"}));
}

TEST(GameActionRouter, AFailingHandlerConnectedToTheSignalNeverEscapesTheRouter)
{
    TMessageCapture Capture;
    QStringList Log;
    TGameActionRouter Client;
    TGameActionRouter Session;
    TRecordingHandler Failing("client1", Log);
    TRecordingHandler InSession("session1", Log);
    Failing.attachTo(Client);
    InSession.guardedBy(Session);
    linkGameActionRouters(Client, Session);
    failOn13(Failing, true);

    EXPECT_NO_THROW(Client.getInternalRouter()->handleGameActionInternal(action(13)));
    // The linked routers still dispatch it.
    EXPECT_EQ(Log, QStringList({"client1:13", "session1:13"}));
    EXPECT_EQ(Capture.messages(QtCriticalMsg).size(), 1);
}

TEST(GameActionRouter, TheModuleWiringNamesGuardedHandlers)
{
    TMessageCapture Capture;
    QStringList Log;
    TGameActionRouter Router;
    TRecordingHandler Failing("first", Log);
    TRecordingHandler Second("second", Log);
    failOn13(Failing, true);
    norva::contracts::TClientServiceRegistry Services;
    norva::contracts::TClientModuleContext Context(Services, nullptr);
    norva::game::nameGameActionRouter(Context, *Router.getInternalRouter());
    Context.addGameActionHandler(&Failing);
    Context.addGameActionHandler(&Second);
    Context.addGameActionPublisher(&Failing);
    Context.connectGameActionRouting();

    EXPECT_NO_THROW(emit Failing.publishGameAction(action(13)));
    EXPECT_EQ(Log, QStringList({"first:13", "second:13"}));
    EXPECT_EQ(Capture.messages(QtCriticalMsg).size(), 1);
}

TEST(GameActionRouter, AHandlerMustBeGivenWithHowItTakesAnAction)
{
    TGameActionRouter Router;
    QObject Handler;
    const auto Receive = [](std::shared_ptr<norva::input::IGameAction>) {};
    EXPECT_THROW(Router.getInternalRouter()->addGameActionHandler(nullptr, Receive), std::logic_error);
    EXPECT_THROW(Router.getInternalRouter()->addGameActionHandler(&Handler, nullptr), std::logic_error);
    EXPECT_NO_THROW(Router.getInternalRouter()->addGameActionHandler(&Handler, Receive));
}

} // namespace
} // namespace norva::test

#include "gameactionroutertest.moc"
