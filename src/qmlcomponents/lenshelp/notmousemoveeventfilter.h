#pragma once

#include <QObject>

namespace norva::qmlcomponents
{

// Application-wide filter that reports every input that is not a pointer move. Button presses,
// releases, double clicks, wheel turns and mouse-tracking changes are consumed; key presses and
// close events go on.
class TNotMouseMoveEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TNotMouseMoveEventFilter(QObject* Parent = nullptr);

signals:
    void notMouseMoveEventHappend();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace norva::qmlcomponents
