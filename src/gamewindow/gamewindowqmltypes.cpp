#include "gamewindow/gamewindowqmltypes.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "authentication/ui/charactertradeduepaymentdialogcontroller.h"
#include "authentication/ui/emergencydialogcontroller.h"
#include "authentication/ui/returnerrewarddialogcontroller.h"
#include "authentication/ui/surveyinvitationdialogcontroller.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/twofactoremailcodeentertextdialogcontroller.h"
#include "contracts/dialogs/waitdialogcontroller.h"
#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::gamewindow
{

namespace
{

template <typename TController>
void registerController(const char* QmlName)
{
    qmlRegisterUncreatableType<TController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

void registerGameWindowQmlTypes()
{
    static const bool Registered = []
    {
        registerController<norva::contracts::TMessageDialogController>("MessageDialogController");
        registerController<TCrashReportDialogController>("CrashReportDialogController");
        registerController<norva::contracts::TGenericEnterTextDialogController>("GenericEnterTextDialogController");
        registerController<norva::contracts::TTwoFactorEMailCodeEnterTextDialogController>("TwoFactorEMailCodeEnterTextDialogController");
        registerController<norva::contracts::TWaitDialogController>("WaitDialogController");
        registerController<norva::authentication::TCharacterSelectionController>("CharacterSelectionController");
        registerController<norva::authentication::TReturnerRewardDialogController>("ReturnerRewardDialogController");
        registerController<norva::authentication::TCharacterTradeDuePaymentDialogController>("CharacterTradeDuePaymentDialogController");
        registerController<norva::authentication::TEmergencyDialogController>("EmergencyDialogController");
        registerController<norva::authentication::TSurveyInvitationDialogController>("SurveyInvitationDialogController");
        registerController<TAboutDialogController>("AboutDialogController");
        registerController<TBugReportDialogController>("BugReportDialogController");
        registerController<TReportViolationController>("ReportViolationController");
        registerController<TRecordKeyboardShortcutDialogController>("RecordKeyboardShortcutDialogController");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
