// The context of the client's modules: the game-action routing made from the objects the modules
// name, the check of what a running phase declared, and the QML context properties.
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include "input/actions/gameactionsimple.h"
#include "logicerrorof.h"

#include <QObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using norva::contracts::TClientModuleContext;
using norva::contracts::TClientServiceRegistry;

using norva::contracts::TGameActionPointer;
using norva::contracts::TGameActionReceiver;

// Hands what it receives to its handlers in the order they were added.
class TTestRouter : public QObject
{
    Q_OBJECT

public:
    void receive(TGameActionPointer pAction)
    {
        for (const auto& Handler : m_Handlers)
        {
            if (Handler.first)
            {
                Handler.second(pAction);
            }
        }
    }
    void addHandler(QObject* pHandler, TGameActionReceiver Receive)
    {
        m_Handlers.emplace_back(pHandler, std::move(Receive));
    }

private:
    std::vector<std::pair<QPointer<QObject>, TGameActionReceiver>> m_Handlers;
};

// Publishes actions and notes the ones it handles, by their type, in a shared log.
class TTestService : public QObject
{
    Q_OBJECT

public:
    TTestService(QString Name, std::vector<std::string>& Log)
        : m_Name(std::move(Name))
        , m_Log(Log)
    {
    }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
    {
        m_Log.push_back((m_Name + ':' + QString::number(pGameAction->getType())).toStdString());
    }

private:
    QString m_Name;
    std::vector<std::string>& m_Log;
};

// Declares the handler slot again, as an override.
class TOverridingService : public TTestService
{
    Q_OBJECT

public:
    using TTestService::TTestService;

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction) override
    {
        TTestService::handleGameAction(
            std::make_shared<norva::input::TGameActionSimple>(pGameAction->getType() + 1000));
    }
};

std::shared_ptr<norva::input::IGameAction> actionOfType(int32_t Type)
{
    return std::make_shared<norva::input::TGameActionSimple>(Type);
}

class ClientModuleContext : public testing::Test
{
protected:
    void nameRouter()
    {
        m_Context.setGameActionRouter(
            &m_Router, [this](TGameActionPointer pAction) { m_Router.receive(std::move(pAction)); },
            [this](QObject* pHandler, TGameActionReceiver Receive)
            { m_Router.addHandler(pHandler, std::move(Receive)); });
    }

    TClientServiceRegistry m_Services;
    QQmlEngine m_Engine;
    TClientModuleContext m_Context{m_Services, &m_Engine};
    TTestRouter m_Router;
    std::vector<std::string> m_Log;
};

TEST_F(ClientModuleContext, PublishersReachTheRouterAndTheRouterReachesTheHandlersInTheOrderNamed)
{
    TTestService First(QStringLiteral("first"), m_Log);
    TOverridingService Second(QStringLiteral("second"), m_Log);
    TTestService Third(QStringLiteral("third"), m_Log);

    // Nothing is connected until the routing is made.
    nameRouter();
    m_Context.addGameActionPublisher(&Third);
    m_Context.addGameActionHandler(&Third);
    m_Context.addGameActionHandler(&First);
    m_Context.addGameActionHandler(&Second);
    emit Third.publishGameAction(actionOfType(1));
    EXPECT_TRUE(m_Log.empty());

    m_Context.connectGameActionRouting();
    emit Third.publishGameAction(actionOfType(2));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"third:2", "first:2", "second:1002"}));

    // The names are used once: a second call connects nothing again.
    m_Log.clear();
    m_Context.connectGameActionRouting();
    emit First.publishGameAction(actionOfType(3));
    EXPECT_TRUE(m_Log.empty()) << "First was only named as a handler";
    emit Third.publishGameAction(actionOfType(4));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"third:4", "first:4", "second:1004"}));
}

TEST_F(ClientModuleContext, RoutingWithoutARouterThrowsAndAGoneObjectIsLeftOut)
{
    TTestService Service(QStringLiteral("service"), m_Log);
    m_Context.addGameActionHandler(&Service);
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "no game-action router was named");
    // Nothing named, nothing needed.
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "no exception");

    nameRouter();
    auto pGone = std::make_unique<TTestService>(QStringLiteral("gone"), m_Log);
    m_Context.addGameActionPublisher(pGone.get());
    m_Context.addGameActionHandler(pGone.get());
    m_Context.addGameActionHandler(&Service);
    pGone.reset();
    m_Context.connectGameActionRouting();
    m_Router.receive(actionOfType(5));
    EXPECT_EQ(m_Log, std::vector<std::string>{"service:5"});
}

struct TFirstService
{
};
struct TSecondService
{
};
struct TThirdService
{
};

TEST_F(ClientModuleContext, ARunningPhaseRefusesWhatItDidNotDeclare)
{
    m_Services.declare<TFirstService>("m_pFirst");
    m_Services.declare<TSecondService>("m_pSecond");
    m_Services.declare<TThirdService>("m_pThird");
    m_Services.publish(std::make_shared<TFirstService>());
    m_Services.publish(std::make_shared<TThirdService>());

    norva::contracts::TPhaseServices Declared;
    Declared.needs<TFirstService>().provides<TSecondService>();
    m_Context.setRunningPhase("TModule phase 2", &Declared);
    EXPECT_EQ(logicErrorOf([&] { m_Context.require<TFirstService>(); }), "no exception");
    EXPECT_EQ(logicErrorOf([&] { m_Context.publish(std::make_shared<TSecondService>()); }), "no exception");
    // What a phase provides it may also require once it is there.
    EXPECT_EQ(logicErrorOf([&] { m_Context.require<TSecondService>(); }), "no exception");
    EXPECT_EQ(logicErrorOf([&] { m_Context.require<TThirdService>(); }),
              "TModule phase 2 requires m_pThird without declaring it");
    EXPECT_EQ(logicErrorOf([&] { m_Context.publish(std::make_shared<TFirstService>()); }),
              "TModule phase 2 publishes m_pFirst without declaring it");
    // Looking a service up is no need: a phase may do without what it finds.
    EXPECT_NE(m_Context.find<TThirdService>(), nullptr);

    // Between phases nothing is checked.
    m_Context.setRunningPhase(std::string(), nullptr);
    EXPECT_EQ(logicErrorOf([&] { m_Context.require<TThirdService>(); }), "no exception");
}

TEST_F(ClientModuleContext, ContextPropertiesAreSetOnTheEnginesRootContext)
{
    QObject Object;
    m_Context.setContextProperty(QStringLiteral("SomeService"), &Object);
    m_Context.setContextProperty(QStringLiteral("SomeFlag"), QVariant(false));
    EXPECT_EQ(m_Engine.rootContext()->contextProperty(QStringLiteral("SomeService")).value<QObject*>(), &Object);
    EXPECT_EQ(m_Engine.rootContext()->contextProperty(QStringLiteral("SomeFlag")), QVariant(false));
}

} // namespace

#include "clientmodulecontexttest.moc"
