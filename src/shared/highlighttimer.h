#pragma once

#include <QObject>
#include <QTimer>

namespace shared
{

// A timed highlight: on while its single-shot timer runs. A protected highlight survives
// ordinary stops; only a forced stop ends it early.
class THighlightTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed FINAL)

public:
    explicit THighlightTimer(int IntervalMilliseconds);

    void start(bool Protected);
    void stop(bool Force = false);
    bool isHighlighted() const { return m_Timer.isActive(); }
    bool isProtected() const { return m_Protected; }

signals:
    void changed();
    void timeout(bool Protected);

private:
    QTimer m_Timer;
    bool m_Protected = false;
};

} // namespace shared
