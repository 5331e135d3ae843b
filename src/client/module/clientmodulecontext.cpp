#include "client/module/clientmodulecontext.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <stdexcept>
#include <string>

namespace norva::client
{

namespace
{

// The method of Object named Name of the given kind. A method that a subclass declares again
// with the same signature counts once, as its most derived declaration; overloads are ambiguous.
QMetaMethod uniqueMethod(const QObject& Object, const QByteArray& Name, QMetaMethod::MethodType Type)
{
    const QMetaObject* pMetaObject = Object.metaObject();
    QMetaMethod Found;
    bool Ambiguous = false;
    for (int Index = 0; Index < pMetaObject->methodCount(); ++Index)
    {
        const QMetaMethod Method = pMetaObject->method(Index);
        if (Method.methodType() != Type || Method.name() != Name)
        {
            continue;
        }
        if (Found.isValid() && Found.methodSignature() != Method.methodSignature())
        {
            Ambiguous = true;
        }
        Found = Method;
    }
    if (!Found.isValid() || Ambiguous)
    {
        const char* Kind = Type == QMetaMethod::Signal ? "signal" : "slot";
        throw std::logic_error(std::string(pMetaObject->className()) + (Ambiguous ? " has several " : " has no ") +
                               Kind + " " + Name.toStdString());
    }
    return Found;
}

void connectMethods(QObject& Sender, const QMetaMethod& Signal, QObject& Receiver, const QMetaMethod& Slot)
{
    if (!QMetaObject::checkConnectArgs(Signal, Slot) || !QObject::connect(&Sender, Signal, &Receiver, Slot))
    {
        throw std::logic_error("cannot connect " + std::string(Sender.metaObject()->className()) +
                               "::" + Signal.methodSignature().toStdString() + " to " +
                               Receiver.metaObject()->className() + "::" + Slot.methodSignature().toStdString());
    }
}

} // namespace

TClientModuleContext::TClientModuleContext(TClientServiceRegistry& Services, QQmlEngine* pQmlEngine)
    : m_Services(Services)
    , m_pQmlEngine(pQmlEngine)
{
}

void TClientModuleContext::setContextProperty(const QString& Name, QObject* pObject) const
{
    m_pQmlEngine->rootContext()->setContextProperty(Name, pObject);
}

void TClientModuleContext::setContextProperty(const QString& Name, const QVariant& Value) const
{
    m_pQmlEngine->rootContext()->setContextProperty(Name, Value);
}

void TClientModuleContext::setGameActionRouter(QObject* pRouter, const char* ReceivingSlot,
                                               const char* PublishingSignal)
{
    m_pGameActionRouter = pRouter;
    m_RouterReceivingSlot = ReceivingSlot;
    m_RouterPublishingSignal = PublishingSignal;
}

void TClientModuleContext::addGameActionPublisher(QObject* pPublisher)
{
    m_GameActionPublishers.emplace_back(pPublisher);
}

void TClientModuleContext::addGameActionHandler(QObject* pHandler)
{
    m_GameActionHandlers.emplace_back(pHandler);
}

void TClientModuleContext::connectGameActionRouting()
{
    const std::vector<QPointer<QObject>> Publishers = std::move(m_GameActionPublishers);
    const std::vector<QPointer<QObject>> Handlers = std::move(m_GameActionHandlers);
    m_GameActionPublishers.clear();
    m_GameActionHandlers.clear();
    if (Publishers.empty() && Handlers.empty())
    {
        return;
    }
    if (!m_pGameActionRouter)
    {
        throw std::logic_error("no game-action router was named");
    }
    QObject& Router = *m_pGameActionRouter;
    const QMetaMethod RouterReceives = uniqueMethod(Router, m_RouterReceivingSlot, QMetaMethod::Slot);
    const QMetaMethod RouterPublishes = uniqueMethod(Router, m_RouterPublishingSignal, QMetaMethod::Signal);
    const bool GuardsHandlers = Router.metaObject()->indexOfMethod("addGameActionHandler(QObject*)") >= 0;
    for (const QPointer<QObject>& pPublisher : Publishers)
    {
        if (pPublisher)
        {
            connectMethods(*pPublisher, uniqueMethod(*pPublisher, "publishGameAction", QMetaMethod::Signal), Router,
                           RouterReceives);
        }
    }
    for (const QPointer<QObject>& pHandler : Handlers)
    {
        if (!pHandler)
        {
            continue;
        }
        const QMetaMethod Slot = uniqueMethod(*pHandler, "handleGameAction", QMetaMethod::Slot);
        if (GuardsHandlers)
        {
            // The router keeps a failing handler from stopping the others.
            QMetaObject::invokeMethod(&Router, "addGameActionHandler", Qt::DirectConnection,
                                      Q_ARG(QObject*, pHandler.data()));
        }
        else
        {
            connectMethods(Router, RouterPublishes, *pHandler, Slot);
        }
    }
}

} // namespace norva::client
