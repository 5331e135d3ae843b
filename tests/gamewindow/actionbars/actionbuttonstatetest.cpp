// The buttons' derived state on a real test session: spell and rune requirements, carried
// counts and names from the object-info storage, equipped states and the cooldowns taken over in
// the frame step.
#include "actionbartestworld.h"
#include "dialogtestwindow.h"

#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"

#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/actionbarmappings.h"
#include "gamewindow/actionbars/actionbuttonstate.h"

#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"

#include "shared/textformatting.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::gamewindow::TActionBarController;
using norva::gamewindow::TActionButtonController;
using TKind = norva::appearances::TObjectAppearanceInstanceTypeID;
namespace world = norva::test::actionbars;

TKind plain(uint16_t TypeId)
{
    TKind Kind;
    Kind.typeId = TypeId;
    return Kind;
}

TKind cumulative(uint16_t TypeId, uint8_t Count)
{
    TKind Kind = plain(TypeId);
    Kind.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE;
    Kind.count = Count;
    return Kind;
}

class ActionButtonStateTest : public testing::Test
{
protected:
    ActionButtonStateTest() { m_Bar.setGameSession(m_pSession); }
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

    // Counts the player carries, announced as the server's inventory message does.
    void carry(std::initializer_list<std::pair<TKind, int16_t>> Counts)
    {
        m_pInfos->resetObjectCounts();
        for (const auto& [Kind, Count] : Counts)
        {
            m_pInfos->setObjectCount(Kind, Count);
        }
        QCoreApplication::processEvents();
    }

    world::TActionBarTestWorld m_World;
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_World.pSession;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pInfos =
        m_pSession->getObjectAppearanceInstanceInfoStorage();
    TActionBarController m_Bar{1,
                               false,
                               norva::config::EClientOption::actionBarBottomLocked,
                               m_World.Services.pClientOptions,
                               nullptr,
                               nullptr,
                               50,
                               nullptr,
                               nullptr};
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
        {"all requirements met", 160, 30, 4, true},  {"mana below the cost", 159, 30, 4, false},
        {"mana rises again", 500, 30, 4, true},      {"level too low", 500, 29, 4, false},
        {"vocation not allowed", 500, 30, 1, false}, {"other allowed vocation", 500, 30, 3, true},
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
    using norva::config::EHotkeyUseObjectType;
    ASSERT_NE(m_pInfos, nullptr);
    // Rune 3165: level 54, magic level 18, 1400 mana, druids only.
    m_Bar.onRequestAssignObject(1, plain(world::Rune), int(EHotkeyUseObjectType::SelectUseTarget), false);
    m_Bar.onRequestAssignObject(2, plain(world::Coins), int(EHotkeyUseObjectType::Use), false);
    m_Bar.onRequestAssignObject(3, plain(world::Helmet), int(EHotkeyUseObjectType::Use), false);
    TActionButtonController& Rune = *m_Bar.button(1);
    TActionButtonController& Coins = *m_Bar.button(2);
    TActionButtonController& Helmet = *m_Bar.button(3);
    ASSERT_EQ(Rune.getType(), TActionButtonController::OBJECT);
    ASSERT_NE(Coins.getObject(), nullptr);
    EXPECT_EQ(Coins.getObjectId(), world::Coins);
    setPlayer(2000, 60, 4, 17);

    EXPECT_FALSE(Rune.isEnabled()) << "nothing carried";
    carry({{plain(world::Rune), 3}, {cumulative(world::Coins, 100), 300}});
    EXPECT_EQ(Rune.getObjectCount(), 3u);
    EXPECT_FALSE(Rune.isEnabled()) << "magic level 17 is below 18";
    setPlayer(2000, 60, 4, 18);
    EXPECT_TRUE(Rune.isEnabled());
    setPlayer(2000, 60, 3, 18);
    EXPECT_FALSE(Rune.isEnabled()) << "a sorcerer may not use it";

    // 300 coins: the stack is drawn as 255, the count stays 300.
    EXPECT_EQ(Coins.getObjectCount(), 300u);
    EXPECT_EQ(Coins.getDrawnStackCount(), 255u);
    EXPECT_EQ(Coins.getObjectIdentity().count, 255);
    EXPECT_TRUE(Coins.isEnabled()) << "no rune: carried is enough";

    // Only the helmet's alternate form is carried: it counts for the helmet.
    EXPECT_FALSE(Helmet.isEnabled());
    carry({{plain(world::Rune), 3}, {plain(world::WornHelmet), 1}});
    EXPECT_EQ(Helmet.getObjectCount(), 1u);
    EXPECT_TRUE(Helmet.isEnabled());
    EXPECT_EQ(Coins.getObjectCount(), 0u);
    EXPECT_FALSE(Coins.isEnabled());
}

