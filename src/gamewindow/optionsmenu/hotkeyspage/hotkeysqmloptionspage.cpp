#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"

#include "gamewindow/optionsmenu/hotkeyspage/norvahotkeyactionsettingqmlwrapper.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "config/clientoptions.h"
#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "game/spells/spelltable.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactiontype.h"
#include "input/globalshortcutactions.h"
#include "input/hotkeynamehelpers.h"

#include <QTimer>

#include <algorithm>

namespace norva::gamewindow
{

namespace
{

using norva::gamewindow::TActionButtonID;

// The rows of the page are no action bar's buttons.
// An assignment dialog opened without a row creates a new one.
constexpr TActionButtonID NewRow = static_cast<TActionButtonID>(-1);

enum ERowKind
{
    CustomRow = 0,
    ActionButtonRow = 1,
    BuiltInRow = 2,
};

bool isActionButtonTrigger(const std::shared_ptr<norva::input::IGameAction>& pAction)
{
    return pAction && pAction->getType() == norva::input::GameActionType::ActionButtonTriggered;
}

ERowKind rowKind(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    if (Setting.action.isEmpty())
    {
        return CustomRow;
    }
    const auto& Actions = norva::input::getGlobalShortcutActions();
    const auto Found = Actions.find(Setting.action);
    return Found != Actions.end() && isActionButtonTrigger(Found->second) ? ActionButtonRow : BuiltInRow;
}

// A row of the player's own with an action and no keys.
bool isKeylessCustomRow(const TNorvaHotkeyActionSettingQmlWrapper& Row)
{
    const norva::config::TNorvaHotkeyActionSetting& Setting = Row.getActionSetting();
    return Row.getFirstKeySequence().isEmpty() && Row.getSecondKeySequence().isEmpty() && Setting.action.isEmpty() &&
           !Setting.isEmpty();
}

// Fewer key combinations first, then combination by combination on key and modifier codes.
bool keySequenceLess(const QKeySequence& Left, const QKeySequence& Right)
{
    if (Left.count() != Right.count())
    {
        return Left.count() < Right.count();
    }
    for (uint Index = 0; Index < static_cast<uint>(Left.count()); ++Index)
    {
        if (Left[Index] != Right[Index])
        {
            return Left[Index] < Right[Index];
        }
    }
    return false;
}

bool rowLess(const TNorvaHotkeyActionSettingQmlWrapper* pLeft, const TNorvaHotkeyActionSettingQmlWrapper* pRight)
{
    const ERowKind LeftKind = rowKind(pLeft->getActionSetting());
    const ERowKind RightKind = rowKind(pRight->getActionSetting());
    if (LeftKind != RightKind)
    {
        return LeftKind < RightKind;
    }
    if (LeftKind != CustomRow)
    {
        return pLeft->getDescriptionText() < pRight->getDescriptionText();
    }
    const QKeySequence& LeftFirst = pLeft->getFirstKeySequence();
    const QKeySequence& RightFirst = pRight->getFirstKeySequence();
    if (LeftFirst == RightFirst)
    {
        return keySequenceLess(pLeft->getSecondKeySequence(), pRight->getSecondKeySequence());
    }
    if (LeftFirst.isEmpty() || RightFirst.isEmpty())
    {
        return RightFirst.isEmpty();
    }
    return keySequenceLess(LeftFirst, RightFirst);
}

// The appearance of an object hotkey's object: a liquid or an upgrade tier where the setting has one.
norva::appearances::TObjectAppearanceInstanceTypeID
objectIdentityOf(const norva::config::TNorvaHotkeyActionSetting& Setting)
{
    norva::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = Setting.useObject;
    if (Setting.liquidTypeSet)
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID;
        Identity.liquidType = Setting.liquidType;
    }
    else if (Setting.upgradeTierSet)
    {
        Identity.kind = norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE;
        Identity.upgradeTier = Setting.upgradeTier;
    }
    return Identity;
}

} // namespace

THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_PresetNameDialog(pQmlEngine, pParentItem)
    , m_ConfirmationDialog(pQmlEngine, pParentItem, nullptr)
    , m_SpellDialog(NoActionBar, pQmlEngine, pParentItem)
    , m_ObjectDialog(NoActionBar, pQmlEngine, pParentItem)
    , m_TextDialog(NoActionBar, pQmlEngine, pParentItem)
    , m_KeyRecordingDialog(m_pEventFilterManager, pQmlEngine, pParentItem)
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
    m_ConfirmationDialog.setCloseOnButtonClick(true);
    m_SpellDialog.setShowActionBarTarget(false);
    m_ObjectDialog.setShowActionBarTarget(false);
    m_TextDialog.setShowActionBarTarget(false);
    m_ObjectDialog.setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    m_Connections.add(connect(&m_PresetNameDialog, &norva::contracts::TGenericEnterTextDialogController::textEntered,
                              this, &THotkeysQMLOptionsPage::onPresetTextEntered));
    m_Connections.add(connect(&m_ConfirmationDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
                              &THotkeysQMLOptionsPage::onMessageDialogConfirmed));
    m_Connections.add(connect(&m_SpellDialog,
                              &norva::gamewindow::TAssignSpellActionDialogController::requestAssignSpell, this,
                              &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction));
    m_Connections.add(connect(&m_ObjectDialog,
                              &norva::gamewindow::TAssignObjectActionDialogController::requestAssignObject, this,
                              &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction));
    m_Connections.add(connect(&m_ObjectDialog,
                              &norva::gamewindow::TAssignObjectActionDialogController::publishGameAction, this,
                              &THotkeysQMLOptionsPage::publishGameAction));
    m_Connections.add(connect(&m_TextDialog, &norva::gamewindow::TAssignTextActionDialogController::requestAssignText,
                              this, &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction));
    m_Connections.add(connect(&m_KeyRecordingDialog,
                              &norva::gamewindow::TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
                              &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting));
}

THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    m_Connections.disconnectAll();
    std::vector<TNorvaHotkeyActionSettingQmlWrapper*> Rows;
    Rows.swap(m_Rows);
    emit hotkeyListModelChanged();
    // No event loop may follow the page: its rows go with it.
    for (TNorvaHotkeyActionSettingQmlWrapper* pRow : Rows)
    {
        delete pRow;
    }
}

