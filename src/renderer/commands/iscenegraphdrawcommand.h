#pragma once

#include <memory>

namespace norva::renderer
{

// One thing to draw (a group, a sprite, a rectangle), independent of the scene graph. Producers
// build trees of commands; the node tree copies what it needs from them during synchronisation.
class IScenegraphDrawCommand
{
public:
    virtual ~IScenegraphDrawCommand() = default;
    virtual int getType() const = 0;
    virtual bool isEqual(const IScenegraphDrawCommand& Other) const = 0;
    virtual int getId() const = 0;
    virtual bool hasChildren() const = 0;
    virtual std::unique_ptr<IScenegraphDrawCommand> clone() const = 0;
    virtual bool needsNextFrame() const = 0;
};

} // namespace norva::renderer
