#pragma once

#include "appearances/appearanceidset.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace norva::appearances
{

// The id sets that tell the server-message readers which extra fields follow an object id.
// The five sets must be pairwise disjoint.
class TSpecialAppearancesForProtocolParsing
{
public:
    using TIdSet = TAppearanceIdSet;

    TSpecialAppearancesForProtocolParsing() = default;
    TSpecialAppearancesForProtocolParsing(TIdSet Cumulative, TIdSet Liquid, TIdSet Container, TIdSet ShowOffSocket,
                                          TIdSet Upgradeable);

    // The sets of the lists of ids in place of those held, in the room the sets had.
    template <typename TIds>
    void assign(const TIds& Cumulative, const TIds& Liquid, const TIds& Container, const TIds& ShowOffSocket,
                const TIds& Upgradeable)
    {
        const std::pair<TIdSet*, const TIds*> Sets[] = {{&m_Cumulative, &Cumulative},
                                                        {&m_Liquid, &Liquid},
                                                        {&m_Container, &Container},
                                                        {&m_ShowOffSocket, &ShowOffSocket},
                                                        {&m_Upgradeable, &Upgradeable}};
        for (const auto& [pSet, pIds] : Sets)
        {
            pSet->clear();
            pSet->insert(pIds->begin(), pIds->end());
        }
    }
    void swap(TSpecialAppearancesForProtocolParsing& Other) noexcept
    {
        for (auto [pMine, pTheirs] : {std::pair(&m_Cumulative, &Other.m_Cumulative),
                                      std::pair(&m_Liquid, &Other.m_Liquid),
                                      std::pair(&m_Container, &Other.m_Container),
                                      std::pair(&m_ShowOffSocket, &Other.m_ShowOffSocket),
                                      std::pair(&m_Upgradeable, &Other.m_Upgradeable)})
        {
            std::swap(*pMine, *pTheirs);
        }
    }

    // Throws std::invalid_argument "A <first> can't be at the same time a <second> and vice
    // versa" for the first pair of sets, in ascending name order, that share an id.
    void validate() const;

    bool isCumulative(std::uint16_t Id) const { return m_Cumulative.count(Id) != 0; }
    bool isLiquid(std::uint16_t Id) const { return m_Liquid.count(Id) != 0; }
    bool isContainer(std::uint16_t Id) const { return m_Container.count(Id) != 0; }
    bool isShowOffSocket(std::uint16_t Id) const { return m_ShowOffSocket.count(Id) != 0; }
    bool isUpgradeable(std::uint16_t Id) const { return m_Upgradeable.count(Id) != 0; }

private:
    TIdSet m_Cumulative;
    TIdSet m_Liquid;
    TIdSet m_Container;
    TIdSet m_ShowOffSocket;
    TIdSet m_Upgradeable;
};

} // namespace norva::appearances