void THotkeysQMLOptionsPage::loadFromClientOptions(const norva::config::TClientOptions& ClientOptions)
{
    m_HotkeyOptions = ClientOptions.getHotkeyOptions();
    m_ChatModeOn = ClientOptions.getChatOptions().chatModeOn;
    m_RotateWithAlt = ClientOptions.getBoolOption(norva::config::EClientOption::rotateWithAlt);
    m_RotateWithShift = ClientOptions.getBoolOption(norva::config::EClientOption::rotateWithShift);
    m_RotateWithCtrl = ClientOptions.getBoolOption(norva::config::EClientOption::rotateWithCtrl);
    m_ObjectDialog.setClientSettingSmoothFiltering(ClientOptions.getAntialiasingMode() == 1);
    m_NameFilter.clear();
    m_pRecordedRow.clear();
    m_KeylessRowsAside.clear();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::applyToClientOptions(norva::config::TClientOptions& ClientOptions)
{
    writeHotkeyListToPreset(false);
    // The keyless entries of the presets and chat modes not shown go as well: the stored options
    // hold no binding without a key.
    m_KeylessRowsAside.clear();
    for (auto& [Name, Preset] : m_HotkeyOptions.presets)
    {
        for (auto& [ChatMode, Bindings] : Preset.modes)
        {
            Bindings.get<norva::config::TByKeySequence>().erase(QKeySequence());
        }
    }
    ClientOptions.setHotkeyOptions(m_HotkeyOptions);
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode Mode)
{
    if (Mode == m_HotkeyMode)
    {
        return;
    }
    m_HotkeyMode = Mode;
    emit hotkeyModeChanged();
    rebuildRows(true);
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool AutoSwitch)
{
    if (AutoSwitch == m_HotkeyOptions.autoSwitchHotkeyPreset)
    {
        return;
    }
    m_HotkeyOptions.autoSwitchHotkeyPreset = AutoSwitch;
    emit autoswitchHotkeyPresetChanged();
}

void THotkeysQMLOptionsPage::setChatModeOn(bool ChatModeOn)
{
    if (ChatModeOn == m_ChatModeOn)
    {
        return;
    }
    setKeylessRowsAside();
    m_ChatModeOn = ChatModeOn;
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int Index)
{
    if (Index == getHotkeySetNamesIndex() || Index < 0 || Index >= m_HotkeyOptions.presetNames().size())
    {
        return;
    }
    setKeylessRowsAside();
    m_HotkeyOptions.setActivePresetIndex(Index);
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

QList<QObject*> THotkeysQMLOptionsPage::getHotkeyModel() const
{
    QList<QObject*> Visible;
    for (TNorvaHotkeyActionSettingQmlWrapper* pRow : m_Rows)
    {
        if (pRow->isVisible())
        {
            Visible.append(pRow);
        }
    }
    return Visible;
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& NameFilter)
{
    if (NameFilter == m_NameFilter)
    {
        return;
    }
    m_NameFilter = NameFilter;
    rebuildRows(true);
}

void THotkeysQMLOptionsPage::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    // An open dialog would still list the spells of the session before.
    m_SpellDialog.close();
    m_SpellDialog.setGameSession(pGameSession);
}

void THotkeysQMLOptionsPage::setRotationModifiers(bool RotateWithAlt, bool RotateWithShift, bool RotateWithCtrl)
{
    m_RotateWithAlt = RotateWithAlt;
    m_RotateWithShift = RotateWithShift;
    m_RotateWithCtrl = RotateWithCtrl;
}

quint8 THotkeysQMLOptionsPage::shownChatMode() const
{
    return m_ChatModeOn ? norva::config::ChatModeOn : norva::config::ChatModeOff;
}

bool THotkeysQMLOptionsPage::filterMatches(const TNorvaHotkeyActionSettingQmlWrapper& Row) const
{
    return m_NameFilter.isEmpty() || Row.getDescriptionText().contains(m_NameFilter, Qt::CaseInsensitive) ||
           Row.getFirstHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive) ||
           Row.getSecondHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive);
}

std::shared_ptr<norva::appearances::TAppearanceInstance>
THotkeysQMLOptionsPage::createDisplayInstance(const norva::config::TNorvaHotkeyActionSetting& Setting) const
{
    if (!m_pAppearanceInstanceFactory || Setting.useObject == 0)
    {
        return nullptr;
    }
    const norva::appearances::TObjectAppearanceInstanceTypeID Identity = objectIdentityOf(Setting);
    try
    {
        return m_pAppearanceInstanceFactory->createObjectFromTypeID(Identity, {});
    }
    catch (const std::exception&)
    {
        // An object the appearances do not know is listed without a picture.
        return nullptr;
    }
}

void THotkeysQMLOptionsPage::rebuildHotkeyList()
{
    rebuildRows(false);
}

