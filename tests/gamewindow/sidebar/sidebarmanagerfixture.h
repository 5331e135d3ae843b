#pragma once

#include "dialogtestwindow.h"
#include "sidebarfixtures.h"

#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "support/manualtimerservice.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace norva::test
{

// A sidebar manager on the real sidebar QML in a shown window, its placeholders and manager items
// 500 pixels high, its timers on a manual timer service.
class TSidebarManagerFixture : public testing::Test
{
protected:
    TSidebarManagerFixture()
    {
        for (QQuickItem* pItem : {&m_RightManagerItem, &m_LeftManagerItem, &m_RightPlaceholder, &m_LeftPlaceholder})
        {
            pItem->setParentItem(m_Window.contentItem());
            pItem->setHeight(500);
        }
        m_Manager.setTimerService(m_pTimers);
    }

    std::vector<norva::contracts::TSidebarID> ids() const
    {
        std::vector<norva::contracts::TSidebarID> Ids;
        for (const auto& [Id, pSidebar] : m_Manager.getSidebars())
        {
            Ids.push_back(Id);
        }
        return Ids;
    }

    std::unique_ptr<TTestSidebarWidget> makeWidget(const QString& Name)
    {
        return std::make_unique<TTestSidebarWidget>(QUrl(QStringLiteral("qrc:/test/PlainSidebarWidget.qml")),
                                                    m_Window.contentItem(), m_Window.engine(), Name);
    }

    // Gives each column a height, so that its free height is known (no panels, no widgets).
    void setColumnHeights(const std::vector<std::pair<norva::contracts::TSidebarID, int>>& Heights)
    {
        for (const auto& [Id, Height] : Heights)
        {
            m_Manager.getSidebar(Id)->getSidebarItem()->setHeight(Height);
        }
    }

    TDialogTestWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightManagerItem;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftManagerItem;
    norva::gamewindow::TSidebarManager m_Manager{m_Window.engine(), &m_RightPlaceholder, &m_RightManagerItem,
                                                 &m_LeftPlaceholder, &m_LeftManagerItem};
    std::shared_ptr<TManualTimerService> m_pTimers = std::make_shared<TManualTimerService>();
};

} // namespace norva::test
