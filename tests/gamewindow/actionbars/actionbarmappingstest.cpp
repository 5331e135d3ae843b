// Writes of button contents into the active preset's mappings, through the client options and
// their file on disk, and how stored settings read back.
#include "gamewindow/actionbars/actionbarmappings.h"
#include "dialogtestwindow.h"
#include "gamewindow/actionbars/actionbarcontroller.h"

#include "appearances/types/objectappearanceinstancekind.h"
#include "config/clientoptions.h"
#include "input/eventfiltermanager.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/imageproviders.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::config::EHotkeyUseObjectType;
using norva::config::THotkeyActionBarMappings;
using norva::config::TNorvaHotkeyActionSetting;
using norva::gamewindow::readActionButtonContent;
using norva::gamewindow::TActionBarController;
using norva::gamewindow::TActionButtonContent;

class ActionBarMappingsOnDisk : public testing::Test
{
protected:
    ActionBarMappingsOnDisk() { m_pOptions->setHotkeyOptions(presetNamed(QStringLiteral("Mine"))); }
    ~ActionBarMappingsOnDisk() override
    {
        m_Bar.closeAllDialogs();
        m_LeftBar.closeAllDialogs();
        norva::test::TDialogTestWindow::settle();
    }

    // Records a key for the button as the player does: the button's hotkey entry opens the dialog,
    // the dialog records the sequence, and OK (or Clear for an empty one) hands it to the bar.
    static void record(TActionBarController& Bar, uint ButtonId, const QKeySequence& KeySequence)
    {
        Bar.onAssignHotkey(ButtonId);
        ASSERT_NE(Bar.hotkeyDialog().getDialogItem(), nullptr);
        if (KeySequence.isEmpty())
        {
            Bar.hotkeyDialog().onClearButtonClicked();
            return;
        }
        Bar.hotkeyDialog().onKeySequenceEntered(KeySequence);
        Bar.hotkeyDialog().onOkButtonClicked();
    }

    static norva::config::THotkeyOptions presetNamed(const QString& Name)
    {
        norva::config::THotkeyOptions Hotkeys;
        Hotkeys.currentHotkeySetName = Name;
        Hotkeys.preset(Name);
        return Hotkeys;
    }

    // The client options as the next start of the program reads them from the file.
    std::unique_ptr<norva::config::TClientOptions> reload() const
    {
        m_pOptions->save();
        auto pOptions = std::make_unique<norva::config::TClientOptions>(m_pHelper);
        pOptions->loadFromJsonFile();
        return pOptions;
    }

