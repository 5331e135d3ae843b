#include "renderer/commands/scenegraphdrawcommandwithchilds.h"

namespace norva::renderer
{

TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& Other)
    : TScenegraphDrawCommandBase(Other)
{
    m_Children.reserve(Other.m_Children.size());
    for (const auto& pChild : Other.m_Children)
    {
        m_Children.push_back(pChild->clone());
    }
}

bool TScenegraphDrawCommandWithChilds::isEqual(const IScenegraphDrawCommand& Other) const
{
    if (Other.getType() != getType())
    {
        return false;
    }
    // Every command whose type number is a group's derives from this class.
    const auto& OtherGroup = static_cast<const TScenegraphDrawCommandWithChilds&>(Other);
    if (OtherGroup.m_Children.size() != m_Children.size())
    {
        return false;
    }
    for (std::size_t Index = 0; Index < m_Children.size(); ++Index)
    {
        if (!m_Children[Index]->isEqual(*OtherGroup.m_Children[Index]))
        {
            return false;
        }
    }
    return true;
}

std::unique_ptr<IScenegraphDrawCommand> TScenegraphDrawCommandWithChilds::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TScenegraphDrawCommandWithChilds(*this));
}

void TScenegraphDrawCommandWithChilds::addChild(std::unique_ptr<IScenegraphDrawCommand> pChild)
{
    m_Children.push_back(std::move(pChild));
}

} // namespace norva::renderer
