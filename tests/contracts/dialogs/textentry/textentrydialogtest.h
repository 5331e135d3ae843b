#pragma once

#include "dialogtestwindow.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace norva::test
{

// A text-entry or wait dialog's controller on its real QML in a shown window: its items by name,
// clicks on them, and the dialog closed when the test ends.
template <typename TController>
class TTextEntryDialogTest : public testing::Test
{
protected:
    // The controller's own arguments; the window's engine and content item follow them.
    template <typename... TArguments>
    explicit TTextEntryDialogTest(TArguments&&... Arguments)
        : m_Controller(std::forward<TArguments>(Arguments)..., m_Window.engine(), m_Window.contentItem())
    {
    }

    ~TTextEntryDialogTest() override
    {
        m_Controller.close();
        TDialogTestWindow::settle();
    }

    QQuickItem* item(const char* ObjectName)
    {
        QQuickItem* pItem = findItem(m_Controller.getDialogItem(), ObjectName);
        EXPECT_NE(pItem, nullptr) << ObjectName;
        return pItem;
    }

    // A mouse click in the middle of the shown item, as the player makes it.
    void click(const char* ObjectName)
    {
        QQuickItem* pItem = item(ObjectName);
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible()) << ObjectName;
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    }

    // Outlives the controller's last signals, which the fixture's closing emits.
    QStringList m_Order;
    TDialogTestWindow m_Window;
    TController m_Controller;
};

} // namespace norva::test
