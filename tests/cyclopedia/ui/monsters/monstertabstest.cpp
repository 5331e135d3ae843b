// The bestiary tab and the bonus effects tab of the cyclopedia on a test session's storages: the
// paged grids and their refused page switches, searches and details, the confirmations with what
// they send, a hidden tab dropping its confirmation, tracking, the bonus effects' order and costs,
// the store button's tooltip and the assignable races; the tabs' real pages showing a race and the
// race picked for an assignment.
#include "../../../appearances/appearancestestsupport.h"
#include "../../../appearances/instances/instancestestsupport.h"
#include "gamewindow/analysers/analyserwidgettestsupport.h"
#include "support/legibility.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "config/renderer.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/items/qmlmonsterinfo.h"
#include "cyclopedia/ui/monsters/monsterbonuseffectsdialogcontroller.h"
#include "cyclopedia/ui/monsters/monsterdialogcontroller.h"
#include "cyclopedia/ui/monsters/qmlloot.h"
#include "cyclopedia/ui/monsters/qmllootofrarity.h"
#include "cyclopedia/ui/monsters/qmlmonsterbonuseffect.h"
#include "cyclopedia/ui/monsters/qmlmonsterclassificationsummary.h"
#include "cyclopedia/ui/monsters/qmlmonsterrace.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactiontogglewidget.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>

#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test::monstertabs
{

using namespace norva::cyclopedia;
using norva::cyclopedia::TMonsterBonusEffectsDialogController;
using norva::cyclopedia::TMonsterDialogController;
namespace pb = norva::protobuf::protocol;

// What the cyclopedia handler sent, one line per message: "races 1,2", "race 5",
// "effect <action> <id> <race>", "overview".
class TSentMessages
{
public:
    explicit TSentMessages(TCyclopediaProtocolMessageHandler& Handler)
    {
        QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia, &m_Context,
                         [this](const auto&) { lines.push_back("overview"); });
        QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters, &m_Context,
                         [this](const pb::GameclientMessageOpenMonsterCyclopediaMonsters& Message)
                         {
                             std::string Line =
                                 Message.race_ids_size() > 0 ? "races" : "classification " + Message.classification();
                             for (int Index = 0; Index < Message.race_ids_size(); ++Index)
                             {
                                 Line += (Index == 0 ? " " : ",") + std::to_string(Message.race_ids(Index));
                             }
                             lines.push_back(Line);
                         });
        QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace, &m_Context,
                         [this](const pb::GameclientMessageOpenMonsterCyclopediaRace& Message)
                         { lines.push_back("race " + std::to_string(Message.race_id())); });
        QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, &m_Context,
                         [this](const pb::GameclientMessageMonsterBonusEffectAction& Message)
                         {
                             lines.push_back("effect " + std::to_string(int(Message.bonus_effect_action())) + " " +
                                             std::to_string(Message.bonus_effect_id()) + " " +
                                             std::to_string(Message.race_id()));
                         });
    }

    std::vector<std::string> lines;

private:
    QObject m_Context;
};

class MonsterTabsTest : public TAnalyserWidgetFixture
{
protected:
    MonsterTabsTest()
    {
        m_SavedStatic.Monsters = getStaticMonsters();
        m_SavedStatic.Bosses = getStaticBosses();
        m_SavedStatic.Achievements = getStaticAchievements();
        m_SavedStatic.Houses = getStaticHouses();
        TStaticContentInformation Static = m_SavedStatic;
        Static.Monsters = {staticMonster(3, "rat"), staticMonster(9, "dragon lord"), staticMonster(12, "Dragon"),
                           staticMonster(20, "DRAKEN ABOMINATION"), staticMonster(31, "wolf")};
        storeStaticContentInformation(Static);
    }
    ~MonsterTabsTest() override { storeStaticContentInformation(m_SavedStatic); }

    static TStaticMonster staticMonster(std::uint16_t RaceId, const char* Name)
    {
        TStaticMonster Monster;
        Monster.RaceId = RaceId;
        Monster.Name = QString::fromLatin1(Name);
        return Monster;
    }

    static TMonsterRace race(std::uint16_t RaceId, const QString& Name = QString())
    {
        TMonsterRace Race;
        Race.raceId = RaceId;
        Race.name = Name.isEmpty() ? QStringLiteral("Race %1").arg(RaceId) : Name;
        Race.unlockState = MonsterUnlockStateComplete;
        return Race;
    }

    static TMonsterBonusEffect effect(TMonsterBonusEffectID Id, const char* Name, std::uint16_t UnlockCost,
                                      bool Unlocked, std::uint32_t RemovalCost = 0, std::uint16_t AssignedRace = 0)
    {
        TMonsterBonusEffect Effect;
        Effect.id = Id;
        Effect.name = QString::fromLatin1(Name);
        Effect.unlockCost = UnlockCost;
        Effect.isUnlocked = Unlocked;
        Effect.removalCost = RemovalCost;
        Effect.assignedRaceId = AssignedRace;
        return Effect;
    }

    std::unique_ptr<TMonsterDialogController> makeMonsterTab()
    {
        auto pTab = std::make_unique<TMonsterDialogController>(m_Services.pClientOptions, m_Menu.window.engine(),
                                                               m_Menu.window.contentItem());
        pTab->setGameSession(m_pSession);
        return pTab;
    }

    std::unique_ptr<TMonsterBonusEffectsDialogController> makeBonusTab()
    {
        auto pTab =
            std::make_unique<TMonsterBonusEffectsDialogController>(m_Menu.window.engine(), m_Menu.window.contentItem());
        pTab->setGameSession(m_pSession);
        return pTab;
    }

    static bool isShown(const norva::contracts::TMessageDialogController& Dialog)
    {
        return Dialog.getDialogItem() && Dialog.getDialogItem()->isVisible();
    }

    static QString shownMessage(const norva::contracts::TMessageDialogController& Dialog)
    {
        return Dialog.getDialogItem() ? Dialog.getDialogItem()->property("message").toString() : QString();
    }

    static QStringList tileNames(const QList<QObject*>& Tiles)
    {
        QStringList Names;
        for (QObject* pTile : Tiles)
        {
            Names.append(pTile->property("name").toString());
        }
        return Names;
    }

