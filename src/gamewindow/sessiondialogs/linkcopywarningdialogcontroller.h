#pragma once

#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "input/actions/igameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::gamewindow
{

// Asks before a text that may contain a link goes to the clipboard: "yes" copies it as a trusted
// text, "no" forgets it.
class TLinkCopyWarningDialogController : public QObject
{
    Q_OBJECT

public:
    TLinkCopyWarningDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TLinkCopyWarningDialogController() override;

    norva::contracts::TMessageDialogController& getMessageDialog() { return m_MessageDialog; }
    const QString& getPendingText() const { return m_PendingText; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    norva::contracts::TMessageDialogController m_MessageDialog;
    QString m_PendingText;
};

} // namespace norva::gamewindow
