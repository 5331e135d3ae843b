#include "contracts/module/dialogclientmodule.h"

#include <algorithm>

namespace norva::contracts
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
    const auto Found = m_PhaseDeclarations.find(Phase);
    if (Found != m_PhaseDeclarations.end())
    {
        for (const auto& Declare : Found->second)
        {
            Declare(Services);
        }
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
    if (std::find(m_PhasesNeedingWindow.begin(), m_PhasesNeedingWindow.end(), Phase) == m_PhasesNeedingWindow.end())
    {
        m_PhasesNeedingWindow.push_back(Phase);
        declareIn(Phase, [Window = m_Parent.window](TPhaseServices& Services) { Services.needsKeys({Window}); });
    }
}

void TDialogClientModule::declareIn(int Phase, std::function<void(TPhaseServices&)> Declaration)
{
    m_PhaseDeclarations[Phase].push_back(std::move(Declaration));
}

} // namespace norva::contracts