    void setClassifications(int Count)
    {
        std::vector<TMonsterClassification> Classifications;
        for (int Index = 0; Index < Count; ++Index)
        {
            Classifications.push_back({QStringLiteral("Class %1").arg(Index), 10, 1});
        }
        m_pRaces->setMonsterClassifications(Classifications);
    }

    // A tab's real page in the test window, bound to the tab's controller.
    QQuickItem* showPage(const char* Url, QObject* pController)
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        QQmlComponent Component(m_Menu.window.engine(), QUrl(QString::fromLatin1(Url)));
        m_pPage.reset(Component.create());
        auto* pItem = qobject_cast<QQuickItem*>(m_pPage.get());
        if (pItem == nullptr)
        {
            ADD_FAILURE() << Component.errorString().toStdString();
            return nullptr;
        }
        pItem->setParentItem(m_Menu.window.contentItem());
        pItem->setSize(QSizeF(700, 500));
        pItem->setProperty("controller", QVariant::fromValue(pController));
        return pItem;
    }

    void closePage()
    {
        if (m_pPage)
        {
            m_pPage->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(nullptr)));
            m_pPage.reset();
        }
        TDialogTestWindow::settle();
    }

    std::unique_ptr<QObject> m_pPage;
    TStaticContentInformation m_SavedStatic;
    std::shared_ptr<TMonsterRaceStorage> m_pRaces = m_pSession->findPart<TMonsterRaceStorage>();
    std::shared_ptr<TMonsterBonusEffectStorage> m_pBonus = m_pSession->findPart<TMonsterBonusEffectStorage>();
    std::shared_ptr<TBestiaryTrackerStorage> m_pTracker = m_pSession->findPart<TBestiaryTrackerStorage>();
    std::shared_ptr<TCyclopediaProtocolMessageHandler> m_pHandler =
        m_pSession->findPart<TCyclopediaProtocolMessageHandler>();
    TSentMessages m_Sent{*m_pHandler};
};

TEST_F(MonsterTabsTest, ClassificationPagesAndARefusedPageSwitchKeepsTheGrid)
{
    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    EXPECT_EQ(m_Sent.lines, std::vector<std::string>{"overview"});
    setClassifications(31);
    EXPECT_EQ(pTab->getDialogState(), TMonsterDialogController::MonsterClassification);
    EXPECT_EQ(pTab->getClassificationTotalPages(), 3);
    EXPECT_EQ(pTab->getClassificationCurrentPage(), 1);
    EXPECT_EQ(pTab->getClassificationSummary().size(), 15);

    pTab->requestClassificationPageSwitch(3);
    EXPECT_EQ(tileNames(pTab->getClassificationSummary()), QStringList{QStringLiteral("Class 30")});

    // The shown page again, or one that does not exist: the grid and its signals stay as they are.
    QSignalSpy Summary(pTab.get(), &TMonsterDialogController::qmlMonsterClassificationSummaryChanged);
    QSignalSpy Pages(pTab.get(), &TMonsterDialogController::qmlMonsterClassificationPageChanged);
    const QList<QObject*> Shown = pTab->getClassificationSummary();
    for (const int Page : {3, 4, 0, -1})
    {
        pTab->requestClassificationPageSwitch(Page);
    }
    EXPECT_EQ(pTab->getClassificationSummary(), Shown);
    EXPECT_EQ(pTab->getClassificationCurrentPage(), 3);
    EXPECT_EQ(Summary.count() + Pages.count(), 0);

    // A context captured on page 3 comes back to it after the summary was rebuilt.
    const auto Context = pTab->captureContext();
    pTab->requestClassificationPageSwitch(1);
    pTab->restoreContext(Context);
    EXPECT_EQ(pTab->getClassificationCurrentPage(), 3);
    EXPECT_THROW(pTab->restoreContext(norva::cyclopedia::TCharacterInfoCyclopediaContext{}), std::invalid_argument);
}

