// The spell list: the model's roles over the spell table, the proxy's filters and sorting on a
// real test session's player data, and the widget's filters in its context menu and in the
// character's sidebar options.
#include "../contextmenu/contextmenutestsupport.h"
#include "dialogtestwindow.h"
#include "testgamesession.h"
#include "widgettestsupport.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/spellsandskills/spelllistdatamodel.h"
#include "gamewindow/spellsandskills/spelllistdatamodelsortfilterproxy.h"
#include "gamewindow/spellsandskills/spelllistwidgetcontroller.h"
#include "protocol/enumconverters.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using norva::gamewindow::TSpellListDataModel;
using norva::gamewindow::TSpellListDataModelSortFilterProxy;
using norva::gamewindow::TSpellListWidgetController;
using Proxy = TSpellListDataModelSortFilterProxy;

constexpr quint32 SpellListCharacterId = 4713;

std::set<uint> listedSpells(const QAbstractItemModel& Model)
{
    std::set<uint> Spells;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Spells.insert(Model.index(Row, 0).data(TSpellListDataModel::EnumIdRole).toUInt());
    }
    return Spells;
}

QVariant spellData(const TSpellListDataModel& Model, int Spell, const QByteArray& Role)
{
    const auto& Table = norva::game::getSpellTable();
    const int Row = static_cast<int>(std::distance(Table.begin(), Table.find(norva::game::ESpell(Spell))));
    return Model.data(Model.index(Row), Model.roleNames().key(Role));
}

TEST(SpellListDataModel, RowsFollowTheSpellTableWithTheirTexts)
{
    TSpellListDataModel Model;
    ASSERT_EQ(Model.rowCount(), 145);
    EXPECT_EQ(Model.index(0).data(TSpellListDataModel::EnumIdRole).toUInt(), 1u);
    EXPECT_EQ(Model.index(144).data(TSpellListDataModel::EnumIdRole).toUInt(), 248u);
    EXPECT_FALSE(Model.data(Model.index(145), TSpellListDataModel::NameRole).isValid());
    EXPECT_FALSE(Model.data(Model.index(0), Qt::UserRole + 100).isValid());
    EXPECT_EQ(Model.roleNames().size(), QStringListModel().roleNames().size() + 22);

    const auto vocation = [](int V) { return norva::protocol::getVocationName(false, V); };
    const auto seconds = [](int S) { return ::shared::formatMinutesAndSecondsShort(S); };
    struct TCase
    {
        int spell;
        QByteArray role;
        QVariant expected;
    } Cases[]{
        {3, "allowedVocations", vocation(4) + ", " + vocation(3)},
        {20, "allowedVocations", qtTrId("all")},
        {166, "allowedVocations", qtTrId("none")},
        {24, "cooldowns", seconds(40) + " / " + seconds(4) + " / " + seconds(40)},
        {1, "cooldowns", seconds(1) + " / " + seconds(1)},
        {92, "cooldown", seconds(1800)},
        {24, "groups", norva::protocol::getSpellGroupName(1) + ", " + norva::protocol::getSpellGroupName(7)},
        {1, "groupSecondary", QString()},
        {4, "type", qtTrId("spelllist_spell_type_rune")},
        {9, "damagetype", qtTrId("spelllist_label_damage_type_none")},
        {24, "premiumOnly", qtTrId("yes")},
        {24, "iconUrl", QStringLiteral("image://spell-icons-32x32/48")},
        {24, "iconIndex", 48},
        {81, "parameterHints", QStringLiteral("up|down")},
        {243, "goldPrice", 400000u},
        {1, "castPossible", true},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(spellData(Model, Case.spell, Case.role), Case.expected)
            << "spell " << Case.spell << " role " << Case.role.constData();
    }
}

class SpellListProxyTest : public testing::Test
{
protected:
    SpellListProxyTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Proxy.setGameSession(m_pSession);
    }
    ~SpellListProxyTest() override { m_Proxy.setGameSession(nullptr); }

    void setPlayer(uint8_t Vocation, uint16_t Level, std::initializer_list<int> Known)
    {
        const auto pPlayer = m_pSession->getPlayerData();
        pPlayer->setVocation(Vocation);
        pPlayer->setLevel(Level);
        pPlayer->clearKnownSpells();
        for (const int Spell : Known)
        {
            pPlayer->addKnownSpell(Spell);
        }
        emit pPlayer->playerDataChanged();
    }

    bool castPossible(int Spell) const
    {
        for (int Row = 0; Row < m_Proxy.rowCount(); ++Row)
        {
            const QModelIndex Index = m_Proxy.index(Row, 0);
            if (Index.data(TSpellListDataModel::EnumIdRole).toInt() == Spell)
            {
                return Index.data(TSpellListDataModel::CastPossibleRole).toBool();
            }
        }
        ADD_FAILURE() << "spell " << Spell << " is not listed";
        return false;
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    Proxy m_Proxy;
};

