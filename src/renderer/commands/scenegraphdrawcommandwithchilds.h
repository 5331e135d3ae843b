#pragma once

#include "renderer/commands/scenegraphdrawcommandbase.h"

#include <memory>
#include <vector>

namespace norva::renderer
{

// A group of commands in drawing order: a later child is drawn above an earlier one. The group
// owns its children; destroying it destroys the whole subtree.
class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase
{
public:
    using TChildren = std::vector<std::unique_ptr<IScenegraphDrawCommand>>;

    TScenegraphDrawCommandWithChilds() = default;

    int getType() const override { return GroupCommand; }
    // Same type and pairwise equal children; the group's own id and values are not compared.
    bool isEqual(const IScenegraphDrawCommand& Other) const override;
    bool hasChildren() const override { return !m_Children.empty(); }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    virtual TChildren& getChildren() { return m_Children; }
    const TChildren& getChildren() const { return m_Children; }
    // Appends the child; the group takes it over.
    virtual void addChild(std::unique_ptr<IScenegraphDrawCommand> pChild);

protected:
    // Same id, flag and values, with a clone of each child in order.
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& Other);

private:
    TChildren m_Children;
};

} // namespace norva::renderer