// Each class's tile names it and says in words how many of its races are known.
TEST_F(MonsterTabsTest, TheClassTilesSayHowManyRacesAreKnown)
{
    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    QQuickItem* pPage = showPage("qrc:/qml/CyclopediaMonstersTab.qml", pTab.get());
    ASSERT_NE(pPage, nullptr);
    m_pRaces->setMonsterClassifications({{QStringLiteral("Slimes"), 1, 1}, {QStringLiteral("Dragons"), 12, 0}});
    TDialogTestWindow::settle();
    QStringList Known;
    for (QQuickItem* pTile : findItems(pPage, QStringLiteral("classificationTile")))
    {
        if (const QQuickItem* pKnown = findItem(pTile, QStringLiteral("classificationKnown")))
        {
            Known.append(pKnown->property("text").toString());
        }
    }
    Known.sort();
    EXPECT_EQ(Known, (QStringList{QStringLiteral("0 of 12 known"), QStringLiteral("1 of 1 known")}));
    // The race search above the tiles says what it takes while it is empty.
    EXPECT_EQ(norva::test::findWordlessFields(pPage).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    closePage();
}

TEST_F(MonsterTabsTest, RaceListOpensOnTheSelectedRaceAndARestoredPageIsCapped)
{
    const auto pTab = makeMonsterTab();
    std::vector<TMonsterRace> Races;
    for (std::uint16_t RaceId = 1; RaceId <= 20; ++RaceId)
    {
        Races.push_back(race(RaceId));
    }
    pTab->onMonsterRaceClicked(18);
    m_pRaces->setMonsterRaces(QStringLiteral("Mammal"), Races);
    EXPECT_EQ(pTab->getDialogState(), TMonsterDialogController::MonsterRaces);
    EXPECT_EQ(pTab->getRacesTotalPages(), 2);
    EXPECT_EQ(pTab->getRacesCurrentPage(), 2);
    EXPECT_EQ(pTab->getRaceSummary().size(), 5);

    // A races view restored at page 4 of 2 opens the last page.
    norva::cyclopedia::TMonsterInfoCyclopediaContext Context;
    Context.dialogState = 1;
    Context.classificationId = QStringLiteral("Mammal");
    Context.racesPage = 4;
    m_Sent.lines.clear();
    pTab->hideDialogTab();
    pTab->restoreContext(Context);
    EXPECT_EQ(m_Sent.lines, std::vector<std::string>{"classification Mammal"});
    m_pRaces->setMonsterRaces(QStringLiteral("Mammal"), Races);
    EXPECT_EQ(pTab->getRacesCurrentPage(), 2);
    EXPECT_EQ(pTab->captureContext(), norva::cyclopedia::TCyclopediaDialogContext(
                                          norva::cyclopedia::TMonsterInfoCyclopediaContext{1, 0, {}, "Mammal", 2, 0}));
}

TEST_F(MonsterTabsTest, SearchSendsTheMatchingRacesOfTheMonsterTable)
{
    const auto pTab = makeMonsterTab();
    pTab->requestMonsterSearch(QString());
    pTab->requestMonsterSearch(QStringLiteral("dRa"));
    EXPECT_EQ(m_Sent.lines, (std::vector<std::string>{"races 3,9,12,20,31", "races 9,12,20"}));
    EXPECT_TRUE(pTab->getCurrentClassificationId().isEmpty());
}

TEST_F(MonsterTabsTest, DetailsShowTheRaceAndAConfirmedAssignmentSendsTwoMessages)
{
    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    m_pBonus->setBonusEffects({effect(2, "Wound", 100, true, 5000), effect(5, "Enflame", 200, true, 7000)});
    TMonsterRace Race = race(9, QStringLiteral("Dragon Lord"));
    Race.classificationId = QStringLiteral("Dragon");
    Race.bonusEffectInformation = TMonsterRaceBonusEffectInformation{false, true, {}};
    m_Sent.lines.clear();
    m_pRaces->setMonsterRaceDetails(Race);
    EXPECT_EQ(pTab->getDialogState(), TMonsterDialogController::SingleMonster);
    ASSERT_NE(pTab->getSingleMonsterRace(), nullptr);
    EXPECT_EQ(pTab->getSingleMonsterRace()->getRaceID(), 9u);
    EXPECT_EQ(pTab->getCurrentClassificationId(), QStringLiteral("Dragon"));

    pTab->requestBonusEffectSwitch(1);
    EXPECT_EQ(pTab->getSelectedBonusEffectId(), 5);
    pTab->requestBonusEffectSwitch(7);
    EXPECT_EQ(pTab->getSelectedBonusEffectId(), 5);

    pTab->requestAssignBonusEffect();
    auto& Dialog = pTab->getConfirmationDialog();
    EXPECT_TRUE(isShown(Dialog));
    EXPECT_EQ(shownMessage(Dialog), qtTrId("monsters_confirm_assign_charm").arg(QStringLiteral("Enflame")));
    emit Dialog.acceptClicked();
    EXPECT_EQ(m_Sent.lines, (std::vector<std::string>{"effect 1 5 9", "race 9"}));
}

// The page of one race shows the kills made and needed, how it attacks, whether its loot is very
// rare and the bonus points its completion brings.
TEST_F(MonsterTabsTest, TheRacePageShowsItsKillsAttacksAndBonusPoints)
{
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    QQmlComponent Component(m_Menu.window.engine(), QUrl(QStringLiteral("qrc:/qml/CyclopediaMonstersTab.qml")));
    std::unique_ptr<QObject> pPage(Component.create());
    ASSERT_TRUE(pPage) << Component.errorString().toStdString();
    auto* pItem = qobject_cast<QQuickItem*>(pPage.get());
    ASSERT_NE(pItem, nullptr);
    pItem->setParentItem(m_Menu.window.contentItem());
    pItem->setSize(QSizeF(700, 500));
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(pTab.get())));

    TMonsterRace Race = race(9, QStringLiteral("Dragon Lord"));
    Race.totalKills = 120;
    Race.details1Kills = 25;
    Race.details2Kills = 250;
    Race.details3Kills = 500;
    Race.combatInformation = norva::cyclopedia::TMonsterRaceCombatInformation{
        15, norva::cyclopedia::MonsterAttackTypeRanged, true, 1900, 2100, 200, 30};
    m_pRaces->setMonsterRaceDetails(Race);
    TDialogTestWindow::settle();
    QQuickItem* pKills = findItem(pItem, QStringLiteral("raceKills"));
    QQuickItem* pTraits = findItem(pItem, QStringLiteral("raceTraits"));
    ASSERT_NE(pKills, nullptr);
    ASSERT_NE(pTraits, nullptr);
    EXPECT_TRUE(pKills->isVisible());
    EXPECT_EQ(pKills->property("text").toString(), qtTrId("monsters_race_kills").arg(120).arg(25).arg(250).arg(500));
    EXPECT_EQ(pTraits->property("text").toString(),
              QStringList({qtTrId("monsters_race_attack_ranged"), qtTrId("monsters_race_attack_spells"),
                           qtTrId("monsters_race_bonus_points").arg(QStringLiteral("15"))})
                  .join(QStringLiteral(", ")));

    // Without combat figures nothing is said about attacks and bonus points.
    m_pRaces->setMonsterRaceDetails(race(9, QStringLiteral("Dragon Lord")));
    TDialogTestWindow::settle();
    pTraits = findItem(pItem, QStringLiteral("raceTraits"));
    ASSERT_NE(pTraits, nullptr);
    EXPECT_FALSE(pTraits->isVisible());
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    pPage.reset();
    TDialogTestWindow::settle();
}

