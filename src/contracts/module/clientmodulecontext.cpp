#include "contracts/module/clientmodulecontext.h"

#include "contracts/module/phaseservices.h"
#include <QQmlContext>
#include <QQmlEngine>

#include <stdexcept>
#include <string>

namespace norva::contracts
{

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

void TClientModuleContext::setRunningPhase(std::string Label, const TPhaseServices* pServices)
{
    m_RunningPhase = std::move(Label);
    m_pRunningPhaseServices = pServices;
}

void TClientModuleContext::checkDeclared(TClientServiceRegistry::TServiceKey Key, bool Publishing) const
{
    if (m_pRunningPhaseServices == nullptr)
    {
        return;
    }
    const bool Declared =
        m_pRunningPhaseServices->providesService(Key) || (!Publishing && m_pRunningPhaseServices->needsService(Key));
    if (!Declared)
    {
        const std::string Name = m_Services.nameOf(Key);
        throw std::logic_error(m_RunningPhase + (Publishing ? " publishes " : " requires ") +
                               (Name.empty() ? std::string("a service without a declaration") : Name) +
                               " without declaring it");
    }
}

void TClientModuleContext::setGameActionRouter(QObject* pRouter, TGameActionReceiver Receive,
                                               TAddGameActionHandler AddHandler)
{
    m_pGameActionRouter = pRouter;
    m_RouterReceive = std::move(Receive);
    m_AddGameActionHandler = std::move(AddHandler);
}

void TClientModuleContext::connectGameActionRouting()
{
    const std::vector<TPublisher> Publishers = std::move(m_GameActionPublishers);
    const std::vector<THandler> Handlers = std::move(m_GameActionHandlers);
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
    QObject* pRouter = m_pGameActionRouter.data();
    for (const TPublisher& Publisher : Publishers)
    {
        if (Publisher.pObject)
        {
            Publisher.connect(pRouter, m_RouterReceive);
        }
    }
    for (const THandler& Handler : Handlers)
    {
        if (Handler.pObject)
        {
            m_AddGameActionHandler(Handler.pObject.data(), Handler.receive);
        }
    }
}

} // namespace norva::contracts
