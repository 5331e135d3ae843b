#include "contracts/dialogs/dialogstackcontroller.h"

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace norva::contracts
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

namespace
{

// A dialog whose controller carries this dynamic property set to true (the client's error box)
// stays above dialogs shown after it: a dialog that opens later, as the character list does once
// the login's state machine gets there, must not cover the message the player has to read.
constexpr const char* StaysOnTopProperty = "norvaDialogStaysOnTop";

bool staysOnTop(const TDialogControllerBase* pDialog)
{
    return pDialog->property(StaysOnTopProperty).toBool();
}

// The item that takes the keyboard when the dialog is on top: its "initialFocusItem", else the
// dialog item itself, whose keys answer Return and Escape.
void giveKeyboardTo(QQuickItem& DialogItem)
{
    // A field the dialog focused as it was made keeps the keys.
    const QQuickWindow* pWindow = DialogItem.window();
    for (const QQuickItem* pItem = pWindow ? pWindow->activeFocusItem() : nullptr; pItem != nullptr;
         pItem = pItem->parentItem())
    {
        if (pItem == &DialogItem)
        {
            return;
        }
    }
    auto* pInitial = qobject_cast<QQuickItem*>(DialogItem.property("initialFocusItem").value<QObject*>());
    (pInitial != nullptr ? pInitial : &DialogItem)->forceActiveFocus();
}

} // namespace

void TDialogStackController::pushDialog(TDialogControllerBase* pDialog)
{
    m_Dialogs.removeAll(pDialog);
    int Place = m_Dialogs.size();
    if (!staysOnTop(pDialog))
    {
        while (Place > 0 && staysOnTop(m_Dialogs.at(Place - 1)))
        {
            --Place;
        }
    }
    m_Dialogs.insert(Place, pDialog);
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
                // A dialog made while another was on top took the keyboard as it was made; the
                // one on top gets it back.
                if (Top)
                {
                    giveKeyboardTo(*pItem);
                }
            }
        }
    }
    emit dialogVisible(!m_Dialogs.isEmpty());
}

} // namespace norva::contracts

#include "moc_dialogstackcontroller.cpp"
