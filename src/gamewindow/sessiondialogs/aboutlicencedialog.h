#pragma once

class QQmlEngine;
class QQuickItem;

namespace norva::gamewindow
{

class TAboutDialogController;

// Gives the about dialog its own edit-text dialog, created on the same engine and parent item and
// owned by the about dialog, in which it shows the licences read-only.
void attachLicenceTextDialog(TAboutDialogController& AboutDialog, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);

} // namespace norva::gamewindow