TEST_F(SpellListProxyTest, KnownSpellsAloneUntilUnknownSpellsAreShown)
{
    EXPECT_EQ(m_Proxy.rowCount(), 0);
    setPlayer(3, 50, {1, 24});
    EXPECT_EQ(listedSpells(m_Proxy), (std::set<uint>{1, 24}));
    m_Proxy.setShowUnknownSpells(true);
    const auto All = listedSpells(m_Proxy);
    EXPECT_EQ(All.size(), 142u);
    // The spells no vocation may cast are never listed.
    for (const uint Spell : {166u, 167u, 168u})
    {
        EXPECT_EQ(All.count(Spell), 0u) << Spell;
    }
}

TEST_F(SpellListProxyTest, RowsAreSortedByLowerCasedName)
{
    m_Proxy.setShowUnknownSpells(true);
    QString Previous;
    for (int Row = 0; Row < m_Proxy.rowCount(); ++Row)
    {
        const QString Name = m_Proxy.index(Row, 0).data(TSpellListDataModel::NameRole).toString().toLower();
        EXPECT_LE(Previous, Name) << Row;
        Previous = Name;
    }
}

TEST_F(SpellListProxyTest, UserFiltersHideWhatTheyName)
{
    struct TCase
    {
        const char* name;
        std::function<void(Proxy&)> apply;
        std::set<uint> mustBeListed;
        std::set<uint> mustBeHidden;
        bool empty;
    } Cases[]{
        {"no vocation",
         [](Proxy& P)
         {
             P.setShowDruidSpells(false);
             P.setShowKnightSpells(false);
             P.setShowPaladinSpells(false);
             P.setShowSorcererSpells(false);
         },
         {},
         {},
         true},
        {"no group",
         [](Proxy& P)
         {
             P.setShowAttackSpellGroup(false);
             P.setShowHealingSpellGroup(false);
             P.setShowSupportSpellGroup(false);
         },
         {},
         {},
         true},
        {"neither premium nor free",
         [](Proxy& P)
         {
             P.setShowPremiumOnlySpells(false);
             P.setShowFreeSpells(false);
         },
         {},
         {},
         true},
        // Support spells with a focus or crippling second group go too; an attack spell with focus stays.
        {"no support", [](Proxy& P) { P.setShowSupportSpellGroup(false); }, {24, 1}, {132, 243, 20}, false},
        {"knights only",
         [](Proxy& P)
         {
             P.setShowDruidSpells(false);
             P.setShowPaladinSpells(false);
             P.setShowSorcererSpells(false);
         },
         {132, 158, 20},
         {3, 24, 243},
         false},
        {"free spells only", [](Proxy& P) { P.setShowPremiumOnlySpells(false); }, {1, 20}, {24, 81}, false},
        {"sorcerer of level 50",
         [](Proxy& P)
         {
             P.setShowOnlyCurrentVocation(true);
             P.setShowOnlyCurrentLevel(true);
         },
         {1, 3, 20},
         {24, 132, 158},
         false},
    };
    for (const TCase& Case : Cases)
    {
        Proxy Filter;
        Filter.setGameSession(m_pSession);
        setPlayer(3, 50, {});
        Filter.setShowUnknownSpells(true);
        Case.apply(Filter);
        const auto Listed = listedSpells(Filter);
        EXPECT_EQ(Listed.empty(), Case.empty) << Case.name;
        for (const uint Spell : Case.mustBeListed)
        {
            EXPECT_EQ(Listed.count(Spell), 1u) << Case.name << " spell " << Spell;
        }
        for (const uint Spell : Case.mustBeHidden)
        {
            EXPECT_EQ(Listed.count(Spell), 0u) << Case.name << " spell " << Spell;
        }
        Filter.setGameSession(nullptr);
    }
}

TEST_F(SpellListProxyTest, CastPossibleNeedsTheSpellTheVocationAndTheLevelButNoPremium)
{
    m_Proxy.setShowUnknownSpells(true);
    // Sorcerer of level 59: spell 24 needs level 60, spell 149 (premium) level 55, spell 9 is unknown.
    setPlayer(3, 59, {24, 149, 132});
    EXPECT_FALSE(castPossible(24));
    EXPECT_TRUE(castPossible(149));
    EXPECT_FALSE(castPossible(9));
    // Knights only cast 132.
    EXPECT_FALSE(castPossible(132));
    setPlayer(3, 60, {24});
    EXPECT_TRUE(castPossible(24));
    // The source model itself always answers true; the row-name lookup reads the source.
    EXPECT_EQ(m_Proxy.getDataWithRoleName(0, "castPossible").toString(), QStringLiteral("true"));
    m_Proxy.setGameSession(nullptr);
    EXPECT_FALSE(castPossible(24));
    EXPECT_FALSE(castPossible(1));
}

