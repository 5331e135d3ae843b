#pragma once

#include <QString>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::client
{

// Shows an error text in a message dialog captioned "error" with one "ok" button that Return,
// Enter and Escape press; pressing it closes the dialog and deletes its controller. Returns the controller,
// or null when the dialog's QML could not be created (logged; the client keeps running).
norva::contracts::TMessageDialogController* showErrorMessageDialog(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                    QObject* pParent, const QString& Message);

} // namespace norva::client
