#pragma once

#include "appearances/appearancetypespritesinfo.h"

#include <cstddef>
#include <memory_resource>
#include <utility>
#include <vector>

namespace norva::appearances
{

// The frame groups of one appearance type by ascending group, each group once. The groups lie in
// a block of the storage of the parse that made the type (or, for a type changed or built on its
// own, in a list of its own parts), which the type keeps; copies of the type share them, and a
// change makes a new list.
class TAppearanceTypeFrameGroups
{
public:
    using value_type = std::pair<int, TAppearanceTypeSpritesInfo>;
    // A list of groups: in a parse's storage, or of the default resource's memory.
    using TList = std::pmr::vector<value_type>;
    using const_iterator = const value_type*;
    using iterator = const_iterator;

    TAppearanceTypeFrameGroups() = default;
    TAppearanceTypeFrameGroups(const value_type* pFirst, std::size_t Count)
        : m_pFirst(pFirst)
        , m_Count(Count)
    {
    }

    const_iterator begin() const { return m_pFirst; }
    const_iterator end() const { return m_pFirst + m_Count; }
    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    const_iterator find(int Group) const
    {
        for (const_iterator Entry = begin(); Entry != end(); ++Entry)
        {
            if (Entry->first == Group)
            {
                return Entry;
            }
        }
        return end();
    }
    std::size_t count(int Group) const { return find(Group) != end() ? 1 : 0; }
    TList toList() const { return TList(begin(), end()); }

private:
    const value_type* m_pFirst = nullptr;
    std::size_t m_Count = 0;
};

} // namespace norva::appearances