TEST_F(SpellListProxyTest, OnlyChangedFlagsEmitConfigChanged)
{
    QSignalSpy Changes(&m_Proxy, &Proxy::configChanged);
    m_Proxy.setShowDruidSpells(true);
    m_Proxy.setShowOnlyCurrentLevel(false);
    EXPECT_EQ(Changes.count(), 0);
    m_Proxy.setShowDruidSpells(false);
    m_Proxy.setShowDruidSpells(false);
    EXPECT_EQ(Changes.count(), 1);
}

class SpellListWidgetTest : public testing::Test
{
protected:
    SpellListWidgetTest()
    {
        norva::test::registerWidgetQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(SpellListCharacterId);
    }

    std::unique_ptr<TSpellListWidgetController> openWidget()
    {
        auto pWidget =
            std::make_unique<TSpellListWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    norva::config::TSpellListWidgetOptions stored() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions()->getSpellListWidgetOptions();
    }

    // Toggles the menu entry with the text of Id to Checked.
    void toggle(TSpellListWidgetController& Widget, const char* Id, bool Checked)
    {
        Widget.onShowContextMenu();
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == qtTrId(Id))
            {
                EXPECT_TRUE(pEntry->isCheckable());
                emit pEntry->toggled(Checked);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << Id;
    }

