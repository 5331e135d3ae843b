#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "creatures/types/creaturesex.h"
#include "store/offerid.h"

#include <QString>

namespace norva::store
{

// Asks for the name and sex of a hireling bought with a store offer; the store buys it with them.
class THirelingConfigurationDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

public:
    THirelingConfigurationDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~THirelingConfigurationDialogController() override;

    void createQml() override;

    norva::store::TOfferID getOfferId() const { return m_OfferId; }

signals:
    void hirelingConfigurationDone(norva::store::TOfferID OfferIDForHireling, QString ChosenName,
                                   norva::creatures::ECreatureSex ChosenSex);

public slots:
    // Closes a dialog for another offer first.
    void showDialog(norva::store::TOfferID OfferIDForHireling);
    void requestClose();
    // An empty name leaves the dialog open and reports nothing.
    void requestHireling(QString HirelingName, int Sex);

private:
    norva::store::TOfferID m_OfferId = 0;
};

} // namespace norva::store
