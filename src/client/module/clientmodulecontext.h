#pragma once

#include "client/module/clientserviceregistry.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace norva::client
{

// What a module works with while its owner runs it: the owner's services, the QML engine, the
// main window once it exists, and the game-action routing that the modules take part in.
//
// Routing: during the owner's routing step, the router's owner names the router and every module
// names its publishers (a signal "publishGameAction") and handlers (a slot "handleGameAction");
// connectGameActionRouting then connects every publisher to the router's receiving slot and the
// router's publishing signal to every handler, each in the order they were named. The
// connections are made through the meta-object system, so the context needs no feature's
// headers; a missing or ambiguous method, or arguments that do not fit, throw std::logic_error.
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
        m_Services.publish<T>(std::move(pService));
    }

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

    // The router: actions arrive at its slot named ReceivingSlot and leave through its signal
    // named PublishingSignal.
    void setGameActionRouter(QObject* pRouter, const char* ReceivingSlot, const char* PublishingSignal);
    void addGameActionPublisher(QObject* pPublisher);
    void addGameActionHandler(QObject* pHandler);
    // Makes the connections named since the last call (see above) and forgets the names. Throws
    // std::logic_error "no game-action router was named" when there is something to connect but
    // no router.
    void connectGameActionRouting();

private:
    TClientServiceRegistry& m_Services;
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    QPointer<QObject> m_pMainWindowRootObject;
    QPointer<QObject> m_pGameActionRouter;
    QByteArray m_RouterReceivingSlot;
    QByteArray m_RouterPublishingSignal;
    std::vector<QPointer<QObject>> m_GameActionPublishers;
    std::vector<QPointer<QObject>> m_GameActionHandlers;
};

} // namespace norva::client
