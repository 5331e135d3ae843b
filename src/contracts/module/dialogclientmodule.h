#pragma once

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/iclientmodule.h"
#include "contracts/module/phaseservices.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QQuickItem;

namespace norva::contracts
{

// A module whose services are the client's dialogs (and objects like them): each is made once in
// a phase of the game window build, joins the game-action routing, is handed every session and
// may close when a session ends or take every frame. A module names its services in its
// constructor, each with the phases of its steps; within a phase the steps run in the order they
// were named, and a step of a service that has not been made does nothing.
//
//     dialog<TMarketController>("m_pMarketController", MarketDialog, &makeMarketDialog)
//         .publishesIn(MarketDialogRouting)
//         .followsSessionIn(MarketDialogFollowsSession, &TMarketController::setGameSession);
class TDialogClientModule : public IClientModule
{
public:
    // Where the dialogs go: the item called "dialogPlaceholder" of a window service, which every
    // phase that makes a dialog needs.
    struct TDialogParent
    {
        TClientServiceRegistry::TServiceKey window = nullptr;
        QQuickItem* (*find)(const TClientModuleContext& Context) = nullptr;
    };

    template <typename TWindow>
    static TDialogParent placeholderOf()
    {
        return {TClientServiceRegistry::keyOf<TWindow>(), [](const TClientModuleContext& Context) -> QQuickItem* {
                    return Context.require<TWindow>()->findItem(QStringLiteral("dialogPlaceholder"));
                }};
    }

    using TCreationStep = std::function<void(TClientModuleContext& Context)>;
    using TRoutingStep = std::function<void(TClientModuleContext& Context)>;
    using TSessionStep = std::function<void(TClientModuleContext& Context, const TGameSessionChange& Change)>;
    using TFrameStep = std::function<void(TClientModuleContext& Context, const TClientFrame& Frame)>;

    // The steps of one service of type TService, each in the phase it names.
    template <typename TService>
    class TServiceSteps
    {
    public:
        explicit TServiceSteps(TDialogClientModule& Module, int MadeIn)
            : m_Module(Module)
            , m_MadeIn(MadeIn)
        {
        }

        // The phase that makes the service also needs these services.
        template <typename... TNeeded>
        TServiceSteps& needs()
        {
            m_Module.declareIn(m_MadeIn, [](TPhaseServices& Services) { Services.needs<TNeeded...>(); });
            return *this;
        }

        // The service publishes into the router, takes the router's actions, or both.
        TServiceSteps& publishesIn(int Phase)
        {
            return routesIn(Phase, [](TClientModuleContext& Context, TService& Service)
                            { Context.addGameActionPublisher(&Service); });
        }
        TServiceSteps& handlesIn(int Phase)
        {
            return routesIn(Phase, [](TClientModuleContext& Context, TService& Service)
                            { Context.addGameActionHandler(&Service); });
        }
        TServiceSteps& publishesAndHandlesIn(int Phase)
        {
            return routesIn(Phase, [](TClientModuleContext& Context, TService& Service)
                            { Context.addGameActionPublisherAndHandler(&Service); });
        }
        // The part of the service that Part gives (a member function returning a reference) takes
        // the router's actions.
        template <typename TPartOf>
        TServiceSteps& partHandlesIn(int Phase, TPartOf Part)
        {
            return routesIn(Phase, [Part](TClientModuleContext& Context, TService& Service)
                            { Context.addGameActionHandler(&std::invoke(Part, Service)); });
        }

        // Take(service, new session): a member function or a callable.
        template <typename TTake>
        TServiceSteps& followsSessionIn(int Phase, TTake Take)
        {
            return onSessionChangeIn(Phase,
                                     [Take](TClientModuleContext&, TService& Service, const TGameSessionChange& Change)
                                     { std::invoke(Take, Service, Change.pNewSession); });
        }
        // Take(the part of the service that Part gives, new session).
        template <typename TPartOf, typename TTake>
        TServiceSteps& partFollowsSessionIn(int Phase, TPartOf Part, TTake Take)
        {
            return onSessionChangeIn(
                Phase, [Part, Take](TClientModuleContext&, TService& Service, const TGameSessionChange& Change)
                { std::invoke(Take, std::invoke(Part, Service), Change.pNewSession); });
        }
        // Take(service, the client's service of type TGiven or an empty pointer).
        template <typename TGiven, typename TTake>
        TServiceSteps& takesIn(int Phase, TTake Take)
        {
            return onSessionChangeIn(Phase,
                                     [Take](TClientModuleContext& Context, TService& Service, const TGameSessionChange&)
                                     { std::invoke(Take, Service, Context.find<TGiven>()); });
        }
        // Close(service), for the phases of an ended session.
        template <typename TClose>
        TServiceSteps& closesIn(int Phase, TClose Close)
        {
            return onSessionChangeIn(Phase, [Close](TClientModuleContext&, TService& Service, const TGameSessionChange&)
                                     { std::invoke(Close, Service); });
        }
        // Step(context, service, change) when the session changes.
        template <typename TStep>
        TServiceSteps& onSessionChangeIn(int Phase, TStep Step)
        {
            m_Module.addSessionStep(Phase,
                                    [Step](TClientModuleContext& Context, const TGameSessionChange& Change)
                                    {
                                        if (const auto pService = Context.find<TService>())
                                        {
                                            Step(Context, *pService, Change);
                                        }
                                    });
            return *this;
        }

