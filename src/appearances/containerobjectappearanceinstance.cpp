#include "appearances/containerobjectappearanceinstance.h"

namespace norva::appearances
{

TContainerObjectAppearanceInstance::TContainerObjectAppearanceInstance(const TAppearanceType& Type, bool HasCategories,
                                                                       const std::set<int>& Categories, bool HasCount,
                                                                       std::uint32_t ObjectCount,
                                                                       const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
    , m_Categories(Categories)
    , m_HasCategories(HasCategories)
    , m_HasCount(HasCount)
    , m_ObjectCount(ObjectCount)
{
}

} // namespace norva::appearances
