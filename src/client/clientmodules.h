#pragma once

#include "client/clientmoduletable.h"
#include "client/module/clientmodulecontext.h"

#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;

namespace norva::client
{

class IClientModule;
class TClientServiceRegistry;
class TGameClientBase;

// Runs the game client's module table: makes every module of the table once, in the order of
// its first row, lets each declare its services, and runs the rows of a step in table order.
class TClientModules
{
public:
    TClientModules(TGameClientBase& Client, TClientServiceRegistry& Services, QQmlEngine* pQmlEngine);
    TClientModules(const TClientModules&) = delete;
    TClientModules& operator=(const TClientModules&) = delete;
    ~TClientModules();

    TClientModuleContext& getContext() { return m_Context; }

    // Each row of Step creates the services of its phase.
    void createServices(EClientStep Step);
    // Each routing row names its router, publishers and handlers; then they are connected.
    void connectGameActionRouting();
    // Each saving row starts writing; then each waits for its writes, in the same order.
    void saveBeforeClose();

private:
    IClientModule& module(EClientModule Id);
    std::vector<TClientModuleRow> rowsOf(EClientStep Step) const;

    TClientModuleContext m_Context;
    std::vector<std::pair<EClientModule, std::unique_ptr<IClientModule>>> m_Modules;
};

} // namespace norva::client
