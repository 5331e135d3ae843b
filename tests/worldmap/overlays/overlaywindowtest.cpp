// The numerical-effect and speech-bubble overlays with their real templates in a real window:
// which numbers a field shows and where, and how texts reach their items and places.
#include "../render/generatedworld.h"
#include "overlaytestsupport.h"

#include "renderer/worldmapcamera.h"
#include "worldmap/overlays/numericeffecstitemcontroller.h"
#include "worldmap/overlays/speechbubblecontroller.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

namespace
{

using namespace norva;
using effects::TNumericalEffect;
using test::TGeneratedWorld;
using worldmap::TWorldMapCoordinate;

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// The effect storage, world map and render volume of a generated world around (100, 100, 7),
// shown by a camera whose view's top-left corner lies on field (93, 95, 7).
class NumericalEffectOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::requireDisplay();
        test::registerOverlayTestTypes();
        for (int X = 90; X <= 110; ++X)
        {
            for (int Y = 90; Y <= 110; ++Y)
            {
                World.put(TGeneratedWorld::Ground, TWorldMapCoordinate(X, Y, 7));
            }
        }
        World.frame(Center);
        m_pCamera->setViewSize(480, 352);
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(32 * 93, 32 * 95, 7));
        m_View.resize(480, 352);
        m_pOverlay = test::makeOverlay<worldmap::TNumericalEffectOverlayQuickItem>(m_View);
        m_pOverlay->setSources(World.pVolume, m_pCamera, World.pStorage, m_pProvider);
        m_View.show();
    }

    void TearDown() override
    {
        delete m_pOverlay;
        EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
    }

    void addNumber(const TWorldMapCoordinate& Field, int Value, const QColor& Color,
                   ::shared::TMilliseconds Start = 0)
    {
        World.pEffects->addNumericalEffect(
            std::make_shared<TNumericalEffect>(Field, Value, Color, animation::TDurationTween(Start, Start + 1000)));
    }

    void advanceTo(::shared::TMilliseconds Now)
    {
        World.pEffects->update(Now);
    }

    worldmap::TNumericEffecstItemController* controllerOf(const TWorldMapCoordinate& Field) const
    {
        const auto Found = m_pOverlay->getControllers().find(Field);
        return Found == m_pOverlay->getControllers().end() ? nullptr : Found->second.get();
    }

    // Updates until the field's item exists, then once more so that it shows the entries.
    QQuickItem* itemOf(const TWorldMapCoordinate& Field)
    {
        const bool Made = test::runUntil([this] { m_pOverlay->updateNumericalEffects(); },
                                         [&] { return controllerOf(Field) && controllerOf(Field)->getItem(); });
        EXPECT_TRUE(Made) << "the template item is made";
        m_pOverlay->updateNumericalEffects();
        return Made ? controllerOf(Field)->getItem() : nullptr;
    }

    static QList<QQuickItem*> texts(QQuickItem* pItem)
    {
        QList<QQuickItem*> Texts;
        for (const QVariant& Text : QQmlProperty::read(pItem, "_effectItems").value<QVariantList>())
        {
            Texts.append(Text.value<QQuickItem*>());
        }
        return Texts;
    }

    const TWorldMapCoordinate Center{100, 100, 7};
    TGeneratedWorld World;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pProvider =
        std::make_shared<effects::TNumericalEffectRenderProvider>(World.pEffects, World.pStorage);
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    test::TQmlWarnings m_Warnings{*m_View.engine()};
    worldmap::TNumericalEffectOverlayQuickItem* m_pOverlay = nullptr;
};

