#pragma once

#include <QQuickItem>
#include <QSizeF>

namespace norva::test
{

// The game window's items a sidebar manager builds its columns in: the game window item, and on
// each side the manager item that holds the side's placeholder.
struct TSidebarTestStage
{
    // Puts the items into Content: a game window of 1200 x 600 and placeholders 600 pixels high.
    void placeIn(QQuickItem* pContent)
    {
        for (QQuickItem* pItem : {&gameWindowItem, &rightManagerItem, &leftManagerItem})
        {
            pItem->setParentItem(pContent);
        }
        rightPlaceholder.setParentItem(&rightManagerItem);
        leftPlaceholder.setParentItem(&leftManagerItem);
        rightPlaceholder.setHeight(600);
        leftPlaceholder.setHeight(600);
        gameWindowItem.setSize(QSizeF(1200, 600));
    }

    QQuickItem gameWindowItem;
    QQuickItem rightManagerItem;
    QQuickItem leftManagerItem;
    QQuickItem rightPlaceholder;
    QQuickItem leftPlaceholder;
};

} // namespace norva::test
