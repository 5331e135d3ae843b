#pragma once

#include "appearances/appearanceidset.h"

#include <cstdint>
#include <utility>

namespace norva::appearances
{

// The object types that are used with another object or a creature (the multiuse flag).
// One object lives for the manager's lifetime; each parse replaces its contents in place.
class TUseableAppearances
{
public:
    bool contains(std::uint16_t Id) const { return m_Ids.count(Id) != 0; }
    void assign(TAppearanceIdSet Ids) { m_Ids = std::move(Ids); }
    // Takes the ids and leaves those held in Ids, whose room a later parse fills again.
    void swap(TAppearanceIdSet& Ids) noexcept { std::swap(m_Ids, Ids); }
    std::size_t size() const { return m_Ids.size(); }

private:
    TAppearanceIdSet m_Ids;
};

} // namespace norva::appearances
