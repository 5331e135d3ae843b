#include "gamewindow/gamewindowqmltypes.h"

#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/characterselectioncontroller.h"
#include "gamewindow/charactertradeduepaymentdialogcontroller.h"
#include "gamewindow/characterworldtransferdialogcontroller.h"
#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/emergencydialogcontroller.h"
#include "gamewindow/genericentertextdialogcontroller.h"
#include "gamewindow/hirelingconfigurationdialogcontroller.h"
#include "gamewindow/maincharacterchangedialogcontroller.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/returnerrewarddialogcontroller.h"
#include "gamewindow/surveyinvitationdialogcontroller.h"
#include "gamewindow/transfercreditsdialogcontroller.h"
#include "gamewindow/twofactoremailcodeentertextdialogcontroller.h"
#include "gamewindow/waitdialogcontroller.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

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
        registerController<TMessageDialogController>("MessageDialogController");
        registerController<TCrashReportDialogController>("CrashReportDialogController");
        registerController<TGenericEnterTextDialogController>("GenericEnterTextDialogController");
        registerController<TTwoFactorEMailCodeEnterTextDialogController>("TwoFactorEMailCodeEnterTextDialogController");
        registerController<TWaitDialogController>("WaitDialogController");
        registerController<TCharacterSelectionController>("CharacterSelectionController");
        registerController<TCharacterWorldTransferDialogController>("CharacterWorldTransferDialogController");
        registerController<TMainCharacterChangeDialogController>("MainCharacterChangeDialogController");
        registerController<THirelingConfigurationDialogController>("HirelingConfigurationDialogController");
        registerController<TTransferCreditsDialogController>("TransferCreditsDialogController");
        registerController<TReturnerRewardDialogController>("ReturnerRewardDialogController");
        registerController<TCharacterTradeDuePaymentDialogController>("CharacterTradeDuePaymentDialogController");
        registerController<TEmergencyDialogController>("EmergencyDialogController");
        registerController<TSurveyInvitationDialogController>("SurveyInvitationDialogController");
        registerController<TAboutDialogController>("AboutDialogController");
        registerController<TBugReportDialogController>("BugReportDialogController");
        registerController<TReportViolationController>("ReportViolationController");
        registerController<TRecordKeyboardShortcutDialogController>("RecordKeyboardShortcutDialogController");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
