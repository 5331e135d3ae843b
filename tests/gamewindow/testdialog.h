#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

namespace norva::test
{

// A dialog controller on the plain dialog of testdialogs.qrc, for tests of what happens around a
// shown dialog.
class TTestDialog : public norva::contracts::TDialogControllerBase
{
public:
    using norva::contracts::TDialogControllerBase::TDialogControllerBase;
    void createQml() override { createDialogQml(QUrl(QStringLiteral("qrc:/test/TestDialog.qml"))); }
};

} // namespace norva::test
