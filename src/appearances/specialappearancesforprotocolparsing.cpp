#include "appearances/specialappearancesforprotocolparsing.h"

#include <iterator>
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
    // Each pair once: the first set of the first sharing pair always comes before its partner.
    constexpr std::size_t Count = std::size(Sets);
    for (std::size_t First = 0; First < Count; ++First)
    {
        const auto& [FirstName, pFirst] = Sets[First];
        for (std::size_t Second = First + 1; Second < Count; ++Second)
        {
            const auto& [SecondName, pSecond] = Sets[Second];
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
