#include "client/clientmodules.h"

#include "client/module/iclientmodule.h"

#include <algorithm>
#include <stdexcept>

namespace norva::client
{

TClientModules::TClientModules(TGameClientBase& Client, TClientServiceRegistry& Services, QQmlEngine* pQmlEngine)
    : m_Context(Services, pQmlEngine)
{
    for (const TClientModuleRow& Row : getClientModuleTable())
    {
        const bool Made = std::any_of(m_Modules.begin(), m_Modules.end(),
                                      [&Row](const auto& Module) { return Module.first == Row.module; });
        if (!Made)
        {
            std::unique_ptr<IClientModule> pModule = makeClientModule(Row.module, Client);
            if (!pModule)
            {
                throw std::logic_error("the client module table names a module that cannot be made");
            }
            m_Modules.emplace_back(Row.module, std::move(pModule));
        }
    }
    for (const auto& Module : m_Modules)
    {
        Module.second->declareServices(Services);
    }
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
    for (const TClientModuleRow& Row : rowsOf(Step))
    {
        module(Row.module).createServices(m_Context, Row.phase);
    }
}

void TClientModules::connectGameActionRouting()
{
    for (const TClientModuleRow& Row : rowsOf(EClientStep::GameActionRouting))
    {
        module(Row.module).connectGameActionRouting(m_Context);
    }
    m_Context.connectGameActionRouting();
}

void TClientModules::saveBeforeClose()
{
    const std::vector<TClientModuleRow> Rows = rowsOf(EClientStep::SaveBeforeClose);
    for (const TClientModuleRow& Row : Rows)
    {
        module(Row.module).saveBeforeClose(m_Context);
    }
    for (const TClientModuleRow& Row : Rows)
    {
        module(Row.module).waitUntilSaved(m_Context);
    }
}

IClientModule& TClientModules::module(EClientModule Id)
{
    for (const auto& Module : m_Modules)
    {
        if (Module.first == Id)
        {
            return *Module.second;
        }
    }
    throw std::logic_error("a client module outside the table was asked for");
}

std::vector<TClientModuleRow> TClientModules::rowsOf(EClientStep Step) const
{
    std::vector<TClientModuleRow> Rows;
    for (const TClientModuleRow& Row : getClientModuleTable())
    {
        if (Row.step == Step)
        {
            Rows.push_back(Row);
        }
    }
    return Rows;
}

} // namespace norva::client
