#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactionrequestconformationforcopyingtexttoclipboard.h"
#include "input/actions/gameactiontype.h"

namespace norva::gamewindow
{

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : QObject(pParent)
    , m_MessageDialog(pQmlEngine, pParentItem, nullptr)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    m_MessageDialog.setCloseOnButtonClick(true);
    connect(&m_MessageDialog, &norva::contracts::TMessageDialogController::buttonClicked, this,
            &TLinkCopyWarningDialogController::onButtonClicked);
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController() = default;

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionType::RequestConformationForCopyingTextToClipboard)
    {
        return;
    }
    const auto pRequest =
        std::dynamic_pointer_cast<input::TGameActionRequestConformationForCopyingTextToClipboard>(pGameAction);
    if (!pRequest)
    {
        return;
    }
    m_PendingText = pRequest->getText();
    m_MessageDialog.showDialog(qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"),
                               norva::contracts::createYesNoButtons());
}

void TLinkCopyWarningDialogController::onButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == norva::contracts::EMessageDialogButtonIdentifier::Yes)
    {
        onYesClicked();
    }
    else if (ButtonIdentifier == norva::contracts::EMessageDialogButtonIdentifier::No)
    {
        onNoClicked();
    }
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(m_PendingText));
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_PendingText.clear();
}

} // namespace norva::gamewindow

#include "moc_linkcopywarningdialogcontroller.cpp"
