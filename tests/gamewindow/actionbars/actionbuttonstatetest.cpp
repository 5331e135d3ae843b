// The buttons' derived state on a real test session: spell and rune requirements, carried
// counts and the cooldowns taken over in the frame step.
#include "testgamesession.h"

#include "../../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"

#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbuttonstate.h"

#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TActionBarController;
using norva::gamewindow::TActionButtonController;

class ActionButtonStateTest : public testing::Test
{
protected:
    ActionButtonStateTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Bar.setGameSession(m_pSession);
        m_Bar.setObjectCountStorage(m_pCounts);
    }
    ~ActionButtonStateTest() override { m_Bar.setGameSession(nullptr); }

    void setPlayer(uint16_t Mana, uint16_t Level, uint8_t Vocation, uint16_t MagicLevel)
    {
        const auto pPlayer = m_pSession->getPlayerData();
        pPlayer->setMana(Mana);
        pPlayer->setLevel(Level);
        pPlayer->setVocation(Vocation);
        norva::game::TSkillValue Skill;
        Skill.value = MagicLevel;
        pPlayer->setSkill(norva::game::SkillNumber::MagicLevel, Skill);
        emit pPlayer->playerDataChanged();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::container::TObjectCountStorage> m_pCounts =
        std::make_shared<norva::container::TObjectCountStorage>();
    TActionBarController m_Bar{1, false, norva::config::EClientOption::actionBarBottomLocked,
                               m_Services.pClientOptions, nullptr, 50, nullptr, nullptr};
};

TEST_F(ActionButtonStateTest, SpellButtonsFollowManaLevelVocationAndKnownSpells)
{
    // Spell 3: level 30, 160 mana, sorcerers and druids.
    m_Bar.onRequestAssignSpell(1, 3, QString());
    TActionButtonController& Button = *m_Bar.button(1);
    ASSERT_EQ(Button.getType(), TActionButtonController::SPELL);
    m_pSession->getPlayerData()->addKnownSpell(3);

    struct TCase
    {
        const char* name;
        uint16_t mana;
        uint16_t level;
        uint8_t vocation;
        bool enabled;
    } Cases[]{
        {"all requirements met", 160, 30, 4, true},
        {"mana below the cost", 159, 30, 4, false},
        {"mana rises again", 500, 30, 4, true},
        {"level too low", 500, 29, 4, false},
        {"vocation not allowed", 500, 30, 1, false},
        {"other allowed vocation", 500, 30, 3, true},
    };
    for (const TCase& Case : Cases)
    {
        setPlayer(Case.mana, Case.level, Case.vocation, 0);
        EXPECT_EQ(Button.isEnabled(), Case.enabled) << Case.name;
    }
    m_pSession->getPlayerData()->clearKnownSpells();
    emit m_pSession->getPlayerData()->playerDataChanged();
    EXPECT_FALSE(Button.isEnabled()) << "an unknown spell";
}

TEST_F(ActionButtonStateTest, ObjectButtonsCountCarriedObjectsAndRunesCheckMagicLevel)
{
    // Rune 3165: level 54, magic level 18, 1400 mana, druids only.
    m_Bar.onRequestAssignObject(1, 3165, int(norva::config::EHotkeyUseObjectType::SelectUseTarget), false);
    m_Bar.onRequestAssignObject(2, 3031, int(norva::config::EHotkeyUseObjectType::Use), false);
    TActionButtonController& Rune = *m_Bar.button(1);
    TActionButtonController& Coins = *m_Bar.button(2);
    ASSERT_EQ(Rune.getType(), TActionButtonController::OBJECT);
    setPlayer(2000, 60, 4, 17);

    EXPECT_FALSE(Rune.isEnabled()) << "nothing carried";
    m_pCounts->setObjectCounts({{{3165, 0}, 3}, {{3031, 0}, 300}});
    EXPECT_EQ(Rune.getObjectCount(), 3u);
    EXPECT_FALSE(Rune.isEnabled()) << "magic level 17 is below 18";
    setPlayer(2000, 60, 4, 18);
    EXPECT_TRUE(Rune.isEnabled());
    setPlayer(2000, 60, 3, 18);
    EXPECT_FALSE(Rune.isEnabled()) << "a sorcerer may not use it";

    EXPECT_EQ(Coins.getObjectCount(), 300u);
    EXPECT_EQ(Coins.getDrawnStackCount(), 255u);
    EXPECT_TRUE(Coins.isEnabled()) << "no rune: carried is enough";
    m_pCounts->setObjectCounts({{{3165, 0}, 3}});
    EXPECT_FALSE(Coins.isEnabled());
}

