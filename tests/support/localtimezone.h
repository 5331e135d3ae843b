#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace norva::test
{

// Sets the computer's own time zone (TZ) of this process for the object's life, as a POSIX zone
// text such as "<-12>12" (twelve hours behind UTC), so that local dates and times read in the
// process follow it; the zone before comes back at the end.
class TLocalTimeZone
{
public:
    explicit TLocalTimeZone(const QByteArray& Zone)
        : m_Previous(qgetenv("TZ"))
        , m_HadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        set(Zone);
    }
    ~TLocalTimeZone()
    {
        if (m_HadPrevious)
        {
            qputenv("TZ", m_Previous);
        }
        else
        {
            qunsetenv("TZ");
        }
        tzset();
    }
    TLocalTimeZone(const TLocalTimeZone&) = delete;
    TLocalTimeZone& operator=(const TLocalTimeZone&) = delete;

    // Moves the process to another zone while the object lives.
    static void set(const QByteArray& Zone)
    {
        qputenv("TZ", Zone);
        tzset();
    }

private:
    QByteArray m_Previous;
    bool m_HadPrevious;
};

} // namespace norva::test
