#include "gamewindow/dialogstackcontroller.h"

#include "gamewindow/dialogcontrollerbase.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>

namespace norva::gamewindow
{

namespace
{

std::shared_ptr<TDialogStackController>& sharedDialogStack()
{
    static std::shared_ptr<TDialogStackController> pInstance;
    return pInstance;
}

} // namespace

TDialogStackController::TDialogStackController(std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
}

TDialogStackController::~TDialogStackController() = default;

std::shared_ptr<TDialogStackController> TDialogStackController::getSharedInstance()
{
    return sharedDialogStack();
}

void TDialogStackController::setSharedInstance(std::shared_ptr<TDialogStackController> pStack)
{
    sharedDialogStack() = std::move(pStack);
}

void TDialogStackController::pushDialog(TDialogControllerBase* pDialog)
{
    m_Dialogs.removeAll(pDialog);
    m_Dialogs.append(pDialog);
}

void TDialogStackController::removeDialog(const TDialogControllerBase* pDialog)
{
    m_Dialogs.removeAll(const_cast<TDialogControllerBase*>(pDialog));
}

bool TDialogStackController::contains(const TDialogControllerBase* pDialog) const
{
    return m_Dialogs.contains(const_cast<TDialogControllerBase*>(pDialog));
}

void TDialogStackController::updateStack()
{
    // Both focus signals go out on every update, changed or not: widgets with a text field of
    // their own give the keyboard up on every request.
    if (m_Dialogs.isEmpty())
    {
        if (m_pEventFilterManager)
        {
            m_pEventFilterManager->setDialogHasFocus(false);
            emit m_pEventFilterManager->releaseDialogFocus();
        }
    }
    else
    {
        if (m_pEventFilterManager)
        {
            m_pEventFilterManager->setDialogHasFocus(true);
            emit m_pEventFilterManager->requestDialogFocus();
        }
        // A dialog's onBeforeShow may open or close dialogs; walk a copy.
        const QList<TDialogControllerBase*> Dialogs = m_Dialogs;
        for (TDialogControllerBase* pDialog : Dialogs)
        {
            QQuickItem* pShield = pDialog->getMouseShieldItem();
            if (pShield == nullptr)
            {
                continue;
            }
            const bool Top = pDialog == Dialogs.last();
            pShield->setVisible(Top);
            if (QQuickItem* pItem = pDialog->getDialogItem())
            {
                if (Top)
                {
                    pDialog->onBeforeShow();
                }
                pItem->setVisible(Top);
            }
        }
    }
    emit dialogVisible(!m_Dialogs.isEmpty());
}

} // namespace norva::gamewindow

#include "moc_dialogstackcontroller.cpp"