TEST_F(NumericalEffectOverlay, AFieldsNumbersShareOneControllerNewestFirstAndEqualHitsMerge)
{
    addNumber(Center, 12, Red, 0);
    addNumber(Center, 30, Blue, 10);
    // Red again within the merge window: added to the red number.
    addNumber(Center, 5, Red, 20);
    // A wall raises the things on its field by 8 pixels.
    const TWorldMapCoordinate OnWall(101, 100, 7);
    World.put(TGeneratedWorld::Wall, OnWall);
    addNumber(OnWall, 7, Red, 0);
    m_pOverlay->updateNumericalEffects();

    ASSERT_EQ(m_pOverlay->getControllers().size(), 2u);
    const auto* pController = controllerOf(Center);
    ASSERT_NE(pController, nullptr);
    ASSERT_EQ(pController->getItemCount(), 2);
    EXPECT_EQ(pController->getTextForIndex(0), "30");
    EXPECT_EQ(pController->getColorForIndex(0), Blue);
    EXPECT_EQ(pController->getTextForIndex(1), "17");
    EXPECT_EQ(pController->getColorForIndex(1), Red);
    // Past the entries.
    EXPECT_EQ(pController->getTextForIndex(2), "");
    EXPECT_FALSE(pController->getColorForIndex(-1).isValid());
    EXPECT_EQ(pController->getEffectPercentForIndex(2), 0.0);
    // The anchor: the middle of the field's top edge, 8 pixels down, in view pixels.
    EXPECT_EQ(pController->getPosition(), QPoint(7 * 32 + 16, 5 * 32 + 8));
    ASSERT_NE(controllerOf(OnWall), nullptr);
    EXPECT_EQ(controllerOf(OnWall)->getPosition(), QPoint(8 * 32 + 16 - 8, 5 * 32 + 8 - 8));
}

TEST_F(NumericalEffectOverlay, NumbersRiseWithTheirProgressAndStandSideBySideFromTheCentredFirst)
{
    addNumber(Center, 3, Red, 0);
    addNumber(Center, 4, Blue, 500);
    advanceTo(500);
    QQuickItem* pItem = itemOf(Center);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->position(), QPointF(7 * 32 + 16, 5 * 32 + 8));
    const auto Texts = texts(pItem);
    ASSERT_EQ(Texts.size(), 2);
    // The newest (progress 0) stands on the anchor, the older one (progress 0.5) 10 pixels up.
    EXPECT_NEAR(Texts[0]->x(), -Texts[0]->width() / 2, 1e-6);
    EXPECT_NEAR(Texts[0]->y(), 0, 1e-6);
    EXPECT_NEAR(Texts[1]->x(), Texts[0]->x() + Texts[0]->width() + 2, 1e-6);
    EXPECT_NEAR(Texts[1]->y(), -10, 1e-6);
    EXPECT_EQ(QQmlProperty::read(Texts[1], "text").toString(), "3");

    advanceTo(900);
    m_pOverlay->updateNumericalEffects();
    EXPECT_NEAR(Texts[1]->y(), -18, 1e-6) << "at 0.9 of its rise";
    EXPECT_NEAR(Texts[0]->y(), -8, 1e-6) << "at 0.4 of its rise";
}

TEST_F(NumericalEffectOverlay, OnlyAsManyNumbersShowAsFitIntoTheWidthBeforeTheLast)
{
    struct TCase
    {
        const char* name;
        std::vector<int> values;
        int shown;
    };
    const std::vector<TCase> Cases = {
        {"four narrow numbers", {1, 2, 3, 4}, 4},
        {"a wide number first", {1000000000, 2, 3}, 1},
        {"one narrow then two wide", {1, 1000000000, 1000000001}, 2},
    };
    const QColor Colors[] = {Red, Blue, Qt::green, Qt::yellow};
    int Row = 0;
    for (const auto& Case : Cases)
    {
        const TWorldMapCoordinate Field(95 + 3 * Row, 98, 7);
        ::shared::TMilliseconds Start = 0;
        int Index = 0;
        // Added oldest first: the queue shows them in the reverse order.
        for (auto It = Case.values.rbegin(); It != Case.values.rend(); ++It)
        {
            addNumber(Field, *It, Colors[Index++], Start);
            Start += 1;
        }
        QQuickItem* pItem = itemOf(Field);
        ASSERT_NE(pItem, nullptr) << Case.name;
        EXPECT_EQ(texts(pItem).size(), Case.shown) << Case.name;
        ++Row;
    }
}

