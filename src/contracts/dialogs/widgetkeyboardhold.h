#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

class QQuickItem;

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::contracts
{

class TClickedOutsideEventFilter;

// A sidebar widget's field that holds the keyboard: while it does, the keys reach the field and
// neither walk nor trigger hotkeys, as under a dialog. A dialog that asks for the keyboard ends the
// hold; a click beside the widget is reported to the owner, who ends it. The chat mode then takes
// the keys back.
class TWidgetKeyboardHold : public QObject
{
    Q_OBJECT

public:
    // The filter manager may be missing (then only the flag changes); the item is not owned.
    TWidgetKeyboardHold(std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                        QQuickItem* pWidgetItem, QObject* pParent = nullptr);
    ~TWidgetKeyboardHold() override;

    bool holds() const { return m_Holds; }
    void take();
    void release();

signals:
    void holdsChanged();
    // A press, release or double click outside the widget while the hold lasts.
    void clickedOutside();

private:
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    TClickedOutsideEventFilter* m_pClickedOutsideFilter = nullptr;
    QMetaObject::Connection m_DialogConnection;
    bool m_Holds = false;
};

} // namespace norva::contracts
