#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::assets
{

// The game client's asset pipeline: the asset folder, the asynchronous loader with the asset
// manager on it, and the asset handler that passes each loaded file to the service of its kind.
// Nothing is loaded until the client starts the asset manager.
class TAssetsClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The asset file-system helper on the installation's asset folder.
        FileSystem,
        // The asynchronous loader and the asset manager on it.
        AssetManager,
        // The asset handler, wired between the asset manager, the loader and the sprite sheets.
        AssetHandler,
    };
    // The table rows name this module through its phases.
    friend TAssetsClientModule* moduleOfPhase(EPhase);

    TAssetsClientModule();

private:
    void createAssetManager(norva::contracts::TClientModuleContext& Context);
    void createAssetHandler(norva::contracts::TClientModuleContext& Context);
};

} // namespace norva::assets