void THotkeysQMLOptionsPage::rebuildRows(bool KeepKeylessRows)
{
    const norva::config::THotkeyModes Modes = m_HotkeyOptions.presetByName(m_HotkeyOptions.currentHotkeySetName);
    const auto Mode = Modes.find(shownChatMode());
    const norva::config::THotkeyBindings Bindings =
        Mode == Modes.end() ? norva::config::THotkeyBindings() : Mode->second;

    std::vector<TNorvaHotkeyActionSettingQmlWrapper*> Rows;
    for (const auto& [Name, pAction] : norva::input::getGlobalShortcutActions())
    {
        auto* pRow = new TNorvaHotkeyActionSettingQmlWrapper(QKeySequence());
        norva::config::TNorvaHotkeyActionSetting Setting;
        Setting.action = Name;
        pRow->setActionSetting(Setting);
        Rows.push_back(pRow);
        for (const norva::config::THotkeyBinding& Binding : Bindings)
        {
            if (Binding.actionSetting != Setting)
            {
                continue;
            }
            if (pRow->getFirstKeySequence().isEmpty())
            {
                pRow->setFirstKeySequence(Binding.keySequence);
            }
            else if (pRow->getSecondKeySequence().isEmpty())
            {
                pRow->setSecondKeySequence(Binding.keySequence);
            }
        }
        const bool InMode =
            isActionButtonTrigger(pAction) ? m_HotkeyMode == ActionButtons : m_HotkeyMode == DefaultHotkeys;
        pRow->setVisible(InMode && filterMatches(*pRow));
    }
    for (const norva::config::THotkeyBinding& Binding : Bindings)
    {
        if (!Binding.actionSetting.action.isEmpty())
        {
            continue;
        }
        const auto Same = std::find_if(Rows.begin(), Rows.end(),
                                       [&Binding](const TNorvaHotkeyActionSettingQmlWrapper* pRow)
                                       { return pRow->getActionSetting() == Binding.actionSetting; });
        if (Same != Rows.end())
        {
            (*Same)->setSecondKeySequence(Binding.keySequence);
            (*Same)->setVisible(m_HotkeyMode == CustomHotkeys && filterMatches(**Same));
            continue;
        }
        auto* pRow = new TNorvaHotkeyActionSettingQmlWrapper(Binding.keySequence);
        pRow->setActionSetting(Binding.actionSetting);
        pRow->setVisible(m_HotkeyMode == CustomHotkeys && filterMatches(*pRow));
        if (Binding.actionSetting.useObject != 0)
        {
            pRow->setAppearanceInstance(createDisplayInstance(Binding.actionSetting));
        }
        Rows.push_back(pRow);
    }
    // A preset keeps one binding per key sequence, so it holds one keyless entry at most: the
    // other keyless rows of this edit live on in the rows, and in the rows set aside while another
    // preset or chat mode is shown, until the page is applied or reloaded.
    std::vector<norva::config::TNorvaHotkeyActionSetting> KeylessSettings;
    if (KeepKeylessRows)
    {
        for (const TNorvaHotkeyActionSettingQmlWrapper* pOld : m_Rows)
        {
            if (isKeylessCustomRow(*pOld))
            {
                KeylessSettings.push_back(pOld->getActionSetting());
            }
        }
    }
    const auto Aside = m_KeylessRowsAside.find({m_HotkeyOptions.currentHotkeySetName, shownChatMode()});
    if (Aside != m_KeylessRowsAside.end())
    {
        KeylessSettings.insert(KeylessSettings.end(), Aside->second.begin(), Aside->second.end());
        m_KeylessRowsAside.erase(Aside);
    }
    for (const norva::config::TNorvaHotkeyActionSetting& Setting : KeylessSettings)
    {
        if (std::any_of(Rows.begin(), Rows.end(),
                        [&Setting](const TNorvaHotkeyActionSettingQmlWrapper* pRow)
                        { return pRow->getActionSetting() == Setting; }))
        {
            continue;
        }
        auto* pRow = new TNorvaHotkeyActionSettingQmlWrapper(QKeySequence());
        pRow->setActionSetting(Setting);
        if (Setting.useObject != 0)
        {
            pRow->setAppearanceInstance(createDisplayInstance(Setting));
        }
        pRow->setVisible(m_HotkeyMode == CustomHotkeys && filterMatches(*pRow));
        Rows.push_back(pRow);
    }
    std::stable_sort(Rows.begin(), Rows.end(), rowLess);

    Rows.swap(m_Rows);
    emit hotkeyListModelChanged();
    deleteRowsLater(std::move(Rows));
}

void THotkeysQMLOptionsPage::setKeylessRowsAside()
{
    std::vector<norva::config::TNorvaHotkeyActionSetting> Settings;
    for (const TNorvaHotkeyActionSettingQmlWrapper* pRow : m_Rows)
    {
        if (isKeylessCustomRow(*pRow))
        {
            Settings.push_back(pRow->getActionSetting());
        }
    }
    const std::pair<QString, quint8> Key{m_HotkeyOptions.currentHotkeySetName, shownChatMode()};
    if (Settings.empty())
    {
        m_KeylessRowsAside.erase(Key);
    }
    else
    {
        m_KeylessRowsAside[Key] = std::move(Settings);
    }
}

