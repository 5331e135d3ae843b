// The unjustified points the widget shows, read from a real test session's storage and player
// creature, and shown by the widget's real QML.
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "gamewindow/sidebarpanels/unjustifiedpointsdata.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/imageproviders.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

namespace
{

using norva::gamewindow::TUnjustifiedPointsData;
using norva::test::TDialogTestWindow;

constexpr uint32_t PlayerId = 0x10000001;

// Stands in for the widget's controller towards the QML: the item reads the values through its
// controller's "unjustifiedPoints".
class TWidgetControllerHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* unjustifiedPoints MEMBER m_pPoints CONSTANT)

public:
    explicit TWidgetControllerHolder(QObject* pPoints)
        : m_pPoints(pPoints)
    {
    }

private:
    QObject* m_pPoints;
};

class UnjustifiedPointsTest : public testing::Test
{
protected:
    UnjustifiedPointsTest()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    }
    ~UnjustifiedPointsTest() override
    {
        m_Data.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> storage() const
    {
        return m_pSession->getUnjustifiedPointsStorage();
    }

    std::shared_ptr<norva::creatures::TCreature> addPlayer()
    {
        const auto pCreatures = m_pSession->getCreatureStorage();
        pCreatures->setPlayerId(PlayerId);
        auto pPlayer = pCreatures->createCreature(PlayerId);
        pCreatures->announcePlayer(pPlayer);
        return pPlayer;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TUnjustifiedPointsData m_Data;
};

TEST_F(UnjustifiedPointsTest, TheStoragesBytesBecomeTheDisplayedValues)
{
    m_Data.connectToGameSession(m_pSession);
    QSignalSpy changed(&m_Data, &TUnjustifiedPointsData::displayDataChanged);
    struct TCase
    {
        uint8_t day, dayKills, week, weekKills, month, monthKills, duration, openPvp;
        float dayFraction, weekFraction, monthFraction;
    };
    const TCase cases[] = {
        {0, 3, 50, 5, 100, 10, 0, 0, 0.0F, 0.5F, 1.0F},
        {100, 0, 1, 255, 99, 1, 30, 2, 1.0F, 0.01F, 0.99F},
        {255, 255, 255, 255, 255, 255, 255, 255, 2.55F, 2.55F, 2.55F},
    };
    int expectedSignals = 0;
    for (const TCase& step : cases)
    {
        SCOPED_TRACE(static_cast<int>(step.day));
        storage()->setUnjustifiedPoints(step.day, step.dayKills, step.week, step.weekKills, step.month, step.monthKills,
                                        step.duration);
        storage()->setOpenPvpSituationCount(step.openPvp);
        EXPECT_GT(changed.count(), expectedSignals);
        expectedSignals = changed.count();
        EXPECT_FLOAT_EQ(m_Data.getProgressDay(), step.dayFraction);
        EXPECT_EQ(m_Data.getFullKillsToNextSkullDay(), step.dayKills);
        EXPECT_FLOAT_EQ(m_Data.getProgressWeek(), step.weekFraction);
        EXPECT_EQ(m_Data.getFullKillsToNextSkullWeek(), step.weekKills);
        EXPECT_FLOAT_EQ(m_Data.getProgressMonth(), step.monthFraction);
        EXPECT_EQ(m_Data.getFullKillsToNextSkullMonth(), step.monthKills);
        EXPECT_EQ(m_Data.getSkullDuration(), step.duration);
        EXPECT_EQ(m_Data.getOpenPvpSituationCount(), step.openPvp);
    }

    // Without a session every value is 0 or empty, and the old storage is no longer followed.
    m_Data.connectToGameSession(nullptr);
    changed.clear();
    storage()->setUnjustifiedPoints(10, 1, 10, 1, 10, 1, 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_Data.getProgressDay(), 0.0F);
    EXPECT_EQ(m_Data.getFullKillsToNextSkullMonth(), 0u);
    EXPECT_EQ(m_Data.getSkullDuration(), 0u);
    EXPECT_EQ(m_Data.getOpenPvpSituationCount(), 0u);
    EXPECT_TRUE(m_Data.getCurrentSkullSource().isEmpty());
    EXPECT_TRUE(m_Data.getNextSkullSource().isEmpty());
}

TEST_F(UnjustifiedPointsTest, SkullsFollowThePlayersMarkAlsoWhenThePlayerArrivesLater)
{
    m_Data.connectToGameSession(m_pSession);
    EXPECT_TRUE(m_Data.getCurrentSkullSource().isEmpty());
    EXPECT_TRUE(m_Data.getNextSkullSource().isEmpty());

    QSignalSpy changed(&m_Data, &TUnjustifiedPointsData::displayDataChanged);
    const auto pPlayer = addPlayer();
    EXPECT_EQ(changed.count(), 1);

    const QString red = QStringLiteral("image://creaturestateflags-playerkiller/3");
    const QString black = QStringLiteral("image://creaturestateflags-playerkiller/4");
    struct TCase
    {
        uint8_t mark;
        QString current, next;
    };
    const TCase cases[] = {
        {0, QString(), red}, {1, QString(), red}, {3, QString(), red},
        {4, red, black},     {5, black, black},   {6, QString(), red},
    };
    for (const TCase& step : cases)
    {
        SCOPED_TRACE(static_cast<int>(step.mark));
        changed.clear();
        pPlayer->setPlayerKillerFlag(step.mark);
        EXPECT_EQ(m_Data.getCurrentSkullSource(), step.current);
        EXPECT_EQ(m_Data.getNextSkullSource(), step.next);
    }
    EXPECT_EQ(changed.count(), 1);

    // A session whose player is there from the start is followed at once.
    TUnjustifiedPointsData other;
    other.connectToGameSession(m_pSession);
    QSignalSpy otherChanged(&other, &TUnjustifiedPointsData::displayDataChanged);
    pPlayer->setPlayerKillerFlag(4);
    EXPECT_EQ(otherChanged.count(), 1);
    EXPECT_EQ(other.getCurrentSkullSource(), red);
    other.connectToGameSession(nullptr);
}

TEST_F(UnjustifiedPointsTest, TheWidgetShowsTheValues)
{
    m_Data.connectToGameSession(m_pSession);
    addPlayer()->setPlayerKillerFlag(4);
    storage()->setUnjustifiedPoints(25, 2, 50, 4, 100, 9, 12);
    storage()->setOpenPvpSituationCount(3);

    TWidgetControllerHolder controller(&m_Data);
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    QQuickItem* pItem = norva::test::createPanelItem(m_Window, QStringLiteral("qrc:/qml/unjustifiedpointswidget.qml"));
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(&controller));
    TDialogTestWindow::settle();

    auto text = [pItem](const char* Name)
    {
        QQuickItem* pText = norva::test::findItem(pItem, QString::fromLatin1(Name));
        return pText ? pText->property("text").toString() : QStringLiteral("(missing)");
    };
    // Each count names the period it counts.
    EXPECT_EQ(text("dayKillsText"), QStringLiteral("Kills left today: 2"));
    EXPECT_EQ(text("weekKillsText"), QStringLiteral("Kills left this week: 4"));
    EXPECT_EQ(text("monthKillsText"), QStringLiteral("Kills left this month: 9"));
    EXPECT_TRUE(text("skullDurationText").endsWith(QStringLiteral(" 12")));
    EXPECT_TRUE(text("openPvpSituationsText").endsWith(QStringLiteral(" 3")));
    QQuickItem* pDay = norva::test::findItem(pItem, "dayBar");
    QQuickItem* pMonth = norva::test::findItem(pItem, "monthBar");
    ASSERT_NE(pDay, nullptr);
    ASSERT_NE(pMonth, nullptr);
    EXPECT_NEAR(pDay->width() * 4, pMonth->width(), 1.0);
    EXPECT_EQ(norva::test::findItem(pItem, "currentSkull")->property("source").toUrl(),
              QUrl(QStringLiteral("image://creaturestateflags-playerkiller/3")));
    EXPECT_EQ(norva::test::findItem(pItem, "nextSkull")->property("source").toUrl(),
              QUrl(QStringLiteral("image://creaturestateflags-playerkiller/4")));

    pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    delete pItem;
}

} // namespace

#include "unjustifiedpointsdatatest.moc"