// The page of a completed race shows its combat figures, the element of each bar, each loot group's
// rows and rarity tooltip, the special-event objects, and the assigned bonus effect's icon (glowing
// unless the renderer cannot draw the glow) with the gold its removal costs.
TEST_F(MonsterTabsTest, TheRacePageShowsItsFiguresElementsLootAndBonusEffect)
{
    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    QQuickItem* pPage = showPage("qrc:/qml/CyclopediaMonstersTab.qml", pTab.get());
    ASSERT_NE(pPage, nullptr);

    TMonsterRace Race = race(9, QStringLiteral("Dragon Lord"));
    Race.combatInformation = norva::cyclopedia::TMonsterRaceCombatInformation{
        15, norva::cyclopedia::MonsterAttackTypeMelee, false, 1900, 2100, 200, 30};
    Race.lootInformation = TMonsterRaceLootInformation{};
    // Sixteen common objects (two rows), the fourth only in special events and dropped several at a
    // time, the sixth a filled vial and the seventh a hook object, and one rare object.
    const norva::appearances::TAppearanceType ObjectType = norva::test::makeObjectType(norva::test::TGroupLayout(1));
    for (std::uint16_t Index = 0; Index < 16; ++Index)
    {
        TMonsterLoot Loot;
        Loot.appearanceTypeId = 3000 + Index;
        Loot.name = QStringLiteral("common %1").arg(Index);
        Loot.dropCount = Index == 3 ? MonsterLootDropCountSeveral : MonsterLootDropCountOne;
        Loot.isSpecialEventOnly = Index == 3;
        if (Index == 5)
        {
            Loot.appearanceInstance = std::make_shared<norva::appearances::TLiquidObjectAppearanceInstance>(
                ObjectType, 7, norva::appearances::TAppearanceInstanceCreation{});
        }
        if (Index == 6)
        {
            Loot.appearanceInstance = std::make_shared<norva::appearances::THangableObjectAppearanceInstance>(
                ObjectType, 2, norva::appearances::TAppearanceInstanceCreation{});
        }
        Race.lootInformation->loot.push_back(Loot);
    }
    TMonsterLoot Rare;
    Rare.appearanceTypeId = 3100;
    Rare.name = QStringLiteral("rare gem");
    Rare.rarity = MonsterLootRarityRare;
    Race.lootInformation->loot.push_back(Rare);
    Race.sensitivityInformation = TMonsterRaceSensitivityInformation{{{1, 150}}, {}};
    TMonsterBonusEffect Wound = effect(2, "Wound", 100, true, 5000, 9);
    Wound.description = QStringLiteral("Wounds the creature.");
    Race.bonusEffectInformation = TMonsterRaceBonusEffectInformation{true, false, Wound};
    m_pRaces->setMonsterRaceDetails(Race);
    TDialogTestWindow::settle();

    const auto text = [&](const char* Name)
    {
        QQuickItem* pItem = findItem(pPage, QString::fromLatin1(Name));
        return pItem != nullptr && pItem->isVisible() ? pItem->property("text").toString()
                                                      : QStringLiteral("<not shown>");
    };
    EXPECT_EQ(text("raceCombatFigures"),
              qtTrId("monsters_race_combat_figures").arg("1,900").arg("2,100").arg("200").arg("30"));
    // The places and the bonus effects say what they are, also while they are unknown ("?").
    EXPECT_TRUE(text("raceLocations").startsWith(qtTrId("monsters_race_locations").arg(QString())));
    EXPECT_TRUE(text("bonusEffectName").startsWith(qtTrId("monsters_race_bonus_effects").arg(QString())));

    QStringList Elements;
    for (QQuickItem* pElement : findItems(pPage, QStringLiteral("sensitivityElement")))
    {
        Elements.append(pElement->property("text").toString());
    }
    QStringList Expected;
    for (const unsigned Element : {0u, 2u, 1u, 6u, 3u, 5u, 4u, 7u})
    {
        Expected.append(::shared::damageTypeText(Element));
    }
    EXPECT_EQ(Elements, Expected);

    const QList<QQuickItem*> Groups = findItems(pPage, QStringLiteral("lootGroup"));
    ASSERT_EQ(Groups.size(), 2);
    QQuickItem* pCommonGrid = findItem(Groups[0], QStringLiteral("lootGrid"));
    ASSERT_NE(pCommonGrid, nullptr);
    EXPECT_EQ(pCommonGrid->property("rows").toInt(), 2);
    EXPECT_EQ(pCommonGrid->height(), 2 * 34 + 1);
    EXPECT_EQ(findItem(Groups[0], QStringLiteral("lootRarityTooltip"))->property("text").toString(),
              qtTrId("monsters_object_rarity_common_tooltip"));
    EXPECT_EQ(findItem(Groups[1], QStringLiteral("lootRarityTooltip"))->property("text").toString(),
              qtTrId("monsters_object_rarity_rare_tooltip"));
    const QList<QQuickItem*> Cells = findItems(pCommonGrid, QStringLiteral("lootCell"));
    ASSERT_EQ(Cells.size(), 30);
    for (int Index = 0; Index < Cells.size(); ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_EQ(findItem(Cells[Index], QStringLiteral("lootSpecialEventMark"))->isVisible(), Index == 3);
        // Each object is drawn with its liquid and its hook, as it looks.
        QQuickItem* pRenderer = findItem(Cells[Index], QStringLiteral("lootCellRenderer"));
        ASSERT_NE(pRenderer, nullptr);
        EXPECT_EQ(pRenderer->property("liquidType").toInt(), Index == 5 ? 7 : 0);
        EXPECT_EQ(pRenderer->property("hookDirection").toInt(), Index == 6 ? 2 : 0);
    }
    EXPECT_EQ(findItem(Cells[3], QStringLiteral("lootCellTooltip"))->property("text").toString(),
              QStringList({QStringLiteral("common 3"), qtTrId("monsters_dropcount_several"),
                           qtTrId("monsters_loot_special_event_only")})
                  .join('\n'));
    EXPECT_EQ(findItem(Cells[4], QStringLiteral("lootCellTooltip"))->property("text").toString(),
              QStringLiteral("common 4\n") + qtTrId("monsters_dropcount_one"));
    EXPECT_EQ(findItem(Cells[20], QStringLiteral("lootCellTooltip"))->property("text").toString(), QString());

    // The assigned effect: its icon (a picture of the interface's strip) and its removal cost.
    QQuickItem* pIcon = findItem(pPage, QStringLiteral("bonusEffectIcon"));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_TRUE(pIcon->isVisible());
    EXPECT_EQ(pIcon->property("source").toUrl(), QUrl(QStringLiteral("image://monster-bonus-effects/2")));
    EXPECT_EQ(pIcon->property("status").toInt(), 1) << "the icon's picture did not load";
    EXPECT_GT(pIcon->property("implicitWidth").toReal(), 0.0);
    EXPECT_EQ(text("unassignCost"), qtTrId("monsters_race_unassign_cost").arg(QStringLiteral("5,000")));
    EXPECT_TRUE(findItem(pPage, QStringLiteral("bonusEffectIconGlow"))->property("active").toBool());

    // The software renderer draws no glow; the icon stays.
    const norva::config::EQtRenderer Active = norva::config::getActiveQtRenderer();
    norva::config::setActiveQtRenderer(norva::config::EQtRenderer::Software);
    m_pRaces->setMonsterRaceDetails(Race);
    TDialogTestWindow::settle();
    norva::config::setActiveQtRenderer(Active);
    EXPECT_FALSE(findItem(pPage, QStringLiteral("bonusEffectIconGlow"))->property("active").toBool());
    EXPECT_TRUE(findItem(pPage, QStringLiteral("bonusEffectIcon"))->isVisible());

    // Before the first stage of details: no combat figures, no effect, no removal cost.
    TMonsterRace Seen = race(9, QStringLiteral("Dragon Lord"));
    Seen.unlockState = MonsterUnlockStateBasic;
    Seen.lootInformation = TMonsterRaceLootInformation{};
    m_pRaces->setMonsterRaceDetails(Seen);
    TDialogTestWindow::settle();
    EXPECT_EQ(text("raceCombatFigures"), QStringLiteral("<not shown>"));
    EXPECT_EQ(text("unassignCost"), QStringLiteral("<not shown>"));
    EXPECT_FALSE(findItem(pPage, QStringLiteral("bonusEffectIcon"))->isVisible());
    EXPECT_TRUE(findItems(pPage, QStringLiteral("lootGroup")).isEmpty());
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    closePage();
}