void THotkeysQMLOptionsPage::moveKeylessRowsAside(const QString& FromName, const QString& ToName, bool KeepFrom)
{
    if (FromName == ToName)
    {
        return;
    }
    dropKeylessRowsAside(ToName);
    for (const quint8 ChatMode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
    {
        const auto From = m_KeylessRowsAside.find({FromName, ChatMode});
        if (From == m_KeylessRowsAside.end())
        {
            continue;
        }
        m_KeylessRowsAside[{ToName, ChatMode}] = From->second;
        if (!KeepFrom)
        {
            m_KeylessRowsAside.erase({FromName, ChatMode});
        }
    }
}

void THotkeysQMLOptionsPage::dropKeylessRowsAside(const QString& Name)
{
    m_KeylessRowsAside.erase({Name, norva::config::ChatModeOff});
    m_KeylessRowsAside.erase({Name, norva::config::ChatModeOn});
}

void THotkeysQMLOptionsPage::deleteRowsLater(std::vector<TNorvaHotkeyActionSettingQmlWrapper*> Rows)
{
    // QML may still hold the old rows until it has read the new list.
    for (TNorvaHotkeyActionSettingQmlWrapper* pRow : Rows)
    {
        pRow->deleteLater();
    }
}

void THotkeysQMLOptionsPage::writeHotkeyListToPreset(bool KeepKeylessEntries)
{
    const QString& Name = m_HotkeyOptions.currentHotkeySetName;
    const quint8 ChatMode = shownChatMode();
    m_HotkeyOptions.setModeBindings(Name, ChatMode, norva::config::THotkeyBindings());
    for (const TNorvaHotkeyActionSettingQmlWrapper* pRow : m_Rows)
    {
        const norva::config::TNorvaHotkeyActionSetting& Setting = pRow->getActionSetting();
        if (Setting.isEmpty())
        {
            continue;
        }
        const QKeySequence& First = pRow->getFirstKeySequence();
        const QKeySequence& Second = pRow->getSecondKeySequence();
        if (!First.isEmpty())
        {
            m_HotkeyOptions.assignActionSetting(Name, ChatMode, First, Setting);
        }
        if (!Second.isEmpty())
        {
            m_HotkeyOptions.assignActionSetting(Name, ChatMode, Second, Setting);
        }
        if (First.isEmpty() && Second.isEmpty() && KeepKeylessEntries)
        {
            m_HotkeyOptions.assignActionSetting(Name, ChatMode, QKeySequence(), Setting);
        }
    }
}

void THotkeysQMLOptionsPage::resetHotkeysToDefaults()
{
    const QString SetName = norva::config::hotkeySetKeyForPreset(m_HotkeyOptions.currentHotkeySetName);
    const norva::config::THotkeyModes Defaults = norva::input::getDefaultHotkeySets(SetName);
    const auto Mode = Defaults.find(shownChatMode());
    m_HotkeyOptions.setModeBindings(m_HotkeyOptions.currentHotkeySetName, shownChatMode(),
                                    Mode == Defaults.end() ? norva::config::THotkeyBindings() : Mode->second);
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::removeHotkeysOfActionBar(quint8 ActionBarId)
{
    norva::config::THotkeyActionBarMappings Mappings =
        m_HotkeyOptions.actionBarMappings(m_HotkeyOptions.currentHotkeySetName);
    Mappings.erase(ActionBarId);
    m_HotkeyOptions.preset(m_HotkeyOptions.currentHotkeySetName).actionBarMappings = std::move(Mappings);
}

TNorvaHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::getRecordedRow() const
{
    return m_pRecordedRow.data();
}

void THotkeysQMLOptionsPage::closeAllDialogs()
{
    m_PresetNameDialog.close();
    m_ConfirmationDialog.close();
    m_SpellDialog.close();
    m_ObjectDialog.close();
    m_TextDialog.close();
    m_KeyRecordingDialog.requestClose();
}

int THotkeysQMLOptionsPage::rowIndexOfVisiblePosition(int VisiblePosition) const
{
    int Visible = 0;
    for (std::size_t Index = 0; Index < m_Rows.size(); ++Index)
    {
        if (!m_Rows[Index]->isVisible())
        {
            continue;
        }
        if (Visible == VisiblePosition)
        {
            return static_cast<int>(Index);
        }
        ++Visible;
    }
    return -1;
}

TNorvaHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::rowAt(int RowIndex) const
{
    return RowIndex >= 0 && static_cast<std::size_t>(RowIndex) < m_Rows.size() ? m_Rows[RowIndex] : nullptr;
}

void THotkeysQMLOptionsPage::showPresetNameDialog(EPresetCommand Command, const char* CaptionId,
                                                  const char* DescriptionId, const QString& InitialText)
{
    m_PendingPresetCommand = Command;
    m_PresetNameDialog.setCaption(qtTrId(CaptionId));
    m_PresetNameDialog.setDescription(qtTrId(DescriptionId));
    m_PresetNameDialog.setMaxInputLength(29);
    m_PresetNameDialog.showDialog(InitialText);
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    showPresetNameDialog(AddPreset, "add_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    showPresetNameDialog(RenamePreset, "rename_hokey_preset_caption", "rename_hokey_preset_text",
                         m_HotkeyOptions.currentHotkeySetName);
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    showPresetNameDialog(CopyPreset, "copy_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    using norva::contracts::EMessageDialogButtonIdentifier;
    using norva::contracts::TMessageDialogButton;
    m_PendingConfirmation = RemovePreset;
    m_ConfirmationDialog.showDialog(
        qtTrId("delete_hokey_caption"), qtTrId("delete_hokey_text").arg(m_HotkeyOptions.currentHotkeySetName),
        {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Ok, qtTrId("ok"),
                                                norva::contracts::TMessageDialogButton::ReturnAndEnterKeys),
         norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel,
                                                qtTrId("cancel"), norva::contracts::TMessageDialogButton::EscapeKey)});
}

void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    if (EnteredText.isEmpty())
    {
        return;
    }
    switch (m_PendingPresetCommand)
    {
    case AddPreset:
        // A preset of that name starts again from the global shortcuts, without keyless rows.
        setKeylessRowsAside();
        dropKeylessRowsAside(EnteredText);
        m_HotkeyOptions.setPresetBindings(EnteredText,
                                          norva::input::getDefaultHotkeySets(norva::config::GlobalShortcutsPresetName));
        m_HotkeyOptions.setActivePreset(EnteredText);
        emit hotkeySetsChanged();
        rebuildHotkeyList();
        return;
    case RenamePreset:
        moveKeylessRowsAside(m_HotkeyOptions.currentHotkeySetName, EnteredText, false);
        m_HotkeyOptions.renamePreset(m_HotkeyOptions.currentHotkeySetName, EnteredText);
        m_HotkeyOptions.setActivePreset(EnteredText);
        emit hotkeySetsChanged();
        return;
    case CopyPreset:
    {
        setKeylessRowsAside();
        moveKeylessRowsAside(m_HotkeyOptions.currentHotkeySetName, EnteredText, true);
        const norva::config::THotkeyPreset Copy = m_HotkeyOptions.presetCopy(m_HotkeyOptions.currentHotkeySetName);
        m_HotkeyOptions.preset(EnteredText) = Copy;
        m_HotkeyOptions.setActivePreset(EnteredText);
        emit hotkeySetsChanged();
        rebuildHotkeyList();
        return;
    }
    case NoPresetCommand:
        return;
    }
}