TEST_F(ActionButtonStateTest, CooldownsAreTakenOverOnlyWhenCurrentAndRunOutOnce)
{
    m_Bar.onRequestAssignSpell(1, 2, QString());
    TActionButtonController& Button = *m_Bar.button(1);
    QSignalSpy Cooldown(&Button, &TActionButtonController::cooldownChanged);
    const auto pCooldowns = m_pSession->getCooldownStorage();

    // Spell 2 heals: its own cooldown (1000 ms) and the healing group's.
    pCooldowns->setSpellCooldown(2, 11000);
    m_Bar.updateCooldowns(10000);
    ASSERT_EQ(Cooldown.count(), 1);
    EXPECT_EQ(Cooldown.at(0).at(1).toInt(), 1000);
    EXPECT_EQ(Cooldown.at(0).at(0).toInt(), 100);
    m_Bar.updateCooldowns(10500);
    EXPECT_EQ(Cooldown.at(1).at(0).toInt(), 50);
    m_Bar.updateCooldowns(10500);
    EXPECT_EQ(Cooldown.count(), 2) << "an unchanged remaining time is not repeated";

    // The storage forgets the ended cooldown; the button runs its own down to 0, once.
    pCooldowns->update(11001);
    m_Bar.updateCooldowns(11001);
    m_Bar.updateCooldowns(11100);
    ASSERT_EQ(Cooldown.count(), 3);
    EXPECT_EQ(Cooldown.at(2).at(1).toInt(), 0);

    // A queried cooldown that ended before the frame is not taken over.
    norva::gamewindow::TActionButtonCooldown State;
    EXPECT_FALSE(State.takeOver(900, 1000, 1000 + 1, true));
    EXPECT_TRUE(State.takeOver(5000, 1000, 4000, true));
    int Percent = -1;
    int Remaining = -1;
    EXPECT_TRUE(State.update(4500, Percent, Remaining));
    EXPECT_EQ(Remaining, 500);
    EXPECT_EQ(Percent, 50);
    // A spell whose running cooldown is cancelled (end 0) drops to 0 at once; an object does not.
    norva::gamewindow::TActionButtonCooldown Object = State;
    EXPECT_TRUE(State.takeOver(0, 1, 4600, true));
    EXPECT_TRUE(State.update(4600, Percent, Remaining));
    EXPECT_EQ(Remaining, 0);
    EXPECT_EQ(Percent, 0);
    EXPECT_FALSE(Object.takeOver(0, 1, 4600, false));
}

TEST_F(ActionButtonStateTest, SessionChangeClearsButtonsThenRefillsThem)
{
    m_Bar.onRequestAssignObject(3, 3160, int(norva::config::EHotkeyUseObjectType::UseOnYourself), false);
    m_Bar.onRequestAssignText(4, QStringLiteral("hi"), true);
    ASSERT_EQ(m_Bar.button(3)->getType(), TActionButtonController::OBJECT);

    QSignalSpy Changed(m_Bar.button(4), &TActionButtonController::changed);
    m_Bar.setGameSession(nullptr);
    EXPECT_EQ(m_Bar.button(3)->getType(), TActionButtonController::EMPTY) << "objects need a session";
    EXPECT_EQ(m_Bar.button(4)->getType(), TActionButtonController::TEXT);
    EXPECT_GE(Changed.count(), 2) << "cleared first, then refilled";

    m_Bar.setGameSession(m_pSession);
    EXPECT_EQ(m_Bar.button(3)->getType(), TActionButtonController::OBJECT);
    EXPECT_EQ(m_Bar.button(3)->getObjectId(), 3160u);
}

} // namespace

namespace
{

TEST_F(ActionButtonStateTest, FirstVisibleButtonIsSavedForTheCharacterAndReloadedInTheFrameStep)
{
    const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pConfiguration);
    const auto pOptions = pConfiguration->getActionBarOptions();
    ASSERT_TRUE(pOptions);
    QSignalSpy Changed(&m_Bar, &TActionBarController::firstVisibleButtonIdChanged);

    m_Bar.setFirstVisibleButtonId(12);
    EXPECT_EQ(pOptions->getFirstVisibleButton(1), 12);
    EXPECT_EQ(Changed.count(), 1);
    m_Bar.setFirstVisibleButtonId(12);
    EXPECT_EQ(Changed.count(), 1) << "an unchanged value is not announced";

    // A change of the stored value only marks a reload, which the next frame step performs.
    pOptions->setFirstVisibleButton(1, 30);
    m_Bar.onActionBarCharacterOptionsChanged();
    EXPECT_EQ(m_Bar.getFirstVisibleButtonId(), 12);
    m_Bar.updateCooldowns(1000);
    EXPECT_EQ(m_Bar.getFirstVisibleButtonId(), 30);
    EXPECT_EQ(Changed.count(), 2);

    // A bar that may not save leaves the character's value alone.
    m_Bar.setFirstVisibleButtonIdCanBeSaved(false);
    m_Bar.setFirstVisibleButtonId(40);
    EXPECT_EQ(pOptions->getFirstVisibleButton(1), 30);
}

} // namespace

namespace
{

TEST_F(ActionButtonStateTest, EquipButtonsShowWhetherTheObjectIsWorn)
{
    constexpr uint32_t HelmetType = 3079;
    norva::test::pb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), HelmetType);
    norva::test::addAppearance(Message.mutable_object(), 3080);
    // The factory looks its fixed effects up when it is made.
    norva::test::addAppearance(Message.mutable_effect(), 13);
    const auto pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(norva::test::makeAppearancesManager(Message));
    const auto pInventory = m_pSession->getContainerStorage()->getInventoryContainer();

    m_Bar.onRequestAssignObject(1, HelmetType, int(norva::config::EHotkeyUseObjectType::Equip), false);
    m_Bar.onRequestAssignObject(2, HelmetType, int(norva::config::EHotkeyUseObjectType::Use), false);
    TActionButtonController& Equip = *m_Bar.button(1);
    ASSERT_TRUE(Equip.isEquipAction());
    EXPECT_FALSE(Equip.isObjectEquipped());

    pInventory->setObject(1, pFactory->createObject(HelmetType, {}, {}));
    EXPECT_TRUE(Equip.isObjectEquipped());
    EXPECT_FALSE(m_Bar.button(2)->isObjectEquipped()) << "only equip buttons are marked";
    pInventory->setObject(1, pFactory->createObject(3080, {}, {}));
    EXPECT_FALSE(Equip.isObjectEquipped());
}

} // namespace
