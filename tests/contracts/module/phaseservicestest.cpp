// The check of a module table: every service a row needs comes from a row before it, or from the
// owner; a finding names the row that needs it and the row that provides it too late.
#include "contracts/module/phaseservices.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using norva::contracts::TClientServiceRegistry;
using norva::contracts::TPhaseServices;
using norva::contracts::TTablePhase;

struct TGivenService
{
};
struct TEarlyService
{
};
struct TLateService
{
};
struct TLostService
{
};

class PhaseServices : public testing::Test
{
protected:
    PhaseServices()
    {
        m_Names.declare<TGivenService>("m_pGiven");
        m_Names.declare<TEarlyService>("m_pEarly");
        m_Names.declare<TLateService>("m_pLate");
        m_Names.declare<TLostService>("m_pLost");
    }

    std::vector<std::string> check(const std::vector<TTablePhase>& Rows) const
    {
        return norva::contracts::findUnmetNeeds(Rows, {TClientServiceRegistry::keyOf<TGivenService>()}, m_Names);
    }

    static TTablePhase row(std::string Label, TPhaseServices Services)
    {
        return {std::move(Label), std::move(Services)};
    }

    TClientServiceRegistry m_Names;
};

TEST_F(PhaseServices, NeedsMetByTheOwnerOrAnEarlierRowOrTheRowItselfAreFine)
{
    const std::vector<TTablePhase> Rows = {
        row("A phase 0", TPhaseServices().needs<TGivenService>().provides<TEarlyService>()),
        row("B phase 0", TPhaseServices().needs<TEarlyService>()),
        row("B phase 1", TPhaseServices().provides<TLateService>().needs<TLateService>()),
    };
    EXPECT_TRUE(check(Rows).empty());
}

TEST_F(PhaseServices, ARowBeforeItsServiceAndAServiceNoRowMakesAreNamed)
{
    const std::vector<TTablePhase> Rows = {
        row("A phase 0", TPhaseServices().needs<TLateService, TLostService>()),
        row("B phase 3", TPhaseServices().provides<TLateService>()),
        row("C phase 1", TPhaseServices().needs<TLateService>()),
    };
    EXPECT_EQ(check(Rows), (std::vector<std::string>{
                               "A phase 0 needs m_pLate, which B phase 3 provides after it",
                               "A phase 0 needs m_pLost, which no row provides",
                           }));
}

} // namespace