    QJsonArray mappingsInFile() const
    {
        m_pOptions->save();
        const QJsonObject Document =
            QJsonDocument::fromJson(m_Installation.readFile(QStringLiteral("conf/clientoptions.json"))).object();
        return Document["hotkeyOptions"]["hotkeySets"]["Mine"]["actionBarOptions"]["mappings"].toArray();
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(m_Installation.baseDirectory(),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<norva::config::TClientOptions> m_pOptions =
        std::make_shared<norva::config::TClientOptions>(m_pHelper);
    // The bars draw objects with the program's renderer, known before their QML loads.
    bool m_RendererRegistered = (norva::qmlcomponents::registerAppearanceRendererQmlTypes(), true);
    norva::test::TDialogTestWindow m_Window;
    // The default presets put spells on the bars, whose icons load with the bars' QML.
    bool m_ImageProvidersRegistered = (::shared::registerImageProviders(m_Window.engine()), true);
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    TActionBarController m_Bar{1,
                               false,
                               norva::config::EClientOption::actionBarBottomLocked,
                               m_pOptions,
                               nullptr,
                               m_pFilters,
                               50,
                               m_Window.engine(),
                               m_Window.contentItem(),
                               m_Window.contentItem()};
    TActionBarController m_LeftBar{4,
                                   true,
                                   norva::config::EClientOption::actionBarLeftLocked,
                                   m_pOptions,
                                   nullptr,
                                   m_pFilters,
                                   50,
                                   m_Window.engine(),
                                   m_Window.contentItem(),
                                   m_Window.contentItem()};
};

TEST_F(ActionBarMappingsOnDisk, SpellTextAndObjectAreWrittenToTheFileAndReadBack)
{
    m_Bar.onRequestAssignSpell(1, 20, QStringLiteral("  Bubble "));
    m_Bar.onRequestAssignText(2, QStringLiteral("hello there"), false);
    norva::appearances::TObjectAppearanceInstanceTypeID Potion;
    Potion.typeId = 3160;
    Potion.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
    Potion.liquidType = 5;
    norva::appearances::TObjectAppearanceInstanceTypeID Helmet;
    Helmet.typeId = 3079;
    Helmet.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
    Helmet.upgradeTier = 2;
    m_Bar.onRequestAssignObject(3, Potion, int(EHotkeyUseObjectType::UseOnYourself), false);
    m_Bar.onRequestAssignObject(4, Helmet, int(EHotkeyUseObjectType::Equip), true);

    // What the buttons show follows the change signal of the options.
    EXPECT_EQ(m_Bar.button(1)->getType(), norva::gamewindow::TActionButtonController::SPELL);
    EXPECT_EQ(m_Bar.button(1)->getSpell(), 20);
    EXPECT_EQ(m_Bar.button(1)->getText(), "Bubble");
    EXPECT_EQ(m_Bar.button(2)->getType(), norva::gamewindow::TActionButtonController::TEXT);

    const QJsonArray Mappings = mappingsInFile();
    ASSERT_EQ(Mappings.size(), 4);
    std::map<int, QJsonObject> ByButton;
    for (const QJsonValue& Entry : Mappings)
    {
        EXPECT_EQ(Entry["actionBar"].toInt(), 1);
        ByButton[Entry["actionButton"].toInt()] = Entry["actionsetting"].toObject();
    }
    EXPECT_EQ(ByButton[1]["chatText"].toString(), "tracer Bubble");
    EXPECT_TRUE(ByButton[1]["sendAutomatically"].toBool());
    EXPECT_FALSE(ByButton[1].contains("useObject"));
    EXPECT_EQ(ByButton[2]["chatText"].toString(), "hello there");
    EXPECT_FALSE(ByButton[2]["sendAutomatically"].toBool());
    EXPECT_EQ(ByButton[3]["useObject"].toInt(), 3160);
    EXPECT_EQ(ByButton[3]["liquidType"].toInt(), 5);
    EXPECT_FALSE(ByButton[3].contains("upgradeTier"));
    EXPECT_EQ(ByButton[4]["upgradeTier"].toInt(), 2);
    EXPECT_FALSE(ByButton[3].contains("chatText"));
    EXPECT_FALSE(ByButton[3].contains("useEquipSmartMode"));
    EXPECT_TRUE(ByButton[4]["useEquipSmartMode"].toBool());

    const auto pReloaded = reload();
    const THotkeyActionBarMappings Read = pReloaded->getActivePresetActionBarMappings();
    const TActionButtonContent Spell = readActionButtonContent(Read, 1, 1);
    EXPECT_EQ(Spell.kind, TActionButtonContent::Spell);
    EXPECT_EQ(Spell.spell, 20);
    EXPECT_EQ(Spell.text, "Bubble");
    const TActionButtonContent Text = readActionButtonContent(Read, 1, 2);
    EXPECT_EQ(Text.kind, TActionButtonContent::Text);
    EXPECT_EQ(Text.text, "hello there");
    EXPECT_FALSE(Text.sendAutomatically);
    const TActionButtonContent Object = readActionButtonContent(Read, 1, 3);
    EXPECT_EQ(Object.kind, TActionButtonContent::Object);
    EXPECT_EQ(Object.object.useObject, 3160);
    EXPECT_EQ(Object.object.useType, EHotkeyUseObjectType::UseOnYourself);
    EXPECT_TRUE(Object.object.hasLiquidType());
    EXPECT_EQ(Object.object.liquidType, 5);
    const TActionButtonContent Equip = readActionButtonContent(Read, 1, 4);
    EXPECT_EQ(Equip.object.useType, EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(Equip.object.useEquipSmartMode);
    EXPECT_TRUE(Equip.object.hasUpgradeTier());
    EXPECT_EQ(Equip.object.upgradeTier, 2);
    EXPECT_EQ(readActionButtonContent(Read, 1, 5).kind, TActionButtonContent::Empty);
}

TEST_F(ActionBarMappingsOnDisk, ClearAndSwapRemoveEmptiedEntriesUpToTheBar)
{
    m_Bar.onRequestAssignText(7, QStringLiteral("only one"), true);
    m_LeftBar.onRequestAssignSpell(1, 2, QString());
    ASSERT_EQ(mappingsInFile().size(), 2);

    // Swapping with an empty button of another bar moves the setting and drops bar 1 entirely.
    m_Bar.onSwapActions(1, 7, 4, 9);
    THotkeyActionBarMappings Mappings = m_pOptions->getActivePresetActionBarMappings();
    EXPECT_EQ(Mappings.count(1), 0u);
    ASSERT_EQ(Mappings.at(4).size(), 2u);
    EXPECT_EQ(Mappings.at(4).at(9).chatText, "only one");
    EXPECT_EQ(m_LeftBar.button(9)->getText(), "only one");
    EXPECT_EQ(m_Bar.button(7)->getType(), norva::gamewindow::TActionButtonController::EMPTY);

    // Two assigned buttons exchange their contents.
    m_LeftBar.onSwapActions(4, 9, 4, 1);
    Mappings = m_pOptions->getActivePresetActionBarMappings();
    EXPECT_EQ(Mappings.at(4).at(1).chatText, "only one");
    EXPECT_EQ(Mappings.at(4).at(9).chatText, "velu dor");

    // Swapping a button with itself does not write the options.
    QSignalSpy Changed(m_pOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged);
    m_LeftBar.onSwapActions(4, 1, 4, 1);
    EXPECT_EQ(Changed.count(), 0);

    m_LeftBar.onClearAction(1);
    EXPECT_EQ(m_pOptions->getActivePresetActionBarMappings().at(4).size(), 1u);
    m_LeftBar.onClearAction(9);
    EXPECT_TRUE(m_pOptions->getActivePresetActionBarMappings().empty());
    EXPECT_EQ(mappingsInFile().size(), 0);
    EXPECT_TRUE(reload()->getActivePresetActionBarMappings().empty());
}

TEST(ActionBarMappings, WritesKeepTheRulesOfEachKind)
{
    THotkeyActionBarMappings Mappings;
    norva::gamewindow::TActionButtonObject Object;
    Object.typeId = 2874;
    Object.hasLiquidType = true;
    Object.liquidType = 7;
    norva::gamewindow::assignObject(Mappings, 2, 5, Object, EHotkeyUseObjectType::UseOnTarget, false);
    EXPECT_TRUE(Mappings.at(2).at(5).hasLiquidType());

    // A spell without a table entry has no words: the object stays.
    norva::gamewindow::assignSpell(Mappings, 2, 5, static_cast<norva::game::ESpell>(34), QStringLiteral("x"));
    EXPECT_TRUE(Mappings.at(2).at(5).chatText.isEmpty());
    EXPECT_TRUE(Mappings.at(2).at(5).sendAutomatically);
    EXPECT_EQ(Mappings.at(2).at(5).useObject, 2874);
    EXPECT_EQ(readActionButtonContent(Mappings, 2, 5).kind, TActionButtonContent::Object);

    // Text replaces the object and forgets its liquid type.
    norva::gamewindow::assignText(Mappings, 2, 5, QStringLiteral("hi"), false);
    EXPECT_EQ(Mappings.at(2).at(5).useObject, 0);
    EXPECT_FALSE(Mappings.at(2).at(5).liquidTypeSet);

    // An object replaces the text.
    Object = {};
    Object.typeId = 3079;
    Object.hasUpgradeTier = true;
    Object.upgradeTier = 2;
    norva::gamewindow::assignObject(Mappings, 2, 5, Object, EHotkeyUseObjectType::Equip, true);
    EXPECT_TRUE(Mappings.at(2).at(5).chatText.isEmpty());
    EXPECT_TRUE(Mappings.at(2).at(5).hasUpgradeTier());
    EXPECT_EQ(Mappings.at(2).at(5).upgradeTier, 2);
}

TEST(ActionBarMappings, StoredSettingsReadBackAsTheirKind)
{
    struct TCase
    {
        const char* name;
        const char* chatText;
        bool sendAutomatically;
        const char* action;
        quint16 useObject;
        TActionButtonContent::EKind kind;
        int spell;
        const char* text;
    } Cases[]{
        {"spell words sent at once", "velu", true, "", 0, TActionButtonContent::Spell, 1, ""},
        {"spell words not sent are a text", "velu", false, "", 0, TActionButtonContent::Text, 0, "velu"},
        {"spell with its parameter", "tracer Bubble", true, "", 0, TActionButtonContent::Spell, 20, "Bubble"},
        {"refused rest is a text", "velu x", true, "", 0, TActionButtonContent::Text, 0, "velu x"},
        {"text wins over an object", "hello", true, "", 3160, TActionButtonContent::Text, 0, "hello"},
        {"object", "", false, "", 3160, TActionButtonContent::Object, 0, ""},
        {"action name as unsent text", "", true, "MinimapZoomIn", 0, TActionButtonContent::Text, 0, "MinimapZoomIn"},
        {"nothing", "", true, "", 0, TActionButtonContent::Empty, 0, ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TNorvaHotkeyActionSetting Setting;
        Setting.chatText = QString::fromLatin1(Case.chatText);
        Setting.sendAutomatically = Case.sendAutomatically;
        Setting.action = QString::fromLatin1(Case.action);
        Setting.useObject = Case.useObject;
        const TActionButtonContent Content = readActionButtonContent(Setting);
        EXPECT_EQ(Content.kind, Case.kind);
        EXPECT_EQ(Content.spell, Case.spell);
        EXPECT_EQ(Content.text, QString::fromLatin1(Case.text));
        if (Case.kind == TActionButtonContent::Text && Case.action[0] != '\0')
        {
            EXPECT_FALSE(Content.sendAutomatically);
        }
    }
}

TEST_F(ActionBarMappingsOnDisk, RecordingAHotkeyTakesTheSequenceFromWhateverHeldIt)
{
    norva::config::THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
    TNorvaHotkeyActionSetting Other;
    Other.action = QStringLiteral("MinimapZoomIn");
    Hotkeys.assignActionSetting(QStringLiteral("Mine"), norva::config::ChatModeOff, QKeySequence("F5"), Other);
    m_pOptions->setHotkeyOptions(Hotkeys);

    // The dialog opens with the keys the preset uses, the bar's own key not among them.
    m_Bar.onAssignHotkey(3);
    EXPECT_TRUE(m_pFilters->isShortcutRecordingActive());
    m_Bar.hotkeyDialog().onKeySequenceEntered(QKeySequence("F5"));
    EXPECT_TRUE(m_Bar.hotkeyDialog().isKeySequenceOccupied());
    EXPECT_FALSE(m_Bar.hotkeyDialog().isChatModeOn());
    EXPECT_EQ(m_Bar.hotkeyDialog().getActionDescription(),
              norva::gamewindow::actionButtonTriggerSetting(1, 3).descriptionText());
    m_Bar.hotkeyDialog().onOkButtonClicked();
    EXPECT_FALSE(m_pFilters->isShortcutRecordingActive());
    EXPECT_EQ(m_Bar.button(3)->getHotkeys(), std::vector<QKeySequence>{QKeySequence("F5")});
    EXPECT_EQ(m_Bar.button(3)->getHotkeyShort(), "F5");
    EXPECT_TRUE(m_pOptions->getHotkeyOptions()
                    .keySequencesForActionSetting(QStringLiteral("Mine"), norva::config::ChatModeOff, Other)
                    .empty())
        << "F5 must no longer trigger the minimap zoom";

    // Recording F6 for the same button gives up F5; another button taking F6 leaves this one bare.
    record(m_Bar, 3, QKeySequence("F6"));
    EXPECT_EQ(m_Bar.button(3)->getHotkeys(), std::vector<QKeySequence>{QKeySequence("F6")});
    m_LeftBar.onAssignHotkey(2);
    m_LeftBar.hotkeyDialog().onKeySequenceEntered(QKeySequence("F6"));
    EXPECT_TRUE(m_LeftBar.hotkeyDialog().isKeySequenceOccupied()) << "F6 is taken by the other bar's button";
    m_LeftBar.hotkeyDialog().onOkButtonClicked();
    EXPECT_TRUE(m_Bar.button(3)->getHotkeys().empty());
    EXPECT_EQ(m_LeftBar.button(2)->getHotkeys(), std::vector<QKeySequence>{QKeySequence("F6")});

    // An empty recording only unbinds; the binding survives a reload from the file.
    record(m_LeftBar, 2, QKeySequence());
    EXPECT_TRUE(m_LeftBar.button(2)->getHotkeys().empty());
    // Cancel changes nothing.
    m_Bar.onAssignHotkey(3);
    m_Bar.hotkeyDialog().onKeySequenceEntered(QKeySequence("F8"));
    m_Bar.hotkeyDialog().onCancelButtonClicked();
    EXPECT_TRUE(m_Bar.button(3)->getHotkeys().empty());
    record(m_Bar, 4, QKeySequence("Ctrl+F7"));
    const auto pReloaded = reload();
    EXPECT_EQ(
        pReloaded->getHotkeyOptions().keySequencesForActionSetting(QStringLiteral("Mine"), norva::config::ChatModeOff,
                                                                   norva::gamewindow::actionButtonTriggerSetting(1, 4)),
        std::vector<QKeySequence>{QKeySequence("Ctrl+F7")});
}

} // namespace
