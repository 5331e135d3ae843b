#include "renderer/commands/scenegraphdrawcommandbase.h"

namespace norva::renderer
{

namespace
{
std::int32_t NextCommandId = 0;
}

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_Id(NextCommandId++)
{
}

bool TScenegraphDrawCommandBase::isEqual(const IScenegraphDrawCommand& Other) const
{
    return Other.getType() == getType() && Other.getId() == getId();
}

} // namespace norva::renderer
