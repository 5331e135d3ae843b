#pragma once

#include "../contextmenu/contextmenutestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QColor>
#include <QQuickItem>
#include <QVector2D>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// A started test session with a loaded character, a shown window with the process-wide context
// menu and the program's English texts: what an analyser widget is opened on.
class TAnalyserWidgetFixture : public testing::Test
{
protected:
    static constexpr quint32 AnalyserCharacterId = 5120;

    TAnalyserWidgetFixture()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(AnalyserCharacterId);
    }

    // The entry of the open menu with the text, or null.
    norva::contracts::TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == Text)
            {
                return pEntry;
            }
        }
        return nullptr;
    }

    // "text|checked" per entry ("text|on", "text|off" for checkable ones, "text" for plain ones),
    // "-" per separator.
    std::vector<std::string> menuRows() const
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            const auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (pEntry->isSeparator())
            {
                Rows.emplace_back("-");
                continue;
            }
            std::string Row = pEntry->getText().toStdString();
            if (pEntry->isCheckable())
            {
                Row += pEntry->isChecked() ? "|on" : "|off";
            }
            Rows.push_back(Row);
        }
        return Rows;
    }

    TEnglishTexts m_Texts;
    TContextMenuFixture m_Menu;
    TTempInstallation m_Installation;
    TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TTestGameSession> m_pSession = m_Services.makeSession();
};

// The points of a graph list as (x, y) pairs.
inline std::vector<QVector2D> graphPoints(const QVariantList& Points)
{
    std::vector<QVector2D> Result;
    for (const QVariant& Point : Points)
    {
        Result.push_back(Point.value<QVector2D>());
    }
    return Result;
}

// One bar of a damage list as the window draws it: its length as a share of the room its row
// gives it, and its colour.
struct TDrawnBar
{
    double share = 0.0;
    QColor color;
};

// The bars of that object name below the item, in the list's order.
inline std::vector<TDrawnBar> drawnBars(QQuickItem* pRoot, const QString& ObjectName)
{
    std::vector<TDrawnBar> Bars;
    for (QQuickItem* pBar : findItems(pRoot, ObjectName))
    {
        const double Room = pBar->parentItem()->width() - pBar->x();
        Bars.push_back({Room > 0 ? pBar->width() / Room : 0.0, pBar->property("color").value<QColor>()});
    }
    return Bars;
}

// The strongest of a colour's red, green and blue: 'r', 'g' or 'b'.
inline char strongestChannel(const QColor& Color)
{
    if (Color.red() > Color.green() && Color.red() > Color.blue())
    {
        return 'r';
    }
    return Color.green() > Color.blue() ? 'g' : 'b';
}

} // namespace norva::test
