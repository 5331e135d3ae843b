#include "dialogtestwindow.h"

#include "gamewindow/gamewindowqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/buildpaths.h"
#include "support/display.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{

TDialogTestWindow::TDialogTestWindow()
{
    requireDisplay();
    // The frames and buttons of the components come from the program's graphics resource.
    static const QString GraphicsResource = QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc");
    static const bool GraphicsRegistered = QResource::registerResource(GraphicsResource);
    if (!GraphicsRegistered)
    {
        throw std::runtime_error("The graphics resource " + GraphicsResource.toStdString() +
                                 " could not be registered; build the client_resources target.");
    }
    m_Window.resize(800, 600);
    m_Window.show();
    if (!QTest::qWaitForWindowExposed(&m_Window))
    {
        throw std::runtime_error("The test window was not exposed.");
    }

    norva::gamewindow::registerGameWindowQmlTypes();
    // Buttons, texts and icons show their tooltips with the library's tooltip items.
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
}

TDialogTestWindow::~TDialogTestWindow()
{
    settle();
    EXPECT_TRUE(m_QmlWarnings.texts().isEmpty()) << m_QmlWarnings.texts().join('\n').toStdString();
}

void TDialogTestWindow::settle()
{
    for (int Turn = 0; Turn < 3; ++Turn)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void sendKey(QQuickItem* Item, int Key, Qt::KeyboardModifiers Modifiers)
{
    QKeyEvent Press(QEvent::KeyPress, Key, Modifiers);
    QCoreApplication::sendEvent(Item, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers);
    QCoreApplication::sendEvent(Item, &Release);
    TDialogTestWindow::settle();
}

QList<QQuickItem*> findItems(QQuickItem* Root, const QString& ObjectName)
{
    QList<QQuickItem*> Found;
    if (Root == nullptr)
    {
        return Found;
    }
    if (Root->objectName() == ObjectName)
    {
        Found.append(Root);
    }
    for (QQuickItem* Child : Root->childItems())
    {
        Found.append(findItems(Child, ObjectName));
    }
    return Found;
}

void typeText(QWindow* pWindow, const QString& Text)
{
    for (const QChar Character : Text)
    {
        QTest::keyClick(pWindow, Character.toLatin1());
    }
}

QString visibleText(QQuickItem* Root, const QString& ObjectName)
{
    const QQuickItem* pItem = findItem(Root, ObjectName);
    if (!pItem)
    {
        return QStringLiteral("(missing)");
    }
    return pItem->isVisible() ? pItem->property("text").toString() : QString();
}

QObject* restPointerForTooltip(QQuickWindow* pWindow, QQuickItem* pItem)
{
    QTest::mouseMove(pWindow, sceneRect(pItem).center().toPoint());
    QObject* pShown = nullptr;
    const bool Shown = QTest::qWaitFor(
        [&]
        {
            for (QObject* pObject : pItem->findChildren<QObject*>())
            {
                if (pObject->inherits("norva::qmlcomponents::TTooltipAreaQuickItem") &&
                    pObject->property("tooltipVisible").toBool())
                {
                    pShown = pObject;
                }
            }
            return pShown != nullptr;
        },
        20000);
    return Shown ? pShown : nullptr;
}

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

QString drawnText(QQuickItem* pBox)
{
    QList<QQuickItem*> Items{pBox};
    while (!Items.isEmpty())
    {
        QQuickItem* pItem = Items.takeFirst();
        if (pItem->inherits("QQuickText") && pItem->isVisible())
        {
            return pItem->property("text").toString();
        }
        Items << pItem->childItems();
    }
    return QStringLiteral("(no text)");
}

QQuickItem* findItem(QQuickItem* Root, const QString& ObjectName)
{
    const QList<QQuickItem*> Found = findItems(Root, ObjectName);
    return Found.isEmpty() ? nullptr : Found.first();
}

} // namespace norva::test