// The race page draws each race that arrives as that race looks, not as the one shown before it or
// as nothing: its renderer makes the look anew when the race changes.
TEST_F(MonsterTabsTest, TheRacePageDrawsTheLookOfEachRaceThatArrives)
{
    namespace pb = norva::protobuf::appearances;
    pb::Appearances Types;
    // A customisable outfit with its colour layer and a plain one, four directions each.
    const auto addOutfit = [&Types](uint32_t Id, pb::SpriteInfo Info)
    {
        pb::Appearance* pAppearance = Types.mutable_outfit()->Add();
        pAppearance->set_id(Id);
        pb::FrameGroup* pGroup = pAppearance->add_frame_group();
        pGroup->set_fixed_frame_group(pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
        *pGroup->mutable_sprite_info() = std::move(Info);
    };
    addOutfit(128, norva::test::makeSpriteInfo({1, 2, 3, 4, 5, 6, 7, 8}, 4, 1, 1, 2));
    addOutfit(129, norva::test::makeSpriteInfo({9, 10, 11, 12}, 4));
    norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
    const auto pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(norva::test::makeAppearancesManager(Types));
    norva::appearances::TAppearanceInstanceGenericStoragesManager Storages(pFactory);
    m_Menu.window.engine()->rootContext()->setContextProperty(
        QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName), &Storages);

    const auto pTab = makeMonsterTab();
    pTab->showDialogTab();
    QQuickItem* pPage = showPage("qrc:/qml/CyclopediaMonstersTab.qml", pTab.get());
    ASSERT_NE(pPage, nullptr);
    const auto* pRenderer =
        qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(findItem(pPage, QStringLiteral("raceOutfit")));
    ASSERT_NE(pRenderer, nullptr);
    ASSERT_NE(pRenderer->getStorage(), nullptr);
    const auto drawnTypes = [pRenderer]
    {
        std::vector<int> Types;
        for (const auto& [Key, pInstance] : pRenderer->getStorage()->getInstances())
        {
            Types.push_back(int(pInstance->getAppearanceType().getId()));
        }
        return Types;
    };
    for (const auto& [RaceId, Outfit] : {std::pair<std::uint16_t, int>{9, 128}, {31, 129}, {9, 128}})
    {
        TMonsterRace Race = race(RaceId);
        Race.appearanceInstance = pFactory->createOutfit(std::uint16_t(Outfit), 2, {}, {});
        m_pRaces->setMonsterRaceDetails(Race);
        TDialogTestWindow::settle();
        EXPECT_EQ(drawnTypes(), std::vector<int>{Outfit}) << RaceId;
    }

    // The race list's tiles draw the look of each known race; an unknown one shows none.
    std::vector<TMonsterRace> Listed{race(9), race(31), race(40)};
    Listed[0].appearanceInstance = pFactory->createOutfit(128, 2, {}, {});
    Listed[1].appearanceInstance = pFactory->createOutfit(129, 2, {}, {});
    Listed[2].appearanceInstance = pFactory->createOutfit(129, 2, {}, {});
    Listed[2].unlockState = norva::cyclopedia::MonsterUnlockStateUnknown;
    m_pRaces->setMonsterRaces(QStringLiteral("Mammal"), Listed);
    TDialogTestWindow::settle();
    ASSERT_EQ(pTab->getDialogState(), TMonsterDialogController::MonsterRaces);
    std::vector<std::pair<bool, std::vector<int>>> Tiles;
    for (QQuickItem* pTile : findItems(pPage, QStringLiteral("raceTile")))
    {
        const auto* pTileRenderer = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(
            findItem(pTile, QStringLiteral("raceTileOutfit")));
        ASSERT_NE(pTileRenderer, nullptr);
        ASSERT_NE(pTileRenderer->getStorage(), nullptr);
        std::vector<int> Drawn;
        for (const auto& [Key, pInstance] : pTileRenderer->getStorage()->getInstances())
        {
            Drawn.push_back(int(pInstance->getAppearanceType().getId()));
        }
        Tiles.emplace_back(pTileRenderer->isVisible(), pTileRenderer->isVisible() ? Drawn : std::vector<int>());
    }
    const std::vector<std::pair<bool, std::vector<int>>> Expected{{true, {128}}, {true, {129}}, {false, {}}};
    EXPECT_EQ(Tiles, Expected);
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    closePage();
    m_Menu.window.engine()->rootContext()->setContextProperty(
        QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName), nullptr);
}

