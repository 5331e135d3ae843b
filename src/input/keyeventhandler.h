#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{

class TKeyboardStatusStorage;

// An application-wide event filter that reports every key press and release to the keyboard
// status storage. It never consumes an event.
class TKeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> KeyboardStatusStorage);
    ~TKeyEventHandler() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    const std::shared_ptr<TKeyboardStatusStorage>& getKeyboardStatusStorage() const { return m_pKeyboardStatusStorage; }

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
};

} // namespace norva::input
