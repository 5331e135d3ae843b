#pragma once

#include "contracts/module/moduleparts.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/igamesessionmodule.h"
#include "game/sessionmodule/servermessageconnection.h"

namespace norva::game
{

// A session module that names its parts and steps in its constructor, each in the phase that
// runs it, with the parts the phase needs; a phase runs its steps in the order they were named.
//
//     partFrom<TMarketProtocolMessageHandler, TMarketStorage>("MarketProtocolMessageHandler",
//                                                             ProtocolMessageHandler);
//     handles<TMarketGameActionHandler>(GameActionHandlerReceives);
class TPartsSessionModule : public IGameSessionModule,
                            protected norva::contracts::TModuleParts<TGameSessionModuleContext>
{
public:
    void declareParts(norva::contracts::TClientServiceRegistry& Parts) override { declareNamedParts(Parts); }
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Parts) const override
    {
        declarePhaseParts(Phase, Parts);
    }
    void runPhase(TGameSessionModuleContext& Context, int Phase) override { runPhaseSteps(Context, Phase); }

protected:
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

    // In Phase, the server message that the feature adds to the protocol with the payload
    // TPayload: the queue TQueue's protocol reads it with Read from then on, and its payloads go
    // to the slot Slot of the part THandler, as connectFeatureServerMessage connects them.
    template <typename TQueue, typename TPayload, typename THandler, typename TRead, typename TSlot>
    TPhaseNeeds receivesOwn(int Phase, TRead Read, TSlot Slot, const char* Name,
                            EServerMessageFailure Failure = EServerMessageFailure::LoggedAndDropped)
    {
        return step(Phase,
                    [Read, Slot, Name, Failure](TGameSessionModuleContext& Context)
                    {
                        TQueue::template addFeatureServerMessage<TPayload>(Name, Read);
                        connectFeatureServerMessage<TPayload>(Context.require<TQueue>().get(),
                                                              &TQueue::receivedFeatureServerMessage,
                                                              Context.require<THandler>().get(), Slot, Name, Failure);
                    })
            .template needs<THandler, TQueue>();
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
};

} // namespace norva::game
