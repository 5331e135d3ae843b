#include "qmlcomponents/qmlcomponentsclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"

#include <QQmlEngine>

namespace norva::qmlcomponents
{

TQmlComponentsClientModule::TQmlComponentsClientModule() = default;

TQmlComponentsClientModule::~TQmlComponentsClientModule() = default;

void TQmlComponentsClientModule::declareServices(norva::client::TClientServiceRegistry&) {}

void TQmlComponentsClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case AppearanceTypeHelper:
        m_pAppearanceTypeHelper = new TAppearanceTypeHelperQmlService(
            Context.require<norva::appearances::TAppearancesManager>(), Context.qmlEngine());
        Context.setContextProperty(QStringLiteral("AppearanceTypeHelper"), m_pAppearanceTypeHelper.data());
        return;
    }
}

} // namespace norva::qmlcomponents
