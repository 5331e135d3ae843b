// The cooldown bar's controller over a real test session's cooldown storage, with a plain object
// standing in for the bar's QML item.
#include "testgamesession.h"

#include "../contextmenu/contextmenutestsupport.h"
#include "game/player/cooldownstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/spells/spelltable.h"
#include "gamewindow/spellsandskills/cooldownbarcontroller.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using norva::gamewindow::TCooldownBarController;

struct TEntry
{
    std::string url;
    int remaining;
    int total;
    std::string tooltip;

    bool operator==(const TEntry& Other) const
    {
        return url == Other.url && remaining == Other.remaining && total == Other.total && tooltip == Other.tooltip;
    }
};

std::ostream& operator<<(std::ostream& Stream, const TEntry& Entry)
{
    return Stream << Entry.url << " " << Entry.remaining << "/" << Entry.total << " " << Entry.tooltip;
}

// The rows of one of the bar's list models, read through its roles as the bar's QML reads them.
std::vector<TEntry> rows(const QAbstractItemModel& Model)
{
    const auto Roles = Model.roleNames();
    const auto role = [&](const QByteArray& Name) { return Roles.key(Name, -1); };
    std::vector<TEntry> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.push_back({Model.data(Index, role("sourceURL")).toString().toStdString(),
                        Model.data(Index, role("remainingDurationMilliseconds")).toInt(),
                        Model.data(Index, role("totalDurationMilliseconds")).toInt(),
                        Model.data(Index, role("tooltip")).toString().toStdString()});
    }
    return Rows;
}

std::string groupUrl(int Cell)
{
    return "image://spellgroup-icons-20x20/" + std::to_string(Cell);
}

std::string text(const char* Id)
{
    return qtTrId(Id).toStdString();
}

std::vector<TEntry> idleGroups()
{
    return {{groupUrl(0), 0, 1, text("spellcooldown_spell_attack")},
            {groupUrl(1), 0, 1, text("spellcooldown_spell_healing")},
            {groupUrl(2), 0, 1, text("spellcooldown_spell_support")},
            {groupUrl(3), 0, 1, text("spellcooldown_spell_special")},
            {groupUrl(5), 0, 1, text("spellcooldown_spell_crippling")},
            {groupUrl(6), 0, 1, text("spellcooldown_spell_focus")},
            {groupUrl(7), 0, 1, text("spellcooldown_spell_ultimate_strikes")}};
}

std::string spellTooltip(const char* NameId, int Seconds)
{
    return qtTrId("spellcooldown_individual_spell").arg(qtTrId(NameId)).arg(Seconds).toStdString();
}

class CooldownBarTest : public testing::Test
{
protected:
    CooldownBarTest()
    {
        ::shared::spellIcons20x20Count = 148;
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pSession->getCooldownStorage();
    }
    ~CooldownBarTest() override { ::shared::spellIcons20x20Count = 0; }

    void startSession()
    {
        m_Controller.setGameSession(m_pSession);
        m_GroupWrites.clear();
    }

    std::vector<TEntry> groups() { return rows(*m_Controller.getSpellGroupCooldowns()); }
    std::vector<TEntry> spells() { return rows(*m_Controller.getSpellCooldowns()); }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::TCooldownStorage> m_pStorage;
    QObject m_Bar;
    TCooldownBarController m_Controller{&m_Bar};
    // Each new group list replaces the rows at once.
    QSignalSpy m_GroupWrites{m_Controller.getSpellGroupCooldowns(), &QAbstractItemModel::modelReset};
};

TEST_F(CooldownBarTest, WithoutSessionTheBarShowsSevenIdleGroupsAndNoSpells)
{
    EXPECT_EQ(m_Bar.property("controller").value<QObject*>(), &m_Controller);
    EXPECT_EQ(groups(), idleGroups());
    EXPECT_TRUE(spells().empty());
    m_Controller.markCooldownsChanged();
    m_Controller.updateForFrame(1000);
    EXPECT_EQ(m_GroupWrites.count(), 0);
}

