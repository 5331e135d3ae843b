#include "shared/highlighttimer.h"

namespace shared
{

THighlightTimer::THighlightTimer(int IntervalMilliseconds)
    : QObject(nullptr)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(IntervalMilliseconds);
    connect(&m_Timer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(&m_Timer, &QTimer::timeout, this, [this]() { emit timeout(m_Protected); });
}

void THighlightTimer::start(bool Protected)
{
    if (!m_Protected)
    {
        m_Protected = Protected;
    }
    m_Timer.start();
    emit changed();
}

void THighlightTimer::stop(bool Force)
{
    if (m_Protected && !Force)
    {
        return;
    }
    m_Protected = false;
    m_Timer.stop();
    emit changed();
}

} // namespace shared

#include "moc_highlighttimer.cpp"
