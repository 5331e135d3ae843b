#pragma once

#include "contracts/module/partsclientmodule.h"

#include <QPointer>

namespace norva::store
{

class TStoreAndResourceBalanceHelperController;

// The store's parts of the game client: the manager of the store's pictures, made once for the
// whole run with its disk cache in the client's store images folder, the store's value types for
// QML, and the store and resource balances that every dialog's QML reads.
class TStoreClientModule : public norva::contracts::TPartsClientModule
{
public:
    enum EPhase : int
    {
        // The picture manager; the store dialog hands it to QML and sets its base URL.
        ImageManager,
        // The balances for QML, a child of the QML engine, as the root context property
        // "storeAndResourceBalanceHelper".
        BalanceHelper,
        // The balances follow the session's storages.
        BalancesFollowSession,
    };
    // The table rows name this module through its phases.
    friend TStoreClientModule* moduleOfPhase(EPhase);

    TStoreClientModule();
    ~TStoreClientModule() override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
    void changeGameSession(norva::contracts::TClientModuleContext& Context, int Phase,
                           const norva::contracts::TGameSessionChange& Change) override;

private:
    // Deleted with the QML engine, not with the client.
    QPointer<TStoreAndResourceBalanceHelperController> m_pBalanceHelper;
};

} // namespace norva::store
