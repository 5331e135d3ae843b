#pragma once

#include "dialogtestwindow.h"

#include "input/actions/igameaction.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{

// A panel's real QML item, made as the panels manager makes it: from its resource URL, without a
// parent, then put into the window so it is shown.
inline QQuickItem* createPanelItem(TDialogTestWindow& Window, const QString& Url)
{
    QQmlComponent component(Window.engine(), QUrl(Url));
    QObject* pObject = component.create();
    EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem)
    {
        pItem->setParentItem(Window.contentItem());
    }
    return pItem;
}

// The game action of one publishGameAction emission.
template <typename TAction>
std::shared_ptr<TAction> publishedAction(const QSignalSpy& Published, int Index)
{
    return std::dynamic_pointer_cast<TAction>(
        Published.at(Index).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
}

} // namespace norva::test
