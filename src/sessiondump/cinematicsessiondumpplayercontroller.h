#pragma once

#include <QObject>

namespace norva::sessiondump
{

// The controller of a replay shown as a cinematic: it tells its owner when the window that showed
// the replay has been closed. GUI thread only.
class TCinematicSessiondumpPlayerController : public QObject
{
    Q_OBJECT

public:
    explicit TCinematicSessiondumpPlayerController(QObject* pParent = nullptr);
    ~TCinematicSessiondumpPlayerController() override;

signals:
    void cinematicSessiondumpPlayerClosed();

public slots:
    // The window that showed the replay is gone.
    void onBenchmarkWindowClosed();
};

} // namespace norva::sessiondump