        // Run(service) on every frame.
        template <typename TRun>
        TServiceSteps& eachFrameIn(int Phase, TRun Run)
        {
            m_Module.addFrameStep(Phase,
                                  [Run](TClientModuleContext& Context, const TClientFrame&)
                                  {
                                      if (const auto pService = Context.find<TService>())
                                      {
                                          std::invoke(Run, *pService);
                                      }
                                  });
            return *this;
        }

    private:
        template <typename TStep>
        TServiceSteps& routesIn(int Phase, TStep Step)
        {
            m_Module.addRoutingStep(Phase,
                                    [Step](TClientModuleContext& Context)
                                    {
                                        if (const auto pService = Context.find<TService>())
                                        {
                                            Step(Context, *pService);
                                        }
                                    });
            return *this;
        }

        TDialogClientModule& m_Module;
        int m_MadeIn;
    };

    explicit TDialogClientModule(TDialogParent Parent);
    ~TDialogClientModule() override;

    void declareServices(TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, TPhaseServices& Services) const override;
    void createServices(TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(TClientModuleContext& Context, int Phase) override;
    void changeGameSession(TClientModuleContext& Context, int Phase, const TGameSessionChange& Change) override;
    void runFrame(TClientModuleContext& Context, int Phase, const TClientFrame& Frame) override;

protected:
    // A dialog made in Phase by Make(context, the dialog placeholder) and published under Name.
    template <typename TDialog, typename TMake>
    TServiceSteps<TDialog> dialog(const char* Name, int Phase, TMake Make)
    {
        const TDialogParent Parent = m_Parent;
        needWindowIn(Phase);
        return service<TDialog>(
            Name, Phase, [Parent, Make](TClientModuleContext& Context) { return Make(Context, Parent.find(Context)); });
    }

    // A dialog made in Phase from the QML engine and the dialog placeholder alone.
    template <typename TDialog>
    TServiceSteps<TDialog> dialog(const char* Name, int Phase)
    {
        return dialog<TDialog>(Name, Phase,
                               [](TClientModuleContext& Context, QQuickItem* pPlaceholder)
                               { return std::make_shared<TDialog>(Context.qmlEngine(), pPlaceholder); });
    }

    // A service made in Phase by Make(context) and published under Name.
    template <typename TService, typename TMake>
    TServiceSteps<TService> service(const char* Name, int Phase, TMake Make)
    {
        m_Declarations.push_back([Name](TClientServiceRegistry& Services) { Services.declare<TService>(Name); });
        declareIn(Phase, [](TPhaseServices& Services) { Services.provides<TService>(); });
        addCreationStep(Phase, [Make](TClientModuleContext& Context)
                        { Context.publish(std::shared_ptr<TService>(Make(Context))); });
        return TServiceSteps<TService>(*this, Phase);
    }

    // The steps of a service made elsewhere in this module.
    template <typename TService>
    TServiceSteps<TService> steps()
    {
        return TServiceSteps<TService>(*this, NoPhase);
    }

    // A phase that makes something calls registerQmlTypes() first: the QML of what it makes names
    // the module's types.
    void registerQmlTypesBeforeMaking() { m_RegisterQmlTypesBeforeMaking = true; }

    // A module's own steps, in the order of the steps named so far.
    void addCreationStep(int Phase, TCreationStep Step);
    void addRoutingStep(int Phase, TRoutingStep Step);
    void addSessionStep(int Phase, TSessionStep Step);
    void addFrameStep(int Phase, TFrameStep Step);

private:
    static constexpr int NoPhase = -1;

    void needWindowIn(int Phase);
    void declareIn(int Phase, std::function<void(TPhaseServices&)> Declaration);

    TDialogParent m_Parent;
    bool m_RegisterQmlTypesBeforeMaking = false;
    std::vector<std::function<void(TClientServiceRegistry&)>> m_Declarations;
    // What each phase provides and needs, in the order the steps named it.
    std::map<int, std::vector<std::function<void(TPhaseServices&)>>> m_PhaseDeclarations;
    std::vector<int> m_PhasesNeedingWindow;
    std::vector<std::pair<int, TCreationStep>> m_CreationSteps;
    std::vector<std::pair<int, TRoutingStep>> m_RoutingSteps;
    std::vector<std::pair<int, TSessionStep>> m_SessionSteps;
    std::vector<std::pair<int, TFrameStep>> m_FrameSteps;
};

} // namespace norva::contracts
