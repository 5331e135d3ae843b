#pragma once

#include "client/clientmoduletable.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/phaseservices.h"
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QQmlEngine;

namespace norva::contracts
{
class IClientModule;
class TClientServiceRegistry;
} // namespace norva::contracts

namespace norva::client
{
class TGameClientBase;

// Runs a module table of the game client: makes every module of the table once, in the order of
// its first row, lets each declare its services and its service-creating phases, checks that
// every service a row needs is created by a row before it, and runs the rows of a step in table
// order.
class TClientModules
{
public:
    // Throws std::logic_error with every unmet need of the table, one per line, and the
    // registry's declaration errors. Given are the services the client publishes itself before
    // the first row.
    TClientModules(TGameClientBase& Client, contracts::TClientServiceRegistry& Services, QQmlEngine* pQmlEngine,
                   const std::vector<TClientModuleRow>& Table,
                   const std::vector<contracts::TClientServiceRegistry::TServiceKey>& Given);
    TClientModules(const TClientModules&) = delete;
    TClientModules& operator=(const TClientModules&) = delete;
    ~TClientModules();

    contracts::TClientModuleContext& getContext() { return m_Context; }

    // Each row of Step creates the services of its phase.
    void createServices(EClientStep Step);
    // Each row of Step names its router, publishers or handlers; then they are connected.
    void connectGameActionRouting(EClientStep Step);
    // Each row of Step hears of the session change.
    void changeGameSession(EClientStep Step, const contracts::TGameSessionChange& Change);
    // Each row of Step does its per-frame work.
    void runFrame(EClientStep Step, const contracts::TClientFrame& Frame);
    // Each saving row starts writing; then each waits for its writes, in the same order.
    void saveBeforeClose();

    // The table's rows as the need check sees them, in table order: a label naming the module
    // and its phase, and what the phase declared. Only the service-creating rows.
    const std::vector<contracts::TTablePhase>& getServicePhases() const { return m_ServicePhases; }

private:
    struct TStepRow
    {
        contracts::IClientModule* pModule;
        int phase;
        // Into the service phases; only for service-creating rows.
        std::size_t declaration;
    };

    contracts::IClientModule& module(const TClientModuleKind* pKind);

    contracts::TClientModuleContext m_Context;
    std::vector<std::pair<const TClientModuleKind*, std::unique_ptr<contracts::IClientModule>>> m_Modules;
    std::vector<contracts::TTablePhase> m_ServicePhases;
    std::map<EClientStep, std::vector<TStepRow>> m_RowsByStep;
};

} // namespace norva::client
