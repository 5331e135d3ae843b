#include "client/clientmodules.h"

#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/iclientmodule.h"

#include <algorithm>
#include <stdexcept>

using norva::contracts::IClientModule;
using norva::contracts::TClientFrame;
using norva::contracts::TClientModuleContext;
using norva::contracts::TClientServiceRegistry;
using norva::contracts::TGameSessionChange;
using norva::contracts::TRunningPhaseScope;
using norva::contracts::TTablePhase;

namespace norva::client
{

bool createsServices(EClientStep Step)
{
    switch (Step)
    {
    case EClientStep::CoreServices:
    case EClientStep::QmlHelpers:
    case EClientStep::Assets:
    case EClientStep::SpriteResolver:
    case EClientStep::AppearanceInstances:
    case EClientStep::Minimap:
    case EClientStep::SpriteTextureProvider:
    case EClientStep::WindowLevelServices:
    case EClientStep::ClientServices:
    case EClientStep::GameWindowBuild:
    case EClientStep::GameWindowReports:
        return true;
    default:
        return false;
    }
}

TClientModules::TClientModules(TGameClientBase& Client, TClientServiceRegistry& Services, QQmlEngine* pQmlEngine,
                               const std::vector<TClientModuleRow>& Table,
                               const std::vector<TClientServiceRegistry::TServiceKey>& Given)
    : m_Context(Services, pQmlEngine)
{
    for (const TClientModuleRow& Row : Table)
    {
        const bool Made = std::any_of(m_Modules.begin(), m_Modules.end(),
                                      [&Row](const auto& Module) { return Module.first == Row.kind; });
        if (!Made)
        {
            m_Modules.emplace_back(Row.kind, Row.kind->make(Client));
        }
    }
    for (const auto& Module : m_Modules)
    {
        Module.second->declareServices(Services);
    }
    for (const TClientModuleRow& Row : Table)
    {
        TStepRow StepRow{&module(Row.kind), Row.phase, 0};
        if (createsServices(Row.step))
        {
            TTablePhase Declaration;
            Declaration.label = contracts::moduleTypeName(Row.kind->type) + " phase " + std::to_string(Row.phase);
            StepRow.pModule->declarePhase(Row.phase, Declaration.services);
            StepRow.declaration = m_ServicePhases.size();
            m_ServicePhases.push_back(std::move(Declaration));
        }
        m_RowsByStep[Row.step].push_back(StepRow);
    }
    contracts::throwUnmetNeeds(contracts::findUnmetNeeds(m_ServicePhases, Given, Services));
}

TClientModules::~TClientModules()
{
    // The last made goes first.
    while (!m_Modules.empty())
    {
        m_Modules.pop_back();
    }
}

void TClientModules::createServices(EClientStep Step)
{
    for (const TStepRow& Row : m_RowsByStep[Step])
    {
        const TRunningPhaseScope<TClientModuleContext> Running(m_Context, m_ServicePhases.at(Row.declaration));
        Row.pModule->createServices(m_Context, Row.phase);
    }
}

void TClientModules::connectGameActionRouting(EClientStep Step)
{
    for (const TStepRow& Row : m_RowsByStep[Step])
    {
        Row.pModule->connectGameActionRouting(m_Context, Row.phase);
    }
    m_Context.connectGameActionRouting();
}

void TClientModules::changeGameSession(EClientStep Step, const TGameSessionChange& Change)
{
    for (const TStepRow& Row : m_RowsByStep[Step])
    {
        Row.pModule->changeGameSession(m_Context, Row.phase, Change);
    }
}

void TClientModules::runFrame(EClientStep Step, const TClientFrame& Frame)
{
    for (const TStepRow& Row : m_RowsByStep[Step])
    {
        Row.pModule->runFrame(m_Context, Row.phase, Frame);
    }
}

void TClientModules::saveBeforeClose()
{
    const std::vector<TStepRow>& Rows = m_RowsByStep[EClientStep::SaveBeforeClose];
    for (const TStepRow& Row : Rows)
    {
        Row.pModule->saveBeforeClose(m_Context);
    }
    for (const TStepRow& Row : Rows)
    {
        Row.pModule->waitUntilSaved(m_Context);
    }
}

IClientModule& TClientModules::module(const TClientModuleKind* pKind)
{
    for (const auto& Module : m_Modules)
    {
        if (Module.first == pKind)
        {
            return *Module.second;
        }
    }
    throw std::logic_error("a client module outside the table was asked for");
}

} // namespace norva::client
