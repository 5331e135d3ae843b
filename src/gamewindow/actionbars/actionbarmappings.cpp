#include "gamewindow/actionbars/actionbarmappings.h"

#include "input/hotkeynamehelpers.h"

namespace norva::gamewindow
{

using norva::config::THotkeyActionBarMappings;
using norva::config::TNorvaHotkeyActionSetting;

namespace
{

TNorvaHotkeyActionSetting& entry(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button)
{
    return Mappings[ActionBar][static_cast<int>(Button)];
}

void clearObject(TNorvaHotkeyActionSetting& Setting)
{
    Setting.useObject = 0;
    Setting.liquidTypeSet = false;
    Setting.liquidType = 0;
}

void removeWhenEmpty(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button)
{
    const auto Bar = Mappings.find(ActionBar);
    if (Bar == Mappings.end())
    {
        return;
    }
    const auto Found = Bar->second.find(static_cast<int>(Button));
    if (Found != Bar->second.end() && Found->second.chatText.isEmpty() && Found->second.action.isEmpty() &&
        Found->second.useObject == 0)
    {
        clearButton(Mappings, ActionBar, Button);
    }
}

} // namespace

void assignSpell(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button,
                 norva::game::ESpell Spell, const QString& Parameters)
{
    TNorvaHotkeyActionSetting& Setting = entry(Mappings, ActionBar, Button);
    Setting.chatText = norva::game::getSpellIncantation(Spell, Parameters);
    Setting.sendAutomatically = true;
    if (!Setting.chatText.isEmpty())
    {
        clearObject(Setting);
    }
}

void assignText(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button, const QString& Text,
                bool SendAutomatically)
{
    TNorvaHotkeyActionSetting& Setting = entry(Mappings, ActionBar, Button);
    Setting.chatText = Text;
    if (!Text.isEmpty())
    {
        clearObject(Setting);
    }
    Setting.sendAutomatically = SendAutomatically;
}

void assignObject(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button,
                  const TActionButtonObject& Object, norva::config::EHotkeyUseObjectType UseType,
                  bool UseEquipSmartMode)
{
    TNorvaHotkeyActionSetting& Setting = entry(Mappings, ActionBar, Button);
    Setting.useObject = Object.typeId;
    Setting.liquidTypeSet = false;
    Setting.liquidType = 0;
    Setting.upgradeTierSet = false;
    Setting.upgradeTier = 0;
    if (Object.typeId != 0)
    {
        Setting.chatText.clear();
    }
    if (Object.hasLiquidType)
    {
        Setting.liquidTypeSet = true;
        Setting.liquidType = Object.liquidType;
    }
    else if (Object.hasUpgradeTier)
    {
        Setting.upgradeTierSet = true;
        Setting.upgradeTier = Object.upgradeTier;
    }
    Setting.useType = UseType;
    Setting.useEquipSmartMode = UseEquipSmartMode;
}

void clearButton(THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button)
{
    const auto Bar = Mappings.find(ActionBar);
    if (Bar == Mappings.end())
    {
        return;
    }
    Bar->second.erase(static_cast<int>(Button));
    if (Bar->second.empty())
    {
        Mappings.erase(Bar);
    }
}

void swapButtons(THotkeyActionBarMappings& Mappings, uint8_t SourceBar, TActionButtonID SourceButton,
                 uint8_t DestinationBar, TActionButtonID DestinationButton)
{
    if (SourceBar == DestinationBar && SourceButton == DestinationButton)
    {
        return;
    }
    std::swap(entry(Mappings, SourceBar, SourceButton), entry(Mappings, DestinationBar, DestinationButton));
    removeWhenEmpty(Mappings, SourceBar, SourceButton);
    removeWhenEmpty(Mappings, DestinationBar, DestinationButton);
}

TActionButtonContent readActionButtonContent(const TNorvaHotkeyActionSetting& Setting)
{
    TActionButtonContent Content;
    if (!Setting.chatText.isEmpty())
    {
        const auto [Parameter, Spell] = norva::game::parseSpellIncantation(Setting.chatText);
        if (Spell != norva::game::SPELL_NONE && Setting.sendAutomatically)
        {
            Content.kind = TActionButtonContent::Spell;
            Content.spell = Spell;
            Content.text = Parameter;
            Content.sendAutomatically = true;
        }
        else
        {
            Content.kind = TActionButtonContent::Text;
            Content.text = Setting.chatText;
            Content.sendAutomatically = Setting.sendAutomatically;
        }
    }
    else if (Setting.useObject != 0)
    {
        Content.kind = TActionButtonContent::Object;
        Content.object = Setting;
    }
    else if (!Setting.action.isEmpty())
    {
        Content.kind = TActionButtonContent::Text;
        Content.text = Setting.action;
    }
    return Content;
}

TActionButtonContent readActionButtonContent(const THotkeyActionBarMappings& Mappings, uint8_t ActionBar,
                                             TActionButtonID Button)
{
    const auto Bar = Mappings.find(ActionBar);
    if (Bar == Mappings.end())
    {
        return {};
    }
    const auto Found = Bar->second.find(static_cast<int>(Button));
    return Found == Bar->second.end() ? TActionButtonContent{} : readActionButtonContent(Found->second);
}

TNorvaHotkeyActionSetting actionButtonTriggerSetting(uint8_t ActionBar, TActionButtonID Button)
{
    TNorvaHotkeyActionSetting Setting;
    Setting.action = norva::input::makeTriggerActionButtonActionName(ActionBar, static_cast<int>(Button));
    return Setting;
}

void assignRecordedHotkey(norva::config::THotkeyOptions& Options, const QString& Preset, quint8 ChatMode,
                          uint8_t ActionBar, TActionButtonID Button, const QKeySequence& Previous,
                          const QKeySequence& Recorded)
{
    Options.removeKeySequence(Preset, ChatMode, Previous);
    Options.removeKeySequence(Preset, ChatMode, Recorded);
    if (!Recorded.isEmpty())
    {
        Options.assignActionSetting(Preset, ChatMode, Recorded, actionButtonTriggerSetting(ActionBar, Button));
    }
}

} // namespace norva::gamewindow
