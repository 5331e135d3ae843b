#pragma once

#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace norva::contracts
{

// The parts a module names in its constructor, each in the phase that makes it, with the parts
// the phase needs, and the steps of its phases; a phase runs its steps in the order they were
// named. TContext is the context the module's phases run in: it requires and publishes parts.
template <typename TContext>
class TModuleParts
{
public:
    using TStep = std::function<void(TContext& Context)>;

    // What a phase needs besides what its steps name.
    class TPhaseNeeds
    {
    public:
        TPhaseNeeds(TModuleParts& Parts, int Phase)
            : m_Parts(Parts)
            , m_Phase(Phase)
        {
        }

        template <typename... TNeeded>
        TPhaseNeeds& needs()
        {
            m_Parts.m_PhaseDeclarations[m_Phase].push_back([](TPhaseServices& Services)
                                                           { Services.needs<TNeeded...>(); });
            return *this;
        }

    private:
        TModuleParts& m_Parts;
        int m_Phase;
    };

    // Every part under its name, in the order they were named.
    void declareNamedParts(TClientServiceRegistry& Registry) const
    {
        for (const auto& Declare : m_Declarations)
        {
            Declare(Registry);
        }
    }

    // What Phase provides and needs, in the order its steps named it.
    void declarePhaseParts(int Phase, TPhaseServices& Services) const
    {
        const auto Found = m_PhaseDeclarations.find(Phase);
        if (Found != m_PhaseDeclarations.end())
        {
            for (const auto& Declare : Found->second)
            {
                Declare(Services);
            }
        }
    }

    // The steps of Phase, in the order they were named.
    void runPhaseSteps(TContext& Context, int Phase) const
    {
        for (const auto& [StepPhase, Step] : m_Steps)
        {
            if (StepPhase == Phase)
            {
                Step(Context);
            }
        }
    }

    // The part TPart, published under Name by a step of Phase that makes it together with others.
    template <typename TPart>
    void declares(const char* Name, int Phase)
    {
        m_Declarations.push_back([Name](TClientServiceRegistry& Registry) { Registry.declare<TPart>(Name); });
        m_PhaseDeclarations[Phase].push_back([](TPhaseServices& Services) { Services.provides<TPart>(); });
    }

    // In Phase, the part that Make(context) makes is published under Name.
    template <typename TPart, typename TMake>
    TPhaseNeeds part(const char* Name, int Phase, TMake Make)
    {
        declares<TPart>(Name, Phase);
        return step(Phase, [Make](TContext& Context) { Context.publish(std::shared_ptr<TPart>(Make(Context))); });
    }

    // In Phase, the part made from the parts TFrom, in that order, is published under Name.
    template <typename TPart, typename... TFrom>
    TPhaseNeeds partFrom(const char* Name, int Phase)
    {
        return part<TPart>(Name, Phase,
                           [](TContext& Context)
                           { return std::make_shared<TPart>(Context.template require<TFrom>()...); })
            .template needs<TFrom...>();
    }

    // In Phase, Step(context).
    TPhaseNeeds step(int Phase, TStep Step)
    {
        m_Steps.emplace_back(Phase, std::move(Step));
        return TPhaseNeeds(*this, Phase);
    }

    // In Phase, the signal Signal of the part TFrom goes to the slot Slot of the part TTo.
    template <typename TFrom, typename TTo, typename TSignal, typename TSlot>
    TPhaseNeeds relays(int Phase, TSignal Signal, TSlot Slot)
    {
        return step(Phase,
                    [Signal, Slot](TContext& Context) {
                        QObject::connect(Context.template require<TFrom>().get(), Signal,
                                         Context.template require<TTo>().get(), Slot);
                    })
            .template needs<TFrom, TTo>();
    }

private:
    std::vector<std::function<void(TClientServiceRegistry&)>> m_Declarations;
    std::map<int, std::vector<std::function<void(TPhaseServices&)>>> m_PhaseDeclarations;
    std::vector<std::pair<int, TStep>> m_Steps;
};

} // namespace norva::contracts
