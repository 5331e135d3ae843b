// The cooldown bar's controller over a real test session's cooldown storage, writing its lists
// into a plain object that stands in for the bar's QML item.
#include "testgamesession.h"

#include "../contextmenu/contextmenutestsupport.h"
#include "game/player/cooldownstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/spells/spelltable.h"
#include "gamewindow/spellsandskills/cooldownbarcontroller.h"
#include "gamewindow/spellsandskills/cooldownprogressdataforqml.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QEvent>
#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

#include <string>
#include <vector>

namespace
{

using norva::gamewindow::TCooldownBarController;
using norva::gamewindow::TCooldownProgressDataForQML;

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

// Stands in for the bar item and counts how often the controller writes the group list.
class TBarItem : public QObject
{
public:
    TBarItem() { installEventFilter(this); }

    // Takes the entries of one list (deleting them, as the QML engine would) and empties it.
    std::vector<TEntry> take(const char* Property)
    {
        std::vector<TEntry> Rows;
        for (QObject* pObject : property(Property).value<QList<QObject*>>())
        {
            const auto* pEntry = qobject_cast<TCooldownProgressDataForQML*>(pObject);
            EXPECT_NE(pEntry, nullptr);
            if (pEntry)
            {
                Rows.push_back({pEntry->getSourceURL().toStdString(), pEntry->getRemainingDurationMilliseconds(),
                                pEntry->getTotalDurationMilliseconds(), pEntry->getTooltip().toStdString()});
            }
            delete pObject;
        }
        m_Held[Property].clear();
        setProperty(Property, QVariant::fromValue(QList<QObject*>()));
        return Rows;
    }

    // The entries of lists the controller replaced before a test took them go, as the QML
    // engine's collection would let them go.
    ~TBarItem() override
    {
        for (auto& [Name, Entries] : m_Held)
        {
            qDeleteAll(Entries);
        }
    }

    int groupWrites = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::DynamicPropertyChange)
        {
            const QByteArray Name = static_cast<QDynamicPropertyChangeEvent*>(pEvent)->propertyName();
            const auto Entries = property(Name.constData()).value<QList<QObject*>>();
            if (Name == "spellGroupCooldowns" && !Entries.isEmpty())
            {
                ++groupWrites;
            }
            for (QObject* pOld : m_Held[Name])
            {
                if (!Entries.contains(pOld))
                {
                    delete pOld;
                }
            }
            m_Held[Name] = Entries;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::map<QByteArray, QList<QObject*>> m_Held;
};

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
        m_Bar.take("spellGroupCooldowns");
        m_Bar.take("spellCooldowns");
        m_Bar.groupWrites = 0;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::TCooldownStorage> m_pStorage;
    TBarItem m_Bar;
    TCooldownBarController m_Controller{&m_Bar};
};

TEST_F(CooldownBarTest, WithoutSessionTheBarShowsSevenIdleGroupsAndNoSpells)
{
    EXPECT_EQ(m_Bar.take("spellGroupCooldowns"), idleGroups());
    EXPECT_TRUE(m_Bar.take("spellCooldowns").empty());
    m_Controller.markCooldownsChanged();
    m_Controller.updateForFrame(1000);
    EXPECT_TRUE(m_Bar.take("spellGroupCooldowns").empty());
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

    auto Groups = m_Bar.take("spellGroupCooldowns");
    auto Expected = idleGroups();
    Expected[0].remaining = 2000;
    Expected[0].total = 4000;
    Expected[5].remaining = 38000;
    Expected[5].total = 40000;
    EXPECT_EQ(Groups, Expected);
    const auto Spells = m_Bar.take("spellCooldowns");
    ASSERT_EQ(Spells.size(), 2u);
    EXPECT_EQ(Spells[0].url, "image://spell-icons-20x20/" +
                                 std::to_string(norva::game::getSpellTable().at(norva::game::ESpell(2)).iconIndex));
    EXPECT_EQ(Spells[0].remaining, 1000);
    EXPECT_EQ(Spells[1],
              (TEntry{"image://spell-icons-20x20/48", 38000, 40000, spellTooltip("spell_name_miran_dor_vel_pyr", 40)}));

    // Nothing changed since: the next frame writes nothing.
    m_Controller.updateForFrame(12500);
    EXPECT_EQ(m_Bar.groupWrites, 1);

    // Once spell 2 has ended, the storage's update drops it and the bar follows.
    m_pStorage->update(20000);
    m_Controller.updateForFrame(20000);
    const auto Later = m_Bar.take("spellCooldowns");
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
    EXPECT_EQ(m_Bar.groupWrites, 1);
    const auto Groups = m_Bar.take("spellGroupCooldowns");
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
    const auto Spells = m_Bar.take("spellCooldowns");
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
    EXPECT_EQ(m_Bar.take("spellGroupCooldowns"), idleGroups());
    EXPECT_TRUE(m_Bar.take("spellCooldowns").empty());
    m_pStorage->setSpellCooldown(1, 5000);
    m_Controller.updateForFrame(2000);
    EXPECT_TRUE(m_Bar.take("spellGroupCooldowns").empty());
}

} // namespace