void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    if (m_PendingConfirmation != RemovePreset)
    {
        return;
    }
    dropKeylessRowsAside(m_HotkeyOptions.currentHotkeySetName);
    m_HotkeyOptions.removePreset(m_HotkeyOptions.currentHotkeySetName);
    const QStringList Names = m_HotkeyOptions.presetNames();
    if (!Names.isEmpty())
    {
        m_HotkeyOptions.setActivePreset(Names.front());
    }
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(rowIndexOfVisiblePosition(HotkeyActionSettingIndex));
    if (!pRow || (KeySequenceIndex != 0 && KeySequenceIndex != 1))
    {
        return;
    }
    const QKeySequence Taken = KeySequenceIndex == 0 ? pRow->getFirstKeySequence() : pRow->getSecondKeySequence();
    m_pRecordedRow = pRow;
    std::set<QKeySequence> Occupied = m_HotkeyOptions.occupiedKeySequences(
        m_HotkeyOptions.currentHotkeySetName, shownChatMode(), m_RotateWithCtrl, m_RotateWithShift, m_RotateWithAlt);
    Occupied.erase(Taken);
    m_KeyRecordingDialog.setOccupants(
        m_HotkeyOptions.keySequenceDescriptions(m_HotkeyOptions.currentHotkeySetName, shownChatMode()));
    m_KeyRecordingDialog.showDialog(m_ChatModeOn, norva::input::isMovementAction(pRow->getActionSetting()), Taken,
                                    pRow->getDescriptionText(), std::move(Occupied));
}