TEST_F(NumericalEffectOverlay, SurplusTextsGoAtOnceAndAFinishedFieldLosesItsItem)
{
    addNumber(Center, 1, Red, 0);
    addNumber(Center, 2, Blue, 400);
    addNumber(Center, 3, Qt::green, 500);
    QQuickItem* pItem = itemOf(Center);
    ASSERT_NE(pItem, nullptr);
    ASSERT_EQ(texts(pItem).size(), 3);

    // The oldest two finish; their texts are destroyed at once, not left hidden.
    advanceTo(1450);
    m_pOverlay->updateNumericalEffects();
    EXPECT_EQ(texts(pItem).size(), 1);
    EXPECT_EQ(QQmlProperty::read(texts(pItem)[0], "text").toString(), "3");

    // The last one finishes: the field's controller goes and its item is hidden at once.
    QPointer<QQuickItem> pGuard(pItem);
    advanceTo(1600);
    m_pOverlay->updateNumericalEffects();
    EXPECT_EQ(controllerOf(Center), nullptr);
    ASSERT_FALSE(pGuard.isNull());
    EXPECT_FALSE(pGuard->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pGuard.isNull()) << "deleted later";
}

TEST_F(NumericalEffectOverlay, ANumberAtTheEdgeIsPushedInsideWithoutMovingTheNextOne)
{
    // The view's top-left corner 14 pixels into field (93, 95): the field's anchor is (2, 8).
    m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(32 * 93 + 14, 32 * 95, 7));
    const TWorldMapCoordinate Corner(93, 95, 7);
    addNumber(Corner, 2, Blue, 200);
    addNumber(Corner, 1, Red, 500);
    advanceTo(1000);
    QQuickItem* pItem = itemOf(Corner);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->position(), QPointF(2, 8));
    const auto Texts = texts(pItem);
    ASSERT_EQ(Texts.size(), 2);
    // The first, centred and risen 10 pixels, would start left of and above the overlay.
    const QPointF First = pItem->mapToItem(m_pOverlay, Texts[0]->position());
    EXPECT_NEAR(First.x(), 0, 1e-6);
    EXPECT_NEAR(First.y(), 0, 1e-6);
    // The second is laid out from the first's unshifted rectangle; risen 16 pixels, it is pushed
    // down to the top edge.
    const QPointF Second = pItem->mapToItem(m_pOverlay, Texts[1]->position());
    EXPECT_NEAR(Second.x(), 2 - Texts[0]->width() / 2 + Texts[0]->width() + 2, 1e-6);
    EXPECT_NEAR(Second.y(), 0, 1e-6);
}

TEST_F(NumericalEffectOverlay, NumbersBelowTheFloorShowOnlyWithoutGroundAbove)
{
    // The volume holds floors 6 to 8; floor 7 is the one shown.
    const worldmap::TWorldMapCuboid Volume(TWorldMapCoordinate(80, 80, 6), worldmap::TWorldMapExtent(40, 40, 3));
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate field;
        bool shown;
    };
    // Ground lies on floor 7 from 90 to 110; field (x, y, 8) lies under (x - 1, y - 1, 7).
    const std::vector<TCase> Cases = {
        {"on the floor shown", {100, 100, 7}, true},
        {"below, under ground", {100, 100, 8}, false},
        {"below, in the open", {115, 115, 8}, true},
        {"above the floor shown", {100, 100, 6}, true},
        {"below the volume", {100, 100, 9}, false},
    };
    for (const auto& Case : Cases)
    {
        addNumber(Case.field, 1, Red);
    }
    const auto Fields = m_pProvider->getNumericalEffectsInVolume(Volume, 7);
    for (const auto& Case : Cases)
    {
        const bool Shown = std::any_of(Fields.begin(), Fields.end(),
                                       [&](const auto& Entries) { return Entries.field == Case.field; });
        EXPECT_EQ(Shown, Case.shown) << Case.name;
    }
}

