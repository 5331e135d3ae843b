#pragma once

#include "contracts/module/partsclientmodule.h"

namespace norva::store
{

// The store's parts of the game client: the manager of the store's pictures, made once for the
// whole run with its disk cache in the client's store images folder, and the store's value types
// for QML.
class TStoreClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The picture manager; the store dialog hands it to QML and sets its base URL.
        ImageManager,
    };
    // The table rows name this module through its phases.
    friend TStoreClientModule* moduleOfPhase(EPhase);

    TStoreClientModule();
    void registerQmlTypes() override;
};

} // namespace norva::store
