#pragma once

#include "client/module/iclientmodule.h"

namespace norva::client
{

class TGameClientBase;

// The service locator's own part of the module table: the image providers of the QML engine,
// and the connections between the services and the locator's own signals and slots.
class TClientCoreModule : public IClientModule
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
    };

    explicit TClientCoreModule(TGameClientBase& Client);

    void declareServices(TClientServiceRegistry& Services) override;
    void createServices(TClientModuleContext& Context, int Phase) override;

private:
    void connectAssetSignals(TClientModuleContext& Context);

    TGameClientBase& m_Client;
};

} // namespace norva::client