TEST_F(CooldownBarTest, GroupAndSpellCooldownsOfTheStorageBecomeEntriesUntilTheyExpire)
{
    startSession();
    // Spell 24 (icon 48, 40 s) with its groups attack and focus; spell 2 (icon 1) ends earlier.
    m_pStorage->setSpellGroupCooldown(1, 10000, 14000);
    m_pStorage->setSpellGroupCooldown(7, 10000, 50000);
    m_pStorage->setSpellCooldown(24, 50000);
    m_pStorage->setSpellCooldown(2, 13000);
    m_Controller.updateForFrame(12000);

    auto Groups = groups();
    auto Expected = idleGroups();
    Expected[0].remaining = 2000;
    Expected[0].total = 4000;
    Expected[5].remaining = 38000;
    Expected[5].total = 40000;
    EXPECT_EQ(Groups, Expected);
    const auto Spells = spells();
    ASSERT_EQ(Spells.size(), 2u);
    EXPECT_EQ(Spells[0].url, "image://spell-icons-20x20/" +
                                 std::to_string(norva::game::getSpellTable().at(norva::game::ESpell(2)).iconIndex));
    EXPECT_EQ(Spells[0].remaining, 1000);
    EXPECT_EQ(Spells[1],
              (TEntry{"image://spell-icons-20x20/48", 38000, 40000, spellTooltip("spell_name_miran_dor_vel_pyr", 40)}));

    // Nothing changed since: the next frame writes nothing.
    m_Controller.updateForFrame(12500);
    EXPECT_EQ(m_GroupWrites.count(), 1);

    // Once spell 2 has ended, the storage's update drops it and the bar follows.
    m_pStorage->update(20000);
    m_Controller.updateForFrame(20000);
    const auto Later = spells();
    ASSERT_EQ(Later.size(), 1u);
    EXPECT_EQ(Later[0].url, "image://spell-icons-20x20/48");
    EXPECT_EQ(Later[0].remaining, 30000);
}

TEST_F(CooldownBarTest, TwoChangesInOneFrameRebuildOnce)
{
    startSession();
    m_pStorage->setSpellGroupCooldown(2, 0, 1000);
    m_pStorage->setSpellGroupCooldown(3, 0, 2000);
    m_Controller.updateForFrame(500);
    m_Controller.updateForFrame(600);
    EXPECT_EQ(m_GroupWrites.count(), 1);
    const auto Groups = groups();
    ASSERT_EQ(Groups.size(), 7u);
    EXPECT_EQ(Groups[1].remaining, 500);
    EXPECT_EQ(Groups[2].remaining, 1500);
}

TEST_F(CooldownBarTest, TooltipsTakeWholeSecondsAndIconsBeyondTheStripAreLeftOut)
{
    startSession();
    // Spell 20: icon 113, 2000 ms. Spell 248: icon 147. Spell 4 casts rune 3152, 1000 ms.
    m_pStorage->setSpellCooldown(20, 5000);
    m_pStorage->setSpellCooldown(248, 5000);
    m_pStorage->setSpellCooldown(4, 5000);
    ::shared::spellIcons20x20Count = 147;
    m_Controller.updateForFrame(1000);
    const auto Spells = spells();
    ASSERT_EQ(Spells.size(), 2u);
    EXPECT_EQ(Spells[0].url, "image://spell-icons-20x20/73");
    EXPECT_EQ(Spells[0].tooltip, spellTooltip("spell_name_oduri_dor", 1));
    EXPECT_EQ(Spells[1].url, "image://spell-icons-20x20/113");
    EXPECT_EQ(Spells[1].tooltip, spellTooltip("spell_name_tracer", 2));
}

TEST_F(CooldownBarTest, DroppingTheSessionResetsTheListsAndStopsRebuilding)
{
    startSession();
    m_pStorage->setSpellGroupCooldown(1, 0, 4000);
    m_pStorage->setSpellCooldown(20, 5000);
    m_Controller.updateForFrame(1000);
    m_Controller.setGameSession(nullptr);
    EXPECT_EQ(groups(), idleGroups());
    EXPECT_TRUE(spells().empty());
    m_GroupWrites.clear();
    m_pStorage->setSpellCooldown(1, 5000);
    m_Controller.updateForFrame(2000);
    EXPECT_EQ(m_GroupWrites.count(), 0);
}

} // namespace
