#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace norva::test
{

// Collects every Qt log message while it exists (one capture at a time), so a test can check what
// was logged. Messages may come from any thread (a disk pool logs its failures), so the pointer to
// the current capture and its lists are only touched under one lock.
class TMessageCapture
{
public:
    TMessageCapture()
    {
        std::lock_guard<std::mutex> Lock(mutex());
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TMessageCapture::handle);
    }
    ~TMessageCapture()
    {
        std::lock_guard<std::mutex> Lock(mutex());
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    // Critical messages, warnings, or everything else (debug and info), in the order logged.
    QStringList messages(QtMsgType Type) const
    {
        std::lock_guard<std::mutex> Lock(mutex());
        return Type == QtCriticalMsg ? m_Critical : Type == QtWarningMsg ? m_Warning : m_Other;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex Mutex;
        return Mutex;
    }

    static void handle(QtMsgType Type, const QMessageLogContext&, const QString& Message)
    {
        std::lock_guard<std::mutex> Lock(mutex());
        if (s_pCurrent == nullptr)
        {
            return;
        }
        (Type == QtCriticalMsg  ? s_pCurrent->m_Critical
         : Type == QtWarningMsg ? s_pCurrent->m_Warning
                                : s_pCurrent->m_Other)
            .append(Message);
    }

    static inline TMessageCapture* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
    QStringList m_Critical;
    QStringList m_Warning;
    QStringList m_Other;
};

} // namespace norva::test
