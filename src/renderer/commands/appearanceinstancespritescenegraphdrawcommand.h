#pragma once

#include "renderer/commands/spritescenegraphdrawcommand.h"

namespace norva::renderer
{

// The sprite of an appearance instance on the map or in a dialog; drawn like any sprite.
class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand
{
public:
    using TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand;

    std::unique_ptr<IScenegraphDrawCommand> clone() const override
    {
        return std::unique_ptr<IScenegraphDrawCommand>(new TAppearanceInstanceSpriteScenegraphDrawCommand(*this));
    }

protected:
    TAppearanceInstanceSpriteScenegraphDrawCommand(const TAppearanceInstanceSpriteScenegraphDrawCommand& Other) =
        default;
};

} // namespace norva::renderer
