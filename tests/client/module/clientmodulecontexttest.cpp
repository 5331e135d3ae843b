// The context of the client's modules: the game-action routing made from the names the modules
// give, and the QML context properties.
#include "client/module/clientmodulecontext.h"
#include "logicerrorof.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using norva::client::TClientModuleContext;
using norva::client::TClientServiceRegistry;

// Passes what arrives at its receiving slot on through its publishing signal.
class TTestRouter : public QObject
{
    Q_OBJECT

signals:
    void passOn(QString Action);

public slots:
    void receive(QString Action) { emit passOn(Action); }
};

// Publishes actions and notes the ones it handles in a shared log.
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
    void publishGameAction(QString Action);

public slots:
    virtual void handleGameAction(QString Action) { m_Log.push_back((m_Name + ':' + Action).toStdString()); }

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
    void handleGameAction(QString Action) override { TTestService::handleGameAction(Action + "!"); }
};

// A handler whose slot takes something else than what the router publishes.
class TMismatchedService : public QObject
{
    Q_OBJECT

public slots:
    void handleGameAction(int) {}
};

class ClientModuleContext : public testing::Test
{
protected:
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
    m_Context.setGameActionRouter(&m_Router, "receive", "passOn");
    m_Context.addGameActionPublisher(&Third);
    m_Context.addGameActionHandler(&Third);
    m_Context.addGameActionHandler(&First);
    m_Context.addGameActionHandler(&Second);
    emit Third.publishGameAction(QStringLiteral("a"));
    EXPECT_TRUE(m_Log.empty());

    m_Context.connectGameActionRouting();
    emit Third.publishGameAction(QStringLiteral("b"));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"third:b", "first:b", "second:b!"}));

    // The names are used once: a second call connects nothing again.
    m_Log.clear();
    m_Context.connectGameActionRouting();
    emit First.publishGameAction(QStringLiteral("c"));
    EXPECT_TRUE(m_Log.empty()) << "First was only named as a handler";
    emit Third.publishGameAction(QStringLiteral("d"));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"third:d", "first:d", "second:d!"}));
}

TEST_F(ClientModuleContext, RoutingThatCannotBeMadeThrows)
{
    TTestService Service(QStringLiteral("service"), m_Log);
    m_Context.addGameActionHandler(&Service);
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "no game-action router was named");
    // Nothing named, nothing needed.
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "no exception");

    m_Context.setGameActionRouter(&m_Router, "receive", "passOn");
    QObject Plain;
    m_Context.addGameActionPublisher(&Plain);
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "QObject has no signal publishGameAction");

    TMismatchedService Mismatched;
    m_Context.addGameActionHandler(&Mismatched);
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }),
              "cannot connect TTestRouter::passOn(QString) to TMismatchedService::handleGameAction(int)");

    m_Context.setGameActionRouter(&m_Router, "receiveNothing", "passOn");
    m_Context.addGameActionHandler(&Service);
    EXPECT_EQ(logicErrorOf([&] { m_Context.connectGameActionRouting(); }), "TTestRouter has no slot receiveNothing");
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
