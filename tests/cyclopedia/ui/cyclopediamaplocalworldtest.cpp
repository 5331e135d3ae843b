// The cyclopedia's map of the real game client signed in to the local world over loopback, opened
// with the minimap's map button as the player clicks it: at the zoom it opens with, in each window
// size, the names of the room's two sub-areas keep clear of each other and of the marker icons,
// each of which names itself in a tooltip over the names when the pointer rests on it; and the
// name nearest the player's mark is that of the sub-area the character stands in, one of the area
// the map's "You are in" line names, wherever in the room the character stands.
#include "gamewindow/localworlddialogs.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "qmlcomponents/minimap/areacaptioncontroller.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "support/assetgen/assetgenerator.h"

#include <QLineF>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cyclopediamaplocalworldtest
{
namespace
{

using norva::cyclopedia::TCyclopediaDialogController;
using norva::qmlcomponents::TMinimapRendererQuickItem;
using norva::test::findItem;
using norva::test::sceneRect;
using norva::test::waitWithEvents;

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

    // The middle of the player's field in the view's coordinates; none without the view or the
    // character.
    std::optional<QPointF> playerMark() const
    {
        const auto pPlayer = m_Session.getPlayerCreature().lock();
        TMinimapRendererQuickItem* pView = view();
        if (!pPlayer || pView == nullptr)
        {
            return std::nullopt;
        }
        const auto Position = pPlayer->getPosition();
        const QPointF MapPixel((Position.getX() + Position.getZ()) * 32 + 16,
                               (Position.getY() + Position.getZ()) * 32 + 16);
        return pView->getRenderInfoStorage()->getCamera()->getScaledViewMatrix().map(MapPixel);
    }

    // How far, in view pixels, the middle of the player's field lies from the middle of the view.
    double playerOffset() const
    {
        const std::optional<QPointF> Mark = playerMark();
        if (!Mark)
        {
            return 1e9;
        }
        return QLineF(*Mark, QPointF(view()->width() / 2, view()->height() / 2)).length();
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

    // The shown name whose box comes nearest the player's mark (a box holding the mark first);
    // empty when no name is shown.
    QString nameNearestThePlayer() const
    {
        const std::optional<QPointF> Mark = playerMark();
        QString Nearest;
        double NearestDistance = 0;
        for (const auto& [Text, Box] : names())
        {
            if (!Mark)
            {
                break;
            }
            const double Dx = std::max({Box.left() - Mark->x(), 0.0, Mark->x() - Box.right()});
            const double Dy = std::max({Box.top() - Mark->y(), 0.0, Mark->y() - Box.bottom()});
            const double Distance = std::hypot(Dx, Dy);
            if (Nearest.isEmpty() || Distance < NearestDistance)
            {
                Nearest = Text;
                NearestDistance = Distance;
            }
        }
        return Nearest;
    }

    // The map's "You are in" line.
    QString playerAreaLine() const
    {
        QQuickItem* pDialog = m_Cyclopedia.getDialogItem();
        QQuickItem* pLine = pDialog ? findItem(pDialog, QStringLiteral("playerAreaText")) : nullptr;
        return pLine ? pLine->property("text").toString() : QString();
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

class CyclopediaMapInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    // The map opened with the minimap's button in a window of Size, centred on the character, with
    // the room's sub-areas named and the world's player, found viewpoint and active raid marked.
    bool openTheMapAt(const QSize& Size, const TMapPage& Page)
    {
        if (!resizeTo(Size))
        {
            return false;
        }
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, mapButtonPoint(window));
        const bool Open = waitWithEvents(
            [&]
            {
                return Page.playerOffset() <= 2 && Page.names().size() == 2 &&
                       Page.view()->getRenderInfoStorage()->getMarkerIconViewRects().size() >= 3;
            },
            20000);
        norva::test::TDialogTestWindow::settle();
        return Open;
    }

    // The generated sub-area the character stands in; null outside them.
    const norva::test::assetgen::TGeneratedSubArea* subAreaOfTheCharacter() const
    {
        const auto pPlayer = session->getPlayerCreature().lock();
        if (!pPlayer)
        {
            return nullptr;
        }
        const auto Position = pPlayer->getPosition();
        for (const auto& SubArea : norva::test::assetgen::generatedSubAreas())
        {
            if (SubArea.contains(Position.getX(), Position.getY()))
            {
                return &SubArea;
            }
        }
        return nullptr;
    }

    // Opens the map in each window size and expects the name nearest the player's mark to be
    // that of the character's sub-area, which lies in the area the "You are in" line names.
    void expectTheNameNearestThePlayerToBeItsOwn()
    {
        const auto pCyclopedia = client->findService<TCyclopediaDialogController>();
        ASSERT_NE(pCyclopedia, nullptr);
        const TMapPage Page(*pCyclopedia, *session);
        const auto* pSubArea = subAreaOfTheCharacter();
        ASSERT_NE(pSubArea, nullptr);
        const auto pStaticData = client->getCyclopediaMapStaticDataStorage();
        const auto Position = session->getPlayerCreature().lock()->getPosition();
        // The map tells the sub-area by its shape, which arrives once its picture is read.
        ASSERT_TRUE(waitWithEvents([&] { return pStaticData->isPositionInSubArea(pSubArea->Id, Position); }, 20000));
        const QString AreaName = pStaticData->getAreaName(pStaticData->getAreaIdOfSubArea(pSubArea->Id));
        ASSERT_FALSE(AreaName.isEmpty());
        for (const QSize Size : {QSize(800, 600), QSize(1920, 1080)})
        {
            SCOPED_TRACE(Size.width());
            pCyclopedia->requestClose();
            ASSERT_TRUE(openTheMapAt(Size, Page)) << "names " << Page.names().size();
            EXPECT_EQ(Page.playerAreaLine().toStdString(),
                      qtTrId("cyclopediamap_player_area").arg(AreaName).toStdString());
            std::string Shown;
            for (const auto& [Text, Box] : Page.names())
            {
                Shown += Text.toStdString() + " at " + describe(Box) + "; ";
            }
            EXPECT_EQ(Page.nameNearestThePlayer().toStdString(), pSubArea->Name)
                << Shown << "the player at " << Page.playerMark()->x() << "," << Page.playerMark()->y();
        }
    }
};

// The character starts in the yard, east of the room's inner wall.
class CyclopediaMapOfACharacterInTheYard : public CyclopediaMapInTheLocalWorld
{
protected:
    void prepareWorld() override { localWorld.world.map.start = {106, 102, 7}; }
};

TEST_F(CyclopediaMapInTheLocalWorld, TheNameNearestThePlayerInTheMeadowIsTheMeadows)
{
    expectTheNameNearestThePlayerToBeItsOwn();
}

TEST_F(CyclopediaMapOfACharacterInTheYard, TheNameNearestThePlayerIsTheYardsThoughTheMeadowsNameMovedAside)
{
    expectTheNameNearestThePlayerToBeItsOwn();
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
        // The room's sub-areas are named once their names are made; the world shows the
        // player, a found viewpoint and an active raid in the room.
        ASSERT_TRUE(openTheMapAt(Size, Page)) << "names " << Page.names().size();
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
