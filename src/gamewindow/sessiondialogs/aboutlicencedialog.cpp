#include "gamewindow/sessiondialogs/aboutlicencedialog.h"

#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"

#include <QPointer>

namespace norva::gamewindow
{

void attachLicenceTextDialog(TAboutDialogController& AboutDialog, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
{
    // A QObject child: it goes with the about dialog.
    QPointer<TEditTextController> pLicenceDialog = new TEditTextController(pQmlEngine, pParentItem, &AboutDialog);
    AboutDialog.setLicenceTextViewer([pLicenceDialog](const QString& Caption, const QString& Text) {
        if (pLicenceDialog)
        {
            pLicenceDialog->showReadOnlyText(Caption, Text);
        }
    });
}

} // namespace norva::gamewindow