// The speech-bubble overlay over a 480 x 352 view whose camera shows field (93, 95, 7) in its
// top-left corner, fed by listed entries.
class SpeechBubbleOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::requireDisplay();
        test::registerOverlayTestTypes();
        m_pCamera->setViewSize(480, 352);
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(32 * 93, 32 * 95, 7));
        m_View.resize(480, 352);
        m_pOverlay = test::makeOverlay<worldmap::TSpeechBubbleOvelayQuickItem>(m_View);
        m_pOverlay->initialize();
        m_pOverlay->setCamera(m_pCamera);
        m_pOverlay->setTextOverlayEntrySource(m_pSource);
        m_View.show();
    }

    void TearDown() override
    {
        delete m_pOverlay;
        EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
    }

    // Frames until every busy controller has its item and measured size, then one more so that
    // the places use the sizes.
    void settle()
    {
        const bool Settled = test::runUntil(
            [this] { m_pOverlay->updateTextOverlays(); },
            [this]
            {
                for (auto* pController : m_pOverlay->getControllers())
                {
                    if (!pController->isIdle() &&
                        (pController->getItem() == nullptr || pController->getCalculatedSize().width() < 0))
                    {
                        return false;
                    }
                }
                return true;
            });
        ASSERT_TRUE(Settled);
        m_pOverlay->updateTextOverlays();
    }

    static QQuickItem* talkbox(const worldmap::TSpeechBubbleController* pController)
    {
        return pController->getItem()->findChild<QQuickItem*>(QStringLiteral("talkbox"));
    }

    // Speech bubbles come after the four screen messages.
    worldmap::TSpeechBubbleController* controller(std::size_t Index) const
    {
        return m_pOverlay->getControllers().at(Index);
    }

    std::shared_ptr<test::TListedTextOverlayEntries> m_pSource = std::make_shared<test::TListedTextOverlayEntries>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    QQuickView m_View;
    test::TQmlWarnings m_Warnings{*m_View.engine()};
    worldmap::TSpeechBubbleOvelayQuickItem* m_pOverlay = nullptr;
};

TEST_F(SpeechBubbleOverlay, APlayersMarkupStaysVisibleAndLinesBreakWhileANonPlayerCharactersMarkupApplies)
{
    m_pSource->speechBubbles = {test::speechBubble("Someone says:\n<b>bold</b> & co", {100, 100, 7})};
    m_pSource->nonPlayerCharacterTexts = {test::speechBubble("<i>Welcome</i>", {96, 98, 7}, Qt::cyan, true)};
    settle();

    // Non-player-character texts are made first.
    const auto* pNpc = controller(4);
    const auto* pBubble = controller(5);
    EXPECT_EQ(pBubble->getText(), "Someone says:<br>\n&lt;b&gt;bold&lt;/b&gt; &amp; co");
    EXPECT_EQ(pBubble->getTextColor(), QColor(255, 255, 0));
    EXPECT_EQ(pNpc->getText(), "<i>Welcome</i>");
    QQuickItem* pBubbleText = talkbox(pBubble);
    ASSERT_NE(pBubbleText, nullptr);
    EXPECT_EQ(QQmlProperty::read(pBubbleText, "textFormat").toInt(), Qt::RichText);
    EXPECT_EQ(QQmlProperty::read(pBubbleText, "lineCount").toInt(), 2);
    QQuickItem* pNpcText = talkbox(pNpc);
    ASSERT_NE(pNpcText, nullptr);
    EXPECT_EQ(QQmlProperty::read(pNpcText, "lineCount").toInt(), 1);
    EXPECT_TRUE(pBubble->isVisible());
    EXPECT_TRUE(pBubble->getItem()->isVisible());
}

