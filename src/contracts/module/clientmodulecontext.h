#pragma once

#include "contracts/module/clientserviceregistry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace norva::input
{
class IGameAction;
}

namespace norva::contracts
{

class TPhaseServices;

using TGameActionPointer = std::shared_ptr<norva::input::IGameAction>;
// What receives an action: the router's receiving slot or a handler's handleGameAction.
using TGameActionReceiver = std::function<void(TGameActionPointer)>;

// What a module works with while its owner runs it: the owner's services, the QML engine, the
// main window once it exists, and the game-action routing that the modules take part in.
//
// Routing: during the owner's routing step, the router's owner names the router and every module
// names its publishers (with a signal publishGameAction) and handlers (with a slot
// handleGameAction); connectGameActionRouting then connects every publisher to the router and
// makes the router hand its actions to every handler, each in the order they were named. Both
// are named with their own types, so a publisher without that signal or a handler without that
// slot does not compile.
//
// Declared phases: while a phase that declared its services runs, publishing a service it did
// not declare to provide, or requiring one it declared neither to need nor to provide, throws
// std::logic_error "<phase> publishes <name> without declaring it" (or "requires").
class TClientModuleContext
{
public:
    TClientModuleContext(TClientServiceRegistry& Services, QQmlEngine* pQmlEngine);
    TClientModuleContext(const TClientModuleContext&) = delete;
    TClientModuleContext& operator=(const TClientModuleContext&) = delete;

    TClientServiceRegistry& services() const { return m_Services; }

    template <typename T>
    std::shared_ptr<T> require() const
    {
        checkDeclared(TClientServiceRegistry::keyOf<T>(), false);
        return m_Services.require<T>();
    }
    template <typename T>
    std::shared_ptr<T> find() const
    {
        return m_Services.find<T>();
    }
    template <typename T>
    void publish(std::shared_ptr<T> pService)
    {
        checkDeclared(TClientServiceRegistry::keyOf<T>(), true);
        m_Services.publish<T>(std::move(pService));
    }

    // The phase that runs now, called Label in messages, with the services it declared; null
    // between phases and for phases that declare nothing.
    void setRunningPhase(std::string Label, const TPhaseServices* pServices);

    // Not owned.
    QQmlEngine* qmlEngine() const { return m_pQmlEngine; }
    // Sets a property of the QML engine's root context.
    void setContextProperty(const QString& Name, QObject* pObject) const;
    void setContextProperty(const QString& Name, const QVariant& Value) const;

    // Null until the owner has a window.
    QQuickWindow* mainWindow() const { return m_pMainWindow; }
    void setMainWindow(QQuickWindow* pMainWindow) { m_pMainWindow = pMainWindow; }
    // The main window's root QML object, the parent of the game window's items; null until the
    // owner builds the game window.
    QObject* mainWindowRootObject() const { return m_pMainWindowRootObject; }
    void setMainWindowRootObject(QObject* pRootObject) { m_pMainWindowRootObject = pRootObject; }

    // The router: the publishers' actions go to Receive; AddHandler makes the router hand every
    // action it publishes to a handler (the object, and how it takes an action), after those
    // added before.
    using TAddGameActionHandler = std::function<void(QObject* pHandler, TGameActionReceiver Receive)>;
    void setGameActionRouter(QObject* pRouter, TGameActionReceiver Receive, TAddGameActionHandler AddHandler);

    template <typename TPublisher>
    void addGameActionPublisher(TPublisher* pPublisher)
    {
        m_GameActionPublishers.push_back(
            {pPublisher, [pPublisher](QObject* pRouter, const TGameActionReceiver& Receive)
             { QObject::connect(pPublisher, &TPublisher::publishGameAction, pRouter, Receive); }});
    }

    template <typename THandler>
    void addGameActionHandler(THandler* pHandler)
    {
        m_GameActionHandlers.push_back({pHandler, [pHandler](TGameActionPointer pGameAction)
                                        { pHandler->handleGameAction(std::move(pGameAction)); }});
    }

    // Both, for an object that publishes and handles actions; nothing for a null object.
    template <typename TObject>
    void addGameActionPublisherAndHandler(TObject* pObject)
    {
        if (pObject != nullptr)
        {
            addGameActionPublisher(pObject);
            addGameActionHandler(pObject);
        }
    }

    // Makes the connections named since the last call (see above) and forgets the names. Throws
    // std::logic_error "no game-action router was named" when there is something to connect but
    // no router.
    void connectGameActionRouting();

private:
    struct TPublisher
    {
        QPointer<QObject> pObject;
        std::function<void(QObject* pRouter, const TGameActionReceiver& Receive)> connect;
    };
    struct THandler
    {
        QPointer<QObject> pObject;
        TGameActionReceiver receive;
    };

    // Throws when a declared phase runs and did not name Key (see above).
    void checkDeclared(TClientServiceRegistry::TServiceKey Key, bool Publishing) const;

    TClientServiceRegistry& m_Services;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    QPointer<QObject> m_pMainWindowRootObject;
    QPointer<QObject> m_pGameActionRouter;
    TGameActionReceiver m_RouterReceive;
    TAddGameActionHandler m_AddGameActionHandler;
    std::vector<TPublisher> m_GameActionPublishers;
    std::vector<THandler> m_GameActionHandlers;
    std::string m_RunningPhase;
    const TPhaseServices* m_pRunningPhaseServices = nullptr;
};

} // namespace norva::contracts