// The bonus effects page shows the race picked for an assignment and the race each effect is
// assigned to as they look, with their colours and add-ons; a race without a look shows nothing.
TEST_F(MonsterTabsTest, TheBonusEffectsPageShowsThePickedAndTheAssignedRacesLooks)
{
    const auto OutfitType = norva::test::makeType(1, {{1, norva::test::TGroupLayout(4)}}, {}, 128);
    norva::appearances::TOutfitConfiguration Configuration;
    Configuration.headColor = 10;
    Configuration.torsoColor = 20;
    Configuration.legsColor = 30;
    Configuration.detailColor = 40;
    Configuration.firstAddon = true;
    const auto pLook = std::make_shared<norva::appearances::TCustomizableOutfitAppearanceInstance>(
        OutfitType, 2, Configuration, norva::appearances::TAppearanceInstanceCreation{});
    TMonsterRace Dressed = race(9);
    Dressed.appearanceInstance = pLook;

    const auto pTab = makeBonusTab();
    QQuickItem* pPage = showPage("qrc:/qml/CyclopediaBonusEffectsTab.qml", pTab.get());
    ASSERT_NE(pPage, nullptr);
    m_pRaces->setFullyUnlockedMonsterRaces({Dressed, race(31)});
    m_pBonus->setBonusEffects({effect(4, "Dodge", 100, true, 1000), effect(5, "Wound", 200, true, 1000, 9),
                               effect(6, "Zap", 300, true, 1000, 31), effect(7, "Bleed", 1500, false)});
    TDialogTestWindow::settle();
    // Each cost names its unit: gold to clear an unlocked effect, bonus points to unlock one.
    QStringList Costs;
    for (QQuickItem* pItem : findItems(pPage, QStringLiteral("bonusEffectCost")))
    {
        Costs.append(pItem->property("text").toString().split(QChar(0x9c)).first());
    }
    Costs.sort();
    EXPECT_EQ(Costs, (QStringList{"1,000 gold", "1,000 gold", "1,000 gold", "1,500 bonus points"}));
    using norva::qmlcomponents::TAppearanceInstanceRenderer;
    using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    const auto outfitOf = [](QQuickItem* pItem)
    {
        const auto* pRenderer = qobject_cast<TAppearanceInstanceRenderer*>(pItem);
        return pRenderer != nullptr && pRenderer->getAppearanceInstanceInfos().size() == 1
                   ? qobject_cast<const TOutfitAppearanceInstanceQmlType*>(
                         pRenderer->getAppearanceInstanceInfos().front())
                   : nullptr;
    };

    // Of the four effects, the one assigned to the dressed race shows its look.
    ASSERT_EQ(findItems(pPage, QStringLiteral("bonusEffectRow")).size(), 4);
    std::vector<const TOutfitAppearanceInstanceQmlType*> Assigned;
    for (QQuickItem* pItem : findItems(pPage, QStringLiteral("assignedRaceOutfit")))
    {
        if (pItem->isVisible())
        {
            Assigned.push_back(outfitOf(pItem));
        }
    }
    ASSERT_EQ(Assigned.size(), 1u);
    ASSERT_NE(Assigned[0], nullptr);
    EXPECT_EQ(Assigned[0]->getTypeID(), 128);
    EXPECT_EQ(Assigned[0]->getLegsColor(), TOutfitAppearanceInstanceQmlType::getQmlLegsColor(pLook));
    EXPECT_TRUE(Assigned[0]->getFirstAddOn());

    const auto preview = [&]
    { return qobject_cast<TAppearanceInstanceRenderer*>(findItem(pPage, QStringLiteral("selectedRaceOutfit"))); };
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(findItem(pPage, QStringLiteral("assignableRaceList"))->isVisible());
    EXPECT_FALSE(preview()->isVisible());

    pTab->setTemporarySelectedMonsterRaceID(9);
    TDialogTestWindow::settle();
    EXPECT_TRUE(preview()->isVisible());
    const auto* pOutfit = outfitOf(preview());
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getTypeID(), 128);
    EXPECT_EQ(pOutfit->getHeadColor(), TOutfitAppearanceInstanceQmlType::getQmlHeadColor(pLook));
    EXPECT_EQ(pOutfit->getTorsoColor(), TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(pLook));
    EXPECT_EQ(pOutfit->getLegsColor(), TOutfitAppearanceInstanceQmlType::getQmlLegsColor(pLook));
    EXPECT_EQ(pOutfit->getDetailColor(), TOutfitAppearanceInstanceQmlType::getQmlDetailColor(pLook));
    EXPECT_NE(pOutfit->getHeadColor(), pOutfit->getTorsoColor());
    EXPECT_TRUE(pOutfit->getFirstAddOn());
    EXPECT_FALSE(pOutfit->getSecondAddOn());

    // A race the static data gives no look.
    pTab->setTemporarySelectedMonsterRaceID(31);
    TDialogTestWindow::settle();
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_EQ(m_Menu.window.qmlWarnings(), QStringList());
    closePage();
}

TEST_F(MonsterTabsTest, AHiddenTabClosesItsConfirmationAndDropsItsAction)
{
    const auto pMonsters = makeMonsterTab();
    TMonsterRace Race = race(9);
    Race.bonusEffectInformation =
        TMonsterRaceBonusEffectInformation{true, false, effect(2, "Wound", 100, true, 5000, 9)};
    m_pBonus->setBonusEffects({effect(2, "Wound", 100, true, 5000, 9)});
    m_pRaces->setMonsterRaceDetails(Race);
    pMonsters->requestUnassignBonusEffect();
    EXPECT_EQ(shownMessage(pMonsters->getConfirmationDialog()),
              qtTrId("monsters_confirm_unassign_charm").arg(QStringLiteral("Wound"), QStringLiteral("5,000")));
    pMonsters->hideDialogTab();
    EXPECT_FALSE(isShown(pMonsters->getConfirmationDialog()));

    const auto pBonus = makeBonusTab();
    pBonus->unlockBonusEffect(2);
    EXPECT_TRUE(isShown(pBonus->getConfirmationDialog()));
    pBonus->hideDialogTab();
    EXPECT_FALSE(isShown(pBonus->getConfirmationDialog()));

    m_Sent.lines.clear();
    emit pMonsters->getConfirmationDialog().acceptClicked();
    emit pBonus->getConfirmationDialog().acceptClicked();
    EXPECT_TRUE(m_Sent.lines.empty());
}

