// The cyclopedia's map of the real game client signed in to the local world over loopback, opened
// with the minimap's map button as the player clicks it: at the zoom it opens with, in each window
// size, the names of the room's two sub-areas keep clear of each other and of the marker icons,
// each of which names itself in a tooltip over the names when the pointer rests on it.
#include "gamewindow/localworlddialogs.h"

#include "creatures/creature.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "qmlcomponents/minimap/areacaptioncontroller.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"

#include <QLineF>
#include <QTest>

#include <gtest/gtest.h>

namespace cyclopediamaplocalworldtest
{
namespace
{

using norva::cyclopedia::TCyclopediaDialogController;
using norva::qmlcomponents::TMinimapRendererQuickItem;
using norva::test::findItem;
using norva::test::sceneRect;
using norva::test::waitWithEvents;

using CyclopediaMapInTheLocalWorld = norva::test::TDialogsInTheLocalWorld;

class TMapPage
{
public:
    TMapPage(TCyclopediaDialogController& Cyclopedia, norva::client::TGameserverGameSession& Session)
        : m_Cyclopedia(Cyclopedia)
        , m_Session(Session)
    {
    }

    // The map view of the shown map tab; null while there is none.
    TMinimapRendererQuickItem* view() const
    {
        QQuickItem* pDialog = m_Cyclopedia.getDialogItem();
        if (pDialog == nullptr || m_Cyclopedia.getDialogTab() != TCyclopediaDialogController::Map)
        {
            return nullptr;
        }
        return qobject_cast<TMinimapRendererQuickItem*>(findItem(pDialog, QStringLiteral("cyclopediaMapView")));
    }

    norva::cyclopedia::TCyclopediaMapDialogController* controller() const
    {
        return qobject_cast<norva::cyclopedia::TCyclopediaMapDialogController*>(m_Cyclopedia.getMapDialogController());
    }

    // How far, in view pixels, the middle of the player's field lies from the middle of the view.
    double playerOffset() const
    {
        const auto pPlayer = m_Session.getPlayerCreature().lock();
        TMinimapRendererQuickItem* pView = view();
        if (!pPlayer || pView == nullptr)
        {
            return 1e9;
        }
        const auto Position = pPlayer->getPosition();
        const QPointF MapPixel((Position.getX() + Position.getZ()) * 32 + 16,
                               (Position.getY() + Position.getZ()) * 32 + 16);
        const QPointF InView = pView->getRenderInfoStorage()->getCamera()->getScaledViewMatrix().map(MapPixel);
        return QLineF(InView, QPointF(pView->width() / 2, pView->height() / 2)).length();
    }

