#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace norva::test
{

// Collects every Qt log message while it exists (one at a time), so a test can check what was
// logged.
class TMessageCapture
{
public:
    TMessageCapture()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TMessageCapture::handle);
    }
    ~TMessageCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    const QStringList& messages(QtMsgType Type) const
    {
        return Type == QtCriticalMsg ? m_Critical : Type == QtWarningMsg ? m_Warning : m_Other;
    }

private:
    static void handle(QtMsgType Type, const QMessageLogContext&, const QString& Message)
    {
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
