#include "client/errormessagedialog.h"

#include "gamewindow/messagedialogcontroller.h"

#include <QDebug>

#include <exception>
#include <vector>

namespace norva::client
{

using norva::gamewindow::EMessageDialogButtonIdentifier;
using norva::gamewindow::TMessageDialogButton;
using norva::gamewindow::TMessageDialogController;

TMessageDialogController* showErrorMessageDialog(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                                 const QString& Message)
{
    auto* pDialog = new TMessageDialogController(pEngine, pParentItem, pParent);
    // Dialogs that open after it (the character list that follows a failed start) stay below it.
    pDialog->setProperty("norvaDialogStaysOnTop", true);
    QObject::connect(
        pDialog, &TMessageDialogController::buttonClicked, pDialog,
        [pDialog](EMessageDialogButtonIdentifier)
        {
            pDialog->close();
            pDialog->deleteLater();
        },
        Qt::DirectConnection);
    std::vector<TMessageDialogButton> Buttons;
    // The one button answers Escape too: an error box has nothing to cancel.
    Buttons.emplace_back(EMessageDialogButtonIdentifier::Yes, qtTrId("ok"),
                         TMessageDialogButton::ReturnAndEnterKeys | TMessageDialogButton::EscapeKey);
    try
    {
        pDialog->showDialog(qtTrId("error"), Message, Buttons);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "Could not show the error dialog:" << Error.what();
        delete pDialog;
        return nullptr;
    }
    return pDialog;
}

} // namespace norva::client