    bool checked(TSpellListWidgetController& Widget, const char* Id)
    {
        Widget.onShowContextMenu();
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (pEntry->getText() == qtTrId(Id))
            {
                return pEntry->isChecked();
            }
        }
        ADD_FAILURE() << "no entry " << Id;
        return false;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(SpellListWidgetTest, MenuOffersTheFiltersInItsOrder)
{
    const auto pWidget = openWidget();
    pWidget->onShowContextMenu();
    std::vector<std::string> Expected;
    for (const char* Id :
         {"spelllist_only_current_vocation", "spelllist_only_current_level", "spelllist_show_only_known_spells", "-",
          "druid", "knight", "paladin", "sorcerer", "spelllist_all_vocations", "-", "spellcooldown_spell_attack",
          "spellcooldown_spell_healing", "spellcooldown_spell_support", "spelllist_all_spell_groups", "-",
          "spelllist_premium_only", "spelllist_free_account"})
    {
        Expected.push_back(std::string(Id) == "-" ? "-" : (qtTrId(Id) + "|").toStdString());
    }
    EXPECT_EQ(m_Menu.entries(), Expected);
    EXPECT_TRUE(checked(*pWidget, "spelllist_show_only_known_spells"));
    EXPECT_FALSE(checked(*pWidget, "spelllist_only_current_vocation"));
}

TEST_F(SpellListWidgetTest, TheListShowsTheProxysRows)
{
    const auto pWidget = openWidget();
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setVocation(1);
    pPlayer->setLevel(20);
    pPlayer->addKnownSpell(1);
    pPlayer->addKnownSpell(20);
    emit pPlayer->playerDataChanged();
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pList = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("spellList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("count").toInt(), 2);
    EXPECT_EQ(pWidget->getProxy().rowCount(), 2);
    // Each row's second line names the level its number is.
    const QModelIndex First = pWidget->getProxy().index(0, 0);
    const QString Expected = QStringLiteral("%1, level %2")
                                 .arg(First.data(TSpellListDataModel::FormulaRawRole).toString())
                                 .arg(First.data(TSpellListDataModel::MinimumCasterLevelRole).toInt());
    QStringList Shown;
    for (QQuickItem* pText : norva::test::findItems(pList, QStringLiteral("spellWordsAndLevel")))
    {
        Shown << pText->property("text").toString();
    }
    EXPECT_TRUE(Shown.contains(Expected)) << Shown.join(QLatin1Char('|')).toStdString();
}

// A row names the spell's costs, and its tooltip everything a player weighs before casting or
// buying it: the words with their parameter, vocations, level, premium, costs, price, groups and
// each group's cooldown after the spell's own, and the damage type.
TEST_F(SpellListWidgetTest, ARowShowsTheCostsAndItsTooltipTheVocationsPriceAndCooldowns)
{
    const auto pWidget = openWidget();
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setVocation(3);
    pPlayer->setLevel(70);
    pPlayer->addKnownSpell(20);
    pPlayer->addKnownSpell(24);
    emit pPlayer->playerDataChanged();
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pList = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("spellList"));
    ASSERT_NE(pList, nullptr);
    std::map<QString, QQuickItem*> Rows;
    for (QQuickItem* pRow : norva::test::findItems(pList, QStringLiteral("spellRow")))
    {
        Rows[norva::test::findItem(pRow, QStringLiteral("spellWordsAndLevel"))->property("text").toString()] = pRow;
    }
    QQuickItem* pTracer = Rows[QStringLiteral("tracer, level 8")];
    QQuickItem* pStrike = Rows[QStringLiteral("miran dor vel pyr, level 60")];
    ASSERT_TRUE(pTracer && pStrike) << Rows.size();
    const auto text = [](QQuickItem* pRow, const char* Name)
    { return norva::test::findItem(pRow, QLatin1String(Name))->property("text").toString(); };
    const auto seconds = [](int S) { return ::shared::formatMinutesAndSecondsShort(S); };
    EXPECT_EQ(text(pTracer, "spellCosts"), QStringLiteral("Mana 20, soul 0"));
    EXPECT_EQ(text(pStrike, "spellCosts"), QStringLiteral("Mana 1100, soul 0"));

    const QStringList Tracer = text(pTracer, "spellTooltip").split(QLatin1Char('\n'));
    ASSERT_EQ(Tracer.size(), 9) << Tracer.join('|').toStdString();
    EXPECT_EQ(Tracer[1], QStringLiteral("Words: tracer \"Player Name\""));
    EXPECT_EQ(Tracer[2], QStringLiteral("Vocations: All"));
    EXPECT_EQ(Tracer[5], QStringLiteral("Price: 80 gold"));
    EXPECT_EQ(Tracer[7], QStringLiteral("Cooldown: %1, Support %1").arg(seconds(2)));
    EXPECT_EQ(Tracer[8], QStringLiteral("Damage: None"));
    const QStringList Strike = text(pStrike, "spellTooltip").split(QLatin1Char('\n'));
    ASSERT_EQ(Strike.size(), 9);
    EXPECT_EQ(Strike[1], QStringLiteral("Words: miran dor vel pyr"));
    EXPECT_EQ(Strike[2], QStringLiteral("Vocations: Sorcerer"));
    EXPECT_EQ(Strike[3], QStringLiteral("Level: 60, premium: Yes"));
    EXPECT_EQ(Strike[4], QStringLiteral("Mana: 1100, soul points: 0"));
    EXPECT_EQ(Strike[5], QStringLiteral("Price: 8,000 gold"));
    EXPECT_EQ(Strike[6], QStringLiteral("Groups: Attack, Focus"));
    EXPECT_EQ(Strike[7], QStringLiteral("Cooldown: %1, Attack %2, Focus %1").arg(seconds(40), seconds(4)));
    EXPECT_EQ(Strike[8], QStringLiteral("Damage: Fire"));
}

TEST_F(SpellListWidgetTest, MenuChoicesAreStoredAtOnce)
{
    const auto pWidget = openWidget();
    toggle(*pWidget, "spelllist_show_only_known_spells", false);
    EXPECT_TRUE(stored().showUnkownSpells);
    toggle(*pWidget, "spelllist_show_only_known_spells", true);
    EXPECT_FALSE(stored().showUnkownSpells);

    // With three of four vocations on, "all vocations" sets the fourth: one change, one save.
    toggle(*pWidget, "paladin", false);
    EXPECT_FALSE(checked(*pWidget, "spelllist_all_vocations"));
    QSignalSpy Changes(&pWidget->getProxy(), &Proxy::configChanged);
    toggle(*pWidget, "spelllist_all_vocations", true);
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_TRUE(stored().showPaladinSpells);
    EXPECT_TRUE(checked(*pWidget, "spelllist_all_vocations"));
}

TEST_F(SpellListWidgetTest, AReopenedWidgetAppliesEveryStoredFilter)
{
    {
        const auto pWidget = openWidget();
        toggle(*pWidget, "spelllist_only_current_vocation", true);
        toggle(*pWidget, "spelllist_only_current_level", true);
        toggle(*pWidget, "knight", false);
        toggle(*pWidget, "spellcooldown_spell_support", false);
        toggle(*pWidget, "spelllist_free_account", false);
    }
    const auto Stored = stored();
    const auto pWidget = openWidget();
    const Proxy& Filters = pWidget->getProxy();
    EXPECT_TRUE(Filters.getShowOnlyCurrentVocation());
    EXPECT_TRUE(Filters.getShowOnlyCurrentLevel());
    EXPECT_FALSE(Filters.getShowKnightSpells());
    EXPECT_FALSE(Filters.getShowSupportSpellGroup());
    EXPECT_FALSE(Filters.getShowFreeSpells());
    EXPECT_TRUE(Filters.getShowDruidSpells());
    EXPECT_TRUE(stored() == Stored);
}

} // namespace
