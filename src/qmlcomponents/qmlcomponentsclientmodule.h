#pragma once

#include "contracts/module/iclientmodule.h"

#include <QPointer>

namespace norva::qmlcomponents
{

class TAppearanceTypeHelperQmlService;

// The game client's QML services of this library: the appearance type helper and the storages
// of the appearance renderers.
class TQmlComponentsClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The appearance type helper, a child of the QML engine, as "AppearanceTypeHelper".
        AppearanceTypeHelper,
        // The storages manager of the appearance renderers, as the service and the context
        // property "AppearanceInstanceGenericStorageManager".
        AppearanceInstanceStorages,
        // The clock the appearance renderers start their animations from.
        AppearanceRendererClock,
    };
    // The table rows name this module through its phases.
    friend TQmlComponentsClientModule* moduleOfPhase(EPhase);

    TQmlComponentsClientModule();
    ~TQmlComponentsClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;

private:
    // Deleted with the QML engine, not with the client.
    QPointer<TAppearanceTypeHelperQmlService> m_pAppearanceTypeHelper;
};

} // namespace norva::qmlcomponents