TEST_F(ActionButtonStateTest, UnknownObjectNamesAreAskedForOnceTheLoginSucceeded)
{
    using norva::config::EHotkeyUseObjectType;
    const auto pHandler = m_pSession->getContainerProtocolMessageHandler();
    ASSERT_NE(pHandler, nullptr);
    std::vector<int> Sent;
    QObject::connect(pHandler.get(), &norva::container::TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
                     [&Sent](const norva::protobuf::protocol::GameclientMessageGetObjectInfo& Message)
                     { Sent.push_back(Message.objects_size()); });
    m_Bar.onRequestAssignObject(1, plain(world::Torch), int(EHotkeyUseObjectType::Use), false);
    m_Bar.onRequestAssignObject(2, plain(world::Coins), int(EHotkeyUseObjectType::Use), false);
    m_Bar.onRequestAssignObject(3, plain(world::Torch), int(EHotkeyUseObjectType::UseOnYourself), false);
    EXPECT_EQ(m_Bar.getPendingObjectInfoRequests().size(), 2u) << "one request per object kind";

    QCoreApplication::processEvents();
    EXPECT_TRUE(Sent.empty()) << "nothing is asked before the login succeeded";
    emit m_pSession->gameLoginSuccessful();
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent, std::vector<int>{2}) << "all kinds in one request";

    // The names arrive: the buttons show them, the tooltip says what the button does.
    m_pInfos->setObjectName(plain(world::Torch), QStringLiteral("torch"));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Bar.button(1)->getText(), "torch");
    EXPECT_TRUE(m_Bar.button(3)->getTooltip().contains(qtTrId("actionbar_tooltip_use_object_on_yourself").arg("torch")))
        << m_Bar.button(3)->getTooltip().toStdString();
    EXPECT_TRUE(m_Bar.button(2)->getTooltip().contains(
        qtTrId("actionbar_tooltip_use_object").arg(qtTrId("actionbar_tooltip_object_name_dummy"))))
        << "no name yet";

    // Known names are not asked for again.
    m_Bar.onActionBarOptionsChanged();
    EXPECT_EQ(m_Bar.getPendingObjectInfoRequests().size(), 1u);
}

TEST_F(ActionButtonStateTest, TooltipsListWhatTheButtonDoesAndAllItsHotkeys)
{
    // Spell 9 takes a creature name; the typed name is shown escaped.
    // Buttons far from the default preset's contents and hotkeys.
    m_Bar.onRequestAssignSpell(40, 9, QStringLiteral("<b>Bob"));
    const norva::game::TSpellInfo& Spell = norva::game::getSpellTable().at(norva::game::ESpell(9));
    norva::config::THotkeyOptions Hotkeys = m_World.Services.pClientOptions->getHotkeyOptions();
    for (const char* Key : {"F2", "Ctrl+F3"})
    {
        Hotkeys.assignActionSetting(Hotkeys.currentHotkeySetName, norva::config::ChatModeOff, QKeySequence(Key),
                                    norva::gamewindow::actionButtonTriggerSetting(1, 40));
    }
    m_World.Services.pClientOptions->setHotkeyOptions(Hotkeys);

    TActionButtonController& Button = *m_Bar.button(40);
    const QString Tooltip = Button.getTooltip();
    ASSERT_EQ(Button.getHotkeys().size(), 2u);
    const QString First = Button.getHotkeys()[0].toString(QKeySequence::PortableText);
    const QString Second = Button.getHotkeys()[1].toString(QKeySequence::PortableText);
    EXPECT_EQ((std::set<QString>{First, Second}), (std::set<QString>{"F2", "Ctrl+F3"}));
    EXPECT_EQ(Button.getHotkeyShort(), ::shared::keySequenceShortText(Button.getHotkeys()[0]));
    EXPECT_EQ(Button.getSpellParameters(), "&lt;b&gt;Bob");
    const auto row = [](const QString& Label, const QString& Value)
    {
        return QStringLiteral("<td style=\"text-align:right; padding-right:5px\">%1:</td>\n  <td >%2</td>")
            .arg(Label, Value);
    };
    EXPECT_TRUE(Tooltip.contains(row(qtTrId("actionbar_tooltip_label_formula"), Spell.formula + " &lt;b&gt;Bob")))
        << Tooltip.toStdString();
    EXPECT_TRUE(Tooltip.contains(qtTrId("actionbar_tooltip_label_cooldown"))) << Tooltip.toStdString();
    EXPECT_TRUE(Tooltip.contains(row(qtTrId("actionbar_tooltip_label_hotkeys"), First + "<br>\n" + Second)))
        << Tooltip.toStdString();
    EXPECT_TRUE(Tooltip.endsWith("</table>\n"));

    // An empty button says so, and has no hotkey.
    EXPECT_TRUE(m_Bar.button(41)->getTooltip().contains(row(qtTrId("actionbar_tooltip_label_action"), qtTrId("none"))))
        << m_Bar.button(41)->getTooltip().toStdString();
    EXPECT_TRUE(m_Bar.button(41)->getHotkeyShort().isEmpty());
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
    m_Bar.onRequestAssignObject(3, plain(world::Torch), int(norva::config::EHotkeyUseObjectType::UseOnYourself), false);
    m_Bar.onRequestAssignText(4, QStringLiteral("hi"), true);
    ASSERT_EQ(m_Bar.button(3)->getType(), TActionButtonController::OBJECT);

    QSignalSpy Changed(m_Bar.button(4), &TActionButtonController::changed);
    m_Bar.setGameSession(nullptr);
    EXPECT_EQ(m_Bar.button(3)->getType(), TActionButtonController::EMPTY) << "objects need a session";
    EXPECT_EQ(m_Bar.button(4)->getType(), TActionButtonController::TEXT);
    EXPECT_GE(Changed.count(), 2) << "cleared first, then refilled";

    m_Bar.setGameSession(m_pSession);
    EXPECT_EQ(m_Bar.button(3)->getType(), TActionButtonController::OBJECT);
    EXPECT_EQ(m_Bar.button(3)->getObjectId(), world::Torch);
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
    using norva::config::EHotkeyUseObjectType;
    const auto pFactory = m_World.Services.pInstanceFactory;
    const auto pInventory = m_pSession->getContainerStorage()->getInventoryContainer();

    m_Bar.onRequestAssignObject(1, plain(world::Helmet), int(EHotkeyUseObjectType::Equip), false);
    m_Bar.onRequestAssignObject(2, plain(world::Helmet), int(EHotkeyUseObjectType::Use), false);
    m_Bar.onRequestAssignObject(3, plain(world::Helmet), int(EHotkeyUseObjectType::Equip), true);
    TActionButtonController& Equip = *m_Bar.button(1);
    TActionButtonController& Smart = *m_Bar.button(3);
    ASSERT_TRUE(Equip.isEquipAction());
    EXPECT_FALSE(Equip.isObjectEquipped());
    EXPECT_EQ(Smart.getObjectId(), world::Helmet) << "neither form worn: the object's own form";

    pInventory->setObject(1, pFactory->createObject(world::Helmet, {}, {}));
    EXPECT_TRUE(Equip.isObjectEquipped());
    EXPECT_TRUE(Smart.isObjectEquipped());
    EXPECT_FALSE(m_Bar.button(2)->isObjectEquipped()) << "only equip buttons are marked";

    // The alternate form is worn: the plain button is not marked, the smart one shows the worn form.
    pInventory->setObject(1, pFactory->createObject(world::WornHelmet, {}, {}));
    EXPECT_FALSE(Equip.isObjectEquipped());
    EXPECT_TRUE(Smart.isObjectEquipped());
    EXPECT_EQ(Smart.getObjectId(), world::WornHelmet);
    EXPECT_TRUE(Smart.getTooltip().contains(
        qtTrId("actionbar_tooltip_unequip_object").arg(qtTrId("actionbar_tooltip_object_name_dummy"))))
        << Smart.getTooltip().toStdString();
}

