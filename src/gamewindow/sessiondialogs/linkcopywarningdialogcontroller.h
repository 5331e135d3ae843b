#pragma once

#include "gamewindow/messagedialogbuttonidentifier.h"
#include "gamewindow/messagedialogcontroller.h"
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

    TMessageDialogController& getMessageDialog() { return m_MessageDialog; }
    const QString& getPendingText() const { return m_PendingText; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onButtonClicked(norva::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    TMessageDialogController m_MessageDialog;
    QString m_PendingText;
};

} // namespace norva::gamewindow
