#include "shared/qtconnectionwrapper.h"

#include <QTimer>

namespace shared
{

TQtConnectionWrapper::TQtConnectionWrapper()
    : QObject(nullptr)
{
    setAsynchronous();
    m_OnlyFirst = true;
}

TQtConnectionWrapper::~TQtConnectionWrapper()
{
    m_Connections.disconnectAll();
    delete m_pAsyncTimer;
}

void TQtConnectionWrapper::setAsynchronous()
{
    if (m_pAsyncTimer != nullptr)
    {
        return;
    }
    m_pAsyncTimer = new QTimer();
    m_pAsyncTimer->setSingleShot(true);
    m_pAsyncTimer->setInterval(0);
    connect(m_pAsyncTimer, &QTimer::timeout, this, &TQtConnectionWrapper::onAsyncTimerTimeout, Qt::DirectConnection);
}

void TQtConnectionWrapper::disconnectSources()
{
    m_Connections.disconnectAll();
    if (m_pAsyncTimer != nullptr)
    {
        m_pAsyncTimer->stop();
    }
}

void TQtConnectionWrapper::onSignalEmitted()
{
    const int Previous = m_EmissionCount;
    m_EmissionCount = Previous + 1;
    if (m_OnlyFirst && Previous != 0)
    {
        return;
    }
    if (m_pAsyncTimer != nullptr)
    {
        m_pAsyncTimer->start();
    }
    else
    {
        emit signal();
    }
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    emit signal();
}

} // namespace shared

#include "moc_qtconnectionwrapper.cpp"
