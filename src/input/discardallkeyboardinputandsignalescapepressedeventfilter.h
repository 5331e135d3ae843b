#pragma once

#include <QObject>

namespace norva::input
{

// While a context menu or the tutorial overlay is up: swallows every key press and reports
// Escape. Releases and all other events pass.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void escapePressed();
};

} // namespace norva::input
