#pragma once

#include "gamewindow/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

namespace norva::test
{

// A dialog controller on the plain dialog of testdialogs.qrc, for tests of what happens around a
// shown dialog.
class TTestDialog : public norva::gamewindow::TDialogControllerBase
{
public:
    using TDialogControllerBase::TDialogControllerBase;
    void createQml() override { createDialogQml(QUrl(QStringLiteral("qrc:/test/TestDialog.qml"))); }
};

} // namespace norva::test