TEST_F(MonsterTabsTest, TrackingFollowsTheTrackerStorage)
{
    const auto pTab = makeMonsterTab();
    std::vector<TBestiaryTrackerEntry> Tracked;
    for (std::uint16_t RaceId = 100; RaceId < 149; ++RaceId)
    {
        Tracked.push_back(TBestiaryTrackerEntry{RaceId, {}, 0, 1, 2, 3, false});
    }
    m_pTracker->setTrackedMonsters(Tracked);
    EXPECT_TRUE(pTab->canTrackMoreMonsters());
    Tracked.push_back(TBestiaryTrackerEntry{9, {}, 0, 1, 2, 3, false});
    QSignalSpy TrackedChanged(pTab.get(), &TMonsterDialogController::qmlIsMonsterTrackedChanged);
    m_pTracker->setTrackedMonsters(Tracked);
    EXPECT_FALSE(pTab->canTrackMoreMonsters());
    EXPECT_GE(TrackedChanged.count(), 1);

    const auto pTrackerHandler = m_pSession->findPart<TBestiaryTrackerProtocolMessageHandler>();
    std::vector<std::pair<std::uint32_t, bool>> Sent;
    QObject::connect(pTrackerHandler.get(), &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&Sent](const pb::GameclientMessageTrackBestiaryRace& Message)
                     { Sent.emplace_back(Message.race_id(), Message.track()); });
    // Without a race shown nothing is sent.
    pTab->requestToggleBestiaryTracking();
    m_pRaces->setMonsterRaceDetails(race(9));
    EXPECT_TRUE(pTab->isMonsterTracked());
    pTab->requestToggleBestiaryTracking();
    m_pRaces->setMonsterRaceDetails(race(31));
    pTab->requestToggleBestiaryTracking();
    EXPECT_EQ(Sent, (std::vector<std::pair<std::uint32_t, bool>>{{9u, false}, {31u, true}}));

    std::shared_ptr<norva::input::IGameAction> pPublished;
    QObject::connect(pTab.get(), &TMonsterDialogController::publishGameAction,
                     [&pPublished](std::shared_ptr<norva::input::IGameAction> pAction) { pPublished = pAction; });
    pTab->requestOpenBestiaryTrackerWidget();
    const auto pToggle = std::dynamic_pointer_cast<norva::input::TGameActionToggleWidget>(pPublished);
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->getType(), 70);
}

TEST_F(MonsterTabsTest, LootValueMarksFollowTheLootStyleOption)
{
    // An object the market prices at 5,000 gold: the second of the five value frames.
    const auto pPrices = m_pSession->getItemPriceStorage();
    ASSERT_NE(pPrices, nullptr);
    const std::uint16_t Priced = 3031;
    pPrices->setMarketPrices({{Priced, 5000}});
    ASSERT_EQ(pPrices->getLootValueTier(Priced), 2);
    const int Frame = pPrices->getLootValueTier(Priced);

    TMonsterRace Race = race(9);
    Race.lootInformation = TMonsterRaceLootInformation{};
    TMonsterLoot Loot;
    Loot.appearanceTypeId = Priced;
    Race.lootInformation->loot.push_back(Loot);
    const auto pTab = makeMonsterTab();
    const auto firstCell = [&] { return pTab->getSingleMonsterRace()->lootGroups().first()->cells().first(); };
    struct Case
    {
        int style;
        QString under;
        QString over;
    };
    const std::vector<Case> Cases = {
        {0, QString(), QString()},
        {1, ::shared::containerSlotGlowingBordersImageSource(Frame), QString()},
        {2, QString(), ::shared::containerSlotColorEdgesImageSource(Frame)},
    };
    for (const Case& Entry : Cases)
    {
        SCOPED_TRACE(Entry.style);
        m_Services.pClientOptions->setIntOption(norva::config::EClientOption::colorizeLootStyle, Entry.style);
        m_pRaces->setMonsterRaceDetails(Race);
        ASSERT_NE(pTab->getSingleMonsterRace(), nullptr);
        EXPECT_EQ(firstCell()->getLootValueImageSourceUnderItem(), Entry.under);
        EXPECT_EQ(firstCell()->getLootValueImageSourceOverItem(), Entry.over);
        // Filler cells have no object and no mark.
        EXPECT_TRUE(pTab->getSingleMonsterRace()
                        ->lootGroups()
                        .first()
                        ->cells()
                        .last()
                        ->getLootValueImageSourceUnderItem()
                        .isEmpty());
    }
}

TEST_F(MonsterTabsTest, BonusEffectsAreOrderedByStateCostAndNameWithTheirCosts)
{
    const auto pTab = makeBonusTab();
    m_pBonus->setBonusPoints(150);
    m_pSession->getPlayerData()->setBankGoldBalance(800);
    m_pBonus->setBonusEffects({effect(1, "Zap", 100, false), effect(2, "Poison", 200, false),
                               effect(3, "Bleed", 100, false), effect(4, "Dodge", 900, true, 1000),
                               effect(5, "Parry", 900, true, 500)});
    QStringList Order;
    for (QObject* pObject : pTab->getMonsterBonusEffects())
    {
        Order.append(static_cast<norva::cyclopedia::TQmlMonsterBonusEffect*>(pObject)->getName());
    }
    EXPECT_EQ(Order, (QStringList{"Dodge", "Parry", "Bleed", "Zap", "Poison"}));
    const auto at = [&](int Position)
    { return static_cast<norva::cyclopedia::TQmlMonsterBonusEffect*>(pTab->getMonsterBonusEffects().at(Position)); };
    // Unlocked: the removal cost in gold; locked: the unlock cost in bonus points.
    EXPECT_TRUE(at(0)->isNotEnoughResource());
    EXPECT_TRUE(at(0)->getResourceCostString().startsWith(QStringLiteral("1,000")));
    EXPECT_FALSE(at(1)->isNotEnoughResource());
    EXPECT_FALSE(at(2)->isNotEnoughResource());
    EXPECT_TRUE(at(4)->isNotEnoughResource());
    EXPECT_TRUE(at(4)->getResourceCostString().startsWith(QStringLiteral("200")));

    // The selection is the position in the shown list; gone after hiding.
    pTab->setSelectedBonusEffectId(2);
    EXPECT_EQ(pTab->getSelectedBonusEffectIdValue(), 3);
    EXPECT_EQ(pTab->selectedBonusEffectId(), 2);
    pTab->setSelectedBonusEffectId(9);
    EXPECT_EQ(pTab->selectedBonusEffectId(), 2);
    pTab->setTemporarySelectedMonsterIndex(4);
    const auto Context = pTab->captureContext();
    EXPECT_EQ(Context, norva::cyclopedia::TCyclopediaDialogContext(
                           norva::cyclopedia::TMonsterBonusEffectCyclopediaContext{3, 4}));
    pTab->hideDialogTab();
    EXPECT_EQ(pTab->selectedBonusEffectId(), 0);
    QSignalSpy Selected(pTab.get(), &TMonsterBonusEffectsDialogController::qmlSelectedBonusEffectIdChanged);
    pTab->restoreContext(Context);
    EXPECT_EQ(pTab->selectedBonusEffectId(), 2);
    EXPECT_EQ(Selected.count(), 1);
    EXPECT_THROW(pTab->restoreContext(norva::cyclopedia::TMapInfoCyclopediaContext{}), std::invalid_argument);

    // More gold rebuilds the list with the new balance (the player data tells on its next turn).
    QSignalSpy Rebuilt(pTab.get(), &TMonsterBonusEffectsDialogController::qmlMonsterBonusEffectsChanged);
    m_pSession->getPlayerData()->setBankGoldBalance(5000);
    ASSERT_TRUE(Rebuilt.wait(20000));
    EXPECT_FALSE(at(0)->isNotEnoughResource());
}

