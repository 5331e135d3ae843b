#pragma once

#include "client/module/iclientmodule.h"

namespace norva::store
{

// The store's parts of the game client: the manager of the store's pictures, made once for the
// whole run with its disk cache in the client's store images folder, and the store's value types
// for QML.
class TStoreClientModule : public norva::client::IClientModule
{
public:
    enum EPhase : int
    {
        // The picture manager; the store dialog hands it to QML and sets its base URL.
        ImageManager,
    };
    // The table rows name this module through its phases.
    friend TStoreClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::client::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::client::TPhaseServices& Services) const override;
    void createServices(norva::client::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
};

} // namespace norva::store
