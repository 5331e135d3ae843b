#pragma once

#include <QObject>

class QSocketNotifier;

namespace norva::client
{

// Turns SIGTERM, SIGINT and SIGHUP (a desktop session ending, Ctrl+C in a terminal) into a Qt
// signal on the GUI thread, so the client closes through its normal close path.
class TQuitSignalBridge : public QObject
{
    Q_OBJECT

public:
    explicit TQuitSignalBridge(QObject* Parent = nullptr);
    ~TQuitSignalBridge() override;

signals:
    void quitRequested();

private:
    void onReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};

} // namespace norva::client
