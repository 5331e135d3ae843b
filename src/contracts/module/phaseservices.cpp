#include "contracts/module/phaseservices.h"

#include <algorithm>
#include <stdexcept>

namespace norva::contracts
{

namespace
{

bool contains(const std::vector<TPhaseServices::TServiceKey>& Keys, TPhaseServices::TServiceKey Key)
{
    return std::find(Keys.begin(), Keys.end(), Key) != Keys.end();
}

std::string nameOrUndeclared(const TClientServiceRegistry& Names, TPhaseServices::TServiceKey Key)
{
    const std::string Name = Names.nameOf(Key);
    return Name.empty() ? std::string("a service without a declaration") : Name;
}

} // namespace

bool TPhaseServices::providesService(TServiceKey Key) const
{
    return contains(m_Provided, Key);
}

bool TPhaseServices::needsService(TServiceKey Key) const
{
    return contains(m_Needed, Key);
}

std::vector<std::string> findUnmetNeeds(const std::vector<TTablePhase>& Rows,
                                        const std::vector<TClientServiceRegistry::TServiceKey>& Given,
                                        const TClientServiceRegistry& Names)
{
    std::vector<std::string> Findings;
    std::vector<TClientServiceRegistry::TServiceKey> Provided = Given;
    for (auto Row = Rows.begin(); Row != Rows.end(); ++Row)
    {
        for (const auto Key : Row->services.needed())
        {
            // A phase may need what it publishes itself, once it has published it.
            if (contains(Provided, Key) || Row->services.providesService(Key))
            {
                continue;
            }
            const auto Later =
                std::find_if(std::next(Row), Rows.end(),
                             [Key](const TTablePhase& Other) { return Other.services.providesService(Key); });
            Findings.push_back(
                Row->label + " needs " + nameOrUndeclared(Names, Key) + ", which " +
                (Later != Rows.end() ? Later->label + " provides after it" : std::string("no row provides")));
        }
        Provided.insert(Provided.end(), Row->services.provided().begin(), Row->services.provided().end());
    }
    return Findings;
}

void throwUnmetNeeds(const std::vector<std::string>& Unmet)
{
    if (Unmet.empty())
    {
        return;
    }
    std::string Text;
    for (const std::string& Line : Unmet)
    {
        Text += (Text.empty() ? "" : "\n") + Line;
    }
    throw std::logic_error(Text);
}

} // namespace norva::contracts