    // The shown names, by their text, in the view's coordinates.
    std::vector<std::pair<QString, QRectF>> names() const
    {
        std::vector<std::pair<QString, QRectF>> Names;
        TMinimapRendererQuickItem* pView = view();
        if (pView == nullptr)
        {
            return Names;
        }
        for (const auto& Entry : pView->getAreaCaptions())
        {
            QQuickItem* pCaption = Entry.second->getItem();
            const auto* pName =
                pCaption ? pCaption->findChild<QQuickItem*>(QStringLiteral("areaCaptionText")) : nullptr;
            if (pName == nullptr || pName->property("text").toString().isEmpty() || Entry.second->getOpacity() <= 0)
            {
                continue;
            }
            Names.emplace_back(pName->property("text").toString(),
                               pName->mapRectToItem(pView, QRectF(0, 0, pName->width(), pName->height())));
        }
        return Names;
    }

private:
    TCyclopediaDialogController& m_Cyclopedia;
    norva::client::TGameserverGameSession& m_Session;
};

std::string describe(const QRectF& Rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(Rect.x()).arg(Rect.y()).arg(Rect.width()).arg(Rect.height()).toStdString();
}

// The middle of the minimap's map button in the window.
QPoint mapButtonPoint(QQuickWindow& Window)
{
    QQuickItem* pButton = findItem(Window.contentItem(), QStringLiteral("cyclopediaMapButton"));
    if (pButton == nullptr)
    {
        ADD_FAILURE() << "no map button on the minimap";
        return {};
    }
    return sceneRect(pButton).center().toPoint();
}

// The pointer resting on the marker icon at Icon (view pixels) shows a tooltip; false when none
// comes.
bool tooltipShownAt(QQuickWindow& Window, QQuickItem* pView, const QRect& Icon)
{
    QQuickItem* pTooltip = findItem(pView, QStringLiteral("cyclopediaMapTooltip"));
    if (pTooltip == nullptr)
    {
        ADD_FAILURE() << "no tooltip on the map";
        return false;
    }
    QTest::mouseMove(&Window, pView->mapToScene(QPointF(2, 2)).toPoint());
    if (!waitWithEvents([&] { return !pTooltip->isVisible(); }, 5000))
    {
        ADD_FAILURE() << "the tooltip stays away from the markers";
        return false;
    }
    QTest::mouseMove(&Window, pView->mapToScene(QRectF(Icon).center()).toPoint());
    return waitWithEvents([&] { return pTooltip->isVisible(); }, 5000);
}

TEST_F(CyclopediaMapInTheLocalWorld, AtTheOpeningZoomNamesKeepClearOfEachOtherAndOfTheMarkersWhichNameThemselves)
{
    const auto pCyclopedia = client->findService<TCyclopediaDialogController>();
    ASSERT_NE(pCyclopedia, nullptr);
    const TMapPage Page(*pCyclopedia, *session);
    for (const QSize Size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        pCyclopedia->requestClose();
        ASSERT_TRUE(resizeTo(Size));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, mapButtonPoint(window));
        // The room's sub-areas are named once their names are made; the world shows the
        // player, a found viewpoint and an active raid in the room.
        ASSERT_TRUE(waitWithEvents(
            [&]
            {
                return Page.playerOffset() <= 2 && Page.names().size() == 2 &&
                       Page.view()->getRenderInfoStorage()->getMarkerIconViewRects().size() >= 3;
            },
            20000))
            << "names " << Page.names().size();
        norva::test::TDialogTestWindow::settle();
        TMinimapRendererQuickItem* pView = Page.view();
        const auto Names = Page.names();
        ASSERT_EQ(Names.size(), 2u);
        const std::vector<QRect> Icons = pView->getRenderInfoStorage()->getMarkerIconViewRects();

        EXPECT_FALSE(Names[0].second.intersects(Names[1].second))
            << Names[0].first.toStdString() << " " << describe(Names[0].second) << " over "
            << Names[1].first.toStdString() << " " << describe(Names[1].second);
        for (const auto& Name : Names)
        {
            for (const QRect& Icon : Icons)
            {
                EXPECT_FALSE(Name.second.intersects(Icon))
                    << Name.first.toStdString() << " " << describe(Name.second) << " over the marker at "
                    << describe(Icon);
            }
        }

        // The pointer resting on each marker shows its tooltip, above the names.
        QQuickItem* pTooltip = findItem(pView, QStringLiteral("cyclopediaMapTooltip"));
        ASSERT_NE(pTooltip, nullptr);
        for (const QRect& Icon : Icons)
        {
            SCOPED_TRACE(describe(Icon));
            EXPECT_TRUE(tooltipShownAt(window, pView, Icon))
                << "no tooltip; the text: " << Page.controller()->getCurrentTooltip().toStdString();
            const auto Siblings = pView->childItems();
            for (const auto& Entry : pView->getAreaCaptions())
            {
                QQuickItem* pCaption = Entry.second->getItem();
                ASSERT_NE(pCaption, nullptr);
                const bool TooltipAbove =
                    pTooltip->z() > pCaption->z() ||
                    (pTooltip->z() == pCaption->z() && Siblings.indexOf(pTooltip) > Siblings.indexOf(pCaption));
                EXPECT_TRUE(TooltipAbove) << "a name is drawn over the tooltip";
            }
        }
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace cyclopediamaplocalworldtest
