#include "contracts/dialogs/widgetkeyboardhold.h"

#include "contracts/dialogs/windoweventfilters.h"
#include "input/eventfiltermanager.h"

#include <QCoreApplication>

namespace norva::contracts
{

TWidgetKeyboardHold::TWidgetKeyboardHold(std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                                         QQuickItem* pWidgetItem, QObject* pParent)
    : QObject(pParent)
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClickedOutsideFilter(new TClickedOutsideEventFilter(this))
{
    m_pClickedOutsideFilter->setWatchedItem(pWidgetItem);
    connect(m_pClickedOutsideFilter, &TClickedOutsideEventFilter::clickedOutside, this,
            &TWidgetKeyboardHold::clickedOutside);
}

TWidgetKeyboardHold::~TWidgetKeyboardHold()
{
    release();
}

void TWidgetKeyboardHold::take()
{
    if (m_Holds)
    {
        return;
    }
    m_Holds = true;
    emit holdsChanged();
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setDialogHasFocus(true);
        m_pEventFilterManager->updateEventFilters();
        emit m_pEventFilterManager->requestDialogFocus();
    }
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->installEventFilter(m_pClickedOutsideFilter);
    }
    // A dialog opened later asks for the keyboard in turn.
    if (m_pEventFilterManager)
    {
        m_DialogConnection = connect(m_pEventFilterManager.get(), &norva::input::TEventFilterManager::requestDialogFocus,
                                     this, &TWidgetKeyboardHold::release);
    }
}

void TWidgetKeyboardHold::release()
{
    if (!m_Holds)
    {
        return;
    }
    QObject::disconnect(m_DialogConnection);
    if (QCoreApplication* pApplication = QCoreApplication::instance())
    {
        pApplication->removeEventFilter(m_pClickedOutsideFilter);
    }
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setDialogHasFocus(false);
        m_pEventFilterManager->updateEventFilters();
        emit m_pEventFilterManager->releaseDialogFocus();
    }
    m_Holds = false;
    emit holdsChanged();
}

} // namespace norva::contracts
