#pragma once

#include "shared/qtconnectionmanager.h"

#include <QObject>

class QTimer;

namespace shared
{

// Merges one or more source signals into one signal(): asynchronous wrappers deliver it on the
// next event-loop turn (several emissions in one turn give one signal), only-first wrappers
// deliver it once until the emission count is reset.
class TQtConnectionWrapper : public QObject
{
    Q_OBJECT

public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    void setAsynchronous();
    void setOnlyFirst(bool OnlyFirst) { m_OnlyFirst = OnlyFirst; }
    void resetEmissionCount() { m_EmissionCount = 0; }
    int getEmissionCount() const { return m_EmissionCount; }

    template <typename TSender, typename TSignal>
    void connectSource(const TSender* Sender, TSignal Signal)
    {
        m_Connections.add(QObject::connect(Sender, Signal, this, &TQtConnectionWrapper::onSignalEmitted));
    }
    // Drops every source connection and an emission of theirs still waiting for the next turn;
    // signal() stays connected to its receivers.
    void disconnectSources();

signals:
    void signal();

private slots:
    void onSignalEmitted();
    void onAsyncTimerTimeout();

private:
    QTimer* m_pAsyncTimer = nullptr;
    int m_EmissionCount = 0;
    bool m_OnlyFirst = false;
    TQtConnectionManager m_Connections;
};

} // namespace shared
