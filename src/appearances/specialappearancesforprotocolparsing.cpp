#include "appearances/specialappearancesforprotocolparsing.h"

#include <stdexcept>
#include <string>
#include <utility>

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
    // By name, so the first pair that shares an id is the first in ascending name order.
    const std::pair<const char*, const TIdSet*> Sets[] = {
        {"container appearances", &m_Container},
        {"cumulative appearance", &m_Cumulative},
        {"liquid appearance", &m_Liquid},
        {"showoffplattform appearances", &m_ShowOffSocket},
        {"upgradeable appearances", &m_Upgradeable},
    };
    for (const auto& [FirstName, pFirst] : Sets)
    {
        for (const auto& [SecondName, pSecond] : Sets)
        {
            if (pFirst == pSecond)
            {
                continue;
            }
            const bool Shared = pFirst->intersects(*pSecond);
            if (Shared)
            {
                throw std::invalid_argument(std::string("A ") + FirstName + " can't be at the same time a " +
                                            SecondName + " and vice versa");
            }
        }
    }
}

} // namespace norva::appearances
