#pragma once

#include "gamewindow/actionbars/actionbartables.h"

#include "config/hotkeyoptions.h"
#include "config/hotkeypreset.h"
#include "game/spells/spelltable.h"

#include <QKeySequence>
#include <QString>

namespace norva::gamewindow
{

// What a button's stored setting means. Spells are stored as their words with
// sendAutomatically set; action names read back as unsent text.
struct TActionButtonContent
{
    enum EKind
    {
        Empty,
        Spell,
        Text,
        Object,
    };

    EKind kind = Empty;
    norva::game::ESpell spell = norva::game::SPELL_NONE;
    // Spell: its parameter; text: the text.
    QString text;
    bool sendAutomatically = false;
    // Object: the setting with type id, liquid type or tier, use type and smart mode.
    norva::config::TNorvaHotkeyActionSetting object;
};

// The object identity a button stores: a type id and at most one of liquid type or tier.
struct TActionButtonObject
{
    quint16 typeId = 0;
    bool hasLiquidType = false;
    quint8 liquidType = 0;
    bool hasUpgradeTier = false;
    quint8 upgradeTier = 0;
};

// Writes of one button's content into a copy of the active preset's mappings. The caller hands
// the copy back to the client options, which store and announce only a real change.
void assignSpell(norva::config::THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button,
                 norva::game::ESpell Spell, const QString& Parameters);
void assignText(norva::config::THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button,
                const QString& Text, bool SendAutomatically);
void assignObject(norva::config::THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button,
                  const TActionButtonObject& Object, norva::config::EHotkeyUseObjectType UseType,
                  bool UseEquipSmartMode);
// Removes the button, and the bar once it has no button left.
void clearButton(norva::config::THotkeyActionBarMappings& Mappings, uint8_t ActionBar, TActionButtonID Button);
// Exchanges two buttons' contents (of any bars); an emptied button is removed.
void swapButtons(norva::config::THotkeyActionBarMappings& Mappings, uint8_t SourceBar, TActionButtonID SourceButton,
                 uint8_t DestinationBar, TActionButtonID DestinationButton);

TActionButtonContent readActionButtonContent(const norva::config::TNorvaHotkeyActionSetting& Setting);
// The content of a button in the mappings; empty when it has no entry.
TActionButtonContent readActionButtonContent(const norva::config::THotkeyActionBarMappings& Mappings,
                                             uint8_t ActionBar, TActionButtonID Button);

// The setting that hotkeys bind to trigger a button.
norva::config::TNorvaHotkeyActionSetting actionButtonTriggerSetting(uint8_t ActionBar, TActionButtonID Button);

// Binds a recorded key sequence to a button in one preset and chat mode: the sequence the
// recording started with and whatever the new sequence was bound to lose their bindings, so one
// key sequence never triggers two things; an empty new sequence only removes.
void assignRecordedHotkey(norva::config::THotkeyOptions& Options, const QString& Preset, quint8 ChatMode,
                          uint8_t ActionBar, TActionButtonID Button, const QKeySequence& Previous,
                          const QKeySequence& Recorded);

} // namespace norva::gamewindow