void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence)
{
    // The rows may have been rebuilt since the dialog opened: the recorded row is gone then.
    TNorvaHotkeyActionSettingQmlWrapper* pRecorded = m_pRecordedRow.data();
    if (!pRecorded)
    {
        return;
    }
    // The dialog's current sequence is the recorded one now; the slot it replaces is the one that
    // the dialog was opened with.
    const QKeySequence Started = m_KeyRecordingDialog.getStartKeySequence();
    const bool FirstMatches = pRecorded->getFirstKeySequence() == Started;
    const bool SecondMatches = !FirstMatches && pRecorded->getSecondKeySequence() == Started;
    if (!NewKeySequence.isEmpty())
    {
        for (TNorvaHotkeyActionSettingQmlWrapper* pRow : m_Rows)
        {
            if (pRow->getFirstKeySequence() == NewKeySequence)
            {
                pRow->setFirstKeySequence(QKeySequence());
            }
            if (pRow->getSecondKeySequence() == NewKeySequence)
            {
                pRow->setSecondKeySequence(QKeySequence());
            }
        }
    }
    if (FirstMatches)
    {
        pRecorded->setFirstKeySequence(NewKeySequence);
    }
    else if (SecondMatches)
    {
        pRecorded->setSecondKeySequence(NewKeySequence);
    }
    else
    {
        return;
    }
    writeHotkeyListToPreset(true);
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    showContextMenu(rowIndexOfVisiblePosition(HotkeyActionSettingIndex));
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    showContextMenu(-1);
}

void THotkeysQMLOptionsPage::showContextMenu(int RowIndex)
{
    norva::gamewindow::TContextMenuController* pMenu = norva::gamewindow::TContextMenuController::getInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    const TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(RowIndex);
    bool HasText = pRow && !pRow->getChatText().isEmpty();
    const bool HasSpell =
        HasText && norva::game::parseSpellIncantation(pRow->getChatText()).second != norva::game::SPELL_NONE;
    HasText = HasText && !HasSpell;
    const bool HasObject = pRow && pRow->getActionSetting().useObject != 0;
    const auto label = [](bool Has, const char* KindId)
    { return qtTrId(Has ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(KindId)); };
    const int Index = RowIndex;
    connect(pMenu->addEntry(label(HasSpell, "actionbar_contextmenu_spell")),
            &norva::contracts::TContextMenuEntryItem::triggered, this, [this, Index] { openSpellDialog(Index); });
    connect(pMenu->addEntry(label(HasObject, "actionbar_contextmenu_object")),
            &norva::contracts::TContextMenuEntryItem::triggered, this, [this, Index] { openObjectDialog(Index); });
    connect(pMenu->addEntry(label(HasText, "actionbar_contextmenu_text")),
            &norva::contracts::TContextMenuEntryItem::triggered, this, [this, Index] { openTextDialog(Index); });
    if (HasSpell || HasObject || HasText)
    {
        pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action")),
                &norva::contracts::TContextMenuEntryItem::triggered, this, [this, Index] { clearRow(Index); });
    }
    pMenu->showAtMousePosition();
}

void THotkeysQMLOptionsPage::openSpellDialog(int RowIndex)
{
    const TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(RowIndex);
    const TActionButtonID Id = pRow ? static_cast<TActionButtonID>(RowIndex) : NewRow;
    if (pRow)
    {
        const auto [Parameters, Spell] = norva::game::parseSpellIncantation(pRow->getChatText());
        if (Spell != norva::game::SPELL_NONE)
        {
            m_SpellDialog.openForEdit(Id, Spell, Parameters);
            return;
        }
    }
    m_SpellDialog.openForButton(Id);
}

