#include "store/ui/dialogs/hirelingconfigurationdialogcontroller.h"

#include <QUrl>

namespace norva::store
{

THirelingConfigurationDialogController::THirelingConfigurationDialogController(QQmlEngine* pQmlEngine,
                                                                               QQuickItem* pParentItem,
                                                                               QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<store::TOfferID>("norva::store::TOfferID");
    qRegisterMetaType<creatures::ECreatureSex>("norva::creatures::ECreatureSex");
}

THirelingConfigurationDialogController::~THirelingConfigurationDialogController() = default;

void THirelingConfigurationDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml")));
}

void THirelingConfigurationDialogController::showDialog(store::TOfferID OfferIDForHireling)
{
    close();
    m_OfferId = OfferIDForHireling;
    createQml();
    show();
}

void THirelingConfigurationDialogController::requestClose()
{
    close();
}

void THirelingConfigurationDialogController::requestHireling(QString HirelingName, int Sex)
{
    if (HirelingName.isEmpty())
    {
        return;
    }
    emit hirelingConfigurationDone(m_OfferId, HirelingName, static_cast<creatures::ECreatureSex>(Sex));
    close();
}

} // namespace norva::store

#include "moc_hirelingconfigurationdialogcontroller.cpp"