TEST_F(SpeechBubbleOverlay, ALongTextWrapsWithinTheMaximumWidth)
{
    const QString Long = QStringLiteral("word ").repeated(60).trimmed();
    m_pSource->speechBubbles = {test::speechBubble(Long, {100, 100, 7})};
    settle();
    const auto* pBubble = controller(4);
    EXPECT_LE(pBubble->getCalculatedSize().width(), 288);
    EXPECT_GT(pBubble->getCalculatedSize().width(), 200) << "filled up to the cap";
    // Once shown, the layout wraps the text at the maximum width.
    EXPECT_TRUE(test::runUntil([this] { m_pOverlay->updateTextOverlays(); },
                               [&] { return talkbox(pBubble)->width() <= 288; }))
        << talkbox(pBubble)->width();
    const int LineHeight = QFontMetrics(QQmlProperty::read(talkbox(pBubble), "font").value<QFont>()).height();
    EXPECT_GT(talkbox(pBubble)->height(), 3 * LineHeight) << "wrapped into several lines";
    EXPECT_EQ(pBubble->getCalculatedSize(), talkbox(pBubble)->size().toSize()) << "the wrapped size is reported";

    // The controller caps whatever the template reports.
    worldmap::TSpeechBubbleController* pController = controller(4);
    QSignalSpy SizeChanged(pController, &worldmap::TSpeechBubbleController::sizeChanged);
    pController->setCalculatedSize(QSize(300, 40));
    EXPECT_EQ(pController->getCalculatedSize(), QSize(288, 40));
    pController->setCalculatedSize(QSize(320, 40));
    EXPECT_EQ(SizeChanged.count(), 1) << "capped to the same size: no change";
}

TEST_F(SpeechBubbleOverlay, TextsTakeTheirPlacesAndAGoneTextHidesItsItem)
{
    m_pSource->screenMessages = {{0, true, "You see a stone.", Qt::white, {0, 0, 0}, false},
                                 {2, true, "Welcome!", Qt::green, {0, 0, 0}, false}};
    m_pSource->speechBubbles = {test::speechBubble("Hello", {100, 100, 7})};
    settle();

    const QSize Overlay(480, 352);
    for (int Slot : {0, 2})
    {
        const auto* pMessage = m_pOverlay->getScreenMessageController(Slot);
        EXPECT_TRUE(pMessage->isVisible()) << Slot;
        EXPECT_EQ(pMessage->getPosition(),
                  worldmap::getWishedScreenMessagePlace(Slot, Overlay, pMessage->getCalculatedSize(), 3))
            << Slot;
        EXPECT_EQ(pMessage->getItem()->position(), QPointF(pMessage->getPosition())) << "the template follows";
    }
    EXPECT_FALSE(m_pOverlay->getScreenMessageController(1)->isVisible()) << "never given a text";
    // The bubble stands centred over the middle of the field's top edge, (240, 160), its foot the
    // speaker's name and bars' clearance above it.
    const auto* pBubble = controller(4);
    const QSize Size = pBubble->getCalculatedSize();
    const int Clearance = worldmap::TSpeechBubbleOvelayQuickItem::SpeakerHUDClearance;
    EXPECT_EQ(pBubble->getPosition(), QPoint(240 - (Size.width() + 1) / 2, 160 - Clearance - Size.height()));

    // The bubble ends and slot 0 is cleared; slot 2 keeps its text without being sent again.
    m_pSource->speechBubbles.clear();
    m_pSource->screenMessages = {{0, false, "", QColor(), {0, 0, 0}, false}};
    m_pOverlay->updateTextOverlays();
    EXPECT_FALSE(pBubble->isVisible());
    EXPECT_FALSE(pBubble->getItem()->isVisible());
    EXPECT_FALSE(m_pOverlay->getScreenMessageController(0)->isVisible());
    EXPECT_TRUE(m_pOverlay->getScreenMessageController(2)->isVisible());

    // A new bubble reuses the idle controller.
    const auto Count = m_pOverlay->getControllers().size();
    m_pSource->speechBubbles = {test::speechBubble("Again", {98, 98, 7})};
    m_pOverlay->updateTextOverlays();
    EXPECT_EQ(m_pOverlay->getControllers().size(), Count);
    EXPECT_TRUE(pBubble->isVisible());
}