TEST_F(MonsterTabsTest, StoreButtonTooltipFollowsTheRemainingAssignmentsAndPremium)
{
    const auto pTab = makeBonusTab();
    auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    pTab->setPremiumTimeStorage(pPremium);
    std::vector<norva::store::TStoreOpenParameters> Opened;
    QObject::connect(pTab.get(), &TMonsterBonusEffectsDialogController::publishGameAction,
                     [&Opened](std::shared_ptr<norva::input::IGameAction> pAction)
                     {
                         const auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(pAction);
                         ASSERT_NE(pStore, nullptr);
                         Opened.push_back(pStore->getParameters());
                     });

    m_pBonus->setRemainingNumberOfAssignableBonusEffects(255);
    EXPECT_FALSE(pTab->showStoreButtonTooltip());
    EXPECT_TRUE(pTab->storeButtonTooltip().isEmpty());
    EXPECT_TRUE(pTab->canAssignMoreBonusEffects());

    m_pBonus->setRemainingNumberOfAssignableBonusEffects(2);
    EXPECT_EQ(pTab->storeButtonTooltip(),
              qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(QStringLiteral("2")) + "\n" +
                  qtTrId("monster_bonus_effects_no_premium_tooltip"));
    pTab->onStoreButtonClicked();

    QSignalSpy Tooltip(pTab.get(), &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
    pPremium->setPremiumTime(true, 4000000000u);
    EXPECT_GE(Tooltip.count(), 1);
    m_pBonus->setRemainingNumberOfAssignableBonusEffects(0);
    EXPECT_FALSE(pTab->canAssignMoreBonusEffects());
    EXPECT_EQ(pTab->storeButtonTooltip(), qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects") +
                                              "\n" + qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms"));
    pTab->onStoreButtonClicked();

    ASSERT_EQ(Opened.size(), 2u);
    EXPECT_EQ(Opened[0].openType, 1);
    EXPECT_EQ(Opened[0].categoryDeeplink, 0);
    EXPECT_EQ(Opened[0].offerDeeplink, -1);
    EXPECT_EQ(Opened[1].openType, 3);
    EXPECT_EQ(Opened[1].categoryDeeplink, -1);
    EXPECT_EQ(Opened[1].offerDeeplink, 3);
}

TEST_F(MonsterTabsTest, AssignableRacesAreFilteredAndKeepTheirIds)
{
    const auto pTab = makeBonusTab();
    TMonsterRace Assigned = race(3);
    Assigned.bonusEffectInformation = TMonsterRaceBonusEffectInformation{true, false, effect(1, "Zap", 1, true, 1, 3)};
    // Race 77 is not in the monster table.
    m_pRaces->setFullyUnlockedMonsterRaces({Assigned, race(9), race(12), race(20), race(31), race(77)});
    const auto listed = [&]
    {
        std::vector<std::pair<int, QString>> Rows;
        for (QObject* pObject : pTab->getMonsterInfos())
        {
            const auto* pInfo = static_cast<norva::cyclopedia::TQmlMonsterInfo*>(pObject);
            Rows.emplace_back(pInfo->getId(), pInfo->getName());
        }
        return Rows;
    };
    const QString Unknown = qtTrId("monsters_unknown_name");
    EXPECT_EQ(listed(),
              (std::vector<std::pair<int, QString>>{
                  {20, "DRAKEN ABOMINATION"}, {12, "Dragon"}, {9, "Dragon Lord"}, {77, Unknown}, {31, "Wolf"}}));
    QSignalSpy FilterChanged(pTab.get(), &TMonsterBonusEffectsDialogController::qmlUnassignedMonstersNameFilterChanged);
    pTab->setUnassignedMonstersNameFilter(QStringLiteral("dra"));
    pTab->setUnassignedMonstersNameFilter(QStringLiteral("dra"));
    EXPECT_EQ(FilterChanged.count(), 1);
    EXPECT_EQ(listed(),
              (std::vector<std::pair<int, QString>>{{20, "DRAKEN ABOMINATION"}, {12, "Dragon"}, {9, "Dragon Lord"}}));
    EXPECT_EQ(pTab->findMonsterNameByRaceID(9), QStringLiteral("Dragon Lord"));
    EXPECT_EQ(pTab->findMonsterNameByRaceID(77), Unknown);

    // An unknown race can be assigned: the message names its own id.
    m_pBonus->setBonusEffects({effect(4, "Dodge", 900, true, 1000)});
    pTab->assignBonusEffectToMonster(4, 77);
    EXPECT_EQ(shownMessage(pTab->getConfirmationDialog()), qtTrId("monsters_confirm_assign_charm").arg("Dodge"));
    m_Sent.lines.clear();
    emit pTab->getConfirmationDialog().acceptClicked();
    EXPECT_EQ(m_Sent.lines, std::vector<std::string>{"effect 1 4 77"});
}

} // namespace norva::test::monstertabs
