#pragma once

#include "appearances/appearancetypespritesinfo.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace norva::appearances
{

// The frame groups of one appearance type by ascending group, each group once. The groups lie in
// a block that the types of one parse of the appearances share (or, for a type changed or built
// on its own, in a list of its own); copies of the type share it, and a change makes a new one.
class TAppearanceTypeFrameGroups
{
public:
    using value_type = std::pair<int, TAppearanceTypeSpritesInfo>;
    using const_iterator = const value_type*;
    using iterator = const_iterator;

    TAppearanceTypeFrameGroups() = default;
    TAppearanceTypeFrameGroups(std::shared_ptr<const void> pBlock, const value_type* pFirst, std::size_t Count)
        : m_pBlock(std::move(pBlock))
        , m_pFirst(pFirst)
        , m_Count(Count)
    {
    }
    // Groups by ascending group, each once, in a list of their own.
    static TAppearanceTypeFrameGroups ofList(std::vector<value_type> Groups)
    {
        auto pList = std::make_shared<const std::vector<value_type>>(std::move(Groups));
        const value_type* pFirst = pList->data();
        const std::size_t Count = pList->size();
        return TAppearanceTypeFrameGroups(std::move(pList), pFirst, Count);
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
    std::vector<value_type> toList() const { return std::vector<value_type>(begin(), end()); }

private:
    std::shared_ptr<const void> m_pBlock;
    const value_type* m_pFirst = nullptr;
    std::size_t m_Count = 0;
};

} // namespace norva::appearances