TEST_F(SpeechBubbleOverlay, TheCentreTextAndTheMessageKeepOffTheAvoidedLayersItems)
{
    // A layer like the creatures' names and bars: one creature's item on the player's field in
    // the middle (224, 160), its name and bars above it; a hidden item counts for nothing.
    QQuickItem Layer;
    Layer.setParentItem(m_View.contentItem());
    Layer.setSize(QSizeF(480, 352));
    QQuickItem Creature(&Layer);
    Creature.setPosition(QPointF(224, 160));
    Creature.setSize(QSizeF(32, 32));
    QQuickItem Name(&Creature);
    Name.setPosition(QPointF(-8, -26));
    Name.setSize(QSizeF(48, 20));
    QQuickItem Hidden(&Layer);
    Hidden.setPosition(QPointF(0, 0));
    Hidden.setSize(QSizeF(480, 120));
    Hidden.setVisible(false);
    m_pOverlay->setAvoidedItems({QVariant::fromValue(static_cast<QObject*>(&Layer))});

    m_pSource->screenMessages = {{1, true, "Loot of a slime: 12 gold coins", Qt::green, {0, 0, 0}, true},
                                 {2, true, "Welcome!", Qt::white, {0, 0, 0}, false}};
    settle();
    const QRectF CreatureAndName = Creature.mapRectToItem(m_pOverlay, Creature.childrenRect() | QRectF(0, 0, 32, 32));
    for (int Slot : {1, 2})
    {
        const auto* pMessage = m_pOverlay->getScreenMessageController(Slot);
        ASSERT_TRUE(pMessage->isVisible()) << Slot;
        const QRectF Shown(QPointF(pMessage->getPosition()), QSizeF(pMessage->getCalculatedSize()));
        EXPECT_FALSE(Shown.intersects(CreatureAndName))
            << Slot << ": " << Shown.y() << " to " << Shown.bottom() << " over " << CreatureAndName.y() << " to "
            << CreatureAndName.bottom();
    }
    EXPECT_LE(m_pOverlay->getScreenMessageController(1)->getPosition().y() +
                  m_pOverlay->getScreenMessageController(1)->getCalculatedSize().height(),
              134)
        << "above the name";
    EXPECT_GE(m_pOverlay->getScreenMessageController(2)->getPosition().y(), 192) << "below the creature's field";

    // Without the layer they take the places of their slots again.
    m_pOverlay->setAvoidedItems({});
    m_pOverlay->updateTextOverlays();
    const auto* pCentre = m_pOverlay->getScreenMessageController(1);
    EXPECT_EQ(pCentre->getPosition(),
              worldmap::getWishedScreenMessagePlace(1, QSize(480, 352), pCentre->getCalculatedSize(), 3));
}

// The private message, a quarter down the map, meets the name and bars of a creature standing
// there (its sender, two fields north of the player): it moves up above them, or below the creature
// where the map's top edge leaves no room above.
TEST_F(SpeechBubbleOverlay, ThePrivateMessageKeepsOffTheNameOfACreatureInTheUpperQuarter)
{
    struct TCase
    {
        const char* name;
        QPointF field;
        bool above;
    };
    for (const TCase& Case : {TCase{"two fields north of the player", {256, 96}, true},
                              TCase{"at the map's top", {256, 32}, false}})
    {
        SCOPED_TRACE(Case.name);
        QQuickItem Layer;
        Layer.setParentItem(m_View.contentItem());
        Layer.setSize(QSizeF(480, 352));
        QQuickItem Creature(&Layer);
        Creature.setPosition(Case.field);
        Creature.setSize(QSizeF(32, 32));
        QQuickItem Name(&Creature);
        Name.setPosition(QPointF(-8, -26));
        Name.setSize(QSizeF(48, 20));
        m_pOverlay->setAvoidedItems({QVariant::fromValue(static_cast<QObject*>(&Layer))});
        m_pSource->screenMessages = {{3, true, "Returning Druid:\nmeet me at the depot", Qt::cyan, {0, 0, 0}, false}};
        settle();

        const auto* pMessage = m_pOverlay->getScreenMessageController(3);
        ASSERT_TRUE(pMessage->isVisible());
        const QRectF Shown(QPointF(pMessage->getPosition()), QSizeF(pMessage->getCalculatedSize()));
        const QRectF CreatureAndName =
            Creature.mapRectToItem(m_pOverlay, Creature.childrenRect() | QRectF(0, 0, 32, 32));
        ASSERT_TRUE(CreatureAndName.intersects(QRectF(
            QPointF(worldmap::getWishedScreenMessagePlace(3, QSize(480, 352), pMessage->getCalculatedSize(), 3)),
            QSizeF(pMessage->getCalculatedSize()))))
            << "the message's own place meets the creature";
        EXPECT_FALSE(Shown.intersects(CreatureAndName))
            << Shown.y() << " to " << Shown.bottom() << " over " << CreatureAndName.y() << " to "
            << CreatureAndName.bottom();
        EXPECT_EQ(Shown.bottom() <= CreatureAndName.top(), Case.above);
        m_pOverlay->setAvoidedItems({});
        m_pSource->screenMessages = {{3, false, "", QColor(), {0, 0, 0}, false}};
        m_pOverlay->updateTextOverlays();
    }
}