TEST_F(ActionButtonStateTest, ObjectButtonsShowTheirUpgradeTierOnThePicture)
{
    using norva::config::EHotkeyUseObjectType;
    using norva::test::TDialogTestWindow;
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    TDialogTestWindow Window;
    QQuickItem Side(Window.contentItem());
    Side.setSize(QSizeF(600, 40));
    TActionBarController Bar{2,       false,   norva::config::EClientOption::actionBarBottomLocked,
                             m_World.Services.pClientOptions,
                             nullptr, nullptr, 4,
                             Window.engine(),
                             &Side};
    Bar.setGameSession(m_pSession);
    TKind Tiered = plain(world::Axe);
    Tiered.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
    Tiered.upgradeTier = 2;
    TKind Plain = Tiered;
    Plain.upgradeTier = 0;
    Bar.onRequestAssignObject(1, Tiered, int(EHotkeyUseObjectType::Use), false);
    Bar.onRequestAssignObject(2, Plain, int(EHotkeyUseObjectType::Use), false);
    Bar.onRequestAssignObject(3, plain(world::Torch), int(EHotkeyUseObjectType::Use), false);
    TDialogTestWindow::settle();
    ASSERT_NE(Bar.getQmlItem(), nullptr);
    const auto mark = [&Bar](int ButtonId)
    {
        return norva::test::visibleText(
            norva::test::findItem(Bar.getQmlItem(), QStringLiteral("actionButton2_%1").arg(ButtonId)),
            QStringLiteral("actionButtonTierMark"));
    };
    EXPECT_EQ(mark(1), QStringLiteral("T2"));
    EXPECT_EQ(mark(2), QString()) << "tier 0";
    EXPECT_EQ(Bar.button(2)->getObjectId(), world::Axe) << "the tier 0 button holds its object all the same";
    EXPECT_EQ(mark(3), QString()) << "a type without tiers";
    EXPECT_EQ(mark(4), QString()) << "an empty button";

    // Clearing the button takes its mark away.
    Bar.onClearAction(1);
    TDialogTestWindow::settle();
    EXPECT_EQ(mark(1), QString());
    EXPECT_TRUE(Window.qmlWarnings().isEmpty()) << Window.qmlWarnings().join('\n').toStdString();
    Bar.setGameSession(nullptr);
}

} // namespace
