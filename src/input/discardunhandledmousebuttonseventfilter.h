#pragma once

#include <QObject>

namespace norva::input
{

// While the game window exists: mouse events that involve a button other than left or right are
// replaced by the same event without those buttons (a middle click arrives as a press without a
// button), posted to the same receiver.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

} // namespace norva::input
