#include "client/module/dialogclientmodule.h"

#include <algorithm>

namespace norva::client
{

TDialogClientModule::TDialogClientModule(TDialogParent Parent)
    : m_Parent(Parent)
{
}

TDialogClientModule::~TDialogClientModule() = default;

void TDialogClientModule::declareServices(TClientServiceRegistry& Services)
{
    for (const auto& Declare : m_Declarations)
    {
        Declare(Services);
    }
}

void TDialogClientModule::declarePhase(int Phase, TPhaseServices& Services) const
{
    const auto Found = m_PhaseServices.find(Phase);
    if (Found != m_PhaseServices.end())
    {
        Services.providesKeys(Found->second.provided()).needsKeys(Found->second.needed());
    }
}

void TDialogClientModule::createServices(TClientModuleContext& Context, int Phase)
{
    const auto IsInPhase = [Phase](const auto& Step) { return Step.first == Phase; };
    if (m_RegisterQmlTypesBeforeMaking && std::any_of(m_CreationSteps.begin(), m_CreationSteps.end(), IsInPhase))
    {
        registerQmlTypes();
    }
    for (const auto& [StepPhase, Step] : m_CreationSteps)
    {
        if (StepPhase == Phase)
        {
            Step(Context);
        }
    }
}

void TDialogClientModule::connectGameActionRouting(TClientModuleContext& Context, int Phase)
{
    for (const auto& [StepPhase, Step] : m_RoutingSteps)
    {
        if (StepPhase == Phase)
        {
            Step(Context);
        }
    }
}

void TDialogClientModule::changeGameSession(TClientModuleContext& Context, int Phase, const TGameSessionChange& Change)
{
    for (const auto& [StepPhase, Step] : m_SessionSteps)
    {
        if (StepPhase == Phase)
        {
            Step(Context, Change);
        }
    }
}

void TDialogClientModule::runFrame(TClientModuleContext& Context, int Phase, const TClientFrame& Frame)
{
    for (const auto& [StepPhase, Step] : m_FrameSteps)
    {
        if (StepPhase == Phase)
        {
            Step(Context, Frame);
        }
    }
}

void TDialogClientModule::addCreationStep(int Phase, TCreationStep Step)
{
    m_CreationSteps.emplace_back(Phase, std::move(Step));
}

void TDialogClientModule::addRoutingStep(int Phase, TRoutingStep Step)
{
    m_RoutingSteps.emplace_back(Phase, std::move(Step));
}

void TDialogClientModule::addSessionStep(int Phase, TSessionStep Step)
{
    m_SessionSteps.emplace_back(Phase, std::move(Step));
}

void TDialogClientModule::addFrameStep(int Phase, TFrameStep Step)
{
    m_FrameSteps.emplace_back(Phase, std::move(Step));
}

void TDialogClientModule::needWindowIn(int Phase)
{
    TPhaseServices& Services = m_PhaseServices[Phase];
    if (!Services.needsService(m_Parent.window))
    {
        Services.needsKeys({m_Parent.window});
    }
}

} // namespace norva::client
