// The application-wide filters that report player activity and clicks outside an item: events
// sent through the application, and real clicks into a window.
#include "contracts/dialogs/windoweventfilters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using norva::contracts::TClickedOutsideEventFilter;
using norva::contracts::TPreventAutoCloseEventFilter;

// Counts the events that reach it, to show that the filters pass every event on.
class TReceiver : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        ++received;
        return QObject::event(pEvent);
    }
    int received = 0;
};

std::unique_ptr<QEvent> mouse(QEvent::Type Type, const QPointF& WindowPosition)
{
    return std::make_unique<QMouseEvent>(Type, WindowPosition, WindowPosition, WindowPosition, Qt::LeftButton,
                                         Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
}

// Installs the filter on the application for the fixture's life.
class TInstalled
{
public:
    explicit TInstalled(QObject* pFilter)
        : m_pFilter(pFilter)
    {
        QCoreApplication::instance()->installEventFilter(m_pFilter);
    }
    ~TInstalled() { QCoreApplication::instance()->removeEventFilter(m_pFilter); }

private:
    QObject* m_pFilter;
};

TEST(WindowEventFiltersTest, KeysWheelAndButtonsPreventAutoCloseAndMovesDoNot)
{
    TPreventAutoCloseEventFilter Filter;
    QSignalSpy Reported(&Filter, &TPreventAutoCloseEventFilter::preventAutoClose);
    TReceiver Receiver;

    struct TCase
    {
        const char* name;
        std::function<std::unique_ptr<QEvent>()> make;
        bool reports;
    };
    const std::vector<TCase> Cases{
        {"key press", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, true},
        {"key release", [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); },
         true},
        {"shortcut override",
         [] { return std::make_unique<QKeyEvent>(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier); }, true},
        {"wheel",
         []
         {
             return std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         },
         true},
        {"button press", [] { return mouse(QEvent::MouseButtonPress, QPointF(5, 5)); }, true},
        {"button release", [] { return mouse(QEvent::MouseButtonRelease, QPointF(5, 5)); }, true},
        {"mouse move", [] { return mouse(QEvent::MouseMove, QPointF(5, 5)); }, false},
        {"double click", [] { return mouse(QEvent::MouseButtonDblClick, QPointF(5, 5)); }, false},
        {"hover", [] { return std::make_unique<QHoverEvent>(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4)); }, false},
        {"timer", [] { return std::make_unique<QTimerEvent>(1); }, false},
    };

    {
        const TInstalled Installed(&Filter);
        for (const TCase& Case : Cases)
        {
            Reported.clear();
            const int Before = Receiver.received;
            const auto pEvent = Case.make();
            QCoreApplication::sendEvent(&Receiver, pEvent.get());
            EXPECT_EQ(Reported.count(), Case.reports ? 1 : 0) << Case.name;
            EXPECT_EQ(Receiver.received, Before + 1) << Case.name << " is passed on";
        }
    }

    // Removed, it is silent.
    Reported.clear();
    const auto pPress = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&Receiver, pPress.get());
    EXPECT_EQ(Reported.count(), 0);
}

TEST(WindowEventFiltersTest, ClicksOutsideTheWatchedItemAreReportedItsEdgesCountAsInside)
{
    // The watched item at (30, 20) inside a parent at (20, 10): scene rectangle (50, 30) to (150, 90).
    QQuickWindow Window;
    QQuickItem Parent(Window.contentItem());
    Parent.setPosition(QPointF(20, 10));
    QQuickItem Watched(&Parent);
    Watched.setPosition(QPointF(30, 20));
    Watched.setSize(QSizeF(100, 60));

    TClickedOutsideEventFilter Filter;
    QSignalSpy Reported(&Filter, &TClickedOutsideEventFilter::clickedOutside);
    TReceiver Receiver;
    const TInstalled Installed(&Filter);
    const auto send = [&Receiver](QEvent::Type Type, const QPointF& At)
    {
        const auto pEvent = mouse(Type, At);
        QCoreApplication::sendEvent(&Receiver, pEvent.get());
    };

    send(QEvent::MouseButtonPress, QPointF(10, 10));
    EXPECT_EQ(Reported.count(), 0) << "no item is watched";

    Filter.setWatchedItem(&Watched);
    struct TCase
    {
        QPointF at;
        bool outside;
    };
    const std::vector<TCase> Cases{
        {{100, 60}, false},  {{50, 30}, false},   {{150, 90}, false},  {{150, 30}, false}, {{49.5, 60}, true},
        {{150.5, 60}, true}, {{100, 29.5}, true}, {{100, 90.5}, true}, {{30, 20}, true},   {{5, 5}, true},
    };
    for (const TCase& Case : Cases)
    {
        for (const QEvent::Type Type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick})
        {
            Reported.clear();
            const int Before = Receiver.received;
            send(Type, Case.at);
            EXPECT_EQ(Reported.count(), Case.outside ? 1 : 0) << Case.at.x() << "," << Case.at.y() << " event " << Type;
            EXPECT_EQ(Receiver.received, Before + 1) << "passed on";
        }
    }

    // Moves and keys never count; a destroyed item is no longer watched.
    Reported.clear();
    send(QEvent::MouseMove, QPointF(5, 5));
    const auto pKey = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&Receiver, pKey.get());
    EXPECT_EQ(Reported.count(), 0);
    {
        auto pShortLived = std::make_unique<QQuickItem>(Window.contentItem());
        pShortLived->setSize(QSizeF(10, 10));
        Filter.setWatchedItem(pShortLived.get());
        send(QEvent::MouseButtonPress, QPointF(50, 50));
        EXPECT_EQ(Reported.count(), 1);
    }
    EXPECT_EQ(Filter.getWatchedItem(), nullptr);
    send(QEvent::MouseButtonPress, QPointF(50, 50));
    EXPECT_EQ(Reported.count(), 1);
}

TEST(WindowEventFiltersTest, RealClicksIntoAWindowReportOnlyOutsideTheItem)
{
    QQuickWindow Window;
    Window.resize(200, 150);
    QQuickItem Watched(Window.contentItem());
    Watched.setPosition(QPointF(40, 30));
    Watched.setSize(QSizeF(80, 50));
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

    TClickedOutsideEventFilter Filter;
    Filter.setWatchedItem(&Watched);
    QSignalSpy Reported(&Filter, &TClickedOutsideEventFilter::clickedOutside);
    TPreventAutoCloseEventFilter Activity;
    QSignalSpy Active(&Activity, &TPreventAutoCloseEventFilter::preventAutoClose);
    const TInstalled InstalledOutside(&Filter);
    const TInstalled InstalledActivity(&Activity);

    QTest::mouseClick(&Window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    EXPECT_EQ(Reported.count(), 0) << "a click on the item";
    EXPECT_GE(Active.count(), 2) << "its press and release are activity";

    QTest::mouseClick(&Window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_GE(Reported.count(), 2) << "the press and the release outside";

    Reported.clear();
    Active.clear();
    QTest::mouseMove(&Window, QPoint(150, 120));
    EXPECT_EQ(Reported.count(), 0);
    EXPECT_EQ(Active.count(), 0) << "moving the mouse is no activity";
}

} // namespace
