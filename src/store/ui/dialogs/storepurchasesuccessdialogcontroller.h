#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

namespace norva::store
{

// Shows the server's message after a successful store purchase. The store dialog owns it.
class TStorePurchaseSuccessDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    // The server's text: QML shows it as plain text, never as markup.
    Q_PROPERTY(QString message READ getMessage CONSTANT)

public:
    TStorePurchaseSuccessDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStorePurchaseSuccessDialogController() override;

    void createQml() override;

    const QString& getMessage() const { return m_Message; }

public slots:
    void requestClose();
    void showDialog(QString Message);

private:
    QString m_Message;
};

} // namespace norva::store
