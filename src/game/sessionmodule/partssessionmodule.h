#pragma once

#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/igamesessionmodule.h"
#include "game/sessionmodule/servermessageconnection.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace norva::game
{

// A session module that names its parts and steps in its constructor, each in the phase that
// runs it, with the parts the phase needs; a phase runs its steps in the order they were named.
//
//     partFrom<TMarketProtocolMessageHandler, TMarketStorage>("MarketProtocolMessageHandler",
//                                                             ProtocolMessageHandler);
//     handles<TMarketGameActionHandler>(GameActionHandlerReceives);
class TPartsSessionModule : public IGameSessionModule
{
public:
    using TStep = std::function<void(TGameSessionModuleContext& Context)>;

    using TDeclaration = std::function<void(norva::client::TPhaseServices& Parts)>;

    // What a phase needs besides what its steps name.
    class TPhaseNeeds
    {
    public:
        TPhaseNeeds(TPartsSessionModule& Module, int Phase)
            : m_Module(Module)
            , m_Phase(Phase)
        {
        }

        template <typename... TNeeded>
        TPhaseNeeds& needs()
        {
            m_Module.m_PhaseDeclarations[m_Phase].push_back([](norva::client::TPhaseServices& Parts)
                                                            { Parts.needs<TNeeded...>(); });
            return *this;
        }

    private:
        TPartsSessionModule& m_Module;
        int m_Phase;
    };

    void declareParts(norva::client::TClientServiceRegistry& Parts) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Parts) const override;
    void runPhase(TGameSessionModuleContext& Context, int Phase) override;

protected:
    // In Phase, the part that Make(context) makes is published under Name.
    template <typename TPart, typename TMake>
    TPhaseNeeds part(const char* Name, int Phase, TMake Make)
    {
        declares<TPart>(Name, Phase);
        return step(Phase, [Make](TGameSessionModuleContext& Context)
                    { Context.publish(std::shared_ptr<TPart>(Make(Context))); });
    }

    // The part TPart, published under Name by a step of Phase that makes it together with others.
    template <typename TPart>
    void declares(const char* Name, int Phase)
    {
        m_Declarations.push_back([Name](norva::client::TClientServiceRegistry& Parts) { Parts.declare<TPart>(Name); });
        m_PhaseDeclarations[Phase].push_back([](norva::client::TPhaseServices& Parts) { Parts.provides<TPart>(); });
    }

    // In Phase, the part made from the parts TFrom, in that order, is published under Name.
    template <typename TPart, typename... TFrom>
    TPhaseNeeds partFrom(const char* Name, int Phase)
    {
        return part<TPart>(Name, Phase,
                           [](TGameSessionModuleContext& Context)
                           { return std::make_shared<TPart>(Context.require<TFrom>()...); })
            .template needs<TFrom...>();
    }

    // In Phase, Step(context).
    TPhaseNeeds step(int Phase, TStep Step)
    {
        m_Steps.emplace_back(Phase, std::move(Step));
        return TPhaseNeeds(*this, Phase);
    }

    // In Phase, Connect(queue, handler): the handler's messages from the queue, or its sends to it.
    template <typename TQueue, typename THandler>
    TPhaseNeeds connects(int Phase, void (*Connect)(TQueue*, THandler*))
    {
        return step(Phase, [Connect](TGameSessionModuleContext& Context)
                    { Connect(Context.require<TQueue>().get(), Context.require<THandler>().get()); })
            .template needs<THandler, TQueue>();
    }

    // In Phase, the queue's server message Signal goes to the slot Slot of the part THandler, as
    // connectServerMessage connects it under the message's Name.
    template <typename TQueue, typename THandler, typename TSignal, typename TSlot>
    TPhaseNeeds receives(int Phase, TSignal Signal, TSlot Slot, const char* Name,
                         EServerMessageFailure Failure = EServerMessageFailure::LoggedAndDropped)
    {
        return step(Phase,
                    [Signal, Slot, Name, Failure](TGameSessionModuleContext& Context)
                    {
                        connectServerMessage(Context.require<TQueue>().get(), Signal, Context.require<THandler>().get(),
                                             Slot, Name, Failure);
                    })
            .template needs<THandler, TQueue>();
    }

    // In Phase, the signal Signal of the part TFrom goes to the slot Slot of the part TTo.
    template <typename TFrom, typename TTo, typename TSignal, typename TSlot>
    TPhaseNeeds relays(int Phase, TSignal Signal, TSlot Slot)
    {
        return step(Phase, [Signal, Slot](TGameSessionModuleContext& Context)
                    { QObject::connect(Context.require<TFrom>().get(), Signal, Context.require<TTo>().get(), Slot); })
            .template needs<TFrom, TTo>();
    }

    // In Phase, the frame updater TUpdater gets the step that advances the part TPart by Advance
    // to each frame's timestamp.
    template <typename TUpdater, typename TPart, typename TAdvance>
    TPhaseNeeds everyFrame(int Phase, TAdvance Advance)
    {
        return step(Phase,
                    [Advance](TGameSessionModuleContext& Context)
                    {
                        Context.require<TUpdater>()->addStep(
                            [pPart = Context.require<TPart>(), Advance](const auto& Timestamp)
                            { ((*pPart).*Advance)(Timestamp); });
                    })
            .template needs<TPart, TUpdater>();
    }

    // In Phase, the client's service TGiven that the session is handed goes to the part TPart by
    // Set; a session that has not made the part has nothing to hand it to.
    template <typename TPart, typename TGiven, typename TSet>
    TPhaseNeeds handsOver(int Phase, TSet Set)
    {
        return step(Phase,
                    [Set](TGameSessionModuleContext& Context)
                    {
                        if (const auto pPart = Context.find<TPart>())
                        {
                            ((*pPart).*Set)(Context.handedOver<TGiven>());
                        }
                    });
    }

    // In Phase, the part TPart takes the session router's actions, or publishes into it.
    template <typename TPart>
    TPhaseNeeds handles(int Phase)
    {
        return step(Phase, [](TGameSessionModuleContext& Context)
                    { Context.addGameActionHandler(Context.require<TPart>().get()); })
            .template needs<TPart>();
    }
    template <typename TPart>
    TPhaseNeeds publishes(int Phase)
    {
        return step(Phase, [](TGameSessionModuleContext& Context)
                    { Context.addGameActionPublisher(Context.require<TPart>().get()); })
            .template needs<TPart>();
    }

private:
    std::vector<std::function<void(norva::client::TClientServiceRegistry&)>> m_Declarations;
    // What each phase provides and needs, in the order the steps named it.
    std::map<int, std::vector<TDeclaration>> m_PhaseDeclarations;
    std::vector<std::pair<int, TStep>> m_Steps;
};

} // namespace norva::game
