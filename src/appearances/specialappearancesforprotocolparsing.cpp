#include "appearances/specialappearancesforprotocolparsing.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::appearances
{

TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(TIdSet Cumulative, TIdSet Liquid,
                                                                             TIdSet Container, TIdSet ShowOffSocket,
                                                                             TIdSet Upgradeable)
    : m_Cumulative(std::move(Cumulative))
    , m_Liquid(std::move(Liquid))
    , m_Container(std::move(Container))
    , m_ShowOffSocket(std::move(ShowOffSocket))
    , m_Upgradeable(std::move(Upgradeable))
{
}

void TSpecialAppearancesForProtocolParsing::validate() const
{
    const std::map<std::string, std::set<std::uint16_t>> Sets = {
        {"cumulative appearance", {m_Cumulative.begin(), m_Cumulative.end()}},
        {"liquid appearance", {m_Liquid.begin(), m_Liquid.end()}},
        {"container appearances", {m_Container.begin(), m_Container.end()}},
        {"showoffplattform appearances", {m_ShowOffSocket.begin(), m_ShowOffSocket.end()}},
        {"upgradeable appearances", {m_Upgradeable.begin(), m_Upgradeable.end()}},
    };
    for (const auto& [FirstName, First] : Sets)
    {
        for (const auto& [SecondName, Second] : Sets)
        {
            if (FirstName == SecondName)
            {
                continue;
            }
            std::vector<std::uint16_t> Common;
            std::set_intersection(First.begin(), First.end(), Second.begin(), Second.end(), std::back_inserter(Common));
            if (!Common.empty())
            {
                throw std::invalid_argument("A " + FirstName + " can't be at the same time a " + SecondName +
                                            " and vice versa");
            }
        }
    }
}

} // namespace norva::appearances
