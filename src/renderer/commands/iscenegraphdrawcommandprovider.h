#pragma once

#include "renderer/commands/iscenegraphdrawcommand.h"

#include <memory>

namespace norva::renderer
{

// Keeps a draw-command tree for a renderer item. The provider owns the root; the item reads it
// while it turns the tree into nodes and never takes it.
class IScenegraphDrawCommandProvider
{
public:
    virtual ~IScenegraphDrawCommandProvider() = default;
    // The root of the tree; may be empty.
    virtual std::unique_ptr<IScenegraphDrawCommand>& getDrawCommand() = 0;
};

} // namespace norva::renderer
