#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::client
{

class TGameClientBase;

// The service locator's own part of the module table: the image providers of the QML engine,
// and the connections between the services and the locator's own signals and slots.
class TClientCoreModule : public contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The image providers on the QML engine.
        ImageProviders,
        // The cyclopedia map's static data learns when the main window exists; the asset
        // manager's completion and error reach the locator.
        AssetSignals,
        // A sprite sheet that cannot be decoded reaches the locator.
        SpritesheetFailures,
        // The old session is given empty minimap and cyclopedia map storages, white and black list and premium time
        // storage.
        ReleaseSessionServices,
        // The new session is given the client's white and black list, premium time storage, and minimap and cyclopedia
        // map storages.
        ServeSessionServices,
    };
    // The table rows name this module through its phases.
    friend TClientCoreModule* moduleOfPhase(EPhase);

    explicit TClientCoreModule(TGameClientBase& Client);

    void declareServices(contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, contracts::TPhaseServices& Services) const override;
    void createServices(contracts::TClientModuleContext& Context, int Phase) override;
    void changeGameSession(contracts::TClientModuleContext& Context, int Phase,
                           const contracts::TGameSessionChange& Change) override;

private:
    void connectAssetSignals(contracts::TClientModuleContext& Context);

    TGameClientBase& m_Client;
};

} // namespace norva::client
