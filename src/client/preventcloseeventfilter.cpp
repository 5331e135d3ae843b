#include "client/preventcloseeventfilter.h"

#include <QEvent>

namespace norva::client
{

TPreventCloseEventFilter::TPreventCloseEventFilter(QObject* Parent)
    : QObject(Parent)
{
}

bool TPreventCloseEventFilter::eventFilter(QObject* /*Watched*/, QEvent* Event)
{
    if (m_Enabled && Event->type() == QEvent::Close)
    {
        emit preventedClose();
        return true;
    }
    return false;
}

} // namespace norva::client

#include "moc_preventcloseeventfilter.cpp"
