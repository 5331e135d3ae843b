#pragma once

#include "renderer/commands/scenegraphdrawcommandwithchilds.h"

namespace norva::renderer
{

// A group drawn with an opacity from 0 (invisible) to 1 (opaque).
class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TOpacityScenegraphDrawCommand(float Opacity);

    int getType() const override { return OpacityCommand; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    float getOpacity() const { return m_Opacity; }
    void setOpacity(float Opacity) { m_Opacity = Opacity; }

protected:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& Other) = default;

private:
    float m_Opacity;
};

} // namespace norva::renderer
