#pragma once

#include "input/actions/igameaction.h"
#include "store/storeopenparameters.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

class TBugReportDialogController;
class TDeathDialogController;
class TEditTextController;
class THirelingNameChangeController;
class TLinkCopyWarningDialogController;
class TReportViolationController;
class TSelectObjectAmountDialogController;

// The game client's dialogs that follow the current game session: the death dialog, the edit-text
// dialog, the hireling rename, the select-amount dialog, the link-copy warning, the bug report and
// the rule violation report. One instance per run; the client hands each dialog every session
// change at that dialog's place of the hand-over, gives the death dialog every frame of a session,
// routes its actions to the dialogs and takes the actions they publish.
class TSessionDialogs : public QObject
{
    Q_OBJECT

public:
    TSessionDialogs(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem);
    ~TSessionDialogs() override;

    // Every dialog closes and listens to the new session, or to none.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // The death dialog's countdown.
    void onFrame();

    TDeathDialogController& getDeathDialog() const { return *m_pDeathDialog; }
    TEditTextController& getEditTextDialog() const { return *m_pEditTextDialog; }
    THirelingNameChangeController& getHirelingNameChange() const { return *m_pHirelingNameChange; }
    TLinkCopyWarningDialogController& getLinkCopyWarning() const { return *m_pLinkCopyWarning; }
    TSelectObjectAmountDialogController& getSelectObjectAmountDialog() const { return *m_pSelectObjectAmountDialog; }
    TBugReportDialogController& getBugReportDialog() const { return *m_pBugReportDialog; }
    TReportViolationController& getReportViolationDialog() const { return *m_pReportViolationDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void openStoreRequested(norva::store::TStoreOpenParameters Parameters);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::unique_ptr<TDeathDialogController> m_pDeathDialog;
    std::unique_ptr<TEditTextController> m_pEditTextDialog;
    std::unique_ptr<THirelingNameChangeController> m_pHirelingNameChange;
    std::unique_ptr<TLinkCopyWarningDialogController> m_pLinkCopyWarning;
    std::unique_ptr<TSelectObjectAmountDialogController> m_pSelectObjectAmountDialog;
    // Opened by the bug report actions; sends through the session's bug-report handler.
    std::unique_ptr<TBugReportDialogController> m_pBugReportDialog;
    // Opened by the report actions with the reasons of the report's kind; sends through the
    // session's rule-violation handler.
    std::unique_ptr<TReportViolationController> m_pReportViolationDialog;
};

} // namespace norva::gamewindow