void THotkeysQMLOptionsPage::openObjectDialog(int RowIndex)
{
    const TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(RowIndex);
    const TActionButtonID Id = pRow ? static_cast<TActionButtonID>(RowIndex) : NewRow;
    if (pRow && pRow->getActionSetting().useObject != 0)
    {
        const norva::config::TNorvaHotkeyActionSetting& Setting = pRow->getActionSetting();
        m_ObjectDialog.setObject(Id, objectIdentityOf(Setting), Setting.useType, Setting.useEquipSmartMode, false);
        return;
    }
    m_ObjectDialog.openForButton(Id);
}

void THotkeysQMLOptionsPage::openTextDialog(int RowIndex)
{
    const TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(RowIndex);
    const TActionButtonID Id = pRow ? static_cast<TActionButtonID>(RowIndex) : NewRow;
    if (pRow && !pRow->getChatText().isEmpty())
    {
        m_TextDialog.openForEdit(Id, pRow->getChatText(), pRow->getSendAutomatically());
        return;
    }
    m_TextDialog.openForButton(Id);
}

void THotkeysQMLOptionsPage::clearRow(int RowIndex)
{
    TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(RowIndex);
    if (!pRow)
    {
        return;
    }
    m_Rows.erase(m_Rows.begin() + RowIndex);
    writeHotkeyListToPreset(true);
    rebuildRows(true);
    pRow->deleteLater();
}

TNorvaHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::assignmentTarget(uint RowIndex, bool& Appended)
{
    if (TNorvaHotkeyActionSettingQmlWrapper* pRow = rowAt(static_cast<int>(RowIndex)))
    {
        Appended = false;
        return pRow;
    }
    Appended = true;
    auto* pRow = new TNorvaHotkeyActionSettingQmlWrapper(QKeySequence());
    m_Rows.push_back(pRow);
    return pRow;
}

void THotkeysQMLOptionsPage::finishAssignment(bool Appended)
{
    writeHotkeyListToPreset(true);
    if (Appended)
    {
        rebuildRows(true);
    }
}

void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(
    uint HotkeyActionSettingIndex, const norva::appearances::TObjectAppearanceInstanceTypeID& Object, int UseObjectType,
    bool UseEquipSmartMode)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    if (Object.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID)
    {
        Setting.setUseObjectWithLiquidType(Object.typeId, Object.liquidType);
    }
    else if (Object.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE)
    {
        Setting.setUseObjectWithUpgradeTier(Object.typeId, Object.upgradeTier);
    }
    else
    {
        Setting.setUseObject(Object.typeId);
    }
    Setting.useType = static_cast<norva::config::EHotkeyUseObjectType>(UseObjectType);
    Setting.useEquipSmartMode = UseEquipSmartMode;
    bool Appended = false;
    TNorvaHotkeyActionSettingQmlWrapper* pTarget = assignmentTarget(HotkeyActionSettingIndex, Appended);
    pTarget->setActionSetting(Setting);
    pTarget->setAppearanceInstance(createDisplayInstance(Setting));
    finishAssignment(Appended);
}

void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(uint HotkeyActionSettingIndex, const QString& Text,
                                                          bool SendAutomatically)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    Setting.chatText = Text;
    Setting.sendAutomatically = SendAutomatically;
    bool Appended = false;
    assignmentTarget(HotkeyActionSettingIndex, Appended)->setActionSetting(Setting);
    finishAssignment(Appended);
}

void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(uint HotkeyActionSettingIndex, int Spell,
                                                           const QString& Parameters)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    Setting.chatText = norva::game::getSpellIncantation(static_cast<norva::game::ESpell>(Spell), Parameters);
    Setting.sendAutomatically = true;
    bool Appended = false;
    assignmentTarget(HotkeyActionSettingIndex, Appended)->setActionSetting(Setting);
    finishAssignment(Appended);
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    m_ObjectDialog.handleGameAction(std::move(pGameAction));
}

} // namespace norva::gamewindow

#include "moc_hotkeysqmloptionspage.cpp"