TEST_F(SpeechBubbleOverlay, TwoBubblesOnOneFieldPartWithTheFirstGoingRightAndDown)
{
    m_pSource->speechBubbles = {test::speechBubble("Same", {100, 100, 7}), test::speechBubble("Same", {100, 100, 7})};
    settle();
    const QPoint First = controller(4)->getPosition();
    const QPoint Second = controller(5)->getPosition();
    EXPECT_GT(First.x(), Second.x());
    EXPECT_GT(First.y(), Second.y());
    // They part until their rows no longer meet and a gap lies between them.
    EXPECT_GE(First.y() - Second.y(),
              controller(4)->getCalculatedSize().height() + worldmap::TSpeechBubbleOvelayQuickItem::TextGap);
}

// Two speakers on neighbouring fields: their texts part sideways in one row and keep a gap between
// them, so that neither reads as the other's continuation.
TEST_F(SpeechBubbleOverlay, BubblesOnNeighbouringFieldsPartWithAGapBetweenThem)
{
    m_pSource->speechBubbles = {test::speechBubble("thank you kindly", {100, 100, 7}),
                                test::speechBubble("hello novice, welcome", {101, 100, 7})};
    settle();
    const QRectF Left = talkbox(controller(4))->mapRectToScene(QRectF(QPointF(), talkbox(controller(4))->size()));
    const QRectF Right = talkbox(controller(5))->mapRectToScene(QRectF(QPointF(), talkbox(controller(5))->size()));
    ASSERT_FALSE(Left.isEmpty());
    ASSERT_FALSE(Right.isEmpty());
    EXPECT_EQ(Left.top(), Right.top());
    EXPECT_GE(Right.left() - Left.right(), worldmap::TSpeechBubbleOvelayQuickItem::TextGap)
        << "from " << Left.left() << " to " << Left.right() << ", then from " << Right.left();
}

TEST_F(SpeechBubbleOverlay, TheDebugFlagFramesEachTextInItsColour)
{
    worldmap::TSpeechBubbleController::setShowBoundingRect(true);
    m_pSource->speechBubbles = {test::speechBubble("Framed", {100, 100, 7}, Qt::magenta)};
    settle();
    worldmap::TSpeechBubbleController::setShowBoundingRect(false);

    QQuickItem* pLoader = controller(4)->getItem()->findChild<QQuickItem*>(QStringLiteral("debugBoundingRect"));
    ASSERT_NE(pLoader, nullptr);
    auto* pFrame = QQmlProperty::read(pLoader, "item").value<QQuickItem*>();
    ASSERT_NE(pFrame, nullptr) << "the frame is loaded";
    EXPECT_EQ(QQmlProperty::read(pFrame, "border.color").value<QColor>(), QColor(Qt::magenta));
    EXPECT_EQ(pFrame->size(), talkbox(controller(4))->size());
}

} // namespace
