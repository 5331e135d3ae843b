#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

namespace norva::authentication
{

// The notice that a reward awaits a returning player, shown once during the login with a single
// continue action; closing it lets the login go on.
class TReturnerRewardDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)

public:
    TReturnerRewardDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TReturnerRewardDialogController() override;

    void createQml() override;

    QString getDialogText() const;

public slots:
    // Closes the dialog (which reports the closing) and reports the closing once more. The login
    // listens to this dialog only while it shows the notice, so it moves on by one step.
    void onContinueClicked();
};

} // namespace norva::authentication
