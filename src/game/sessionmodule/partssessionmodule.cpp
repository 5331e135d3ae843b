#include "game/sessionmodule/partssessionmodule.h"

namespace norva::game
{

void TPartsSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    for (const auto& Declare : m_Declarations)
    {
        Declare(Parts);
    }
}

void TPartsSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    const auto Found = m_PhaseDeclarations.find(Phase);
    if (Found != m_PhaseDeclarations.end())
    {
        for (const auto& Declare : Found->second)
        {
            Declare(Parts);
        }
    }
}

void TPartsSessionModule::runPhase(TGameSessionModuleContext& Context, int Phase)
{
    for (const auto& [StepPhase, Step] : m_Steps)
    {
        if (StepPhase == Phase)
        {
            Step(Context);
        }
    }
}

} // namespace norva::game
