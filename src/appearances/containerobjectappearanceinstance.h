#pragma once

#include "appearances/objectappearanceinstance.h"

#include <set>

namespace norva::appearances
{

// A container with its quick-loot markers (categories 1..31) and the number of objects in it;
// drawn with pattern (0, 0, 0).
class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TContainerObjectAppearanceInstance(const TAppearanceType& Type, bool HasCategories, const std::set<int>& Categories,
                                       bool HasCount, std::uint32_t ObjectCount,
                                       const TAppearanceInstanceCreation& Creation);

    const std::set<int>& getCategories() const { return m_Categories; }
    bool hasCategories() const { return m_HasCategories; }
    bool hasCount() const { return m_HasCount; }
    std::uint32_t getObjectCount() const { return m_ObjectCount; }

private:
    std::set<int> m_Categories;
    bool m_HasCategories;
    bool m_HasCount;
    std::uint32_t m_ObjectCount;
};

} // namespace norva::appearances
