#include "qmlcomponents/qmlcomponentsclientmodule.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "qmlcomponents/appearanceinstancerendererbase.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"
#include "shared/clockservice.h"

#include <QQmlEngine>

namespace norva::qmlcomponents
{

TQmlComponentsClientModule::TQmlComponentsClientModule() = default;

TQmlComponentsClientModule::~TQmlComponentsClientModule() = default;

void TQmlComponentsClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<norva::appearances::TAppearanceInstanceGenericStoragesManager>(
        "m_pAppearanceInstanceGenericStoragesManager");
}

void TQmlComponentsClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case AppearanceTypeHelper:
        Services.needs<norva::appearances::TAppearancesManager>();
        return;
    case AppearanceInstanceStorages:
        Services.provides<norva::appearances::TAppearanceInstanceGenericStoragesManager>()
            .needs<norva::appearances::TAppearanceInstanceFactory>();
        return;
    case AppearanceRendererClock:
        Services.needs<::shared::TClockService>();
        return;
    default:
        return;
    }
}

void TQmlComponentsClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case AppearanceTypeHelper:
        m_pAppearanceTypeHelper = new TAppearanceTypeHelperQmlService(
            Context.require<norva::appearances::TAppearancesManager>(), Context.qmlEngine());
        Context.setContextProperty(QStringLiteral("AppearanceTypeHelper"), m_pAppearanceTypeHelper.data());
        return;
    case AppearanceInstanceStorages:
    {
        // The client advances the storages' animations once per frame.
        const auto pManager = std::make_shared<norva::appearances::TAppearanceInstanceGenericStoragesManager>(
            Context.require<norva::appearances::TAppearanceInstanceFactory>());
        Context.publish(pManager);
        Context.setContextProperty(
            QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName),
            pManager.get());
        return;
    }
    case AppearanceRendererClock:
        // The clock service lives as long as the client's services.
        setAppearanceRendererClock(Context.require<::shared::TClockService>().get());
        return;
    }
}

} // namespace norva::qmlcomponents
