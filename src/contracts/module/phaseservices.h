#pragma once

#include "contracts/module/clientserviceregistry.h"

#include <string>
#include <vector>

namespace norva::contracts
{

// What one phase of a module publishes and which services it cannot do without. A table checks
// with these that every service a row needs is published by a row before it, and the context
// refuses, while the phase runs, to publish or require a service that the phase did not name.
class TPhaseServices
{
public:
    using TServiceKey = TClientServiceRegistry::TServiceKey;

    template <typename... T>
    TPhaseServices& provides()
    {
        (m_Provided.push_back(TClientServiceRegistry::keyOf<T>()), ...);
        return *this;
    }

    template <typename... T>
    TPhaseServices& needs()
    {
        (m_Needed.push_back(TClientServiceRegistry::keyOf<T>()), ...);
        return *this;
    }

    // Needs that a module learns from what it is made with.
    TPhaseServices& needsKeys(const std::vector<TServiceKey>& Keys)
    {
        m_Needed.insert(m_Needed.end(), Keys.begin(), Keys.end());
        return *this;
    }

    const std::vector<TServiceKey>& provided() const { return m_Provided; }
    const std::vector<TServiceKey>& needed() const { return m_Needed; }
    bool providesService(TServiceKey Key) const;
    bool needsService(TServiceKey Key) const;

private:
    std::vector<TServiceKey> m_Provided;
    std::vector<TServiceKey> m_Needed;
};

// One row of a module table as the check sees it: what to call it in a finding, and its phase's
// services.
struct TTablePhase
{
    std::string label;
    TPhaseServices services;
};

// The needs of Rows that no row before them meets, one line each:
//   "<row> needs <service>, which <later row> provides after it"
//   "<row> needs <service>, which no row provides"
// Services in Given exist before the first row. Names come from Names' declarations.
std::vector<std::string> findUnmetNeeds(const std::vector<TTablePhase>& Rows,
                                        const std::vector<TClientServiceRegistry::TServiceKey>& Given,
                                        const TClientServiceRegistry& Names);

// Throws std::logic_error with the findings of findUnmetNeeds, one a line, unless there are none.
void throwUnmetNeeds(const std::vector<std::string>& Unmet);

// Tells a module context (a client's or a session's) which declared phase runs, for as long as
// the scope lasts.
template <typename TModuleContext>
class TRunningPhaseScope
{
public:
    TRunningPhaseScope(TModuleContext& Context, const TTablePhase& Phase)
        : m_Context(Context)
    {
        m_Context.setRunningPhase(Phase.label, &Phase.services);
    }
    ~TRunningPhaseScope() { m_Context.setRunningPhase(std::string(), nullptr); }
    TRunningPhaseScope(const TRunningPhaseScope&) = delete;
    TRunningPhaseScope& operator=(const TRunningPhaseScope&) = delete;

private:
    TModuleContext& m_Context;
};

} // namespace norva::contracts
