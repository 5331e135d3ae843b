#pragma once

#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "input/eventfiltermanager.h"
#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// The game window's context menu over the parent item, with its QML under it; the menu becomes the
// engine's root context property "norvaContextMenuController". A test makes it the process-wide
// menu itself.
std::shared_ptr<norva::contracts::IContextMenuController>
makeContextMenu(QQmlEngine* pEngine, QQuickItem* pParentItem,
                std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager);

// The QML item of a menu that makeContextMenu made, and whether that menu is on screen.
QQuickItem* contextMenuItem(const norva::contracts::IContextMenuController& Menu);
bool isContextMenuShown(const norva::contracts::IContextMenuController& Menu);

// The menu in a shown window, over a placeholder that fills the window, with its own event-filter
// manager. The menu is the process-wide one while the fixture lives. TMenu is the type the test
// sees the menu as: the features' contract, or the window's own controller for the window's tests.
template <typename TMenu>
class TContextMenuFixtureOf
{
public:
    TContextMenuFixtureOf()
    {
        placeholder.setParentItem(window.contentItem());
        placeholder.setSize(window.window()->size());
        filters = std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
        menu = std::dynamic_pointer_cast<TMenu>(makeContextMenu(window.engine(), &placeholder, filters));
        norva::contracts::IContextMenuController::setSharedInstance(menu);
        pointAt(QPoint(100, 100));
    }
    ~TContextMenuFixtureOf()
    {
        norva::contracts::IContextMenuController::setSharedInstance(nullptr);
        menu.reset();
    }

    // Moves the pointer to a point of the window.
    void pointAt(const QPoint& WindowPoint)
    {
        QCursor::setPos(window.window()->mapToGlobal(WindowPoint));
        QTest::qWait(20);
    }

    // "text|shortcut" per entry, "-" per separator.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : menu->getEntries())
        {
            const auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            Rows.push_back(pEntry->isSeparator()
                               ? std::string("-")
                               : (pEntry->getText() + "|" + pEntry->getShortcutString()).toStdString());
        }
        return Rows;
    }

    // The QML rows the menu shows for its entries, top to bottom.
    QList<QQuickItem*> entryRows() const
    {
        return findItems(contextMenuItem(*menu), QStringLiteral("contextMenuEntry"));
    }

    // Every row and separator of the menu below the one before it.
    bool rowsArePlaced() const
    {
        QList<QQuickItem*> Rows = entryRows();
        Rows += findItems(contextMenuItem(*menu), QStringLiteral("contextMenuSeparator"));
        std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
        for (int Index = 1; Index < Rows.size(); ++Index)
        {
            if (Rows[Index]->y() < Rows[Index - 1]->y() + Rows[Index - 1]->height())
            {
                return false;
            }
        }
        return true;
    }

    // Clicks the middle of a row once the menu shows and the row has its place.
    void clickRow(QQuickItem* pRow)
    {
        const bool Ready = QTest::qWaitFor(
            [&] { return isContextMenuShown(*menu) && pRow->isVisible() && pRow->width() > 0 && pRow->height() > 0; },
            2000);
        ASSERT_TRUE(Ready) << "the menu row never showed";
        // The column places its rows when the scene is polished for a frame; until then every row
        // stands at the column's top and the last one takes the click. A frame drawn before the
        // rows came proves nothing, so wait for the rows themselves.
        window.window()->update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rowsArePlaced(); }, 20000)) << "the menu's rows were never placed";
        QTest::mouseClick(window.window(), Qt::LeftButton, Qt::NoModifier,
                          pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    TDialogTestWindow window;
    QQuickItem placeholder;
    std::shared_ptr<norva::input::TEventFilterManager> filters;
    std::shared_ptr<TMenu> menu;
};

// The fixture of a feature's test, which sees the menu through the contract the feature uses.
using TContextMenuContractFixture = TContextMenuFixtureOf<norva::contracts::IContextMenuController>;

} // namespace norva::test
