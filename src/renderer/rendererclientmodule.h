#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::renderer
{

// The game client's sprite texture provider of the main window, which obeys the sprite caches'
// removal actions.
class TRendererClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The sprite texture provider of the main window, on the sprite resolver.
        SpriteTextureProvider,
        // The texture provider takes the client's actions.
        GameActionRouting,
    };
    // The table rows name this module through its phases.
    friend TRendererClientModule* moduleOfPhase(EPhase);

    TRendererClientModule();
    ~TRendererClientModule() override;

    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
};

} // namespace norva::renderer
