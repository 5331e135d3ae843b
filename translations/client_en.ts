<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="%1 %2">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="actionbar">
        <source>Action Bar</source>
        <translation>Action Bar</translation>
    </message>
    <message id="assign_action_hotkey_caption">
        <source>Custom Hotkey</source>
        <translation>Custom Hotkey</translation>
    </message>
    <message id="actionbar_button_identifier">
        <source>%1, Button %2</source>
        <translation>%1, Button %2</translation>
    </message>
    <message id="actionbar_contextmenu_assign">
        <source>Assign %1</source>
        <translation>Assign %1</translation>
    </message>
    <message id="actionbar_contextmenu_clear_action">
        <source>Clear Action</source>
        <translation>Clear Action</translation>
    </message>
    <message id="actionbar_contextmenu_edit">
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message id="actionbar_contextmenu_hotkey">
        <source>Hotkey</source>
        <translation>Hotkey</translation>
    </message>
    <message id="actionbar_contextmenu_object">
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message id="actionbar_contextmenu_spell">
        <source>Spell</source>
        <translation>Spell</translation>
    </message>
    <message id="actionbar_contextmenu_text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="actionbar_select_object">
        <source>Select Object</source>
        <translation>Select Object</translation>
    </message>
    <message id="actionbar_show_only_known_spells">
        <source>Show only known spells</source>
        <translation>Show only known spells</translation>
    </message>
    <message id="actionbar_smart_mode">
        <source>Smart mode</source>
        <translation>Smart mode</translation>
    </message>
    <message id="actionbar_tooltip_label_action">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="actionbar_tooltip_label_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="actionbar_tooltip_label_formula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="actionbar_tooltip_label_hotkeys">
        <source>Hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="actionbar_tooltip_label_sendautomatically">
        <source>Send automatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_tooltip_mana_variable">
        <source>variable</source>
        <translation>variable</translation>
    </message>
    <message id="actionbar_tooltip_spell_action">
        <source>Cast %1</source>
        <translation>Cast %1</translation>
    </message>
    <message id="actionbar_tooltip_text_action">
        <source>Say &quot;%1&quot;</source>
        <translation>Say &quot;%1&quot;</translation>
    </message>
    <message id="actionbar_usetype_equip">
        <source>Equip</source>
        <translation>Equip</translation>
    </message>
    <message id="actionbar_usetype_use">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="actionbar_usetype_use_on_target">
        <source>Use on target</source>
        <translation>Use on target</translation>
    </message>
    <message id="actionbar_usetype_use_on_yourself">
        <source>Use on yourself</source>
        <translation>Use on yourself</translation>
    </message>
    <message id="actionbar_usetype_use_with_crosshair">
        <source>Use with crosshair</source>
        <translation>Use with crosshair</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <source>Add Hotkey Preset</source>
        <translation>Add Hotkey Preset</translation>
    </message>
    <message id="analyticsselector_caption">
        <source>Analytics Selector</source>
        <translation>Analytics Selector</translation>
    </message>
    <message id="analyticsselector_damage_input_analyser">
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message id="analyticsselector_hunting_session_analyser">
        <source>Hunting Session</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="analyticsselector_impact_analyser">
        <source>Impact</source>
        <translation>Impact</translation>
    </message>
    <message id="analyticsselector_loot_analyser">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="analyticsselector_loot_tracker">
        <source>Drop Tracker</source>
        <translation>Drop Tracker</translation>
    </message>
    <message id="analyticsselector_party_hunt_analyser">
        <source>Party Hunt</source>
        <translation>Party Hunt</translation>
    </message>
    <message id="analyticsselector_progress_analyser">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="analyticsselector_waste_analyser">
        <source>Supplies</source>
        <translation>Supplies</translation>
    </message>
    <message id="antialiasingmode_antialiasing">
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="antialiasingmode_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="antialiasingmode_retro">
        <source>Retro</source>
        <translation>Retro</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="area_value_tooltip">
        <source>Donations by area</source>
        <translation>Donations by area</translation>
    </message>
    <message id="area_value_tooltip_no_values">
        <source>No area has received donations yet.</source>
        <translation>No area has received donations yet.</translation>
    </message>
    <message id="axe_fighting">
        <source>Axe Fighting</source>
        <translation>Axe Fighting</translation>
    </message>
    <message id="blessing_adventurers_blessing">
        <source>Adventurer's Blessing</source>
        <translation>Adventurer's Blessing</translation>
    </message>
    <message id="blessing_calm_of_the_hermit">
        <source>Calm of the Hermit</source>
        <translation>Calm of the Hermit</translation>
    </message>
    <message id="blessing_core_of_the_peak">
        <source>Core of the Peak</source>
        <translation>Core of the Peak</translation>
    </message>
    <message id="blessing_ember_of_dawn">
        <source>Ember of Dawn</source>
        <translation>Ember of Dawn</translation>
    </message>
    <message id="blessing_embrace_of_norva">
        <source>Embrace of Norva</source>
        <translation>Embrace of Norva</translation>
    </message>
    <message id="blessing_soul_ward">
        <source>Soul Ward</source>
        <translation>Soul Ward</translation>
    </message>
    <message id="blessing_spark_of_renewal">
        <source>Spark of Renewal</source>
        <translation>Spark of Renewal</translation>
    </message>
    <message id="blessing_turn_of_fortune">
        <source>Turn of Fortune</source>
        <translation>Turn of Fortune</translation>
    </message>
    <message id="blessing_vein_of_the_peak">
        <source>Vein of the Peak</source>
        <translation>Vein of the Peak</translation>
    </message>
    <message id="blessings_dialog_adventurers_blessing">
        <source>Your Adventurer's Blessing keeps you from losing anything when you die.</source>
        <translation>Your Adventurer's Blessing keeps you from losing anything when you die.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss">
        <source>Your amulet of loss keeps you from losing items when you die.</source>
        <translation>Your amulet of loss keeps you from losing items when you die.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss_disabled_by_skull">
        <source>Your amulet of loss does not protect your items while you carry a skull.</source>
        <translation>Your amulet of loss does not protect your items while you carry a skull.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss">
        <source>Chance to lose your backpack when you die: %1%</source>
        <translation>Chance to lose your backpack when you die: %1%</translation>
    </message>
    <message id="blessings_dialog_backpack_loss_pvp_pve">
        <source>Chance to lose your backpack when you die: %1% against creatures, %2% against players</source>
        <translation>Chance to lose your backpack when you die: %1% against creatures, %2% against players</translation>
    </message>
    <message id="blessings_dialog_has_skull">
        <source>As long as you carry a skull, you lose all your equipment when you die.</source>
        <translation>As long as you carry a skull, you lose all your equipment when you die.</translation>
    </message>
    <message id="blessings_dialog_items_loss">
        <source>Chance to lose each other item when you die: %1%</source>
        <translation>Chance to lose each other item when you die: %1%</translation>
    </message>
    <message id="blessings_dialog_items_loss_pvp_pve">
        <source>Chance to lose each other item when you die: %1% against creatures, %2% against players</source>
        <translation>Chance to lose each other item when you die: %1% against creatures, %2% against players</translation>
    </message>
    <message id="blessings_dialog_nopremium_promoted">
        <source>Your promotion would reduce your loss at death by %1%, but it only takes effect with premium time.</source>
        <translation>Your promotion would reduce your loss at death by %1%, but it only takes effect with premium time.</translation>
    </message>
    <message id="blessings_dialog_nopremium_unpromoted">
        <source>A promotion with premium time would reduce your loss at death by %1%.</source>
        <translation>A promotion with premium time would reduce your loss at death by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_promoted">
        <source>Your promotion reduces your loss at death by %1%.</source>
        <translation>Your promotion reduces your loss at death by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_unpromoted">
        <source>A promotion would reduce your loss at death by %1%.</source>
        <translation>A promotion would reduce your loss at death by %1%.</translation>
    </message>
    <message id="blessings_dialog_pve_death">
        <source>When creatures kill you, your loss of experience and skills is reduced by %1%.</source>
        <translation>When creatures kill you, your loss of experience and skills is reduced by %1%.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_range_chance">
        <source>When other players kill you, your loss of experience and skills is reduced by %1% to %2%, depending on their share of the damage.</source>
        <translation>When other players kill you, your loss of experience and skills is reduced by %1% to %2%, depending on their share of the damage.</translation>
    </message>
    <message id="blessings_dialog_pvp_death_single_chance">
        <source>When other players kill you, your loss of experience and skills is reduced by %1%.</source>
        <translation>When other players kill you, your loss of experience and skills is reduced by %1%.</translation>
    </message>
    <message id="bottom">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="capacity">
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="characterselection_account_status">
        <source>Account Status:</source>
        <translation>Account Status:</translation>
    </message>
    <message id="characterselection_caption">
        <source>Select Character</source>
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_column_dailyreward">
        <source>Reward</source>
        <translation>Reward</translation>
    </message>
    <message id="characterselection_column_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="characterselection_column_name">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="characterselection_column_outfit">
        <source>Outfit</source>
        <translation>Outfit</translation>
    </message>
    <message id="characterselection_column_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="characterselection_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="characterselection_dailyreward_collected">
        <source>Today's daily reward has been collected.</source>
        <translation>Today's daily reward has been collected.</translation>
    </message>
    <message id="characterselection_dailyreward_not_collected">
        <source>Today's daily reward is waiting to be collected.</source>
        <translation>Today's daily reward is waiting to be collected.</translation>
    </message>
    <message id="characterselection_dailyreward_not_available">
        <source>No daily reward is available for this character.</source>
        <translation>No daily reward is available for this character.</translation>
    </message>
    <message id="characterselection_experimental_world">
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message id="characterselection_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="characterselection_more_premium_features">
        <source>More Premium Features</source>
        <translation>More Premium Features</translation>
    </message>
    <message id="characterselection_no_character_selected">
        <source>Select a character first.</source>
        <translation>Select a character first.</translation>
    </message>
    <message id="characterselection_not_acitve_tournament">
        <source>Tournament not active</source>
        <translation>Tournament not active</translation>
    </message>
    <message id="characterselection_search">
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
    <message id="characterselection_show_hidden">
        <source>Show hidden characters</source>
        <translation>Show hidden characters</translation>
    </message>
    <message id="characterselection_show_outfits">
        <source>Show outfits</source>
        <translation>Show outfits</translation>
    </message>
    <message id="characterselection_status_free">
        <source>Free Account</source>
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <source>Premium Account</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_frozen">
        <source>Frozen</source>
        <translation>Frozen</translation>
    </message>
    <message id="characterselection_status_premium">
        <source>Premium Account</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <source>%1 day left</source>
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <source>%1 days left</source>
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_suspended">
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message id="characterselection_tournament_world">
        <source>Tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="characterworldtransfer_blackskull">
        <source>The character has a black skull.</source>
        <translation>The character has a black skull.</translation>
    </message>
    <message id="characterworldtransfer_caption">
        <source>World Transfer</source>
        <translation>World Transfer</translation>
    </message>
    <message id="characterworldtransfer_caption_express">
        <source>Express World Transfer</source>
        <translation>Express World Transfer</translation>
    </message>
    <message id="characterworldtransfer_choose_world">
        <source>Choose the world to transfer the character to:</source>
        <translation>Choose the world to transfer the character to:</translation>
    </message>
    <message id="characterworldtransfer_coin_offers">
        <source>The character has open coin offers.</source>
        <translation>The character has open coin offers.</translation>
    </message>
    <message id="characterworldtransfer_guild_leader">
        <source>The character leads a guild.</source>
        <translation>The character leads a guild.</translation>
    </message>
    <message id="characterworldtransfer_house_owner">
        <source>The character owns a house.</source>
        <translation>The character owns a house.</translation>
    </message>
    <message id="characterworldtransfer_no_blackskull">
        <source>The character has no black skull.</source>
        <translation>The character has no black skull.</translation>
    </message>
    <message id="characterworldtransfer_no_coin_offers">
        <source>The character has no open coin offers.</source>
        <translation>The character has no open coin offers.</translation>
    </message>
    <message id="characterworldtransfer_no_redskull">
        <source>The character has no red skull.</source>
        <translation>The character has no red skull.</translation>
    </message>
    <message id="characterworldtransfer_not_guild_leader">
        <source>The character leads no guild.</source>
        <translation>The character leads no guild.</translation>
    </message>
    <message id="characterworldtransfer_not_house_owner">
        <source>The character owns no house.</source>
        <translation>The character owns no house.</translation>
    </message>
    <message id="characterworldtransfer_redskull">
        <source>The character has a red skull.</source>
        <translation>The character has a red skull.</translation>
    </message>
    <message id="characterworldtransfer_transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="characterworldtransfer_world_locked">
        <source>locked for transfers</source>
        <translation>locked for transfers</translation>
    </message>
    <message id="characterworldtransfer_world_name">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="characterworldtransfer_world_name_detail">
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="characterworldtransfer_world_premium">
        <source>premium only</source>
        <translation>premium only</translation>
    </message>
    <message id="characterworldtransfer_world_premium_and_locked">
        <source>premium only, locked for transfers</source>
        <translation>premium only, locked for transfers</translation>
    </message>
    <message id="charinfo_hireling_job_banker">
        <source>Banker</source>
        <translation>Banker</translation>
    </message>
    <message id="charinfo_hireling_job_cook">
        <source>Cook</source>
        <translation>Cook</translation>
    </message>
    <message id="charinfo_hireling_job_steward">
        <source>Steward</source>
        <translation>Steward</translation>
    </message>
    <message id="charinfo_hireling_job_trader">
        <source>Trader</source>
        <translation>Trader</translation>
    </message>
    <message id="cleave_percent">
        <source>Cleave</source>
        <translation>Cleave</translation>
    </message>
    <message id="cleave_percent_tooltip">
        <source>Part of your melee damage also hits the creatures next to your target.</source>
        <translation>Part of your melee damage also hits the creatures next to your target.</translation>
    </message>
    <message id="club_fighting">
        <source>Club Fighting</source>
        <translation>Club Fighting</translation>
    </message>
    <message id="colorizelootstyle_compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="colorizelootstyle_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="colorizelootstyle_normal">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="configbackup_create_directory_failed">
        <source>The folder for the restored settings could not be created: %1</source>
        <translation>The folder for the restored settings could not be created: %1</translation>
    </message>
    <message id="configbackup_read_backup_failed">
        <source>The backup could not be read: %1</source>
        <translation>The backup could not be read: %1</translation>
    </message>
    <message id="configbackup_unpack_failed">
        <source>The file is not a backup of the client&apos;s settings.</source>
        <translation>The file is not a backup of the client&apos;s settings.</translation>
    </message>
    <message id="configbackup_unsupported_format">
        <source>The backup has a format that cannot be restored.</source>
        <translation>The backup has a format that cannot be restored.</translation>
    </message>
    <message id="configbackup_write_file_failed">
        <source>The file %1 could not be restored: %2</source>
        <translation>The file %1 could not be restored: %2</translation>
    </message>
    <message id="context_add_player_to_vip">
        <source>Add %1 to VIP List</source>
        <translation>Add %1 to VIP List</translation>
    </message>
    <message id="context_add_to_loot_blackwhitelist">
        <source>Add to Loot List</source>
        <translation>Add to Loot List</translation>
    </message>
    <message id="context_add_vip">
        <source>Add to VIP List</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="context_add_vip_group">
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message id="context_add_vip_to_tracer_whitelist">
        <source>Add %1 to Tracer Whitelist</source>
        <translation>Add %1 to Tracer Whitelist</translation>
    </message>
    <message id="context_allow_inspect_player">
        <source>Allow %1 to Inspect</source>
        <translation>Allow %1 to Inspect</translation>
    </message>
    <message id="context_ask_to_inspect">
        <source>Ask %1 to Inspect</source>
        <translation>Ask %1 to Inspect</translation>
    </message>
    <message id="context_attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="context_browsefield">
        <source>Browse Field</source>
        <translation>Browse Field</translation>
    </message>
    <message id="context_buy_hireling_name_or_sex_change">
        <source>Change Hireling Name or Sex</source>
        <translation>Change Hireling Name or Sex</translation>
    </message>
    <message id="context_clear_chat">
        <source>Clear Messages</source>
        <translation>Clear Messages</translation>
    </message>
    <message id="context_close_chat">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="context_configure_show_off_socket">
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message id="context_copy_message">
        <source>Copy Message</source>
        <translation>Copy Message</translation>
    </message>
    <message id="context_copy_name">
        <source>Copy Name</source>
        <translation>Copy Name</translation>
    </message>
    <message id="context_copy_selection">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="context_create_mark">
        <source>Create Mark</source>
        <translation>Create Mark</translation>
    </message>
    <message id="context_delete_mark">
        <source>Delete Mark</source>
        <translation>Delete Mark</translation>
    </message>
    <message id="context_dismount">
        <source>Dismount</source>
        <translation>Dismount</translation>
    </message>
    <message id="context_edit_guild_message">
        <source>Edit Guild Message</source>
        <translation>Edit Guild Message</translation>
    </message>
    <message id="context_edit_mark">
        <source>Edit Mark</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="context_edit_vip">
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <source>Rename Group %1</source>
        <translation>Rename Group %1</translation>
    </message>
    <message id="context_exclude">
        <source>Exclude</source>
        <translation>Exclude</translation>
    </message>
    <message id="context_follow">
        <source>Follow</source>
        <translation>Follow</translation>
    </message>
    <message id="context_hide_as_secondary_chat">
        <source>Hide Secondary Chat</source>
        <translation>Hide Secondary Chat</translation>
    </message>
    <message id="context_hide_join_leave_messages">
        <source>Hide Join/Leave Messages</source>
        <translation>Hide Join/Leave Messages</translation>
    </message>
    <message id="context_hide_offline_vips">
        <source>Hide Offline VIPs</source>
        <translation>Hide Offline VIPs</translation>
    </message>
    <message id="context_hide_server_messages">
        <source>Hide Server Messages</source>
        <translation>Hide Server Messages</translation>
    </message>
    <message id="context_hide_vip_groups">
        <source>Hide Groups</source>
        <translation>Hide Groups</translation>
    </message>
    <message id="context_ignore">
        <source>Ignore %1</source>
        <translation>Ignore %1</translation>
    </message>
    <message id="context_inspect_object">
        <source>Inspect</source>
        <translation>Inspect</translation>
    </message>
    <message id="context_inspect_player">
        <source>Inspect %1</source>
        <translation>Inspect %1</translation>
    </message>
    <message id="context_invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="context_invite_to_channel">
        <source>Invite to Private Chat</source>
        <translation>Invite to Private Chat</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <source>Invite %1 to Inspect</source>
        <translation>Invite %1 to Inspect</translation>
    </message>
    <message id="context_invite_to_party">
        <source>Invite %1 to Party</source>
        <translation>Invite %1 to Party</translation>
    </message>
    <message id="context_join_aggression">
        <source>Join %1&apos;s Aggression</source>
        <translation>Join %1&apos;s Aggression</translation>
    </message>
    <message id="context_join_party">
        <source>Join %1&apos;s Party</source>
        <translation>Join %1&apos;s Party</translation>
    </message>
    <message id="context_keymodifier_alt">
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="context_keymodifier_shift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="context_leave_party">
        <source>Leave Party</source>
        <translation>Leave Party</translation>
    </message>
    <message id="context_look">
        <source>Look</source>
        <translation>Look</translation>
    </message>
    <message id="context_loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="context_loot_all">
        <source>Loot All</source>
        <translation>Loot All</translation>
    </message>
    <message id="context_message_to">
        <source>Message to %1</source>
        <translation>Message to %1</translation>
    </message>
    <message id="context_mount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="context_move_up">
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message id="context_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="context_open_in_cyclopedia">
        <source>Cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="context_open_new_window">
        <source>Open in New Window</source>
        <translation>Open in New Window</translation>
    </message>
    <message id="context_open_parent_container">
        <source>Open Parent Container</source>
        <translation>Open Parent Container</translation>
    </message>
    <message id="context_open_prey_dialog">
        <source>Open Prey Dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="context_pass_party_leadership">
        <source>Pass Leadership to %1</source>
        <translation>Pass Leadership to %1</translation>
    </message>
    <message id="context_recently_traded">
        <source>Recently Traded</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="context_remove_from_loot_blackwhitelist">
        <source>Remove from Loot List</source>
        <translation>Remove from Loot List</translation>
    </message>
    <message id="context_remove_vip">
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message id="context_remove_vip_from_tracer_whitelist">
        <source>Remove %1 from Tracer Whitelist</source>
        <translation>Remove %1 from Tracer Whitelist</translation>
    </message>
    <message id="context_remove_vip_group">
        <source>Remove Group %1</source>
        <translation>Remove Group %1</translation>
    </message>
    <message id="context_report_bot">
        <source>Report Bot/Macro</source>
        <translation>Report Bot/Macro</translation>
    </message>
    <message id="context_report_coordinate">
        <source>Report Coordinate</source>
        <translation>Report Coordinate</translation>
    </message>
    <message id="context_report_hireling_name">
        <source>Report Hireling Name</source>
        <translation>Report Hireling Name</translation>
    </message>
    <message id="context_report_name">
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message id="context_report_statement">
        <source>Report Statement</source>
        <translation>Report Statement</translation>
    </message>
    <message id="context_report_text">
        <source>Report Text</source>
        <translation>Report Text</translation>
    </message>
    <message id="context_report_typo">
        <source>Report Typo</source>
        <translation>Report Typo</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <source>Revoke Inspection of %1</source>
        <translation>Revoke Inspection of %1</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <source>Revoke %1&apos;s Invitation</source>
        <translation>Revoke %1&apos;s Invitation</translation>
    </message>
    <message id="context_rotate">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="context_save_channel">
        <source>Save Channel</source>
        <translation>Save Channel</translation>
    </message>
    <message id="context_select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="context_select_as_secondary_chat">
        <source>Select %1 as Secondary Chat</source>
        <translation>Select %1 as Secondary Chat</translation>
    </message>
    <message id="context_select_outfit">
        <source>Set Outfit</source>
        <translation>Set Outfit</translation>
    </message>
    <message id="context_shared_exp_off">
        <source>Disable Shared Experience</source>
        <translation>Disable Shared Experience</translation>
    </message>
    <message id="context_shared_exp_on">
        <source>Enable Shared Experience</source>
        <translation>Enable Shared Experience</translation>
    </message>
    <message id="context_show_as_secondary_chat">
        <source>Show as Secondary Chat</source>
        <translation>Show as Secondary Chat</translation>
    </message>
    <message id="context_show_join_leave_messages">
        <source>Show Join/Leave Messages</source>
        <translation>Show Join/Leave Messages</translation>
    </message>
    <message id="context_show_offline_vips">
        <source>Show Offline VIPs</source>
        <translation>Show Offline VIPs</translation>
    </message>
    <message id="context_show_server_messages">
        <source>Show Server Messages</source>
        <translation>Show Server Messages</translation>
    </message>
    <message id="context_show_vip_groups">
        <source>Show Groups</source>
        <translation>Show Groups</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <source>Sort by Icon</source>
        <translation>Sort by Icon</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <source>Sort by Status</source>
        <translation>Sort by Status</translation>
    </message>
    <message id="context_stash_open_retrieve_dialog">
        <source>Retrieve ...</source>
        <translation>Retrieve ...</translation>
    </message>
    <message id="context_stash_open_stow_stack_dialog">
        <source>Stow ...</source>
        <translation>Stow ...</translation>
    </message>
    <message id="context_stash_stow_container_content">
        <source>Stow Container&apos;s Content</source>
        <translation>Stow Container&apos;s Content</translation>
    </message>
    <message id="context_stash_stow_type">
        <source>Stow All Items of This Type</source>
        <translation>Stow All Items of This Type</translation>
    </message>
    <message id="context_stop_attack">
        <source>Stop Attack</source>
        <translation>Stop Attack</translation>
    </message>
    <message id="context_stop_follow">
        <source>Stop Follow</source>
        <translation>Stop Follow</translation>
    </message>
    <message id="context_store_dialog">
        <source>(Store)</source>
        <translation>(Store)</translation>
    </message>
    <message id="context_talk">
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message id="context_thank_player">
        <source>Thank Player</source>
        <translation>Thank Player</translation>
    </message>
    <message id="context_trade">
        <source>Trade with ...</source>
        <translation>Trade with ...</translation>
    </message>
    <message id="context_trade_via_market">
        <source>Show in Market</source>
        <translation>Show in Market</translation>
    </message>
    <message id="context_unignore">
        <source>Unignore %1</source>
        <translation>Unignore %1</translation>
    </message>
    <message id="context_unwrap">
        <source>Unwrap</source>
        <translation>Unwrap</translation>
    </message>
    <message id="context_use">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <source>Use with ...</source>
        <translation>Use with ...</translation>
    </message>
    <message id="context_wrap">
        <source>Wrap</source>
        <translation>Wrap</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <source>Copy Hotkey Preset</source>
        <translation>Copy Hotkey Preset</translation>
    </message>
    <message id="copy_text">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="crystal_coin">
        <source>crystal coin</source>
        <translation>crystal coin</translation>
    </message>
    <message id="damage_reflection_tooltip">
        <source>Part of the damage you take is reflected back to its source.</source>
        <translation>Part of the damage you take is reflected back to its source.</translation>
    </message>
    <message id="delete_hokey_caption">
        <source>Delete Hotkey Preset</source>
        <translation>Delete Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_text">
        <source>Do you really want to delete the hotkey preset "%1"?</source>
        <translation>Do you really want to delete the hotkey preset "%1"?</translation>
    </message>
    <message id="gold_coin">
        <source>gold coin</source>
        <translation>gold coin</translation>
    </message>
    <message id="houses_scheduled_for_renovation">
        <source>Scheduled for renovation</source>
        <translation>Scheduled for renovation</translation>
    </message>
    <message id="houses_state_auctioned">
        <source>Auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_state_auctioned_no_bits">
        <source>(no bids yet)</source>
        <translation>(no bids yet)</translation>
    </message>
    <message id="houses_state_rented_by">
        <source>Rented by</source>
        <translation>Rented by</translation>
    </message>
    <message id="houses_state_unoccupied">
        <source>Unoccupied</source>
        <translation>Unoccupied</translation>
    </message>
    <message id="inspect_inspecting">
        <source>Inspecting %1</source>
        <translation>Inspecting %1</translation>
    </message>
    <message id="inspect_object_caption">
        <source>Inspect Object</source>
        <translation>Inspect Object</translation>
    </message>
    <message id="inspect_player_caption">
        <source>Inspect Player</source>
        <translation>Inspect Player</translation>
    </message>
    <message id="inspect_player_character_info">
        <source>Character Info</source>
        <translation>Character Info</translation>
    </message>
    <message id="crashreport_dialog_basic_report_caption">
        <source>Basic Report</source>
        <translation>Basic Report</translation>
    </message>
    <message id="crashreport_dialog_basic_report_description">
        <source>The basic report tells us which version of the client crashed on which system, and where your character was. It is always sent, together with your comment.</source>
        <translation>The basic report tells us which version of the client crashed on which system, and where your character was. It is always sent, together with your comment.</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <source>Crash Report</source>
        <translation>Crash Report</translation>
    </message>
    <message id="crashreport_dialog_description">
        <source>The client closed unexpectedly the last time it ran. Please help us to find the cause by sending a report.</source>
        <translation>The client closed unexpectedly the last time it ran. Please help us to find the cause by sending a report.</translation>
    </message>
    <message id="crashreport_dialog_full_report_caption">
        <source>Full Report</source>
        <translation>Full Report</translation>
    </message>
    <message id="crashreport_dialog_full_report_description">
        <source>The full report adds the crash dump, a recording of the last moments of your game session and the log messages shown below.</source>
        <translation>The full report adds the crash dump, a recording of the last moments of your game session and the log messages shown below.</translation>
    </message>
    <message id="crashreport_dialog_no_log_messages">
        <source>No log messages were recorded.</source>
        <translation>No log messages were recorded.</translation>
    </message>
    <message id="crashreport_dialog_send_full_report">
        <source>Send Full Report</source>
        <translation>Send Full Report</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <source>What were you doing when the client crashed?</source>
        <translation>What were you doing when the client crashed?</translation>
    </message>
    <message id="critical_extra_damage">
        <source>Extra Damage</source>
        <translation>Extra Damage</translation>
    </message>
    <message id="critical_hit_caption">
        <source>Critical Hit</source>
        <translation>Critical Hit</translation>
    </message>
    <message id="cut_text">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="daily_remaining_tournament_playtime_short">
        <source>Daily Playtime</source>
        <translation>Daily Playtime</translation>
    </message>
    <message id="damage_reflection_amount">
        <source>Damage Reflection</source>
        <translation>Damage Reflection</translation>
    </message>
    <message id="damagetype_death">
        <source>Death</source>
        <translation>Death</translation>
    </message>
    <message id="damagetype_drowning">
        <source>Drowning</source>
        <translation>Drowning</translation>
    </message>
    <message id="damagetype_earth">
        <source>Earth</source>
        <translation>Earth</translation>
    </message>
    <message id="damagetype_energy">
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message id="damagetype_fire">
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message id="damagetype_healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="damagetype_holy">
        <source>Holy</source>
        <translation>Holy</translation>
    </message>
    <message id="damagetype_ice">
        <source>Ice</source>
        <translation>Ice</translation>
    </message>
    <message id="damagetype_lifeleech">
        <source>Life Leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="damagetype_manadrain">
        <source>Mana Drain</source>
        <translation>Mana Drain</translation>
    </message>
    <message id="damagetype_physical">
        <source>Physical</source>
        <translation>Physical</translation>
    </message>
    <message id="delete_text">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="distance_fighting">
        <source>Distance Fighting</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="druid">
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message id="druid_promoted">
        <source>Promoted Druid</source>
        <translation>Promoted Druid</translation>
    </message>
    <message id="dummy_unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="enter_comment">
        <source>Enter a comment</source>
        <translation>Enter a comment</translation>
    </message>
    <message id="entire_remaining_tournament_playtime_short">
        <source>Total Playtime</source>
        <translation>Total Playtime</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="experience">
        <source>Experience</source>
        <translation>Experience</translation>
    </message>
    <message id="experience_gain">
        <source>XP Gain Rate</source>
        <translation>XP Gain Rate</translation>
    </message>
    <message id="experience_short">
        <source>XP</source>
        <translation>XP</translation>
    </message>
    <message id="fishing">
        <source>Fishing</source>
        <translation>Fishing</translation>
    </message>
    <message id="fist_fighting">
        <source>Fist Fighting</source>
        <translation>Fist Fighting</translation>
    </message>
    <message id="food">
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message id="hit_points">
        <source>Hit Points</source>
        <translation>Hit Points</translation>
    </message>
    <message id="hotkey_empty">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="hotkey_equip_object">
        <source>Equip Object</source>
        <translation>Equip Object</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <source>Show/Hide Battle List</source>
        <translation>Show/Hide Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenSecondaryBattleList">
        <source>Open Secondary Battle List</source>
        <translation>Open Secondary Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePartyBattlelist">
        <source>Show/Hide Party List</source>
        <translation>Show/Hide Party List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <source>Mount/Dismount</source>
        <translation>Mount/Dismount</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <source>Open Outfit Dialog</source>
        <translation>Open Outfit Dialog</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptions">
        <source>Open Options</source>
        <translation>Open Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <source>Open Hotkey Options</source>
        <translation>Open Hotkey Options</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <source>Select All Text</source>
        <translation>Select All Text</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <source>Clear Oldest Message on the Game Window</source>
        <translation>Clear Oldest Message on the Game Window</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <source>Stop All Actions</source>
        <translation>Stop All Actions</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <source>Show/Hide Names and Health Bars</source>
        <translation>Show/Hide Names and Health Bars</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <source>Open Channel List</source>
        <translation>Open Channel List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <source>Open Help Channel</source>
        <translation>Open Help Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <source>Show Local Chat</source>
        <translation>Show Local Chat</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <source>Show Server Log</source>
        <translation>Show Server Log</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <source>Open NPC Channel</source>
        <translation>Open NPC Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <source>Open Loot Channel</source>
        <translation>Open Loot Channel</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <source>Close Current Channel</source>
        <translation>Close Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <source>Show/Hide Server Messages in Current Channel</source>
        <translation>Show/Hide Server Messages in Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <source>Next Channel</source>
        <translation>Next Channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <source>Previous Channel</source>
        <translation>Previous Channel</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <source>Attack Next Target</source>
        <translation>Attack Next Target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <source>Attack Previous Target</source>
        <translation>Attack Previous Target</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <source>Show/Hide VIP List</source>
        <translation>Show/Hide VIP List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <source>Show/Hide Skills</source>
        <translation>Show/Hide Skills</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <source>Show/Hide Prey Widget</source>
        <translation>Show/Hide Prey Widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleAnalyticsSelectorWidget">
        <source>Show/Hide Analytics Selector</source>
        <translation>Show/Hide Analytics Selector</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBestiaryTrackerWidget">
        <source>Show/Hide Bestiary Tracker</source>
        <translation>Show/Hide Bestiary Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleQuestTrackerWidget">
        <source>Show/Hide Quest Tracker</source>
        <translation>Show/Hide Quest Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootTrackerWidget">
        <source>Show/Hide Loot Tracker</source>
        <translation>Show/Hide Loot Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootAnalyserWidget">
        <source>Show/Hide Loot Analyser</source>
        <translation>Show/Hide Loot Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSupplyAnalyserWidget">
        <source>Show/Hide Supply Analyser</source>
        <translation>Show/Hide Supply Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleImpactAnalyserWidget">
        <source>Show/Hide Impact Analyser</source>
        <translation>Show/Hide Impact Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDamageInputAnalyserWidget">
        <source>Show/Hide Damage Input Analyser</source>
        <translation>Show/Hide Damage Input Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleXPAnalyserWidget">
        <source>Show/Hide XP Analyser</source>
        <translation>Show/Hide XP Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget">
        <source>Show/Hide Hunting Session Analyser</source>
        <translation>Show/Hide Hunting Session Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_PartyHuntAnalyserWidget">
        <source>Show/Hide Party Hunt Analyser</source>
        <translation>Show/Hide Party Hunt Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <source>Minimap: One Floor Up</source>
        <translation>Minimap: One Floor Up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <source>Minimap: One Floor Down</source>
        <translation>Minimap: One Floor Down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <source>Minimap: Zoom Out</source>
        <translation>Minimap: Zoom Out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <source>Minimap: Zoom In</source>
        <translation>Minimap: Zoom In</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <source>Minimap: Scroll West</source>
        <translation>Minimap: Scroll West</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <source>Minimap: Scroll East</source>
        <translation>Minimap: Scroll East</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <source>Minimap: Scroll North</source>
        <translation>Minimap: Scroll North</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <source>Minimap: Scroll South</source>
        <translation>Minimap: Scroll South</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <source>Minimap: Centre on Character</source>
        <translation>Minimap: Centre on Character</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <source>Copy Selected Text</source>
        <translation>Copy Selected Text</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <source>Change Character</source>
        <translation>Change Character</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <source>Open Ignore List</source>
        <translation>Open Ignore List</translation>
    </message>
    <message id="label_gameactionidentifier_ShowTracerOptions">
        <source>Open Tracer Options</source>
        <translation>Open Tracer Options</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <source>Next Hotkey Preset</source>
        <translation>Next Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <source>Previous Hotkey Preset</source>
        <translation>Previous Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <source>Show/Hide Frame Rate and Latency</source>
        <translation>Show/Hide Frame Rate and Latency</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDailyRemainingTournamentPlaytimeIndicator">
        <source>Show/Hide Remaining Tournament Playtime</source>
        <translation>Show/Hide Remaining Tournament Playtime</translation>
    </message>
    <message id="label_gameactionidentifier_OpenTournamentDialog">
        <source>Open Tournament</source>
        <translation>Open Tournament</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleTournamentLeaderboardWidget">
        <source>Show/Hide Tournament Leaderboard</source>
        <translation>Show/Hide Tournament Leaderboard</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <source>Report a Bug</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <source>Switch Full Screen</source>
        <translation>Switch Full Screen</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <source>Show Help Lens</source>
        <translation>Show Help Lens</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <source>Open Prey Dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCompendium">
        <source>Open News</source>
        <translation>Open News</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <source>Open Quest Log</source>
        <translation>Open Quest Log</translation>
    </message>
    <message id="label_gameactionidentifier_ShowItemInformation">
        <source>Open Cyclopedia: Items</source>
        <translation>Open Cyclopedia: Items</translation>
    </message>
    <message id="label_gameactionidentifier_ShowBestiary">
        <source>Open Cyclopedia: Bestiary</source>
        <translation>Open Cyclopedia: Bestiary</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharacterInfo">
        <source>Open Cyclopedia: Character</source>
        <translation>Open Cyclopedia: Character</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharms">
        <source>Open Cyclopedia: Bonus Effects</source>
        <translation>Open Cyclopedia: Bonus Effects</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCyclopediaMap">
        <source>Open Cyclopedia: Map</source>
        <translation>Open Cyclopedia: Map</translation>
    </message>
    <message id="label_gameactionidentifier_OpenRewardWall">
        <source>Open Reward Wall</source>
        <translation>Open Reward Wall</translation>
    </message>
    <message id="label_gameactionidentifier_OpenManageLootContainer">
        <source>Manage Loot Containers</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <source>Balanced Fighting</source>
        <translation>Balanced Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <source>Defensive Fighting</source>
        <translation>Defensive Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <source>Offensive Fighting</source>
        <translation>Offensive Fighting</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <source>PvP Mode: Dove</source>
        <translation>PvP Mode: Dove</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <source>PvP Mode: Red Fist</source>
        <translation>PvP Mode: Red Fist</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <source>PvP Mode: White Hand</source>
        <translation>PvP Mode: White Hand</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <source>PvP Mode: Yellow Hand</source>
        <translation>PvP Mode: Yellow Hand</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <source>Chat On While Held</source>
        <translation>Chat On While Held</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <source>Chat Off</source>
        <translation>Chat Off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <source>Chat On</source>
        <translation>Chat On</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <source>Send Chat Text</source>
        <translation>Send Chat Text</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar1">
        <source>Show/Hide Bottom Action Bar 1</source>
        <translation>Show/Hide Bottom Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar2">
        <source>Show/Hide Bottom Action Bar 2</source>
        <translation>Show/Hide Bottom Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar3">
        <source>Show/Hide Bottom Action Bar 3</source>
        <translation>Show/Hide Bottom Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar1">
        <source>Show/Hide Left Action Bar 1</source>
        <translation>Show/Hide Left Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar2">
        <source>Show/Hide Left Action Bar 2</source>
        <translation>Show/Hide Left Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar3">
        <source>Show/Hide Left Action Bar 3</source>
        <translation>Show/Hide Left Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar1">
        <source>Show/Hide Right Action Bar 1</source>
        <translation>Show/Hide Right Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar2">
        <source>Show/Hide Right Action Bar 2</source>
        <translation>Show/Hide Right Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar3">
        <source>Show/Hide Right Action Bar 3</source>
        <translation>Show/Hide Right Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBottomActionBars">
        <source>Show/Hide Bottom Action Bars</source>
        <translation>Show/Hide Bottom Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBars">
        <source>Show/Hide Left Action Bars</source>
        <translation>Show/Hide Left Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBars">
        <source>Show/Hide Right Action Bars</source>
        <translation>Show/Hide Right Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleChaseOpponents">
        <source>Chase Opponents On/Off</source>
        <translation>Chase Opponents On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSecureMode">
        <source>Secure Mode On/Off</source>
        <translation>Secure Mode On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleExiaAllowAll">
        <source>Location Search: Allow Everyone On/Off</source>
        <translation>Location Search: Allow Everyone On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_TakeScreenshot">
        <source>Take Screenshot</source>
        <translation>Take Screenshot</translation>
    </message>
    <message id="label_gameactionidentifier_FriendList">
        <source>Open Friends List</source>
        <translation>Open Friends List</translation>
    </message>
    <message id="label_gameactionidentifier_FriendInvites">
        <source>Open Friend Invites</source>
        <translation>Open Friend Invites</translation>
    </message>
    <message id="label_gameactionidentifier_AccountSearch">
        <source>Search Accounts</source>
        <translation>Search Accounts</translation>
    </message>
    <message id="label_gameactionidentifier_Badges">
        <source>Open Badges</source>
        <translation>Open Badges</translation>
    </message>
    <message id="label_gameactionidentifier_FriendsConfiguration">
        <source>Open Friends Settings</source>
        <translation>Open Friends Settings</translation>
    </message>
    <message id="label_gameactionidentifier_JoinTeam">
        <source>Open Team Finder: Join Team</source>
        <translation>Open Team Finder: Join Team</translation>
    </message>
    <message id="label_gameactionidentifier_AssembleTeam">
        <source>Open Team Finder: Assemble Team</source>
        <translation>Open Team Finder: Assemble Team</translation>
    </message>
    <message id="label_gameactionidentifier_OpenExaltationForgeDialog">
        <source>Open Exaltation Forge</source>
        <translation>Open Exaltation Forge</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <source>Walk North</source>
        <translation>Walk North</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <source>Walk West</source>
        <translation>Walk West</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <source>Walk South</source>
        <translation>Walk South</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <source>Walk East</source>
        <translation>Walk East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <source>Walk North-West</source>
        <translation>Walk North-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <source>Walk South-West</source>
        <translation>Walk South-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <source>Walk North-East</source>
        <translation>Walk North-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <source>Walk South-East</source>
        <translation>Walk South-East</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSpellListWidget">
        <source>Show/Hide Spell List</source>
        <translation>Show/Hide Spell List</translation>
    </message>
    <message id="hotkey_preset_switched">
        <source>Switched to hotkey preset "%1".</source>
        <translation>Switched to hotkey preset "%1".</translation>
    </message>
    <message id="hotkey_use_object">
        <source>Use Object</source>
        <translation>Use Object</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <source>Use Object on Target</source>
        <translation>Use Object on Target</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <source>Use Object on Yourself</source>
        <translation>Use Object on Yourself</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <source>Use Object with Crosshairs</source>
        <translation>Use Object with Crosshairs</translation>
    </message>
    <message id="iteminfo_maximum_number_of_blacklisted_items">
        <source>The object is on the list already, or the list is full.</source>
        <translation>The object is on the list already, or the list is full.</translation>
    </message>
    <message id="knight">
        <source>Knight</source>
        <translation>Knight</translation>
    </message>
    <message id="knight_promoted">
        <source>Promoted Knight</source>
        <translation>Promoted Knight</translation>
    </message>
    <message id="left">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="life_leech_caption">
        <source>Life Leech</source>
        <translation>Life Leech</translation>
    </message>
    <message id="loottracker_itemdrop_notification">
        <source>Tracked loot: %1 dropped by %2.</source>
        <translation>Tracked loot: %1 dropped by %2.</translation>
    </message>
    <message id="magic_level">
        <source>Magic Level</source>
        <translation>Magic Level</translation>
    </message>
    <message id="magic_shield_capacity_bonus_caption">
        <source>Magic Shield Capacity</source>
        <translation>Magic Shield Capacity</translation>
    </message>
    <message id="magic_shield_capacity_flat_bonus">
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message id="magic_shield_capacity_percent_bonus">
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message id="magic_shield_capacity_tooltip">
        <source>Your magic shield holds %1 more points and %2% more of its capacity.</source>
        <translation>Your magic shield holds %1 more points and %2% more of its capacity.</translation>
    </message>
    <message id="maincharacterchange_caption">
        <source>Change Main Character</source>
        <translation>Change Main Character</translation>
    </message>
    <message id="maincharacterchange_column_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="maincharacterchange_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="maincharacterchange_message_nocharacteravailable">
        <source>None of the account's characters can become its main character.</source>
        <translation>None of the account's characters can become its main character.</translation>
    </message>
    <message id="maincharacterchange_text">
        <source>Choose the character that becomes the main character of the account:</source>
        <translation>Choose the character that becomes the main character of the account:</translation>
    </message>
    <message id="mana">
        <source>Mana</source>
        <translation>Mana</translation>
    </message>
    <message id="mana_leech_caption">
        <source>Mana Leech</source>
        <translation>Mana Leech</translation>
    </message>
    <message id="managelootcontainer_add_items">
        <source>Add Items</source>
        <translation>Add Items</translation>
    </message>
    <message id="managelootcontainer_blacklist">
        <source>Skipped Loot</source>
        <translation>Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_blacklist_empty">
        <source>No object type is skipped yet. Add Items puts one on this list.</source>
        <translation>No object type is skipped yet. Add Items puts one on this list.</translation>
    </message>
    <message id="managelootcontainer_caption">
        <source>Manage Loot Containers</source>
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="managelootcontainer_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="managelootcontainer_clear_list">
        <source>Clear List</source>
        <translation>Clear List</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_caption">
        <source>Clear Skipped Loot</source>
        <translation>Clear Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_text">
        <source>Do you really want to remove every object type from the list of loot to skip?</source>
        <translation>Do you really want to remove every object type from the list of loot to skip?</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_caption">
        <source>Clear Accepted Loot</source>
        <translation>Clear Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_text">
        <source>Do you really want to remove every object type from the list of loot to take?</source>
        <translation>Do you really want to remove every object type from the list of loot to take?</translation>
    </message>
    <message id="managelootcontainer_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="managelootcontainer_invalid_container_caption">
        <source>Invalid Loot Container</source>
        <translation>Invalid Loot Container</translation>
    </message>
    <message id="managelootcontainer_invalid_container_text">
        <source>Please choose a container that you carry or keep in your depot. Corpses cannot be used as loot containers.</source>
        <translation>Please choose a container that you carry or keep in your depot. Corpses cannot be used as loot containers.</translation>
    </message>
    <message id="managelootcontainer_no_container">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="managelootcontainer_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="managelootcontainer_select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="managelootcontainer_use_main_backpack_as_fallback">
        <source>Use the main backpack when no loot container takes an object</source>
        <translation>Use the main backpack when no loot container takes an object</translation>
    </message>
    <message id="managelootcontainer_whitelist">
        <source>Accepted Loot</source>
        <translation>Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_whitelist_empty">
        <source>No object type is accepted yet. Add Items puts one on this list.</source>
        <translation>No object type is accepted yet. Add Items puts one on this list.</translation>
    </message>
    <message id="minimap_area_imminent_raids">
        <source>Imminent raids: %1</source>
        <translation>Imminent raids: %1</translation>
    </message>
    <message id="minimap_marker_dialog_caption">
        <source>Minimap Marker</source>
        <translation>Minimap Marker</translation>
    </message>
    <message id="minimap_marker_dialog_description">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="minimap_marker_dialog_symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="momentum_caption">
        <source>Momentum</source>
        <translation>Momentum</translation>
    </message>
    <message id="houses_my_houses_town_name">
        <source>My Houses</source>
        <translation>My Houses</translation>
    </message>
    <message id="monsters_race_kills">
        <source>Kills: %1 (details at %2, %3 and %4 kills)</source>
        <translation>Kills: %1 (details at %2, %3 and %4 kills)</translation>
    </message>
    <message id="monsters_race_attack_melee">
        <source>Melee attacker</source>
        <translation>Melee attacker</translation>
    </message>
    <message id="monsters_race_attack_ranged">
        <source>Ranged attacker</source>
        <translation>Ranged attacker</translation>
    </message>
    <message id="monsters_race_attack_spells">
        <source>Casts spells</source>
        <translation>Casts spells</translation>
    </message>
    <message id="monsters_race_attack_none">
        <source>Does not attack</source>
        <translation>Does not attack</translation>
    </message>
    <message id="monsters_race_very_rare">
        <source>Very rare</source>
        <translation>Very rare</translation>
    </message>
    <message id="monsters_race_bonus_points">
        <source>%1 bonus points on unlock</source>
        <translation>%1 bonus points on unlock</translation>
    </message>
    <message id="monsters_race_combat_figures">
        <source>Hitpoints: %1, Experience: %2, Speed: %3, Armor: %4</source>
        <translation>Hitpoints: %1, Experience: %2, Speed: %3, Armor: %4</translation>
    </message>
    <message id="monsters_race_locations">
        <source>Locations: %1</source>
        <translation>Locations: %1</translation>
    </message>
    <message id="monsters_race_bonus_effects">
        <source>Bonus effects: %1</source>
        <translation>Bonus effects: %1</translation>
    </message>
    <message id="monsters_race_unassign_cost">
        <source>Removing it costs %1 gold</source>
        <translation>Removing it costs %1 gold</translation>
    </message>
    <message id="monsters_loot_special_event_only">
        <source>Dropped only during special events</source>
        <translation>Dropped only during special events</translation>
    </message>
    <message id="monsters_unknown_name">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="new_hokey_preset_name">
        <source>Name of the new preset:</source>
        <translation>Name of the new preset:</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="offline_training">
        <source>Offline Training</source>
        <translation>Offline Training</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="onslaught_caption">
        <source>Onslaught</source>
        <translation>Onslaught</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_custom_hotkey">
        <source>Add Hotkey</source>
        <translation>Add Hotkey</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_preset">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="optionsmenu_hotkeys_auto_switch_preset">
        <source>Switch presets with the character's vocation</source>
        <translation>Switch presets with the character's vocation</translation>
    </message>
    <message id="optionsmenu_hotkeys_chat_mode_on">
        <source>Keys of chat mode on</source>
        <translation>Keys of chat mode on</translation>
    </message>
    <message id="optionsmenu_hotkeys_copy_preset">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="optionsmenu_hotkeys_custom_empty">
        <source>No hotkeys of your own in this preset and chat mode yet. Make one that says a text or uses an object with the button below.</source>
        <translation>No hotkeys of your own in this preset and chat mode yet. Make one that says a text or uses an object with the button below.</translation>
    </message>
    <message id="optionsmenu_hotkeys_preset">
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message id="optionsmenu_hotkeys_remove_preset">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="optionsmenu_hotkeys_rename_preset">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="paladin">
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="paladin_promoted">
        <source>Promoted Paladin</source>
        <translation>Promoted Paladin</translation>
    </message>
    <message id="paste_text">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="perfect_shot_extra_damage_caption">
        <source>Perfect Shot Damage</source>
        <translation>Perfect Shot Damage</translation>
    </message>
    <message id="perfect_shot_extra_damage_tooltip">
        <source>A perfect shot deals %1 extra damage at a range of %2 fields.</source>
        <translation>A perfect shot deals %1 extra damage at a range of %2 fields.</translation>
    </message>
    <message id="perfect_shot_range_extra_damage">
        <source>Range %1</source>
        <translation>Range %1</translation>
    </message>
    <message id="platinum_coin">
        <source>platinum coin</source>
        <translation>platinum coin</translation>
    </message>
    <message id="player_trade_accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="player_trade_caption">
        <source>Player Trade</source>
        <translation>Player Trade</translation>
    </message>
    <message id="player_trade_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <source>Select a player to trade with.</source>
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="premium_all_quests">
        <source>Take part in every quest</source>
        <translation>Take part in every quest</translation>
    </message>
    <message id="premium_feature_analysers">
        <source>Use every analyser</source>
        <translation>Use every analyser</translation>
    </message>
    <message id="premium_feature_areas">
        <source>Access to every area of the world</source>
        <translation>Access to every area of the world</translation>
    </message>
    <message id="premium_feature_arena">
        <source>Fight in the arena</source>
        <translation>Fight in the arena</translation>
    </message>
    <message id="premium_feature_daily_reward">
        <source>Better daily rewards</source>
        <translation>Better daily rewards</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <source>Lose less when you die</source>
        <translation>Lose less when you die</translation>
    </message>
    <message id="premium_feature_depot">
        <source>More depot space</source>
        <translation>More depot space</translation>
    </message>
    <message id="premium_feature_house">
        <source>Rent a house</source>
        <translation>Rent a house</translation>
    </message>
    <message id="premium_feature_imbuing">
        <source>Imbue your equipment</source>
        <translation>Imbue your equipment</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <source>A larger VIP list</source>
        <translation>A larger VIP list</translation>
    </message>
    <message id="premium_feature_market">
        <source>Trade on the market</source>
        <translation>Trade on the market</translation>
    </message>
    <message id="premium_feature_mounts">
        <source>Ride mounts</source>
        <translation>Ride mounts</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <source>Train your skills while you are offline</source>
        <translation>Train your skills while you are offline</translation>
    </message>
    <message id="premium_feature_outfits">
        <source>Wear every outfit</source>
        <translation>Wear every outfit</translation>
    </message>
    <message id="premium_feature_prey_slots">
        <source>A further prey slot</source>
        <translation>A further prey slot</translation>
    </message>
    <message id="premium_feature_private_chat">
        <source>Invite players to private chat channels</source>
        <translation>Invite players to private chat channels</translation>
    </message>
    <message id="premium_feature_promotion">
        <source>Have your vocation promoted</source>
        <translation>Have your vocation promoted</translation>
    </message>
    <message id="premium_feature_spells">
        <source>Learn every spell of your vocation</source>
        <translation>Learn every spell of your vocation</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <source>Travel faster by boat</source>
        <translation>Travel faster by boat</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <source>Buy experience boosts</source>
        <translation>Buy experience boosts</translation>
    </message>
    <message id="premium_guild_management">
        <source>Found and lead a guild</source>
        <translation>Found and lead a guild</translation>
    </message>
    <message id="premium_loyalty_system">
        <source>Earn loyalty bonuses</source>
        <translation>Earn loyalty bonuses</translation>
    </message>
    <message id="premium_more_charms">
        <source>Unlock more charms</source>
        <translation>Unlock more charms</translation>
    </message>
    <message id="premium_more_soul_points">
        <source>More soul points</source>
        <translation>More soul points</translation>
    </message>
    <message id="premium_more_vip_groups">
        <source>More VIP groups</source>
        <translation>More VIP groups</translation>
    </message>
    <message id="premium_no_login_queue">
        <source>Log in without waiting in a queue</source>
        <translation>Log in without waiting in a queue</translation>
    </message>
    <message id="premium_outfit_addons">
        <source>Wear outfit addons</source>
        <translation>Wear outfit addons</translation>
    </message>
    <message id="premium_party_list">
        <source>Use the party list</source>
        <translation>Use the party list</translation>
    </message>
    <message id="premium_powerful_summons">
        <source>Summon more powerful creatures</source>
        <translation>Summon more powerful creatures</translation>
    </message>
    <message id="premium_premium_only_worlds">
        <source>Play on worlds reserved for premium accounts</source>
        <translation>Play on worlds reserved for premium accounts</translation>
    </message>
    <message id="premium_prey_hunting_task_slots">
        <source>A further hunting task slot</source>
        <translation>A further hunting task slot</translation>
    </message>
    <message id="premium_refined_quick_loot">
        <source>Refined quick looting</source>
        <translation>Refined quick looting</translation>
    </message>
    <message id="premium_regenerate_faster">
        <source>Regenerate faster</source>
        <translation>Regenerate faster</translation>
    </message>
    <message id="premium_secondary_battle_lists">
        <source>Open further battle lists</source>
        <translation>Open further battle lists</translation>
    </message>
    <message id="premium_stash">
        <source>Use the supply stash</source>
        <translation>Use the supply stash</translation>
    </message>
    <message id="premium_time_expires">
        <source>Your premium time ends in %1 day.</source>
        <translation>Your premium time ends in %1 day.</translation>
    </message>
    <message id="premium_time_expires_plural">
        <source>Your premium time ends in %1 days.</source>
        <translation>Your premium time ends in %1 days.</translation>
    </message>
    <message id="premium_tournament">
        <source>Take part in tournaments</source>
        <translation>Take part in tournaments</translation>
    </message>
    <message id="premium_track_more_items">
        <source>Track more items</source>
        <translation>Track more items</translation>
    </message>
    <message id="premium_track_more_quests">
        <source>Track more quests</source>
        <translation>Track more quests</translation>
    </message>
    <message id="premium_use_team_finder">
        <source>Use the team finder</source>
        <translation>Use the team finder</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <source>Free list reroll available</source>
        <translation>Free list reroll available</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="progress_base_xp_gain">
        <source>Raw XP Gain:</source>
        <translation>Raw XP Gain:</translation>
    </message>
    <message id="progress_base_xp_per_hour_current">
        <source>Current raw experience per hour, without any bonuses</source>
        <translation>Current raw experience per hour, without any bonuses</translation>
    </message>
    <message id="progress_base_xp_per_hour_short">
        <source>Raw XP/h:</source>
        <translation>Raw XP/h:</translation>
    </message>
    <message id="progress_caption">
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message id="progress_gaugetarget_caption">
        <source>Set Gauge Target</source>
        <translation>Set Gauge Target</translation>
    </message>
    <message id="progress_gaugetarget_description">
        <source>Enter the experience per hour the gauge compares with:</source>
        <translation>Enter the experience per hour the gauge compares with:</translation>
    </message>
    <message id="progress_lenshelp">
        <source>Shows the experience gained in this session, the experience per hour and an estimate of the time to the next level. With premium status a gauge compares the current rate with a target and a graph shows the rate of the last two hours.</source>
        <translation>Shows the experience gained in this session, the experience per hour and an estimate of the time to the next level. With premium status a gauge compares the current rate with a target and a graph shows the rate of the last two hours.</translation>
    </message>
    <message id="progress_lenshelp_caption">
        <source>Progress Analyser</source>
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_options_tooltip">
        <source>Progress options</source>
        <translation>Progress options</translation>
    </message>
    <message id="progress_percent_to_next_level">
        <source>Progress within the current level</source>
        <translation>Progress within the current level</translation>
    </message>
    <message id="progress_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="progress_set_gauge_target">
        <source>Set Gauge Target</source>
        <translation>Set Gauge Target</translation>
    </message>
    <message id="progress_show_base_xp">
        <source>Show Raw XP</source>
        <translation>Show Raw XP</translation>
    </message>
    <message id="progress_show_gauge">
        <source>Show Gauge</source>
        <translation>Show Gauge</translation>
    </message>
    <message id="progress_show_graph">
        <source>Show Graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="progress_time_to_next_level">
        <source>Next Level:</source>
        <translation>Next Level:</translation>
    </message>
    <message id="progress_xp_gain">
        <source>XP Gain:</source>
        <translation>XP Gain:</translation>
    </message>
    <message id="progress_xp_graph_x">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="progress_xp_graph_y">
        <source>XP/h</source>
        <translation>XP/h</translation>
    </message>
    <message id="progress_xp_needed_for_next_level">
        <source>Experience needed for the next level: %1</source>
        <translation>Experience needed for the next level: %1</translation>
    </message>
    <message id="progress_xp_per_hour_current">
        <source>Current experience per hour, with all bonuses</source>
        <translation>Current experience per hour, with all bonuses</translation>
    </message>
    <message id="progress_xp_per_hour_short">
        <source>XP/h:</source>
        <translation>XP/h:</translation>
    </message>
    <message id="progress_xp_per_hour_target">
        <source>Target experience per hour: %1</source>
        <translation>Target experience per hour: %1</translation>
    </message>
    <message id="recordhotkey_caption">
        <source>Edit Hotkey</source>
        <translation>Edit Hotkey</translation>
    </message>
    <message id="recordhotkey_chatmode_off">
        <source>Chat mode off</source>
        <translation>Chat mode off</translation>
    </message>
    <message id="recordhotkey_chatmode_on">
        <source>Chat mode on</source>
        <translation>Chat mode on</translation>
    </message>
    <message id="recordhotkey_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="recordhotkey_description">
        <source>Press the keys for: %1</source>
        <translation>Press the keys for: %1</translation>
    </message>
    <message id="recordhotkey_hardcoded">
        <source>These keys are reserved for walking and turning.</source>
        <translation>These keys are reserved for walking and turning.</translation>
    </message>
    <message id="recordhotkey_occupied">
        <source>These keys are assigned to another action. OK moves them to this one.</source>
        <translation>These keys are assigned to another action. OK moves them to this one.</translation>
    </message>
    <message id="recordhotkey_occupied_by">
        <source>These keys are assigned to "%1". OK moves them to this one.</source>
        <translation>These keys are assigned to "%1". OK moves them to this one.</translation>
    </message>
    <message id="cyclopedia_bonus_effect_cost_gold">
        <source>%1 gold</source>
        <translation>%1 gold</translation>
    </message>
    <message id="cyclopedia_bonus_effect_cost_points">
        <source>%1 bonus points</source>
        <translation>%1 bonus points</translation>
    </message>
    <message id="statusbar_level_and_experience">
        <source>Level %1, %2 XP</source>
        <translation>Level %1, %2 XP</translation>
    </message>
    <message id="questlog_pick_part_hint">
        <source>Pick a part of the quest line above to read what it asks.</source>
        <translation>Pick a part of the quest line above to read what it asks.</translation>
    </message>
    <message id="cyclopediamap_no_creatures">
        <source>No creatures are known to live here.</source>
        <translation>No creatures are known to live here.</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <source>Rename Hotkey Preset</source>
        <translation>Rename Hotkey Preset</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <source>New name of the preset:</source>
        <translation>New name of the preset:</translation>
    </message>
    <message id="renderer_anglev1">
        <source>ANGLE (version 1)</source>
        <translation>ANGLE (version 1)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>ANGLE (current version)</source>
        <translation>ANGLE (current version)</translation>
    </message>
    <message id="renderer_auto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>OpenGL (software emulation)</source>
        <translation>OpenGL (software emulation)</translation>
    </message>
    <message id="renderer_software">
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message id="request_hireling_name_change_caption">
        <source>Rename Hireling</source>
        <translation>Rename Hireling</translation>
    </message>
    <message id="request_hireling_name_change_text">
        <source>Enter the new name of your hireling:</source>
        <translation>Enter the new name of your hireling:</translation>
    </message>
    <message id="right">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="ruse_caption">
        <source>Ruse</source>
        <translation>Ruse</translation>
    </message>
    <message id="select_all_text">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="shielding">
        <source>Shielding</source>
        <translation>Shielding</translation>
    </message>
    <message id="skill_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="skill_chance">
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message id="sorcerer">
        <source>Sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="sorcerer_promoted">
        <source>Promoted Sorcerer</source>
        <translation>Promoted Sorcerer</translation>
    </message>
    <message id="soul_points">
        <source>Soul Points</source>
        <translation>Soul Points</translation>
    </message>
    <message id="special_magic_skillboost_caption">
        <source>Magic level boosts by element:</source>
        <translation>Magic level boosts by element:</translation>
    </message>
    <message id="special_magic_skillboost_element">
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message id="speed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="spell_name_kastor">
        <source>Kastor</source>
        <translation>Kastor</translation>
    </message>
    <message id="spell_name_kastor_ast">
        <source>Kastor Ast</source>
        <translation>Kastor Ast</translation>
    </message>
    <message id="spell_name_kastor_ber">
        <source>Kastor Ber</source>
        <translation>Kastor Ber</translation>
    </message>
    <message id="spell_name_kastor_cryo">
        <source>Kastor Cryo</source>
        <translation>Kastor Cryo</translation>
    </message>
    <message id="spell_name_kastor_dor">
        <source>Kastor Dor</source>
        <translation>Kastor Dor</translation>
    </message>
    <message id="spell_name_kastor_dor_ast">
        <source>Kastor Dor Ast</source>
        <translation>Kastor Dor Ast</translation>
    </message>
    <message id="spell_name_kastor_dor_cryo">
        <source>Kastor Dor Cryo</source>
        <translation>Kastor Dor Cryo</translation>
    </message>
    <message id="spell_name_kastor_dor_geo">
        <source>Kastor Dor Geo</source>
        <translation>Kastor Dor Geo</translation>
    </message>
    <message id="spell_name_kastor_dor_pyr">
        <source>Kastor Dor Pyr</source>
        <translation>Kastor Dor Pyr</translation>
    </message>
    <message id="spell_name_kastor_dor_sar">
        <source>Kastor Dor Sar</source>
        <translation>Kastor Dor Sar</translation>
    </message>
    <message id="spell_name_kastor_dor_zap">
        <source>Kastor Dor Zap</source>
        <translation>Kastor Dor Zap</translation>
    </message>
    <message id="spell_name_kastor_geo">
        <source>Kastor Geo</source>
        <translation>Kastor Geo</translation>
    </message>
    <message id="spell_name_kastor_lim_geo">
        <source>Kastor Lim Geo</source>
        <translation>Kastor Lim Geo</translation>
    </message>
    <message id="spell_name_kastor_lim_zap">
        <source>Kastor Lim Zap</source>
        <translation>Kastor Lim Zap</translation>
    </message>
    <message id="spell_name_kastor_mag_zap">
        <source>Kastor Mag Zap</source>
        <translation>Kastor Mag Zap</translation>
    </message>
    <message id="spell_name_kastor_nar">
        <source>Kastor Nar</source>
        <translation>Kastor Nar</translation>
    </message>
    <message id="spell_name_kastor_nar_sar">
        <source>Kastor Nar Sar</source>
        <translation>Kastor Nar Sar</translation>
    </message>
    <message id="spell_name_kastor_nek">
        <source>Kastor Nek</source>
        <translation>Kastor Nek</translation>
    </message>
    <message id="spell_name_kastor_pic">
        <source>Kastor Pic</source>
        <translation>Kastor Pic</translation>
    </message>
    <message id="spell_name_kastor_pic_pyr">
        <source>Kastor Pic Pyr</source>
        <translation>Kastor Pic Pyr</translation>
    </message>
    <message id="spell_name_kastor_pyr">
        <source>Kastor Pyr</source>
        <translation>Kastor Pyr</translation>
    </message>
    <message id="spell_name_kastor_sar">
        <source>Kastor Sar</source>
        <translation>Kastor Sar</translation>
    </message>
    <message id="spell_name_kastor_sol">
        <source>Kastor Sol</source>
        <translation>Kastor Sol</translation>
    </message>
    <message id="spell_name_kastor_ulm_cryo">
        <source>Kastor Ulm Cryo</source>
        <translation>Kastor Ulm Cryo</translation>
    </message>
    <message id="spell_name_kastor_ulm_geo">
        <source>Kastor Ulm Geo</source>
        <translation>Kastor Ulm Geo</translation>
    </message>
    <message id="spell_name_kastor_ulm_pyr">
        <source>Kastor Ulm Pyr</source>
        <translation>Kastor Ulm Pyr</translation>
    </message>
    <message id="spell_name_kastor_ulm_zap">
        <source>Kastor Ulm Zap</source>
        <translation>Kastor Ulm Zap</translation>
    </message>
    <message id="spell_name_kastor_vel">
        <source>Kastor Vel</source>
        <translation>Kastor Vel</translation>
    </message>
    <message id="spell_name_kastor_vent">
        <source>Kastor Vent</source>
        <translation>Kastor Vent</translation>
    </message>
    <message id="spell_name_kastor_zap">
        <source>Kastor Zap</source>
        <translation>Kastor Zap</translation>
    </message>
    <message id="spell_name_kesta_ast">
        <source>Kesta Ast</source>
        <translation>Kesta Ast</translation>
    </message>
    <message id="spell_name_kesta_kin">
        <source>Kesta Kin</source>
        <translation>Kesta Kin</translation>
    </message>
    <message id="spell_name_kesta_mag_kin">
        <source>Kesta Mag Kin</source>
        <translation>Kesta Mag Kin</translation>
    </message>
    <message id="spell_name_kevan_geo">
        <source>Kevan Geo</source>
        <translation>Kevan Geo</translation>
    </message>
    <message id="spell_name_kevan_vent">
        <source>Kevan Vent</source>
        <translation>Kevan Vent</translation>
    </message>
    <message id="spell_name_miran_ast">
        <source>Miran Ast</source>
        <translation>Miran Ast</translation>
    </message>
    <message id="spell_name_miran_ast_pyr">
        <source>Miran Ast Pyr</source>
        <translation>Miran Ast Pyr</translation>
    </message>
    <message id="spell_name_miran_cryo_vent">
        <source>Miran Cryo Vent</source>
        <translation>Miran Cryo Vent</translation>
    </message>
    <message id="spell_name_miran_dor_cryo_vent">
        <source>Miran Dor Cryo Vent</source>
        <translation>Miran Dor Cryo Vent</translation>
    </message>
    <message id="spell_name_miran_dor_nek">
        <source>Miran Dor Nek</source>
        <translation>Miran Dor Nek</translation>
    </message>
    <message id="spell_name_miran_dor_pyr_vent">
        <source>Miran Dor Pyr Vent</source>
        <translation>Miran Dor Pyr Vent</translation>
    </message>
    <message id="spell_name_miran_dor_vel_cryo">
        <source>Miran Dor Vel Cryo</source>
        <translation>Miran Dor Vel Cryo</translation>
    </message>
    <message id="spell_name_miran_dor_vel_geo">
        <source>Miran Dor Vel Geo</source>
        <translation>Miran Dor Vel Geo</translation>
    </message>
    <message id="spell_name_miran_dor_vel_pyr">
        <source>Miran Dor Vel Pyr</source>
        <translation>Miran Dor Vel Pyr</translation>
    </message>
    <message id="spell_name_miran_dor_vel_zap">
        <source>Miran Dor Vel Zap</source>
        <translation>Miran Dor Vel Zap</translation>
    </message>
    <message id="spell_name_miran_dor_zap_lum">
        <source>Miran Dor Zap Lum</source>
        <translation>Miran Dor Zap Lum</translation>
    </message>
    <message id="spell_name_miran_far_pyr_vent">
        <source>Miran Far Pyr Vent</source>
        <translation>Miran Far Pyr Vent</translation>
    </message>
    <message id="spell_name_miran_geo_vent">
        <source>Miran Geo Vent</source>
        <translation>Miran Geo Vent</translation>
    </message>
    <message id="spell_name_miran_gor">
        <source>Miran Gor</source>
        <translation>Miran Gor</translation>
    </message>
    <message id="spell_name_miran_lim_ast">
        <source>Miran Lim Ast</source>
        <translation>Miran Lim Ast</translation>
    </message>
    <message id="spell_name_miran_lim_cryo_vent">
        <source>Miran Lim Cryo Vent</source>
        <translation>Miran Lim Cryo Vent</translation>
    </message>
    <message id="spell_name_miran_lim_pyr_vent">
        <source>Miran Lim Pyr Vent</source>
        <translation>Miran Lim Pyr Vent</translation>
    </message>
    <message id="spell_name_miran_pyr_vent">
        <source>Miran Pyr Vent</source>
        <translation>Miran Pyr Vent</translation>
    </message>
    <message id="spell_name_miran_vel_sol">
        <source>Miran Vel Sol</source>
        <translation>Miran Vel Sol</translation>
    </message>
    <message id="spell_name_miran_zap_lum">
        <source>Miran Zap Lum</source>
        <translation>Miran Zap Lum</translation>
    </message>
    <message id="spell_name_miran_zap_vent">
        <source>Miran Zap Vent</source>
        <translation>Miran Zap Vent</translation>
    </message>
    <message id="spell_name_odlim_geo">
        <source>Odlim Geo</source>
        <translation>Odlim Geo</translation>
    </message>
    <message id="spell_name_odlim_tum">
        <source>Odlim Tum</source>
        <translation>Odlim Tum</translation>
    </message>
    <message id="spell_name_odrak_cryo">
        <source>Odrak Cryo</source>
        <translation>Odrak Cryo</translation>
    </message>
    <message id="spell_name_odrak_dor_nek">
        <source>Odrak Dor Nek</source>
        <translation>Odrak Dor Nek</translation>
    </message>
    <message id="spell_name_odrak_far_pic_zap">
        <source>Odrak Far Pic Zap</source>
        <translation>Odrak Far Pic Zap</translation>
    </message>
    <message id="spell_name_odrak_geo">
        <source>Odrak Geo</source>
        <translation>Odrak Geo</translation>
    </message>
    <message id="spell_name_odrak_pic_zap">
        <source>Odrak Pic Zap</source>
        <translation>Odrak Pic Zap</translation>
    </message>
    <message id="spell_name_odrak_pyr">
        <source>Odrak Pyr</source>
        <translation>Odrak Pyr</translation>
    </message>
    <message id="spell_name_odrak_sol">
        <source>Odrak Sol</source>
        <translation>Odrak Sol</translation>
    </message>
    <message id="spell_name_odrak_vel_cryo">
        <source>Odrak Vel Cryo</source>
        <translation>Odrak Vel Cryo</translation>
    </message>
    <message id="spell_name_odrak_vel_geo">
        <source>Odrak Vel Geo</source>
        <translation>Odrak Vel Geo</translation>
    </message>
    <message id="spell_name_odrak_vel_pyr">
        <source>Odrak Vel Pyr</source>
        <translation>Odrak Vel Pyr</translation>
    </message>
    <message id="spell_name_odrak_vel_zap">
        <source>Odrak Vel Zap</source>
        <translation>Odrak Vel Zap</translation>
    </message>
    <message id="spell_name_odrak_zap">
        <source>Odrak Zap</source>
        <translation>Odrak Zap</translation>
    </message>
    <message id="spell_name_odrin_ivo">
        <source>Odrin Ivo</source>
        <translation>Odrin Ivo</translation>
    </message>
    <message id="spell_name_odrin_kin_pyr">
        <source>Odrin Kin Pyr</source>
        <translation>Odrin Kin Pyr</translation>
    </message>
    <message id="spell_name_odrin_tum_geo">
        <source>Odrin Tum Geo</source>
        <translation>Odrin Tum Geo</translation>
    </message>
    <message id="spell_name_odrin_tum_pyr">
        <source>Odrin Tum Pyr</source>
        <translation>Odrin Tum Pyr</translation>
    </message>
    <message id="spell_name_odrin_tum_tox">
        <source>Odrin Tum Tox</source>
        <translation>Odrin Tum Tox</translation>
    </message>
    <message id="spell_name_odrin_tum_vim">
        <source>Odrin Tum Vim</source>
        <translation>Odrin Tum Vim</translation>
    </message>
    <message id="spell_name_odrin_tum_zap">
        <source>Odrin Tum Zap</source>
        <translation>Odrin Tum Zap</translation>
    </message>
    <message id="spell_name_odrin_vel_pyr">
        <source>Odrin Vel Pyr</source>
        <translation>Odrin Vel Pyr</translation>
    </message>
    <message id="spell_name_odrin_vel_tox">
        <source>Odrin Vel Tox</source>
        <translation>Odrin Vel Tox</translation>
    </message>
    <message id="spell_name_odrin_vel_tum_pyr">
        <source>Odrin Vel Tum Pyr</source>
        <translation>Odrin Vel Tum Pyr</translation>
    </message>
    <message id="spell_name_odrin_vel_tum_tox">
        <source>Odrin Vel Tum Tox</source>
        <translation>Odrin Vel Tum Tox</translation>
    </message>
    <message id="spell_name_odrin_vel_tum_zap">
        <source>Odrin Vel Tum Zap</source>
        <translation>Odrin Vel Tum Zap</translation>
    </message>
    <message id="spell_name_odrin_vel_vent">
        <source>Odrin Vel Vent</source>
        <translation>Odrin Vel Vent</translation>
    </message>
    <message id="spell_name_odrin_vel_zap">
        <source>Odrin Vel Zap</source>
        <translation>Odrin Vel Zap</translation>
    </message>
    <message id="spell_name_odsen_ossa">
        <source>Odsen Ossa</source>
        <translation>Odsen Ossa</translation>
    </message>
    <message id="spell_name_oduri_dor">
        <source>Oduri Dor</source>
        <translation>Oduri Dor</translation>
    </message>
    <message id="spell_name_oduri_vim">
        <source>Oduri Vim</source>
        <translation>Oduri Vim</translation>
    </message>
    <message id="spell_name_odvel_nek">
        <source>Odvel Nek</source>
        <translation>Odvel Nek</translation>
    </message>
    <message id="spell_name_odvel_pel">
        <source>Odvel Pel</source>
        <translation>Odvel Pel</translation>
    </message>
    <message id="spell_name_odvel_tox">
        <source>Odvel Tox</source>
        <translation>Odvel Tox</translation>
    </message>
    <message id="spell_name_olbir_cel">
        <source>Olbir Cel</source>
        <translation>Olbir Cel</translation>
    </message>
    <message id="spell_name_olbir_cel_sol">
        <source>Olbir Cel Sol</source>
        <translation>Olbir Cel Sol</translation>
    </message>
    <message id="spell_name_olbir_vel_ossa">
        <source>Olbir Vel Ossa</source>
        <translation>Olbir Vel Ossa</translation>
    </message>
    <message id="spell_name_olfen_cel_vent">
        <source>Olfen Cel Vent</source>
        <translation>Olfen Cel Vent</translation>
    </message>
    <message id="spell_name_olfen_dor_vent">
        <source>Olfen Dor Vent</source>
        <translation>Olfen Dor Vent</translation>
    </message>
    <message id="spell_name_olfen_vent">
        <source>Olfen Vent</source>
        <translation>Olfen Vent</translation>
    </message>
    <message id="spell_name_olmar_cel">
        <source>Olmar Cel</source>
        <translation>Olmar Cel</translation>
    </message>
    <message id="spell_name_olmar_cel_sol">
        <source>Olmar Cel Sol</source>
        <translation>Olmar Cel Sol</translation>
    </message>
    <message id="spell_name_olmar_vel_ossa">
        <source>Olmar Vel Ossa</source>
        <translation>Olmar Vel Ossa</translation>
    </message>
    <message id="spell_name_olmar_vim">
        <source>Olmar Vim</source>
        <translation>Olmar Vim</translation>
    </message>
    <message id="spell_name_olsav_oku">
        <source>Olsav Oku</source>
        <translation>Olsav Oku</translation>
    </message>
    <message id="spell_name_olvan_dor_kin_arb">
        <source>Olvan Dor Kin Arb</source>
        <translation>Olvan Dor Kin Arb</translation>
    </message>
    <message id="spell_name_olvan_dor_kin_ekv">
        <source>Olvan Dor Kin Ekv</source>
        <translation>Olvan Dor Kin Ekv</translation>
    </message>
    <message id="spell_name_olvan_dor_kin_hal">
        <source>Olvan Dor Kin Hal</source>
        <translation>Olvan Dor Kin Hal</translation>
    </message>
    <message id="spell_name_olvan_dor_kin_wol">
        <source>Olvan Dor Kin Wol</source>
        <translation>Olvan Dor Kin Wol</translation>
    </message>
    <message id="spell_name_olvan_dor_lum">
        <source>Olvan Dor Lum</source>
        <translation>Olvan Dor Lum</translation>
    </message>
    <message id="spell_name_olvan_kin">
        <source>Olvan Kin</source>
        <translation>Olvan Kin</translation>
    </message>
    <message id="spell_name_olvan_kin_ivo">
        <source>Olvan Kin Ivo</source>
        <translation>Olvan Kin Ivo</translation>
    </message>
    <message id="spell_name_olvan_lum">
        <source>Olvan Lum</source>
        <translation>Olvan Lum</translation>
    </message>
    <message id="spell_name_olvan_zap_lum">
        <source>Olvan Zap Lum</source>
        <translation>Olvan Zap Lum</translation>
    </message>
    <message id="spell_name_olzur">
        <source>Olzur</source>
        <translation>Olzur</translation>
    </message>
    <message id="spell_name_olzur_dor">
        <source>Olzur Dor</source>
        <translation>Olzur Dor</translation>
    </message>
    <message id="spell_name_olzur_vel_ossa">
        <source>Olzur Vel Ossa</source>
        <translation>Olzur Vel Ossa</translation>
    </message>
    <message id="spell_name_ostir_ber">
        <source>Ostir Ber</source>
        <translation>Ostir Ber</translation>
    </message>
    <message id="spell_name_ostir_nek">
        <source>Ostir Nek</source>
        <translation>Ostir Nek</translation>
    </message>
    <message id="spell_name_ostir_pyr">
        <source>Ostir Pyr</source>
        <translation>Ostir Pyr</translation>
    </message>
    <message id="spell_name_ostir_sol">
        <source>Ostir Sol</source>
        <translation>Ostir Sol</translation>
    </message>
    <message id="spell_name_ostir_tox">
        <source>Ostir Tox</source>
        <translation>Ostir Tox</translation>
    </message>
    <message id="spell_name_ostir_vel_ossa">
        <source>Ostir Vel Ossa</source>
        <translation>Ostir Vel Ossa</translation>
    </message>
    <message id="spell_name_ostir_zap">
        <source>Ostir Zap</source>
        <translation>Ostir Zap</translation>
    </message>
    <message id="spell_name_tracer">
        <source>Tracer</source>
        <translation>Tracer</translation>
    </message>
    <message id="spell_name_tracer_nar_kin">
        <source>Tracer Nar Kin</source>
        <translation>Tracer Nar Kin</translation>
    </message>
    <message id="spell_name_velna_ber">
        <source>Velna Ber</source>
        <translation>Velna Ber</translation>
    </message>
    <message id="spell_name_velna_ivo">
        <source>Velna Ivo</source>
        <translation>Velna Ivo</translation>
    </message>
    <message id="spell_name_velna_mag_kin">
        <source>Velna Mag Kin</source>
        <translation>Velna Mag Kin</translation>
    </message>
    <message id="spell_name_velna_nek">
        <source>Velna Nek</source>
        <translation>Velna Nek</translation>
    </message>
    <message id="spell_name_velna_pyr">
        <source>Velna Pyr</source>
        <translation>Velna Pyr</translation>
    </message>
    <message id="spell_name_velna_tox">
        <source>Velna Tox</source>
        <translation>Velna Tox</translation>
    </message>
    <message id="spell_name_velna_vim">
        <source>Velna Vim</source>
        <translation>Velna Vim</translation>
    </message>
    <message id="spell_name_velna_zap">
        <source>Velna Zap</source>
        <translation>Velna Zap</translation>
    </message>
    <message id="spell_name_velu">
        <source>Velu</source>
        <translation>Velu</translation>
    </message>
    <message id="spell_name_velu_dor">
        <source>Velu Dor</source>
        <translation>Velu Dor</translation>
    </message>
    <message id="spell_name_velu_dor_ossa">
        <source>Velu Dor Ossa</source>
        <translation>Velu Dor Ossa</translation>
    </message>
    <message id="spell_name_velu_dor_sar">
        <source>Velu Dor Sar</source>
        <translation>Velu Dor Sar</translation>
    </message>
    <message id="spell_name_velu_dor_sol">
        <source>Velu Dor Sol</source>
        <translation>Velu Dor Sol</translation>
    </message>
    <message id="spell_name_velu_dor_vel_kin">
        <source>Velu Dor Vel Kin</source>
        <translation>Velu Dor Vel Kin</translation>
    </message>
    <message id="spell_name_velu_far">
        <source>Velu Far</source>
        <translation>Velu Far</translation>
    </message>
    <message id="spell_name_velu_lim">
        <source>Velu Lim</source>
        <translation>Velu Lim</translation>
    </message>
    <message id="spell_name_velu_lim_sar">
        <source>Velu Lim Sar</source>
        <translation>Velu Lim Sar</translation>
    </message>
    <message id="spell_name_velu_mid_sar">
        <source>Velu Mid Sar</source>
        <translation>Velu Mid Sar</translation>
    </message>
    <message id="spell_name_velu_ossa">
        <source>Velu Ossa</source>
        <translation>Velu Ossa</translation>
    </message>
    <message id="spell_name_velu_sar">
        <source>Velu Sar</source>
        <translation>Velu Sar</translation>
    </message>
    <message id="spell_name_velu_sol">
        <source>Velu Sol</source>
        <translation>Velu Sol</translation>
    </message>
    <message id="spell_name_velu_ulm_vim">
        <source>Velu Ulm Vim</source>
        <translation>Velu Ulm Vim</translation>
    </message>
    <message id="spell_name_velu_vim">
        <source>Velu Vim</source>
        <translation>Velu Vim</translation>
    </message>
    <message id="spellcooldown_spell_attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="spellcooldown_spell_conjure">
        <source>Conjure</source>
        <translation>Conjure</translation>
    </message>
    <message id="spellcooldown_spell_crippling">
        <source>Crippling</source>
        <translation>Crippling</translation>
    </message>
    <message id="spellcooldown_spell_focus">
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message id="spellcooldown_spell_healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message id="spellcooldown_spell_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="spellcooldown_spell_ultimate_strikes">
        <source>Ultimate Strikes</source>
        <translation>Ultimate Strikes</translation>
    </message>
    <message id="stamina">
        <source>Stamina</source>
        <translation>Stamina</translation>
    </message>
    <message id="store_buy_now">
        <source>Buy Now</source>
        <translation>Buy Now</translation>
    </message>
    <message id="store_sort_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="store_sort_newest">
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message id="sword_fighting">
        <source>Sword Fighting</source>
        <translation>Sword Fighting</translation>
    </message>
    <message id="thank_you_for_your_feedback">
        <source>Thank you for your feedback.</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <source>%1d %2h %3m</source>
        <translation>%1d %2h %3m</translation>
    </message>
    <message id="time_hours_and_minutes">
        <source>%1 hours and %2 minutes</source>
        <translation>%1 hours and %2 minutes</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <source>%1h %2m</source>
        <translation>%1h %2m</translation>
    </message>
    <message id="time_less_than_one_minute">
        <source>less than one minute</source>
        <translation>less than one minute</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <source>&lt;1m</source>
        <translation>&lt;1m</translation>
    </message>
    <message id="time_minutes">
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message id="time_minutes_and_seconds_short">
        <source>%1m %2s</source>
        <translation>%1m %2s</translation>
    </message>
    <message id="time_minutes_short">
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message id="time_second">
        <source>%1 second</source>
        <translation>%1 second</translation>
    </message>
    <message id="time_second_short">
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message id="time_seconds_plural">
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="tournament_phase_signup">
        <source>(sign-up phase)</source>
        <translation>(sign-up phase)</translation>
    </message>
    <message id="tournament_type_regular">
        <source>Regular Tournament</source>
        <translation>Regular Tournament</translation>
    </message>
    <message id="tournament_type_restricted_store">
        <source>Restricted Store Tournament</source>
        <translation>Restricted Store Tournament</translation>
    </message>
    <message id="updating">
        <source>Updating...</source>
        <translation>Updating...</translation>
    </message>
    <message id="world_pvp_hardcore">
        <source>Hardcore PvP</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="world_pvp_open">
        <source>Open PvP</source>
        <translation>Open PvP</translation>
    </message>
    <message id="world_pvp_optional">
        <source>Optional PvP</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="world_pvp_retro_hardcore">
        <source>Retro Hardcore PvP</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="world_pvp_retro_open">
        <source>Retro Open PvP</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="you_are_too_far_away">
        <source>You are too far away.</source>
        <translation>You are too far away.</translation>
    </message>
    <message id="optionsmenu_controlscheme_classic">
        <source>Classic Controls</source>
        <translation>Classic Controls</translation>
    </message>
    <message id="optionsmenu_controlscheme_legacy">
        <source>Regular Controls</source>
        <translation>Regular Controls</translation>
    </message>
    <message id="optionsmenu_controlscheme_leftsmartclick">
        <source>Left Smart-Click</source>
        <translation>Left Smart-Click</translation>
    </message>
    <message id="optionsmenu_lootscheme_right">
        <source>Loot: Right</source>
        <translation>Loot: Right</translation>
    </message>
    <message id="optionsmenu_lootscheme_shift_right">
        <source>Loot: Shift+Right</source>
        <translation>Loot: Shift+Right</translation>
    </message>
    <message id="optionsmenu_lootscheme_left">
        <source>Loot: Left</source>
        <translation>Loot: Left</translation>
    </message>
    <message id="connecting_gameserver_key_unusable">
        <source>The game server key in config.ini (%1) is not a usable 1024-bit key, so the game world cannot be reached. Correct or remove that setting and try again.</source>
        <translation>The game server key in config.ini (%1) is not a usable 1024-bit key, so the game world cannot be reached. Correct or remove that setting and try again.</translation>
    </message>
    <message id="sessiondump_file_missing">
        <source>The recording '%1' does not exist, so it cannot be replayed.</source>
        <translation>The recording '%1' does not exist, so it cannot be replayed.</translation>
    </message>
    <message id="connecting_session_start_failed">
        <source>The connection to the game world could not be started. Check the game server key in config.ini (%1) and try again.</source>
        <translation>The connection to the game world could not be started. Check the game server key in config.ini (%1) and try again.</translation>
    </message>
    <message id="connecting_gameserver_no_answer">
        <source>The game world did not answer the login within %1 seconds. Please try again later.</source>
        <translation>The game world did not answer the login within %1 seconds. Please try again later.</translation>
    </message>
    <message id="connecting_gameserver_packets_missing">
        <source>Part of what the game world sent never arrived, so the game could not go on. Please log in again.</source>
        <translation>Part of what the game world sent never arrived, so the game could not go on. Please log in again.</translation>
    </message>
    <message id="web_service_no_answer">
        <source>The service did not answer within %1 seconds. Please check your connection and try again later.</source>
        <translation>The service did not answer within %1 seconds. Please check your connection and try again later.</translation>
    </message>
    <message id="web_service_answer_too_slow">
        <source>The service did not finish its answer within %1 seconds. Please check your connection and try again later.</source>
        <translation>The service did not finish its answer within %1 seconds. Please check your connection and try again later.</translation>
    </message>
    <message id="web_service_reply_too_large">
        <source>The service sent a reply that is far too large to be a valid answer. Please try again later.</source>
        <translation>The service sent a reply that is far too large to be a valid answer. Please try again later.</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skills">
        <source>Skills</source>
        <translation>Skills</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_battle">
        <source>Battle</source>
        <translation>Battle</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_party">
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_spells">
        <source>Spells</source>
        <translation>Spells</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_quests">
        <source>Quest log</source>
        <translation>Quest log</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_questtracker">
        <source>Quest tracker</source>
        <translation>Quest tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_unjustified">
        <source>Unjustified points</source>
        <translation>Unjustified points</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_prey">
        <source>Prey dialog</source>
        <translation>Prey dialog</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_preywidget">
        <source>Prey</source>
        <translation>Prey</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_dailyreward">
        <source>Reward wall</source>
        <translation>Reward wall</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_analytics">
        <source>Analytics</source>
        <translation>Analytics</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_compendium">
        <source>Compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_cyclopedia">
        <source>Cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bestiarytracker">
        <source>Bestiary tracker</source>
        <translation>Bestiary tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_exaltation_forge_dialog">
        <source>Exaltation forge</source>
        <translation>Exaltation forge</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_social">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament_leaderboard">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament">
        <source>Tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_lenshelp">
        <source>Lens help</source>
        <translation>Lens help</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_highscores">
        <source>Highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_auto">
        <source>The client is running with the renderer %1 at the moment. A renderer you select here takes effect once the client has been restarted.</source>
        <translation>The client is running with the renderer %1 at the moment. A renderer you select here takes effect once the client has been restarted.</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_disabled">
        <source>These renderers are not available on this system:</source>
        <translation>These renderers are not available on this system:</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_help">
        <source>The renderer decides how the client draws the game. If the game is shown with errors or runs slowly, try another renderer. Automatic picks the best one your system supports.</source>
        <translation>The renderer decides how the client draws the game. If the game is shown with errors or runs slowly, try another renderer. Automatic picks the best one your system supports.</translation>
    </message>
    <message id="connecting_no_single_character_chosen">
        <source>The login did not name exactly one character, so there is nothing to connect to. Please choose a character and try again.</source>
        <translation>The login did not name exactly one character, so there is nothing to connect to. Please choose a character and try again.</translation>
    </message>
    <message id="launcher_start_failed">
        <source>The launcher could not be started. Please start it yourself to update the game.</source>
        <translation>The launcher could not be started. Please start it yourself to update the game.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <source>The game files could not be loaded although the launcher reported them as up to date. The launcher will check them again at the next start.</source>
        <translation>The game files could not be loaded although the launcher reported them as up to date. The launcher will check them again at the next start.</translation>
    </message>
    <message id="startscreen_client_title_regular">
        <source>Norva</source>
        <translation>Norva</translation>
    </message>
    <message id="news_category_clientfeatures">
        <source>Client Features</source>
        <translation>Client Features</translation>
    </message>
    <message id="news_category_clientfeatures_tooltip">
        <source>News about new and changed features of the game client</source>
        <translation>News about new and changed features of the game client</translation>
    </message>
    <message id="news_category_gamecontents">
        <source>Game Contents</source>
        <translation>Game Contents</translation>
    </message>
    <message id="news_category_gamecontents_tooltip">
        <source>News about new and changed contents of the game world</source>
        <translation>News about new and changed contents of the game world</translation>
    </message>
    <message id="news_category_majorupdates">
        <source>Major Updates</source>
        <translation>Major Updates</translation>
    </message>
    <message id="news_category_majorupdates_tooltip">
        <source>News about the large updates of the game</source>
        <translation>News about the large updates of the game</translation>
    </message>
    <message id="news_category_support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="news_category_support_tooltip">
        <source>Help and answers from the support team</source>
        <translation>Help and answers from the support team</translation>
    </message>
    <message id="news_category_usefulinfo">
        <source>Useful Info</source>
        <translation>Useful Info</translation>
    </message>
    <message id="news_category_usefulinfo_tooltip">
        <source>Hints and information that are useful in the game</source>
        <translation>Hints and information that are useful in the game</translation>
    </message>
    <message id="loginwait_caption">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="loginwait_text">
        <source>Connecting to the login server. Please wait.</source>
        <translation>Connecting to the login server. Please wait.</translation>
    </message>
    <message id="loginerror_caption">
        <source>Login Failed</source>
        <translation>Login Failed</translation>
    </message>
    <message id="login_failed_error_message">
        <source>The login server sent an answer that could not be read. Please try again later.</source>
        <translation>The login server sent an answer that could not be read. Please try again later.</translation>
    </message>
    <message id="login_wait_please_wait">
        <source>Please Wait</source>
        <translation>Please Wait</translation>
    </message>
    <message id="gamefiles_wait_text">
        <source>The game files are still being loaded. You will be connected as soon as they are ready.</source>
        <translation>The game files are still being loaded. You will be connected as soon as they are ready.</translation>
    </message>
    <message id="request_two_factor_token_caption">
        <source>Authenticator Token</source>
        <translation>Authenticator Token</translation>
    </message>
    <message id="request_two_factor_token_text">
        <source>Please enter the token shown by your authenticator app.</source>
        <translation>Please enter the token shown by your authenticator app.</translation>
    </message>
    <message id="request_two_factor_email_code_caption">
        <source>Login Code</source>
        <translation>Login Code</translation>
    </message>
    <message id="request_two_factor_email_code_text">
        <source>Please enter the login code that was sent to your e-mail address.</source>
        <translation>Please enter the login code that was sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_text">
        <source>Send New Code</source>
        <translation>Send New Code</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_success">
        <source>A new login code has been sent to your e-mail address.</source>
        <translation>A new login code has been sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_fail">
        <source>No new login code could be sent. Please try again later.</source>
        <translation>No new login code could be sent. Please try again later.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_too_many_requests">
        <source>Too many login codes have been requested. Please use the last code you received.</source>
        <translation>Too many login codes have been requested. Please use the last code you received.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_already_requested_recently">
        <source>A login code was requested a moment ago. Please check your e-mail.</source>
        <translation>A login code was requested a moment ago. Please check your e-mail.</translation>
    </message>
    <message id="login_web_service_url_invalid">
        <source>The address of the login server is missing or invalid. Please check the setting "loginWebService" in the section [URLS] of config.ini.</source>
        <translation>The address of the login server is missing or invalid. Please check the setting "loginWebService" in the section [URLS] of config.ini.</translation>
    </message>
    <message id="connecting_caption">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>Connecting to the game world. Please wait.</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="hint_area_title">
        <source>Did you know?</source>
        <translation>Did you know?</translation>
    </message>
    <message id="default_hint">
        <source>Welcome! Log in with the e-mail address and password of your account.</source>
        <translation>Welcome! Log in with the e-mail address and password of your account.</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <source>The client now runs with the renderer %1. Do you want to keep using it?</source>
        <translation>The client now runs with the renderer %1. Do you want to keep using it?</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <source>Login Advice</source>
        <translation>Login Advice</translation>
    </message>
    <message id="configuration_invalid">
        <source>Your client options could not be loaded. The default options are used instead.</source>
        <translation>Your client options could not be loaded. The default options are used instead.</translation>
    </message>
    <message id="configuration_invalid_caption">
        <source>Invalid Configuration</source>
        <translation>Invalid Configuration</translation>
    </message>
    <message id="login_email_label">
        <source>E-mail Address</source>
        <translation>E-mail Address</translation>
    </message>
    <message id="login_password_label">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="login_caps_lock_warning">
        <source>Caps Lock is on.</source>
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="login_remember_email">
        <source>Remember e-mail address</source>
        <translation>Remember e-mail address</translation>
    </message>
    <message id="login_show_email">
        <source>Show e-mail address</source>
        <translation>Show e-mail address</translation>
    </message>
    <message id="login_button">
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message id="startscreen_create_account">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="startscreen_forgot_password">
        <source>Forgot E-mail or Password?</source>
        <translation>Forgot E-mail or Password?</translation>
    </message>
    <message id="startscreen_manage_account">
        <source>Manage Account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="startscreen_options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="startscreen_manage_clients">
        <source>Manage Clients</source>
        <translation>Manage Clients</translation>
    </message>
    <message id="startscreen_quit">
        <source>Exit Game</source>
        <translation>Exit Game</translation>
    </message>
    <message id="startscreen_new_event_today">
        <source>A new event began today!</source>
        <translation>A new event began today!</translation>
    </message>
    <message id="startscreen_players_online">
        <source>Players online:</source>
        <translation>Players online:</translation>
    </message>
    <message id="startscreen_twitch_streams">
        <source>Live streams:</source>
        <translation>Live streams:</translation>
    </message>
    <message id="startscreen_youtube_streams">
        <source>Video streams:</source>
        <translation>Video streams:</translation>
    </message>
    <message id="startscreen_viewers">
        <source>viewers:</source>
        <translation>viewers:</translation>
    </message>
    <message id="startscreen_boosted_creature">
        <source>Boosted creature:</source>
        <translation>Boosted creature:</translation>
    </message>
    <message id="startscreen_events_current">
        <source>Events today:</source>
        <translation>Events today:</translation>
    </message>
    <message id="startscreen_events_upcoming">
        <source>Events to come:</source>
        <translation>Events to come:</translation>
    </message>
    <message id="startscreen_game_website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="startscreen_publisher_website">
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message id="startscreen_event_calendar">
        <source>Event Calendar</source>
        <translation>Event Calendar</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <source>VIP %1 has logged in.</source>
        <translation>VIP %1 has logged in.</translation>
    </message>
    <message id="chat_mode_button_on">
        <source>Chat on</source>
        <translation>Chat on</translation>
    </message>
    <message id="chat_mode_button_off">
        <source>Chat off</source>
        <translation>Chat off</translation>
    </message>
    <message id="chat_mode_button_on_tooltip">
        <source>Chat on: typing goes into the chat line and Return sends it. Click to let the keys play (W A S D walk, letters are hotkeys).</source>
        <translation>Chat on: typing goes into the chat line and Return sends it. Click to let the keys play (W A S D walk, letters are hotkeys).</translation>
    </message>
    <message id="chat_mode_button_off_tooltip">
        <source>Chat off: the keys play (W A S D walk, letters are hotkeys); Return opens the chat line for one message. Click to type into the chat line.</source>
        <translation>Chat off: the keys play (W A S D walk, letters are hotkeys); Return opens the chat line for one message. Click to type into the chat line.</translation>
    </message>
    <message id="chat_channel_list_button">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="chat_channel_list_button_tooltip">
        <source>Open a channel from the server's list, or a private channel with a player.</source>
        <translation>Open a channel from the server's list, or a private channel with a player.</translation>
    </message>
    <message id="chat_close_channel_button">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="chat_close_channel_button_tooltip">
        <source>Leave this channel and close its tab.</source>
        <translation>Leave this channel and close its tab.</translation>
    </message>
    <message id="chat_ignore_list_button">
        <source>Ignore list</source>
        <translation>Ignore list</translation>
    </message>
    <message id="chat_ignore_list_button_tooltip">
        <source>The players whose messages you do not want to see, and those you always want to see. Marked for a moment when a message was kept back.</source>
        <translation>The players whose messages you do not want to see, and those you always want to see. Marked for a moment when a message was kept back.</translation>
    </message>
    <message id="chat_secondary_chat_selector">
        <source>Secondary Chat</source>
        <translation>Secondary Chat</translation>
    </message>
    <message id="chat_secondary_chat_selector_tooltip">
        <source>The chat shown beside the current tab. Right-click to choose a channel for it, or for the menu of the one shown there.</source>
        <translation>The chat shown beside the current tab. Right-click to choose a channel for it, or for the menu of the one shown there.</translation>
    </message>
    <message id="chat_server_log_button">
        <source>Server messages</source>
        <translation>Server messages</translation>
    </message>
    <message id="chat_server_log_button_checked_tooltip">
        <source>This channel shows the server's messages too. Click to show them in the server log only.</source>
        <translation>This channel shows the server's messages too. Click to show them in the server log only.</translation>
    </message>
    <message id="chat_server_log_button_tooltip">
        <source>Click to show the server's messages in this channel too.</source>
        <translation>Click to show the server's messages in this channel too.</translation>
    </message>
    <message id="chat_speech_volume_say">
        <source>Say</source>
        <translation>Say</translation>
    </message>
    <message id="chat_speech_volume_tooltip">
        <source>How loud the next line is said in the local chat: say, yell or whisper. Click to change.</source>
        <translation>How loud the next line is said in the local chat: say, yell or whisper. Click to change.</translation>
    </message>
    <message id="chat_speech_volume_whisper">
        <source>Whisper</source>
        <translation>Whisper</translation>
    </message>
    <message id="chat_speech_volume_yell">
        <source>Yell</source>
        <translation>Yell</translation>
    </message>
    <message id="chat_tracer_options_button">
        <source>Search options</source>
        <translation>Search options</translation>
    </message>
    <message id="chat_tracer_options_button_tooltip">
        <source>Who may find out where your character is.</source>
        <translation>Who may find out where your character is.</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <source>Local Chat</source>
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <source>Server Log</source>
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="chat_channel_name_character_tracking">
        <source>Character Tracking</source>
        <translation>Character Tracking</translation>
    </message>
    <message id="chat_account_warning_caption">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <source>Your message contains your account password and was not sent. Never tell anyone your password.</source>
        <translation>Your message contains your account password and was not sent. Never tell anyone your password.</translation>
    </message>
    <message id="ignoring_player_log_message">
        <source>You are now ignoring %1.</source>
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="unignoring_player_log_message">
        <source>You are no longer ignoring %1.</source>
        <translation>You are no longer ignoring %1.</translation>
    </message>
    <message id="chat_channel_closed_message">
        <source>The channel has been closed. You need to re-join the channel if you get invited.</source>
        <translation>The channel has been closed. You need to re-join the channel if you get invited.</translation>
    </message>
    <message id="chat_team_finder_channel_closed_message">
        <source>The team channel has been closed.</source>
        <translation>The team channel has been closed.</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <source>Welcome to the help channel. Ask your questions about the game here; please keep to the topic.</source>
        <translation>Welcome to the help channel. Ask your questions about the game here; please keep to the topic.</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <source>Here you may offer and look for trades. Offers only, please.</source>
        <translation>Here you may offer and look for trades. Offers only, please.</translation>
    </message>
    <message id="chat_channel_participants">
        <source>Channel participants: %1</source>
        <translation>Channel participants: %1</translation>
    </message>
    <message id="chat_user_entered_channel">
        <source> has joined the channel.</source>
        <translation> has joined the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <source> has left the channel.</source>
        <translation> has left the channel.</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <source>%1 whispers:</source>
        <translation>%1 whispers:</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <source>%1 says:</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <source>%1 yells:</source>
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <source>%1 casts:</source>
        <translation>%1 casts:</translation>
    </message>
    <message id="speech_npc_header">
        <source>%1 says:</source>
        <translation>%1 says:</translation>
    </message>
    <message id="sorry_not_possible">
        <source>Sorry, not possible.</source>
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="there_is_no_way">
        <source>There is no way.</source>
        <translation>There is no way.</translation>
    </message>
    <message id="destination_out_of_range">
        <source>Destination is out of range.</source>
        <translation>Destination is out of range.</translation>
    </message>
    <message id="first_go_upstairs">
        <source>First go upstairs.</source>
        <translation>First go upstairs.</translation>
    </message>
    <message id="first_go_downstairs">
        <source>First go downstairs.</source>
        <translation>First go downstairs.</translation>
    </message>
    <message id="error_code_internal">
        <source>An internal error occurred.</source>
        <translation>An internal error occurred.</translation>
    </message>
    <message id="store_coin_balance">
        <source>Coins: %1</source>
        <translation>Coins: %1</translation>
    </message>
    <message id="store_coin_balance_updating">
        <source>Coins: %1 (being updated)</source>
        <translation>Coins: %1 (being updated)</translation>
    </message>
    <message id="store_coin_balance_tooltip">
        <source>Transferable coins: %1&lt;br&gt;Reserved coins: %2&lt;br&gt;Tournament coins: %3</source>
        <translation>Transferable coins: %1&lt;br&gt;Reserved coins: %2&lt;br&gt;Tournament coins: %3</translation>
    </message>
    <message id="store_get_coins_button">
        <source>Get Coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="you_see_nothing">
        <source>You see nothing.</source>
        <translation>You see nothing.</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="death_dialog_caption">
        <source>You Are Dead</source>
        <translation>You Are Dead</translation>
    </message>
    <message id="death_dialog_regular_death">
        <source>You have died. Your character has lost some of its experience and skills.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>You have died. Your character has lost some of its experience and skills.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <source>You have died in an unfair fight. Your losses were reduced by %1 percent.&lt;br&gt;&lt;br&gt;%2</source>
        <translation>You have died in an unfair fight. Your losses were reduced by %1 percent.&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <source>You have died, but the adventurer's blessing kept your losses away.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>You have died, but the adventurer's blessing kept your losses away.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <source>You have died in a place without death penalty. You lost nothing.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>You have died in a place without death penalty. You lost nothing.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message id="death_dialog_store_button">
        <source>Press &lt;b&gt;Store&lt;/b&gt; to buy blessings that protect you from losses the next time.</source>
        <translation>Press &lt;b&gt;Store&lt;/b&gt; to buy blessings that protect you from losses the next time.</translation>
    </message>
    <message id="death_dialog_store_button_no_loss">
        <source>Press &lt;b&gt;Store&lt;/b&gt; to look at the blessings on offer.</source>
        <translation>Press &lt;b&gt;Store&lt;/b&gt; to look at the blessings on offer.</translation>
    </message>
    <message id="death_dialog_store_button_subsequent_blessing">
        <source>Press &lt;b&gt;Store&lt;/b&gt; to buy the blessing that softens your next death.</source>
        <translation>Press &lt;b&gt;Store&lt;/b&gt; to buy the blessing that softens your next death.</translation>
    </message>
    <message id="link_copy_warning_caption">
        <source>Copy Link</source>
        <translation>Copy Link</translation>
    </message>
    <message id="link_copy_warning_body">
        <source>The text you want to copy may contain a link. Links from other players can lead to dangerous websites. Copy it anyway?</source>
        <translation>The text you want to copy may contain a link. Links from other players can lead to dangerous websites. Copy it anyway?</translation>
    </message>
    <message id="edit_text_caption">
        <source>Edit Text</source>
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_show_text">
        <source>Show Text</source>
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_edit_list">
        <source>Edit List</source>
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_writable">
        <source>Nothing is written here yet.</source>
        <translation>Nothing is written here yet.</translation>
    </message>
    <message id="edit_text_unwritable">
        <source>Nothing is written here, and nothing can be written.</source>
        <translation>Nothing is written here, and nothing can be written.</translation>
    </message>
    <message id="edit_text_no_author">
        <source>You read the following text:</source>
        <translation>You read the following text:</translation>
    </message>
    <message id="edit_text_name_only">
        <source>You read the following text, written by %1:</source>
        <translation>You read the following text, written by %1:</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <source>You read the following text, written by %1 on %2:</source>
        <translation>You read the following text, written by %1 on %2:</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <source>You can enter a new text.</source>
        <translation>You can enter a new text.</translation>
    </message>
    <message id="edit_text_one_per_line">
        <source>Enter one name per line.</source>
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_text_phishing_warning">
        <source>Warning: nobody from the game team will ever ask for your password or account data in a letter.</source>
        <translation>Warning: nobody from the game team will ever ask for your password or account data in a letter.</translation>
    </message>
    <message id="edit_text_recently_traded_warning">
        <source>This object changed hands recently. Be careful with what its text asks of you.</source>
        <translation>This object changed hands recently. Be careful with what its text asks of you.</translation>
    </message>
    <message id="edit_text_report_button">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="selectamount_move_caption">
        <source>Move Objects</source>
        <translation>Move Objects</translation>
    </message>
    <message id="selectamount_stow_caption">
        <source>Stow Objects</source>
        <translation>Stow Objects</translation>
    </message>
    <message id="selectamount_retrieve_caption">
        <source>Retrieve Objects</source>
        <translation>Retrieve Objects</translation>
    </message>
    <message id="selectamount_set_desired_number">
        <source>Set the number of objects you want to %1:</source>
        <translation>Set the number of objects you want to %1:</translation>
    </message>
    <message id="selectamount_move">
        <source>move</source>
        <translation>move</translation>
    </message>
    <message id="selectamount_stow">
        <source>stow</source>
        <translation>stow</translation>
    </message>
    <message id="selectamount_retrieve">
        <source>retrieve</source>
        <translation>retrieve</translation>
    </message>
    <message id="hireling_configuration_caption">
        <source>Configure Your Hireling</source>
        <translation>Configure Your Hireling</translation>
    </message>
    <message id="hireling_configuration_name">
        <source>Enter the name of your new hireling:</source>
        <translation>Enter the name of your new hireling:</translation>
    </message>
    <message id="hireling_configuration_male">
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message id="hireling_configuration_female">
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message id="transfer_credits_caption">
        <source>Transfer Coins</source>
        <translation>Transfer Coins</translation>
    </message>
    <message id="transfer_credits_transferable">
        <source>Transferable coins: %1</source>
        <translation>Transferable coins: %1</translation>
    </message>
    <message id="transfer_credits_receiver">
        <source>Receiving character:</source>
        <translation>Receiving character:</translation>
    </message>
    <message id="transfer_credits_amount">
        <source>Coins to transfer: %1</source>
        <translation>Coins to transfer: %1</translation>
    </message>
    <message id="transfer_credits_transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <!-- The returner reward notice during the login. -->
    <message id="returner_reward_notification_caption">
        <source>Welcome Back</source>
        <translation>Welcome Back</translation>
    </message>
    <message id="returner_reward_notification_text">
        <source>Welcome back! A reward for returning players awaits you. Log in with a character to collect it.</source>
        <translation>Welcome back! A reward for returning players awaits you. Log in with a character to collect it.</translation>
    </message>
    <message id="returner_reward_notification_continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <!-- The reminder of due character-trade payments during the login, and the character trade dialog. -->
    <message id="charactertrade_dialog_caption">
        <source>Character Auction</source>
        <translation>Character Auction</translation>
    </message>
    <message id="charactertrade_character_description">
        <source>Level %1 %2, %3</source>
        <translation>Level %1 %2, %3</translation>
    </message>
    <message id="charactertrade_conditions_caption">
        <source>Sell conditions</source>
        <translation>Sell conditions</translation>
    </message>
    <message id="charactertrade_conditions_refresh_button">
        <source>Check Again</source>
        <translation>Check Again</translation>
    </message>
    <message id="charactertrade_minimum_bid_caption">
        <source>Minimum bid</source>
        <translation>Minimum bid</translation>
    </message>
    <message id="charactertrade_auction_end_caption">
        <source>Auction end</source>
        <translation>Auction end</translation>
    </message>
    <message id="charactertrade_available_caption">
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message id="charactertrade_featured_caption">
        <source>Featured</source>
        <translation>Featured</translation>
    </message>
    <message id="charactertrade_featured_counts">
        <source>Featured items: %1, highlights: %2</source>
        <translation>Featured items: %1, highlights: %2</translation>
    </message>
    <message id="charactertrade_check_button">
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message id="charactertrade_confirm_button">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="charactertrade_close_button">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="charactertrade_store_items_category">
        <source>Store Items</source>
        <translation>Store Items</translation>
    </message>
    <message id="charactertrade_store_items_template">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="charactertrade_confirmation_minimum_bid">
        <source>The auction of {#f0f0f0|%1} starts with a minimum bid of {#f0f0f0|%2} coins.</source>
        <translation>The auction of {#f0f0f0|%1} starts with a minimum bid of {#f0f0f0|%2} coins.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_end">
        <source>The auction ends on {#f0f0f0|%1}.</source>
        <translation>The auction ends on {#f0f0f0|%1}.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_fee">
        <source>Creating the auction costs a fee of {#f0f0f0|%1} coins.</source>
        <translation>Creating the auction costs a fee of {#f0f0f0|%1} coins.</translation>
    </message>
    <message id="charactertrade_confirmation_insecure_coins">
        <source>Coins that are not yet secured cannot be used for the fee.</source>
        <translation>Coins that are not yet secured cannot be used for the fee.</translation>
    </message>
    <message id="charactertrade_confirmation_no_refund">
        <source>The fee is not refunded, even if the character is not sold.</source>
        <translation>The fee is not refunded, even if the character is not sold.</translation>
    </message>
    <message id="charactertrade_confirmation_privacy_warning">
        <source>Bidders will see the character's details and the featured highlights.</source>
        <translation>Bidders will see the character's details and the featured highlights.</translation>
    </message>
    <message id="charactertrade_due_payment_caption">
        <source>Character Trade Payments Due</source>
        <translation>Character Trade Payments Due</translation>
    </message>
    <message id="charactertrade_due_payment_text">
        <source>Payments are due for characters you bought in character trades. Please pay them before the due date.</source>
        <translation>Payments are due for characters you bought in character trades. Please pay them before the due date.</translation>
    </message>
    <message id="charactertrade_due_payment_column_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="charactertrade_due_payment_column_amount">
        <source>Coins Due</source>
        <translation>Coins Due</translation>
    </message>
    <message id="charactertrade_due_payment_column_date">
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message id="charactertrade_due_payment_do_not_show_again">
        <source>Do not remind me again today</source>
        <translation>Do not remind me again today</translation>
    </message>
    <message id="charactertrade_due_payment_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="important_balancing_message_caption">
        <source>Important Balancing Changes</source>
        <translation>Important Balancing Changes</translation>
    </message>
    <message id="important_balancing_message_show_again">
        <source>Show this message again</source>
        <translation>Show this message again</translation>
    </message>
    <message id="survey_invitation_caption">
        <source>Survey Invitation</source>
        <translation>Survey Invitation</translation>
    </message>
    <message id="survey_invitation_until">
        <source>The survey is open until %1.</source>
        <translation>The survey is open until %1.</translation>
    </message>
    <message id="survey_invitation_ask_later">
        <source>Ask Later</source>
        <translation>Ask Later</translation>
    </message>
    <message id="aboutdialog_caption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="aboutdialog_clientype_regular">
        <source>Norva Client</source>
        <translation>Norva Client</translation>
    </message>
    <message id="aboutdialog_windows">
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message id="aboutdialog_macosx">
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_linux">
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="aboutdialog_website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message id="aboutdialog_licenses">
        <source>Third-Party Licences</source>
        <translation>Third-Party Licences</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="bugreport_caption">
        <source>Report a Bug</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="bugreport_type_map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="bugreport_type_typo">
        <source>Typo</source>
        <translation>Typo</translation>
    </message>
    <message id="bugreport_type_technical">
        <source>Technical Problem</source>
        <translation>Technical Problem</translation>
    </message>
    <message id="bugreport_type_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="bugreport_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="bugreport_not_authorised">
        <source>You are not authorised to report bugs.</source>
        <translation>You are not authorised to report bugs.</translation>
    </message>
    <message id="ruleviolation_caption">
        <source>Report a Rule Violation</source>
        <translation>Report a Rule Violation</translation>
    </message>
    <message id="ruleviolation_comment">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="ruleviolation_submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="new_report_too_soon_error">
        <source>You can only send a new report once the previous one has been handled.</source>
        <translation>You can only send a new report once the previous one has been handled.</translation>
    </message>
    <message id="ruleviolation_translation">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="insulting_reason_caption">
        <source>Insulting</source>
        <translation>Insulting</translation>
    </message>
    <message id="racist_reason_caption">
        <source>Racist</source>
        <translation>Racist</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <source>Sexually related</source>
        <translation>Sexually related</translation>
    </message>
    <message id="drug_related_reason_caption">
        <source>Drug-related</source>
        <translation>Drug-related</translation>
    </message>
    <message id="harassing_reason_caption">
        <source>Harassing</source>
        <translation>Harassing</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <source>Generally objectionable</source>
        <translation>Generally objectionable</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <source>Advertising a brand, product or service</source>
        <translation>Advertising a brand, product or service</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <source>Advertising content not related to the game</source>
        <translation>Advertising content not related to the game</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <source>Advertising the sale of game goods for real money</source>
        <translation>Advertising the sale of game goods for real money</translation>
    </message>
    <message id="religious_political_reason_caption">
        <source>Religious or political</source>
        <translation>Religious or political</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <source>Supporting a rule violation</source>
        <translation>Supporting a rule violation</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <source>Repeated statements</source>
        <translation>Repeated statements</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <source>Badly formatted or nonsensical</source>
        <translation>Badly formatted or nonsensical</translation>
    </message>
    <message id="off_topic_reason_caption">
        <source>Off-topic</source>
        <translation>Off-topic</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <source>Violating a language restriction</source>
        <translation>Violating a language restriction</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <source>Disclosing personal data of others</source>
        <translation>Disclosing personal data of others</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <source>Bug abuse</source>
        <translation>Bug abuse</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <source>Using unofficial software to play</source>
        <translation>Using unofficial software to play</translation>
    </message>
    <message id="pretending_to_be_orlwick_reason_caption">
        <source>Pretending to be a member of the game's staff</source>
        <translation>Pretending to be a member of the game's staff</translation>
    </message>
    <message id="wrong_information_about_orlwick_reason_caption">
        <source>Spreading false information about the game's staff</source>
        <translation>Spreading false information about the game's staff</translation>
    </message>
    <message id="boycott_orlwick_reason_caption">
        <source>Calling for a boycott against the game's staff</source>
        <translation>Calling for a boycott against the game's staff</translation>
    </message>
    <message id="false_information_to_orlwick_reason_caption">
        <source>Giving false information to the game's staff</source>
        <translation>Giving false information to the game's staff</translation>
    </message>
    <message id="account_theft_reason_caption">
        <source>Account theft or hacking</source>
        <translation>Account theft or hacking</translation>
    </message>
    <message id="attacking_orlwick_reason_caption">
        <source>Attacking the game's service</source>
        <translation>Attacking the game's service</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <source>Violating applicable law</source>
        <translation>Violating applicable law</translation>
    </message>
    <message id="norva_service_agreement_reason_caption">
        <source>Violating the service agreement</source>
        <translation>Violating the service agreement</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <source>Violating the rights of a third party</source>
        <translation>Violating the rights of a third party</translation>
    </message>
    <message id="insulting_name_example">
        <source>The name insults other players, for example with swear words.</source>
        <translation>The name insults other players, for example with swear words.</translation>
    </message>
    <message id="racist_name_example">
        <source>The name attacks people for their origin, skin colour or ethnicity.</source>
        <translation>The name attacks people for their origin, skin colour or ethnicity.</translation>
    </message>
    <message id="sexually_related_name_example">
        <source>The name refers to sexual acts or body parts.</source>
        <translation>The name refers to sexual acts or body parts.</translation>
    </message>
    <message id="drug_related_name_example">
        <source>The name refers to illegal drugs or their use.</source>
        <translation>The name refers to illegal drugs or their use.</translation>
    </message>
    <message id="harassing_name_example">
        <source>The name mocks, threatens or bullies a certain person.</source>
        <translation>The name mocks, threatens or bullies a certain person.</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <source>The name is offensive in a way not listed above.</source>
        <translation>The name is offensive in a way not listed above.</translation>
    </message>
    <message id="advertising_brand_name_example">
        <source>The name advertises a brand, product or service.</source>
        <translation>The name advertises a brand, product or service.</translation>
    </message>
    <message id="advertising_rl_name_example">
        <source>The name advertises a website, stream or anything else outside the game.</source>
        <translation>The name advertises a website, stream or anything else outside the game.</translation>
    </message>
    <message id="advertising_money_name_example">
        <source>The name offers game goods or characters for real money.</source>
        <translation>The name offers game goods or characters for real money.</translation>
    </message>
    <message id="religious_political_name_example">
        <source>The name refers to a religious or political figure or movement.</source>
        <translation>The name refers to a religious or political figure or movement.</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <source>The name calls for or supports breaking the rules.</source>
        <translation>The name calls for or supports breaking the rules.</translation>
    </message>
    <message id="insulting_statement_example">
        <source>The statement insults other players, for example with swear words.</source>
        <translation>The statement insults other players, for example with swear words.</translation>
    </message>
    <message id="racist_statement_example">
        <source>The statement attacks people for their origin, skin colour or ethnicity.</source>
        <translation>The statement attacks people for their origin, skin colour or ethnicity.</translation>
    </message>
    <message id="sexually_related_statement_example">
        <source>The statement refers to sexual acts or body parts.</source>
        <translation>The statement refers to sexual acts or body parts.</translation>
    </message>
    <message id="drug_related_statement_example">
        <source>The statement refers to illegal drugs or their use.</source>
        <translation>The statement refers to illegal drugs or their use.</translation>
    </message>
    <message id="harassing_statement_example">
        <source>The statement mocks, threatens or bullies a certain person.</source>
        <translation>The statement mocks, threatens or bullies a certain person.</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <source>The statement is offensive in a way not listed above.</source>
        <translation>The statement is offensive in a way not listed above.</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <source>The same statement is sent again and again.</source>
        <translation>The same statement is sent again and again.</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <source>The statement is random characters or makes no sense.</source>
        <translation>The statement is random characters or makes no sense.</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <source>The statement advertises a brand, product or service.</source>
        <translation>The statement advertises a brand, product or service.</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <source>The statement advertises a website, stream or anything else outside the game.</source>
        <translation>The statement advertises a website, stream or anything else outside the game.</translation>
    </message>
    <message id="advertising_money_statement_example">
        <source>The statement offers game goods or characters for real money.</source>
        <translation>The statement offers game goods or characters for real money.</translation>
    </message>
    <message id="religious_political_statement_example">
        <source>The statement discusses religious or political topics in public.</source>
        <translation>The statement discusses religious or political topics in public.</translation>
    </message>
    <message id="off_topic_statement_example">
        <source>The statement does not fit the topic of the channel.</source>
        <translation>The statement does not fit the topic of the channel.</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <source>The statement is not in the language the channel or world asks for.</source>
        <translation>The statement is not in the language the channel or world asks for.</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <source>The statement reveals the real name, address or other personal data of someone.</source>
        <translation>The statement reveals the real name, address or other personal data of someone.</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <source>The statement calls for or supports breaking the rules.</source>
        <translation>The statement calls for or supports breaking the rules.</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <source>The statement shows that a fault of the game is being used for an advantage.</source>
        <translation>The statement shows that a fault of the game is being used for an advantage.</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <source>The statement shows that a program plays the character.</source>
        <translation>The statement shows that a program plays the character.</translation>
    </message>
    <message id="pretending_to_be_orlwick_statement_example">
        <source>The speaker claims to be a member of the game's staff.</source>
        <translation>The speaker claims to be a member of the game's staff.</translation>
    </message>
    <message id="wrong_information_about_orlwick_statement_example">
        <source>The statement spreads false claims about the game's staff.</source>
        <translation>The statement spreads false claims about the game's staff.</translation>
    </message>
    <message id="boycott_orlwick_statement_example">
        <source>The statement calls others to boycott the game or its staff.</source>
        <translation>The statement calls others to boycott the game or its staff.</translation>
    </message>
    <message id="false_information_to_orlwick_statement_example">
        <source>The speaker gave false information to the game's staff.</source>
        <translation>The speaker gave false information to the game's staff.</translation>
    </message>
    <message id="account_theft_statement_example">
        <source>The statement tries to get someone's account data or tells of a stolen account.</source>
        <translation>The statement tries to get someone's account data or tells of a stolen account.</translation>
    </message>
    <message id="attacking_orlwick_statement_example">
        <source>The statement plans or tells of an attack on the game's servers or website.</source>
        <translation>The statement plans or tells of an attack on the game's servers or website.</translation>
    </message>
    <message id="applicable_law_statement_example">
        <source>The statement breaks the law, for example with threats or fraud.</source>
        <translation>The statement breaks the law, for example with threats or fraud.</translation>
    </message>
    <message id="norva_service_agreement_statement_example">
        <source>The statement breaks the service agreement of the game.</source>
        <translation>The statement breaks the service agreement of the game.</translation>
    </message>
    <message id="right_third_party_statement_example">
        <source>The statement breaks the rights of others, for example their copyright.</source>
        <translation>The statement breaks the rights of others, for example their copyright.</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <source>The character is played by a program instead of a person.</source>
        <translation>The character is played by a program instead of a person.</translation>
    </message>
    <message id="highscores_world_pvp_open">
        <source>Open PvP</source>
        <translation>Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_optional">
        <source>Optional PvP</source>
        <translation>Optional PvP</translation>
    </message>
    <message id="highscores_world_pvp_hardcore">
        <source>Hardcore PvP</source>
        <translation>Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_open">
        <source>Retro Open PvP</source>
        <translation>Retro Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_hardcore">
        <source>Retro Hardcore PvP</source>
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="container_not_found">
        <source>Container not found</source>
        <translation>Container not found</translation>
    </message>
    <message id="quickloot_categories_tooltip_caption">
        <source>Quick loot categories:&lt;br&gt;</source>
        <translation>Quick loot categories:&lt;br&gt;</translation>
    </message>
    <message id="screenshot_saved">
        <source>Screenshot (%1) saved in %2.</source>
        <translation>Screenshot (%1) saved in %2.</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>A game file is damaged. Please restart the client to repair it.</source>
        <translation>A game file is damaged. Please restart the client to repair it.</translation>
    </message>
    <message id="login_wait_delay">
        <source>You will be connected in %1.</source>
        <translation>You will be connected in %1.</translation>
    </message>
    <message id="warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="game_server_not_responding">
        <source>The game server is not responding. The connection will be closed if it does not answer again.</source>
        <translation>The game server is not responding. The connection will be closed if it does not answer again.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <source>Closing the connection in %1.</source>
        <translation>Closing the connection in %1.</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <source>The game server could not be reached. Reconnection attempt %1.</source>
        <translation>The game server could not be reached. Reconnection attempt %1.</translation>
    </message>
    <message id="connection_lost_caption">
        <source>Connection Lost</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <source>The connection to the game server was lost.

Reason: %1</source>
        <translation>The connection to the game server was lost.

Reason: %1</translation>
    </message>
    <message id="connection_failed_caption">
        <source>Connection Failed</source>
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <source>The connection to the game server could not be established.

Reason: %1</source>
        <translation>The connection to the game server could not be established.

Reason: %1</translation>
    </message>
    <message id="client_too_old">
        <source>This client is too old for the game server. Restart it to install the update.</source>
        <translation>This client is too old for the game server. Restart it to install the update.</translation>
    </message>
    <message id="restart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="quit_game_exit_button">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="quit_game_logout_warning">
        <source>Do you want to exit the game or log out and return to the character list?</source>
        <translation>Do you want to exit the game or log out and return to the character list?</translation>
    </message>
    <message id="quit_game_end_tutorial_warning">
        <source>Do you want to end the tutorial and exit the game?</source>
        <translation>Do you want to end the tutorial and exit the game?</translation>
    </message>
    <message id="market_category_armors">
        <source>Armors</source>
        <translation>Armors</translation>
    </message>
    <message id="market_category_amulets">
        <source>Amulets</source>
        <translation>Amulets</translation>
    </message>
    <message id="market_category_boots">
        <source>Boots</source>
        <translation>Boots</translation>
    </message>
    <message id="market_category_containers">
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message id="market_category_decoration">
        <source>Decoration</source>
        <translation>Decoration</translation>
    </message>
    <message id="market_category_food">
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message id="market_category_helmets">
        <source>Helmets and Hats</source>
        <translation>Helmets and Hats</translation>
    </message>
    <message id="market_category_legs">
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <source>Potions</source>
        <translation>Potions</translation>
    </message>
    <message id="market_category_rings">
        <source>Rings</source>
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <source>Runes</source>
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <source>Shields</source>
        <translation>Shields</translation>
    </message>
    <message id="market_category_tools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="market_category_valuables">
        <source>Valuables</source>
        <translation>Valuables</translation>
    </message>
    <message id="market_category_ammo">
        <source>Ammunition</source>
        <translation>Ammunition</translation>
    </message>
    <message id="market_category_axes">
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message id="market_category_clubs">
        <source>Clubs</source>
        <translation>Clubs</translation>
    </message>
    <message id="market_category_distanceweapons">
        <source>Distance Weapons</source>
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_swords">
        <source>Swords</source>
        <translation>Swords</translation>
    </message>
    <message id="market_category_wands">
        <source>Wands and Rods</source>
        <translation>Wands and Rods</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <source>Premium Scrolls</source>
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_norvacoins">
        <source>Norva Coins</source>
        <translation>Norva Coins</translation>
    </message>
    <message id="market_category_creature_products">
        <source>Creature Products</source>
        <translation>Creature Products</translation>
    </message>
    <message id="market_category_quiver">
        <source>Quivers</source>
        <translation>Quivers</translation>
    </message>
    <message id="market_category_retrieve">
        <source>Retrieve</source>
        <translation>Retrieve</translation>
    </message>
    <message id="market_category_unsorted">
        <source>Unsorted</source>
        <translation>Unsorted</translation>
    </message>
    <message id="market_category_all_weapons">
        <source>All Weapons</source>
        <translation>All Weapons</translation>
    </message>
    <message id="market_category_gold">
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message id="market_category_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="market_category_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="market_category_unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <source>Do you really want to leave the game?</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_options">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="buttonbar_logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <!-- The button bar's store button and its indicators. -->
    <message id="buttonbar_store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="buttonbar_store_new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="buttonbar_store_sale">
        <source>Sale</source>
        <translation>Sale</translation>
    </message>
    <!-- The button bar's news button. -->
    <message id="buttonbar_news">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="premium_panel_caption">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="inventory_soul">
        <source>Soul:</source>
        <translation>Soul:</translation>
    </message>
    <message id="inventory_capacity">
        <source>Cap:</source>
        <translation>Cap:</translation>
    </message>
    <message id="inventory_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="inventory_blessings">
        <source>Blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="inventory_blessing_tooltip">
        <source>Your blessings:
%1</source>
        <translation>Your blessings:
%1</translation>
    </message>
    <message id="inventory_blessing_tooltip_empty">
        <source>You have no blessings.</source>
        <translation>You have no blessings.</translation>
    </message>
    <message id="optionsmenu_statusbar_enabled">
        <source>Show Status Bar</source>
        <translation>Show Status Bar</translation>
    </message>
    <message id="optionsmenu_statuspanel_enabled">
        <source>Show Hit Points and Mana Panel</source>
        <translation>Show Hit Points and Mana Panel</translation>
    </message>
    <message id="statusbar_position_top">
        <source>Move to Top</source>
        <translation>Move to Top</translation>
    </message>
    <message id="statusbar_position_left">
        <source>Move to Left</source>
        <translation>Move to Left</translation>
    </message>
    <message id="statusbar_position_right">
        <source>Move to Right</source>
        <translation>Move to Right</translation>
    </message>
    <message id="statusbar_position_bottom">
        <source>Move to Bottom</source>
        <translation>Move to Bottom</translation>
    </message>
    <message id="statusbar_style_default">
        <source>Default Style</source>
        <translation>Default Style</translation>
    </message>
    <message id="statusbar_style_compact">
        <source>Compact Style</source>
        <translation>Compact Style</translation>
    </message>
    <message id="statusbar_style_large">
        <source>Large Style</source>
        <translation>Large Style</translation>
    </message>
    <message id="statusbar_style_parallel">
        <source>Parallel Style</source>
        <translation>Parallel Style</translation>
    </message>
    <message id="statusbar_show_level">
        <source>Show Level and Experience</source>
        <translation>Show Level and Experience</translation>
    </message>
    <message id="statusbar_show_magic_level">
        <source>Show Magic Level</source>
        <translation>Show Magic Level</translation>
    </message>
    <message id="statusbar_show_axe_fighting">
        <source>Show Axe Fighting</source>
        <translation>Show Axe Fighting</translation>
    </message>
    <message id="statusbar_show_club_fighting">
        <source>Show Club Fighting</source>
        <translation>Show Club Fighting</translation>
    </message>
    <message id="statusbar_show_distance_fighting">
        <source>Show Distance Fighting</source>
        <translation>Show Distance Fighting</translation>
    </message>
    <message id="statusbar_show_fist_fighting">
        <source>Show Fist Fighting</source>
        <translation>Show Fist Fighting</translation>
    </message>
    <message id="statusbar_show_shielding">
        <source>Show Shielding</source>
        <translation>Show Shielding</translation>
    </message>
    <message id="statusbar_show_sword_fighting">
        <source>Show Sword Fighting</source>
        <translation>Show Sword Fighting</translation>
    </message>
    <message id="statusbar_show_fishing">
        <source>Show Fishing</source>
        <translation>Show Fishing</translation>
    </message>
    <message id="playerstatus_poisoned">
        <source>You are poisoned.</source>
        <translation>You are poisoned.</translation>
    </message>
    <message id="playerstatus_burning">
        <source>You are burning.</source>
        <translation>You are burning.</translation>
    </message>
    <message id="playerstatus_electrified">
        <source>You are electrified.</source>
        <translation>You are electrified.</translation>
    </message>
    <message id="playerstatus_drunk">
        <source>You are drunk.</source>
        <translation>You are drunk.</translation>
    </message>
    <message id="playerstatus_manashield">
        <source>You are protected by a magic shield.</source>
        <translation>You are protected by a magic shield.</translation>
    </message>
    <message id="playerstatus_paralysed">
        <source>You are paralysed.</source>
        <translation>You are paralysed.</translation>
    </message>
    <message id="playerstatus_hasted">
        <source>You are hasted.</source>
        <translation>You are hasted.</translation>
    </message>
    <message id="playerstatus_fighting">
        <source>You may not log out during a fight.</source>
        <translation>You may not log out during a fight.</translation>
    </message>
    <message id="playerstatus_drowning">
        <source>You are drowning.</source>
        <translation>You are drowning.</translation>
    </message>
    <message id="playerstatus_freezing">
        <source>You are freezing.</source>
        <translation>You are freezing.</translation>
    </message>
    <message id="playerstatus_dazzled">
        <source>You are dazzled.</source>
        <translation>You are dazzled.</translation>
    </message>
    <message id="playerstatus_cursed">
        <source>You are cursed.</source>
        <translation>You are cursed.</translation>
    </message>
    <message id="playerstatus_strengthened">
        <source>You are strengthened.</source>
        <translation>You are strengthened.</translation>
    </message>
    <message id="playerstatus_pzblock">
        <source>You may not log out or enter a protection zone.</source>
        <translation>You may not log out or enter a protection zone.</translation>
    </message>
    <message id="playerstatus_pz">
        <source>You are within a protection zone.</source>
        <translation>You are within a protection zone.</translation>
    </message>
    <message id="playerstatus_bleeding">
        <source>You are bleeding.</source>
        <translation>You are bleeding.</translation>
    </message>
    <message id="playerstatus_rooted">
        <source>You are rooted and cannot move.</source>
        <translation>You are rooted and cannot move.</translation>
    </message>
    <message id="playerstatus_feared">
        <source>You are feared and run away.</source>
        <translation>You are feared and run away.</translation>
    </message>
    <message id="playerstatus_hungry">
        <source>You are hungry.</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="playerstatus_guildwar">
        <source>Your guild is at war.</source>
        <translation>Your guild is at war.</translation>
    </message>
    <message id="playerstatus_hex_lesser">
        <source>You are struck by a lesser hex:
%1</source>
        <translation>You are struck by a lesser hex:
%1</translation>
    </message>
    <message id="playerstatus_hex_intense">
        <source>You are struck by an intense hex:
%1
%2</source>
        <translation>You are struck by an intense hex:
%1
%2</translation>
    </message>
    <message id="playerstatus_hex_greater">
        <source>You are struck by a greater hex:
%1
%2
%3</source>
        <translation>You are struck by a greater hex:
%1
%2
%3</translation>
    </message>
    <message id="playerstatus_hex_lesser_effect">
        <source>- The healing you receive is reduced.</source>
        <translation>- The healing you receive is reduced.</translation>
    </message>
    <message id="playerstatus_hex_intense_effect">
        <source>- The damage you deal is reduced.</source>
        <translation>- The damage you deal is reduced.</translation>
    </message>
    <message id="playerstatus_hex_greater_effect">
        <source>- Your maximum hit points are reduced.</source>
        <translation>- Your maximum hit points are reduced.</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport">
        <source>You are in a hazardous area:
%1</source>
        <translation>You are in a hazardous area:
%1</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters">
        <source>You are in a hazardous area:
%1
%2</source>
        <translation>You are in a hazardous area:
%1
%2</translation>
    </message>
    <message id="playerstatus_hrdamageincrease">
        <source>You are in a hazardous area:
%1
%2
%3</source>
        <translation>You are in a hazardous area:
%1
%2
%3</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection">
        <source>You are in a hazardous area:
%1
%2
%3
%4</source>
        <translation>You are in a hazardous area:
%1
%2
%3
%4</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss">
        <source>You are in a hazardous area:
%1
%2
%3
%4
%5</source>
        <translation>You are in a hazardous area:
%1
%2
%3
%4
%5</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport_effect">
        <source>- Creatures may appear right next to you (%1% chance).</source>
        <translation>- Creatures may appear right next to you (%1% chance).</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters_effect">
        <source>- A defeated creature may call further creatures (%1% chance).</source>
        <translation>- A defeated creature may call further creatures (%1% chance).</translation>
    </message>
    <message id="playerstatus_hrdamageincrease_effect">
        <source>- Creatures deal %1% more damage.</source>
        <translation>- Creatures deal %1% more damage.</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection_effect">
        <source>- A defeated creature may rise again (%1% chance).</source>
        <translation>- A defeated creature may rise again (%1% chance).</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss_effect">
        <source>- A blow may take %1% of your hit points and %2% of your mana.</source>
        <translation>- A blow may take %1% of your hit points and %2% of your mana.</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <source>You attacked another player.</source>
        <translation>You attacked another player.</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <source>A member of your party attacked another player.</source>
        <translation>A member of your party attacked another player.</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <source>You are an aggressor.</source>
        <translation>You are an aggressor.</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <source>You killed players without justification.</source>
        <translation>You killed players without justification.</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <source>You killed too many players without justification.</source>
        <translation>You killed too many players without justification.</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <source>You may take revenge on a player who killed you.</source>
        <translation>You may take revenge on a player who killed you.</translation>
    </message>
    <message id="unjustified_points_caption">
        <source>Unjustified Points</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustified_points_skull_duration">
        <source>Skull time left (days):</source>
        <translation>Skull time left (days):</translation>
    </message>
    <message id="unjustified_points_kills_left_day">
        <source>Kills left today:</source>
        <translation>Kills left today:</translation>
    </message>
    <message id="unjustified_points_kills_left_week">
        <source>Kills left this week:</source>
        <translation>Kills left this week:</translation>
    </message>
    <message id="unjustified_points_kills_left_month">
        <source>Kills left this month:</source>
        <translation>Kills left this month:</translation>
    </message>
    <message id="unjustified_points_open_pvp_situations">
        <source>Open PvP situations:</source>
        <translation>Open PvP situations:</translation>
    </message>
    <message id="chat_invite_player_caption">
        <source>Invite Player</source>
        <translation>Invite Player</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <source>Exclude Player</source>
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_enter_character_name">
        <source>Enter the name of the character:</source>
        <translation>Enter the name of the character:</translation>
    </message>
    <message id="chat_invalid_channel">
        <source>This is not a chat channel.</source>
        <translation>This is not a chat channel.</translation>
    </message>
    <message id="chat_save_contents">
        <source>Channel %1 saved at %2</source>
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_append_contents">
        <source>Channel %1 appended to '%2'</source>
        <translation>Channel %1 appended to '%2'</translation>
    </message>
    <message id="chat_save_contents_failed">
        <source>Channel %1 could not be saved to '%2': %3</source>
        <translation>Channel %1 could not be saved to '%2': %3</translation>
    </message>
    <message id="character_configuration_file_kept_aside">
        <source>Your settings in '%1' could not be loaded, so the defaults are used for them. The file stays as it is and changes to these settings are not saved while you play this character; a copy was kept as '%2'.</source>
        <translation>Your settings in '%1' could not be loaded, so the defaults are used for them. The file stays as it is and changes to these settings are not saved while you play this character; a copy was kept as '%2'.</translation>
    </message>
    <message id="character_configuration_file_left_unchanged">
        <source>Your settings in '%1' could not be loaded, so the defaults are used for them. The file stays as it is and changes to these settings are not saved while you play this character.</source>
        <translation>Your settings in '%1' could not be loaded, so the defaults are used for them. The file stays as it is and changes to these settings are not saved while you play this character.</translation>
    </message>
    <message id="character_configuration_file_empty">
        <source>Your settings file '%1' was empty, so the defaults are used for these settings.</source>
        <translation>Your settings file '%1' was empty, so the defaults are used for these settings.</translation>
    </message>
    <message id="character_configuration_not_saved">
        <source>Your character's settings could not be saved in '%1' (%2). The settings saved before were kept; this session's changes to them are lost.</source>
        <translation>Your character's settings could not be saved in '%1' (%2). The settings saved before were kept; this session's changes to them are lost.</translation>
    </message>
    <message id="recently_traded_titel">
        <source>Recently Traded</source>
        <translation>Recently Traded</translation>
    </message>
    <message id="recently_traded_text">
        <source>%1 has traded with you recently.</source>
        <translation>%1 has traded with you recently.</translation>
    </message>
    <message id="open_chat_channel_caption">
        <source>Open Channel</source>
        <translation>Open Channel</translation>
    </message>
    <message id="open_private_chat_channel_description">
        <source>Or open a private channel with:</source>
        <translation>Or open a private channel with:</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="white_blacklist_caption">
        <source>Edit Lists</source>
        <translation>Edit Lists</translation>
    </message>
    <message id="blacklist_active">
        <source>Ignore listed players</source>
        <translation>Ignore listed players</translation>
    </message>
    <message id="whitelist_active">
        <source>Never ignore allowed players</source>
        <translation>Never ignore allowed players</translation>
    </message>
    <message id="ignore_yelling">
        <source>Ignore yelling</source>
        <translation>Ignore yelling</translation>
    </message>
    <message id="ignore_private_messages">
        <source>Ignore private messages</source>
        <translation>Ignore private messages</translation>
    </message>
    <message id="allow_vips">
        <source>Allow VIPs</source>
        <translation>Allow VIPs</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="container_caption">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="container_page_information">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="container_more_pages_tooltip">
        <source>This container may hold more pages than shown.</source>
        <translation>This container may hold more pages than shown.</translation>
    </message>
    <message id="container_depot_search_tooltip">
        <source>Search the depot</source>
        <translation>Search the depot</translation>
    </message>
    <message id="inventory_capacity_lenshelp_caption">
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="inventory_capacity_lenshelp">
        <source>The weight you can still carry. Objects you pick up or wear add their weight; at zero you can take nothing more.</source>
        <translation>The weight you can still carry. Objects you pick up or wear add their weight; at zero you can take nothing more.</translation>
    </message>
    <message id="container_lenshelp_caption">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="container_lenshelp">
        <source>Shows the objects in an open container. Drag objects to move them, use the arrows to turn pages.</source>
        <translation>Shows the objects in an open container. Drag objects to move them, use the arrows to turn pages.</translation>
    </message>
    <message id="tutorial_hint_caption">
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <source>Alternative Controls</source>
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_zuvuredu">
        <source>Welcome to Norva</source>
        <translation>Welcome to Norva</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <source>Your New Vocation</source>
        <translation>Your New Vocation</translation>
    </message>
    <message id="battlelist_caption">
        <source>Battle List</source>
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_empty">
        <source>No creatures in sight.</source>
        <translation>No creatures in sight.</translation>
    </message>
    <message id="battlelist_empty_filtered">
        <source>The filters hide every creature in sight.</source>
        <translation>The filters hide every creature in sight.</translation>
    </message>
    <message id="battlelist_empty_party">
        <source>No party members.</source>
        <translation>No party members.</translation>
    </message>
    <message id="battlelist_row_distance_own_field">
        <source>On your field</source>
        <translation>On your field</translation>
    </message>
    <message id="battlelist_row_distance_one_field">
        <source>1 field away</source>
        <translation>1 field away</translation>
    </message>
    <message id="battlelist_row_distance_fields">
        <source>%1 fields away</source>
        <translation>%1 fields away</translation>
    </message>
    <message id="battlelist_row_out_of_view">
        <source>Out of view</source>
        <translation>Out of view</translation>
    </message>
    <message id="battlelist_party_caption">
        <source>Party List</source>
        <translation>Party List</translation>
    </message>
    <message id="battlelist_can_not_open_more">
        <source>You cannot open any more battle lists.</source>
        <translation>You cannot open any more battle lists.</translation>
    </message>
    <message id="battlelist_party_can_not_open_more">
        <source>You cannot open the party list, too many battle lists are open.</source>
        <translation>You cannot open the party list, too many battle lists are open.</translation>
    </message>
    <message id="battlelist_need_premium">
        <source>You need a premium account to open more battle lists.</source>
        <translation>You need a premium account to open more battle lists.</translation>
    </message>
    <message id="battlelist_rename">
        <source>Rename Battle List</source>
        <translation>Rename Battle List</translation>
    </message>
    <message id="battlelist_rename_text">
        <source>Enter a new name for this battle list:</source>
        <translation>Enter a new name for this battle list:</translation>
    </message>
    <message id="battlelist_open_secondary">
        <source>Open New Battle List</source>
        <translation>Open New Battle List</translation>
    </message>
    <message id="battlelist_make_primary">
        <source>Make Primary Battle List</source>
        <translation>Make Primary Battle List</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <source>Sort by Display Time Ascending</source>
        <translation>Sort by Display Time Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <source>Sort by Display Time Descending</source>
        <translation>Sort by Display Time Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <source>Sort by Distance Ascending</source>
        <translation>Sort by Distance Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <source>Sort by Distance Descending</source>
        <translation>Sort by Distance Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <source>Sort by Hit Points Ascending</source>
        <translation>Sort by Hit Points Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <source>Sort by Hit Points Descending</source>
        <translation>Sort by Hit Points Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <source>Sort by Name Ascending</source>
        <translation>Sort by Name Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <source>Sort by Name Descending</source>
        <translation>Sort by Name Descending</translation>
    </message>
    <message id="battlelist_filter_hide_players">
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message id="battlelist_filter_hide_npcs">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="battlelist_filter_hide_monsters">
        <source>Monsters</source>
        <translation>Monsters</translation>
    </message>
    <message id="battlelist_filter_hide_non_skulled_players">
        <source>Unmarked</source>
        <translation>Unmarked</translation>
    </message>
    <message id="battlelist_filter_hide_party_members">
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message id="battlelist_filter_hide_player_summons">
        <source>Summons</source>
        <translation>Summons</translation>
    </message>
    <message id="battlelist_filter_hide_members_of_own_guild">
        <source>Guild</source>
        <translation>Guild</translation>
    </message>
    <message id="battlelist_filter_hide_knights">
        <source>Knights</source>
        <translation>Knights</translation>
    </message>
    <message id="battlelist_filter_hide_paladins">
        <source>Paladins</source>
        <translation>Paladins</translation>
    </message>
    <message id="battlelist_filter_hide_druids">
        <source>Druids</source>
        <translation>Druids</translation>
    </message>
    <message id="battlelist_filter_hide_sorcerers">
        <source>Sorcerers</source>
        <translation>Sorcerers</translation>
    </message>
    <message id="context_premium_feature">
        <source>(Premium)</source>
        <translation>(Premium)</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <source>%1 (cooldown: %2 seconds)</source>
        <translation>%1 (cooldown: %2 seconds)</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="spelllist_words_and_level">
        <source>%1, level %2</source>
        <translation>%1, level %2</translation>
    </message>
    <message id="spelllist_costs">
        <source>Mana %1, soul %2</source>
        <translation>Mana %1, soul %2</translation>
    </message>
    <message id="spelllist_group_cooldown">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="spelllist_spell_tooltip">
        <source>%1 (%2)
Words: %3
Vocations: %4
Level: %5, premium: %6
Mana: %7, soul points: %8
Price: %9 gold
Groups: %10
Cooldown: %11
Damage: %12</source>
        <translation>%1 (%2)
Words: %3
Vocations: %4
Level: %5, premium: %6
Mana: %7, soul points: %8
Price: %9 gold
Groups: %10
Cooldown: %11
Damage: %12</translation>
    </message>
    <message id="spelllist_caption">
        <source>Spell List</source>
        <translation>Spell List</translation>
    </message>
    <message id="spelllist_only_current_vocation">
        <source>Show Only Spells of My Vocation</source>
        <translation>Show Only Spells of My Vocation</translation>
    </message>
    <message id="spelllist_only_current_level">
        <source>Show Only Spells of My Level</source>
        <translation>Show Only Spells of My Level</translation>
    </message>
    <message id="spelllist_show_only_known_spells">
        <source>Show Only Known Spells</source>
        <translation>Show Only Known Spells</translation>
    </message>
    <message id="spelllist_all_vocations">
        <source>All Vocations</source>
        <translation>All Vocations</translation>
    </message>
    <message id="spelllist_all_spell_groups">
        <source>All Spell Groups</source>
        <translation>All Spell Groups</translation>
    </message>
    <message id="spelllist_premium_only">
        <source>Premium Spells</source>
        <translation>Premium Spells</translation>
    </message>
    <message id="spelllist_free_account">
        <source>Free Account Spells</source>
        <translation>Free Account Spells</translation>
    </message>
    <message id="spelllist_spell_type_instant">
        <source>Instant</source>
        <translation>Instant</translation>
    </message>
    <message id="spelllist_spell_type_rune">
        <source>Rune</source>
        <translation>Rune</translation>
    </message>
    <message id="spelllist_label_damage_type_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="skills_widget_caption">
        <source>Skills</source>
        <translation>Skills</translation>
    </message>
    <message id="skills_widget_xp_boost_button">
        <source>Buy XP Boost</source>
        <translation>Buy XP Boost</translation>
    </message>
    <message id="rest_exp_counter">
        <source>Reset Experience Counter</source>
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="show_all_skill_bars">
        <source>Show All Skill Bars</source>
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="crit_damage_tooltip">
        <source>You have a %1% chance to deal %2% extra damage with a critical hit.</source>
        <translation>You have a %1% chance to deal %2% extra damage with a critical hit.</translation>
    </message>
    <message id="life_leech_tooltip">
        <source>You have a %1% chance to leech %2% of the damage you deal as hit points.</source>
        <translation>You have a %1% chance to leech %2% of the damage you deal as hit points.</translation>
    </message>
    <message id="mana_leech_tooltip">
        <source>You have a %1% chance to leech %2% of the damage you deal as mana.</source>
        <translation>You have a %1% chance to leech %2% of the damage you deal as mana.</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <source>You need %1 experience points to reach the next level.</source>
        <translation>You need %1 experience points to reach the next level.</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <source>You need %1 experience points to reach the next level. At %2 experience points per hour that takes %3.</source>
        <translation>You need %1 experience points to reach the next level. At %2 experience points per hour that takes %3.</translation>
    </message>
    <message id="skill_progress_tooltip">
        <source>You have %1 percent to go.</source>
        <translation>You have %1 percent to go.</translation>
    </message>
    <message id="skill_progress_tooltip_almost_there">
        <source>You have less than one percent to go.</source>
        <translation>You have less than one percent to go.</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <source>You have %1 of %2 %3 left.</source>
        <translation>You have %1 of %2 %3 left.</translation>
    </message>
    <message id="food_hungry_tooltip">
        <source>You are hungry.</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <source>You are fed for %1.</source>
        <translation>You are fed for %1.</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <source>%1 minutes and %2 seconds</source>
        <translation>%1 minutes and %2 seconds</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <source>You have no stamina left (%1). You gain no experience.</source>
        <translation>You have no stamina left (%1). You gain no experience.</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <source>You have %1 of stamina left. You gain only half the experience.</source>
        <translation>You have %1 of stamina left. You gain only half the experience.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <source>You have %1 of stamina left.</source>
        <translation>You have %1 of stamina left.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <source>You have %1 of stamina left. As a premium player you gain bonus experience.</source>
        <translation>You have %1 of stamina left. As a premium player you gain bonus experience.</translation>
    </message>
    <message id="tournament_playtime_tooltip_daily_playtime_part">
        <source>Remaining playtime today: %1</source>
        <translation>Remaining playtime today: %1</translation>
    </message>
    <message id="tournament_playtime_tooltip_entire_playtime_part">
        <source>Remaining playtime in this tournament: %1</source>
        <translation>Remaining playtime in this tournament: %1</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <source>You can train offline for %1.</source>
        <translation>You can train offline for %1.</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <source>Your current experience gain rate is %1%. The base rate is %2%.</source>
        <translation>Your current experience gain rate is %1%. The base rate is %2%.</translation>
    </message>
    <message id="xp_gain_tournament_tooltip">
        <source>
Tournament: %1%2%</source>
        <translation>
Tournament: %1%2%</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <source>
Low level bonus: +%1%</source>
        <translation>
Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <source>
XP boost (paused): +%1%</source>
        <translation>
XP boost (paused): +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <source>
XP boost: +%1% for %2</source>
        <translation>
XP boost: +%1% for %2</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <source>
Stamina bonus: x%1 for %2</source>
        <translation>
Stamina bonus: x%1 for %2</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <source>
Stamina malus: x%1</source>
        <translation>
Stamina malus: x%1</translation>
    </message>
    <message id="loyalty_bonus">
        <source> (loyalty %1%2%3)</source>
        <translation> (loyalty %1%2%3)</translation>
    </message>
    <message id="onslaught_tooltip">
        <source>You have a %1% chance to trigger onslaught, dealing extra damage.</source>
        <translation>You have a %1% chance to trigger onslaught, dealing extra damage.</translation>
    </message>
    <message id="ruse_tooltip">
        <source>You have a %1% chance to trigger ruse, dodging an attack.</source>
        <translation>You have a %1% chance to trigger ruse, dodging an attack.</translation>
    </message>
    <message id="momentum_tooltip">
        <source>You have a %1% chance to trigger momentum, shortening your secondary cooldowns.</source>
        <translation>You have a %1% chance to trigger momentum, shortening your secondary cooldowns.</translation>
    </message>
    <message id="npc_trade_caption">
        <source>NPC Trade</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="npc_trade_sell">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_amount">
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message id="npc_trade_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="npc_trade_available">
        <source>Available:</source>
        <translation>Available:</translation>
    </message>
    <message id="npc_trade_gold_balances">
        <source>In the bank: %1
Carried: %2</source>
        <translation>In the bank: %1
Carried: %2</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <source>Price %1, %2 oz</source>
        <translation>Price %1, %2 oz</translation>
    </message>
    <message id="npc_trade_item_price">
        <source>Price %1</source>
        <translation>Price %1</translation>
    </message>
    <message id="npc_trade_sort_name">
        <source>Sort by name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <source>Sort by price</source>
        <translation>Sort by price</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <source>Sort by weight</source>
        <translation>Sort by weight</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <source>Sort by amount</source>
        <translation>Sort by amount</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <source>Buy in shopping bags</source>
        <translation>Buy in shopping bags</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <source>Ignore capacity</source>
        <translation>Ignore capacity</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <source>Sell equipped objects</source>
        <translation>Sell equipped objects</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="all_trader">
        <source>All Traders</source>
        <translation>All Traders</translation>
    </message>
    <message id="stash_no_trader_filter">
        <source>Bought by any trader</source>
        <translation>Bought by any trader</translation>
    </message>
    <message id="bought_by">
        <source>Bought by</source>
        <translation>Bought by</translation>
    </message>
    <message id="stash_caption">
        <source>Supply Stash</source>
        <translation>Supply Stash</translation>
    </message>
    <message id="stash_free_slots">
        <source>Free slots:</source>
        <translation>Free slots:</translation>
    </message>
    <message id="type_to_search_placeholder">
        <source>Type to search</source>
        <translation>Type to search</translation>
    </message>
    <message id="clear_search_tooltip">
        <source>Clear the search</source>
        <translation>Clear the search</translation>
    </message>
    <message id="confirm_move_to_stash_caption">
        <source>Stow in Supply Stash</source>
        <translation>Stow in Supply Stash</translation>
    </message>
    <message id="confirm_move_to_stash_text">
        <source>Do you want to put this into your supply stash?</source>
        <translation>Do you want to put this into your supply stash?</translation>
    </message>
    <message id="store_purchase_confirmation_do_not_show_again">
        <source>Do not ask again</source>
        <translation>Do not ask again</translation>
    </message>
    <message id="depot_search_caption">
        <source>Depot Search</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_choose_category_or_name">
        <source>Choose a category or type a name to search your depot.</source>
        <translation>Choose a category or type a name to search your depot.</translation>
    </message>
    <message id="depot_search_filter_classification">
        <source>Class Filter</source>
        <translation>Class Filter</translation>
    </message>
    <message id="depot_search_filter_tier">
        <source>Tier Filter</source>
        <translation>Tier Filter</translation>
    </message>
    <message id="depot_search_refresh_tooltip">
        <source>Refresh the depot's amounts</source>
        <translation>Refresh the depot's amounts</translation>
    </message>
    <message id="depot_search_search_tooltip">
        <source>Search the depot</source>
        <translation>Search the depot</translation>
    </message>
    <message id="depot_search_retrieve_displayed">
        <source>Retrieve</source>
        <translation>Retrieve</translation>
    </message>
    <message id="depot_search_no_containers_tooltip">
        <source>Containers cannot be retrieved</source>
        <translation>Containers cannot be retrieved</translation>
    </message>
    <message id="depot_search_lenshelp_caption">
        <source>Depot Search</source>
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_lenshelp">
        <source>Find objects in your depot, inbox and supply stash and retrieve them.</source>
        <translation>Find objects in your depot, inbox and supply stash and retrieve them.</translation>
    </message>
    <message id="depot_search_nothing_found">
        <source>No object kind matches the search.</source>
        <translation>No object kind matches the search.</translation>
    </message>
    <message id="depot_search_storage_location_tooltip">
        <source>Where the objects are stored</source>
        <translation>Where the objects are stored</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip_singular">
        <source>%1 object</source>
        <translation>%1 object</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip">
        <source>%1 objects</source>
        <translation>%1 objects</translation>
    </message>
    <message id="market_filter_class_all">
        <source>All Classes</source>
        <translation>All Classes</translation>
    </message>
    <message id="market_filter_class_none">
        <source>No Class</source>
        <translation>No Class</translation>
    </message>
    <message id="market_filter_class">
        <source>Class %1</source>
        <translation>Class %1</translation>
    </message>
    <message id="invalid_object">
        <source>You cannot use this object.</source>
        <translation>You cannot use this object.</translation>
    </message>
    <message id="actionbar_tooltip_label_cooldown">
        <source>Cooldown</source>
        <translation>Cooldown</translation>
    </message>
    <message id="actionbar_tooltip_use_object">
        <source>Use %1</source>
        <translation>Use %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_yourself">
        <source>Use %1 on yourself</source>
        <translation>Use %1 on yourself</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_target">
        <source>Use %1 on target</source>
        <translation>Use %1 on target</translation>
    </message>
    <message id="actionbar_tooltip_use_object_with_crosshair">
        <source>Use %1 with crosshair</source>
        <translation>Use %1 with crosshair</translation>
    </message>
    <message id="actionbar_tooltip_equip_object">
        <source>Equip %1</source>
        <translation>Equip %1</translation>
    </message>
    <message id="actionbar_tooltip_unequip_object">
        <source>Unequip %1</source>
        <translation>Unequip %1</translation>
    </message>
    <message id="actionbar_tooltip_object_name_with_tier">
        <source>%1 (Tier %2)</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="actionbar_tooltip_object_name_dummy">
        <source>object</source>
        <translation>object</translation>
    </message>
    <message id="optionsmenu_caption">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="optionsmenu_reset_current_page_caption">
        <source>Reset Page</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_warning">
        <source>All options on this page will be set back to their default values.</source>
        <translation>All options on this page will be set back to their default values.</translation>
    </message>
    <message id="optionsmenu_reset_hotkeys_page_warning">
        <source>All hotkeys of the current preset will be set back to their defaults: the %1, the %2 and the %3.</source>
        <translation>All hotkeys of the current preset will be set back to their defaults: the %1, the %2 and the %3.</translation>
    </message>
    <message id="optionsmenu_individual_hotkeys">
        <source>individual hotkeys</source>
        <translation>individual hotkeys</translation>
    </message>
    <message id="optionsmenu_default_hotkeys">
        <source>default hotkeys</source>
        <translation>default hotkeys</translation>
    </message>
    <message id="optionsmenu_action_buttons_hotkeys">
        <source>action button hotkeys</source>
        <translation>action button hotkeys</translation>
    </message>
    <message id="optionsmenu_reset_confirmation">
        <source>Do you want to continue?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message id="optionsmenu_reset_all_options">
        <source>Reset All Options</source>
        <translation>Reset All Options</translation>
    </message>
    <message id="optionsmenu_reset_all_options_warning">
        <source>All options except the hotkeys and the tournament settings will be set back to their default values.</source>
        <translation>All options except the hotkeys and the tournament settings will be set back to their default values.</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_no_key_warning">
        <source>No key is selected for turning your character. You will not be able to turn your character with the arrow keys.</source>
        <translation>No key is selected for turning your character. You will not be able to turn your character with the arrow keys.</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <source>Restart Required</source>
        <translation>Restart Required</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <source>The changed graphics settings take effect after the client has been restarted.</source>
        <translation>The changed graphics settings take effect after the client has been restarted.</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <source>How to Report a Rule Violation</source>
        <translation>How to Report a Rule Violation</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <source>To report a rule violation, open the context menu on the offending character's name or statement in the chat, or on the character in the game window, and choose "Report Rule Violation". Describe what happened and send the report.</source>
        <translation>To report a rule violation, open the context menu on the offending character's name or statement in the chat, or on the character in the game window, and choose "Report Rule Violation". Describe what happened and send the report.</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_caption">
        <source>Select the Settings File of the Older Client</source>
        <translation>Select the Settings File of the Older Client</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_filter">
        <source>Settings files (*.cfg);;All files (*)</source>
        <translation>Settings files (*.cfg);;All files (*)</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap_caption">
        <source>Select the Automap Folder of the Older Client</source>
        <translation>Select the Automap Folder of the Older Client</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_caption">
        <source>Select the Exported Minimap File</source>
        <translation>Select the Exported Minimap File</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_filter">
        <source>Minimap exports (*.txt *.json);;All files (*)</source>
        <translation>Minimap exports (*.txt *.json);;All files (*)</translation>
    </message>
    <message id="optionsmenu_file_export_success_caption">
        <source>Export Successful</source>
        <translation>Export Successful</translation>
    </message>
    <message id="optionsmenu_file_export_success_text">
        <source>The file has been saved.</source>
        <translation>The file has been saved.</translation>
    </message>
    <message id="optionsmenu_file_export_error_caption">
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_caption">
        <source>Import Options</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_text">
        <source>Importing replaces your current options and character settings with those of the file. Do you want to continue?</source>
        <translation>Importing replaces your current options and character settings with those of the file. Do you want to continue?</translation>
    </message>
    <message id="optionsmenu_file_import_error_caption">
        <source>Import Failed</source>
        <translation>Import Failed</translation>
    </message>
    <message id="optionsmenu_file_import_success_caption">
        <source>Import Successful</source>
        <translation>Import Successful</translation>
    </message>
    <message id="optionsmenu_file_import_success_text">
        <source>The options have been imported.</source>
        <translation>The options have been imported.</translation>
    </message>
    <message id="optionsmenu_file_import_info_caption">
        <source>Import Successful</source>
        <translation>Import Successful</translation>
    </message>
    <message id="optionsmenu_file_import_info_text">
        <source>The options have been imported. The imported graphics settings take effect after the client has been restarted.</source>
        <translation>The options have been imported. The imported graphics settings take effect after the client has been restarted.</translation>
    </message>
    <message id="optionsmenu_category_basic">
        <source>Basic Options</source>
        <translation>Basic Options</translation>
    </message>
    <message id="optionsmenu_category_controls">
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message id="optionsmenu_category_general_hotkeys">
        <source>General Hotkeys</source>
        <translation>General Hotkeys</translation>
    </message>
    <message id="optionsmenu_category_action_bar_hotkeys">
        <source>Action Bar Hotkeys</source>
        <translation>Action Bar Hotkeys</translation>
    </message>
    <message id="optionsmenu_category_custom_hotkeys">
        <source>Custom Hotkeys</source>
        <translation>Custom Hotkeys</translation>
    </message>
    <message id="optionsmenu_category_interface">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_category_hud">
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message id="optionsmenu_category_console">
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message id="optionsmenu_category_game_window">
        <source>Game Window</source>
        <translation>Game Window</translation>
    </message>
    <message id="optionsmenu_category_action_bars">
        <source>Action Bars</source>
        <translation>Action Bars</translation>
    </message>
    <message id="optionsmenu_category_graphics">
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="optionsmenu_category_effects">
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message id="optionsmenu_category_misc">
        <source>Misc.</source>
        <translation>Misc.</translation>
    </message>
    <message id="optionsmenu_category_gameplay">
        <source>Gameplay</source>
        <translation>Gameplay</translation>
    </message>
    <message id="optionsmenu_category_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_category_screenshots">
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message id="optionsmenu_category_tournament">
        <source>Tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_category_button_bar">
        <source>Control Buttons</source>
        <translation>Control Buttons</translation>
    </message>
    <message id="optionsmenu_show_advanced_options">
        <source>Show Advanced Options</source>
        <translation>Show Advanced Options</translation>
    </message>
    <message id="optionsmenu_reset_page_button">
        <source>Reset Page</source>
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_all_button">
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message id="optionsmenu_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="optionsmenu_frame_rate">
        <source>Frame rate: %1</source>
        <translation>Frame rate: %1</translation>
    </message>
    <!-- The lens help's explanations of map objects, by their lens-help ids. -->
    <message id="lenshelp_creatures_title">
        <source>Creature</source>
        <translation>Creature</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <source>A creature of the world: a monster, a non-player character or another player's character. Right-click it to look at, attack, follow or talk to it.</source>
        <translation>A creature of the world: a monster, a non-player character or another player's character. Right-click it to look at, attack, follow or talk to it.</translation>
    </message>
    <message id="lenshelp_player_title">
        <source>Your Character</source>
        <translation>Your Character</translation>
    </message>
    <message id="lenshelp_player_text">
        <source>Your own character. The bars above it show your hit points and mana; right-click it to look at yourself or change your outfit.</source>
        <translation>Your own character. The bars above it show your hit points and mana; right-click it to look at yourself or change your outfit.</translation>
    </message>
    <message id="lenshelp_container_title">
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message id="lenshelp_container_text">
        <source>A container holds objects. Use it to open it; drag objects onto it to put them in.</source>
        <translation>A container holds objects. Use it to open it; drag objects onto it to put them in.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <source>Ladder</source>
        <translation>Ladder</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <source>Use a ladder to climb up to the floor above.</source>
        <translation>Use a ladder to climb up to the floor above.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <source>Sewer Grate</source>
        <translation>Sewer Grate</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <source>Walk onto a sewer grate to climb down to the floor below.</source>
        <translation>Walk onto a sewer grate to climb down to the floor below.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <source>Hole</source>
        <translation>Hole</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <source>Walking onto this field takes you down to the floor below.</source>
        <translation>Walking onto this field takes you down to the floor below.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <source>Lever</source>
        <translation>Lever</translation>
    </message>
    <message id="lenshelp_lever_text">
        <source>Use a lever to switch it; it may open a way or start something nearby.</source>
        <translation>Use a lever to switch it; it may open a way or start something nearby.</translation>
    </message>
    <message id="lenshelp_door_title">
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message id="lenshelp_door_text">
        <source>Use a door to open or close it.</source>
        <translation>Use a door to open or close it.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <source>Locked Door</source>
        <translation>Locked Door</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <source>Only those who may pass can open this door, for example the owner of a house or those who finished a quest.</source>
        <translation>Only those who may pass can open this door, for example the owner of a house or those who finished a quest.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <source>Stairs</source>
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <source>Walk onto stairs to go to the floor above or below.</source>
        <translation>Walk onto stairs to go to the floor above or below.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <source>Mailbox</source>
        <translation>Mailbox</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <source>Drop a letter or a parcel with the receiver's name written on it into a mailbox to send it.</source>
        <translation>Drop a letter or a parcel with the receiver's name written on it into a mailbox to send it.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <source>Depot</source>
        <translation>Depot</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <source>Your depot keeps your objects safe. Use it to open it; every town has a depot of its own.</source>
        <translation>Your depot keeps your objects safe. Use it to open it; every town has a depot of its own.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <source>Dustbin</source>
        <translation>Dustbin</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <source>Objects dropped into a dustbin are gone for good.</source>
        <translation>Objects dropped into a dustbin are gone for good.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <source>Pile of Stones</source>
        <translation>Pile of Stones</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <source>Use a shovel on a pile of stones to open a way down.</source>
        <translation>Use a shovel on a pile of stones to open a way down.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message id="lenshelp_sign_text">
        <source>Look at a sign to read what is written on it.</source>
        <translation>Look at a sign to read what is written on it.</translation>
    </message>
    <message id="lenshelp_book_title">
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message id="lenshelp_book_text">
        <source>Use a book to read it.</source>
        <translation>Use a book to read it.</translation>
    </message>
    <message id="optionsmenu_help_lenshelp">
        <source>Help Lens</source>
        <translation>Help Lens</translation>
    </message>
    <message id="optionsmenu_help_channel">
        <source>Help Channel</source>
        <translation>Help Channel</translation>
    </message>
    <message id="optionsmenu_help_rule_violations">
        <source>How to Report a Rule Violation</source>
        <translation>How to Report a Rule Violation</translation>
    </message>
    <message id="optionsmenu_help_about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="optionsmenu_help_manual">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="optionsmenu_help_faq">
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message id="optionsmenu_help_compendium">
        <source>Compendium</source>
        <translation>Compendium</translation>
    </message>
    <message id="optionsmenu_export_options">
        <source>Export Options</source>
        <translation>Export Options</translation>
    </message>
    <message id="optionsmenu_import_options">
        <source>Import Options</source>
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_export_minimap">
        <source>Export Minimap</source>
        <translation>Export Minimap</translation>
    </message>
    <message id="optionsmenu_import_standalone_config">
        <source>Import Settings of an Older Client</source>
        <translation>Import Settings of an Older Client</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap">
        <source>Import Automap of an Older Client</source>
        <translation>Import Automap of an Older Client</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap">
        <source>Import Exported Minimap</source>
        <translation>Import Exported Minimap</translation>
    </message>
    <message id="optionsmenu_open_screenshot_folder">
        <source>Open Screenshot Folder</source>
        <translation>Open Screenshot Folder</translation>
    </message>
    <message id="optionsmenu_graphics_renderer">
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message id="optionsmenu_graphics_antialiasing">
        <source>Antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="optionsmenu_graphics_borderless_window">
        <source>Borderless window</source>
        <translation>Borderless window</translation>
    </message>
    <message id="optionsmenu_graphics_scale_only_by_even_multiples">
        <source>Scale the game window by whole multiples only</source>
        <translation>Scale the game window by whole multiples only</translation>
    </message>
    <message id="optionsmenu_graphics_vsync">
        <source>Vertical synchronisation</source>
        <translation>Vertical synchronisation</translation>
    </message>
    <message id="optionsmenu_graphics_no_fps_limit">
        <source>No frame rate limit</source>
        <translation>No frame rate limit</translation>
    </message>
    <message id="optionsmenu_graphics_fps_limit">
        <source>Frame rate limit</source>
        <translation>Frame rate limit</translation>
    </message>
    <message id="optionsmenu_graphics_renderer_limitations">
        <source>The client is running with the software renderer: vertical synchronisation and light effects are off.</source>
        <translation>The client is running with the software renderer: vertical synchronisation and light effects are off.</translation>
    </message>
    <message id="optionsmenu_effects_light_effects">
        <source>Show light effects</source>
        <translation>Show light effects</translation>
    </message>
    <message id="optionsmenu_effects_ambient_light_level">
        <source>Ambient light</source>
        <translation>Ambient light</translation>
    </message>
    <message id="optionsmenu_effects_level_separator_level">
        <source>Brightness of lower floors</source>
        <translation>Brightness of lower floors</translation>
    </message>
    <message id="optionsmenu_effects_light_attenuation_clouds_indoor">
        <source>Darkening by dense clouds, twice indoors</source>
        <translation>Darkening by dense clouds, twice indoors</translation>
    </message>
    <message id="optionsmenu_controls_control_scheme">
        <source>Mouse controls</source>
        <translation>Mouse controls</translation>
    </message>
    <message id="optionsmenu_controls_loot_scheme">
        <source>Loot controls</source>
        <translation>Loot controls</translation>
    </message>
    <message id="optionsmenu_controls_rotate_caption">
        <source>Turn the character with the arrow keys while holding:</source>
        <translation>Turn the character with the arrow keys while holding:</translation>
    </message>
    <message id="optionsmenu_controls_ctrl_to_drag_stacks">
        <source>Hold Ctrl to drag a whole stack</source>
        <translation>Hold Ctrl to drag a whole stack</translation>
    </message>
    <message id="optionsmenu_controls_use_default_keyboard_delay">
        <source>Use the default keyboard delay</source>
        <translation>Use the default keyboard delay</translation>
    </message>
    <message id="optionsmenu_controls_keyboard_delay">
        <source>Keyboard delay</source>
        <translation>Keyboard delay</translation>
    </message>
    <message id="optionsmenu_screenshots_only_game_window">
        <source>Show only the game window on screenshots</source>
        <translation>Show only the game window on screenshots</translation>
    </message>
    <message id="optionsmenu_screenshots_use_backlog">
        <source>Keep recent frames for screenshots of past moments</source>
        <translation>Keep recent frames for screenshots of past moments</translation>
    </message>
    <message id="optionsmenu_screenshots_auto_screenshots">
        <source>Take screenshots automatically on these events:</source>
        <translation>Take screenshots automatically on these events:</translation>
    </message>
    <message id="optionsmenu_screenshots_achievement">
        <source>Achievement</source>
        <translation>Achievement</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiary_full">
        <source>Bestiary entry completed</source>
        <translation>Bestiary entry completed</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiary_partly">
        <source>Bestiary entry unlocked</source>
        <translation>Bestiary entry unlocked</translation>
    </message>
    <message id="optionsmenu_screenshots_boss_kill">
        <source>Boss defeated</source>
        <translation>Boss defeated</translation>
    </message>
    <message id="optionsmenu_screenshots_death_pve">
        <source>Death by a creature</source>
        <translation>Death by a creature</translation>
    </message>
    <message id="optionsmenu_screenshots_death_pvp">
        <source>Death by a player</source>
        <translation>Death by a player</translation>
    </message>
    <message id="optionsmenu_screenshots_level_up">
        <source>Level up</source>
        <translation>Level up</translation>
    </message>
    <message id="optionsmenu_screenshots_low_hit_points">
        <source>Low hit points</source>
        <translation>Low hit points</translation>
    </message>
    <message id="optionsmenu_screenshots_new_max_damage">
        <source>New highest damage</source>
        <translation>New highest damage</translation>
    </message>
    <message id="optionsmenu_screenshots_new_max_healing">
        <source>New highest healing</source>
        <translation>New highest healing</translation>
    </message>
    <message id="optionsmenu_screenshots_player_kill_assist">
        <source>Player kill assisted</source>
        <translation>Player kill assisted</translation>
    </message>
    <message id="optionsmenu_screenshots_player_kill_full">
        <source>Player killed</source>
        <translation>Player killed</translation>
    </message>
    <message id="optionsmenu_screenshots_pvp_attack">
        <source>Attacked by a player</source>
        <translation>Attacked by a player</translation>
    </message>
    <message id="optionsmenu_screenshots_reward_chest">
        <source>Reward chest</source>
        <translation>Reward chest</translation>
    </message>
    <message id="optionsmenu_screenshots_skill_up">
        <source>Skill up</source>
        <translation>Skill up</translation>
    </message>
    <message id="optionsmenu_screenshots_tracked_loot">
        <source>Tracked loot</source>
        <translation>Tracked loot</translation>
    </message>
    <message id="optionsmenu_archive_filter">
        <source>Configuration archives (*.zip);;All files (*)</source>
        <translation>Configuration archives (*.zip);;All files (*)</translation>
    </message>
    <message id="optionsmenu_gameplay_allow_all_to_inspect">
        <source>Allow everyone to inspect your character</source>
        <translation>Allow everyone to inspect your character</translation>
    </message>
    <message id="optionsmenu_gameplay_auto_chase_off">
        <source>Do not chase attacked creatures automatically</source>
        <translation>Do not chase attacked creatures automatically</translation>
    </message>
    <message id="optionsmenu_gameplay_quick_loot_all_corpses">
        <source>Quick loot all corpses on a field</source>
        <translation>Quick loot all corpses on a field</translation>
    </message>
    <message id="optionsmenu_hud_player_bar_style">
        <source>Show your hit points and mana as bars beside your character</source>
        <translation>Show your hit points and mana as bars beside your character</translation>
    </message>
    <message id="optionsmenu_actionbars_bottom_1">
        <source>Show first bottom action bar</source>
        <translation>Show first bottom action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_bottom_2">
        <source>Show second bottom action bar</source>
        <translation>Show second bottom action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_bottom_3">
        <source>Show third bottom action bar</source>
        <translation>Show third bottom action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_left_1">
        <source>Show first left action bar</source>
        <translation>Show first left action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_left_2">
        <source>Show second left action bar</source>
        <translation>Show second left action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_left_3">
        <source>Show third left action bar</source>
        <translation>Show third left action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_right_1">
        <source>Show first right action bar</source>
        <translation>Show first right action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_right_2">
        <source>Show second right action bar</source>
        <translation>Show second right action bar</translation>
    </message>
    <message id="optionsmenu_actionbars_right_3">
        <source>Show third right action bar</source>
        <translation>Show third right action bar</translation>
    </message>
    <message id="optionsmenu_console_show_info_messages">
        <source>Show info messages</source>
        <translation>Show info messages</translation>
    </message>
    <message id="optionsmenu_console_show_event_messages">
        <source>Show event messages</source>
        <translation>Show event messages</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages">
        <source>Show status messages</source>
        <translation>Show status messages</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages_of_others">
        <source>Show status messages of other players</source>
        <translation>Show status messages of other players</translation>
    </message>
    <message id="optionsmenu_console_show_timestamps">
        <source>Show timestamps</source>
        <translation>Show timestamps</translation>
    </message>
    <message id="optionsmenu_console_show_levels">
        <source>Show levels</source>
        <translation>Show levels</translation>
    </message>
    <message id="optionsmenu_interface_highlight_mouse_target">
        <source>Highlight the object under the mouse cursor</source>
        <translation>Highlight the object under the mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_system_cursor">
        <source>Use the system's mouse cursor</source>
        <translation>Use the system's mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_animated_mouse_cursor">
        <source>Animate the mouse cursor</source>
        <translation>Animate the mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_big_mouse_cursor">
        <source>Use a big mouse cursor</source>
        <translation>Use a big mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_show_cooldown_bar">
        <source>Show the cooldown bar</source>
        <translation>Show the cooldown bar</translation>
    </message>
    <message id="optionsmenu_interface_show_link_copy_warning">
        <source>Warn before a link is copied</source>
        <translation>Warn before a link is copied</translation>
    </message>
    <message id="optionsmenu_interface_colorize_loot">
        <source>Colour loot by its value:</source>
        <translation>Colour loot by its value:</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_textual_effects">
        <source>Show textual effects</source>
        <translation>Show textual effects</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_messages">
        <source>Show messages</source>
        <translation>Show messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_private_messages">
        <source>Show private messages</source>
        <translation>Show private messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_boosted_creature_messages">
        <source>Show boosted creature messages</source>
        <translation>Show boosted creature messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_offline_training_messages">
        <source>Show offline training messages</source>
        <translation>Show offline training messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_store_messages">
        <source>Show store messages</source>
        <translation>Show store messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_potion_messages">
        <source>Show potion messages</source>
        <translation>Show potion messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_hotkey_usage_messages">
        <source>Show hotkey usage messages</source>
        <translation>Show hotkey usage messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_loot_messages">
        <source>Show loot messages</source>
        <translation>Show loot messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_own_spells">
        <source>Show your own spells</source>
        <translation>Show your own spells</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_others_spells">
        <source>Show spells of others</source>
        <translation>Show spells of others</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames">
        <source>Show combat frames</source>
        <translation>Show combat frames</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames_pvp">
        <source>Show PvP frames</source>
        <translation>Show PvP frames</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_frame">
        <source>Frame your target</source>
        <translation>Frame your target</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_highlight">
        <source>Highlight your target</source>
        <translation>Highlight your target</translation>
    </message>
    <message id="optionsmenu_hud_player_enabled">
        <source>Show information over your character</source>
        <translation>Show information over your character</translation>
    </message>
    <message id="optionsmenu_hud_player_show_name">
        <source>Show your name</source>
        <translation>Show your name</translation>
    </message>
    <message id="optionsmenu_hud_player_show_health">
        <source>Show your hit points</source>
        <translation>Show your hit points</translation>
    </message>
    <message id="optionsmenu_hud_player_show_mana">
        <source>Show your mana</source>
        <translation>Show your mana</translation>
    </message>
    <message id="optionsmenu_hud_player_show_marks">
        <source>Show your marks</source>
        <translation>Show your marks</translation>
    </message>
    <message id="optionsmenu_hud_creature_enabled">
        <source>Show information over other creatures</source>
        <translation>Show information over other creatures</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_name">
        <source>Show their names</source>
        <translation>Show their names</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_health">
        <source>Show their hit points</source>
        <translation>Show their hit points</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_marks">
        <source>Show their marks</source>
        <translation>Show their marks</translation>
    </message>
    <message id="optionsmenu_hud_creature_npc_show_icon">
        <source>Show an icon over non-player characters</source>
        <translation>Show an icon over non-player characters</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom">
        <source>Show the action bars at the bottom</source>
        <translation>Show the action bars at the bottom</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left">
        <source>Show the action bars on the left</source>
        <translation>Show the action bars on the left</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right">
        <source>Show the action bars on the right</source>
        <translation>Show the action bars on the right</translation>
    </message>
    <message id="optionsmenu_actionbars_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_tooltip">
        <source>Removes every action of this action bar when the options are applied. Click again to keep them.</source>
        <translation>Removes every action of this action bar when the options are applied. Click again to keep them.</translation>
    </message>
    <message id="optionsmenu_actionbars_buttons_show">
        <source>Action buttons show:</source>
        <translation>Action buttons show:</translation>
    </message>
    <message id="optionsmenu_actionbars_show_hotkey">
        <source>hotkeys</source>
        <translation>hotkeys</translation>
    </message>
    <message id="optionsmenu_actionbars_show_amount">
        <source>item amounts</source>
        <translation>item amounts</translation>
    </message>
    <message id="optionsmenu_actionbars_show_spell_parameters">
        <source>spell parameters</source>
        <translation>spell parameters</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown">
        <source>cooldown graphics</source>
        <translation>cooldown graphics</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown_number">
        <source>cooldown numbers</source>
        <translation>cooldown numbers</translation>
    </message>
    <message id="optionsmenu_actionbars_allow_tooltip">
        <source>tooltips</source>
        <translation>tooltips</translation>
    </message>
    <message id="optionsmenu_buttonbar_shown">
        <source>Shown buttons</source>
        <translation>Shown buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_hidden">
        <source>Hidden buttons</source>
        <translation>Hidden buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_hidden_empty">
        <source>The bar shows every button. Pick one on the left and hide it to list it here.</source>
        <translation>The bar shows every button. Pick one on the left and hide it to list it here.</translation>
    </message>
    <message id="optionsmenu_buttonbar_shown_empty">
        <source>The bar shows no control button. Pick one on the right and show it to list it here.</source>
        <translation>The bar shows no control button. Pick one on the right and show it to list it here.</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_up">
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_down">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="optionsmenu_buttonbar_hide">
        <source>Hide &gt;</source>
        <translation>Hide &gt;</translation>
    </message>
    <message id="optionsmenu_buttonbar_show">
        <source>&lt; Show</source>
        <translation>&lt; Show</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_buying_store_products">
        <source>Ask before buying products in the store</source>
        <translation>Ask before buying products in the store</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_stow_container_content">
        <source>Ask before stowing the content of a container</source>
        <translation>Ask before stowing the content of a container</translation>
    </message>
    <message id="optionsmenu_misc_stay_logged_in_by_default">
        <source>Stay logged in for the session by default</source>
        <translation>Stay logged in for the session by default</translation>
    </message>
    <message id="optionsmenu_misc_optimize_connection_stability">
        <source>Optimise the connection's stability</source>
        <translation>Optimise the connection's stability</translation>
    </message>
    <message id="fpslatencyindicator_connection_stability_optimized">
        <source>Connection stability optimised</source>
        <translation>Connection stability optimised</translation>
    </message>
    <message id="optionsmenu_misc_quick_login">
        <source>Log in with the last character directly</source>
        <translation>Log in with the last character directly</translation>
    </message>
    <message id="optionsmenu_tournament_show_daily_remaining_tournament_playtime_indicator">
        <source>Show the remaining daily tournament playtime</source>
        <translation>Show the remaining daily tournament playtime</translation>
    </message>
    <message id="optionsmenu_tournament_open_character_tracking_channel_on_login">
        <source>Open the character tracking channel on login</source>
        <translation>Open the character tracking channel on login</translation>
    </message>
    <message id="damageinput_copy_data">
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="damageinput_damagesource_caption">
        <source>Damage Sources:</source>
        <translation>Damage Sources:</translation>
    </message>
    <message id="damageinput_damagetype_caption">
        <source>Damage Types:</source>
        <translation>Damage Types:</translation>
    </message>
    <message id="damageinput_maximum">
        <source>Max. DPS:</source>
        <translation>Max. DPS:</translation>
    </message>
    <message id="damageinput_nodata">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="damageinput_other_damage_source">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="damageinput_reset">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="damageinput_graph_x">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="damageinput_graph_y">
        <source>damage/s</source>
        <translation>damage/s</translation>
    </message>
    <message id="damageinput_show_graph">
        <source>Show Graph</source>
        <translation>Show Graph</translation>
    </message>
    <message id="damageinput_show_recent_values">
        <source>Show Recent Values</source>
        <translation>Show Recent Values</translation>
    </message>
    <message id="damageinput_show_session_values">
        <source>Show Session Values</source>
        <translation>Show Session Values</translation>
    </message>
    <message id="damageinput_show_sources_list">
        <source>Show Damage Sources</source>
        <translation>Show Damage Sources</translation>
    </message>
    <message id="damageinput_show_types_list">
        <source>Show Damage Types</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="damageinput_summary_caption">
        <source>Damage Input Summary</source>
        <translation>Damage Input Summary</translation>
    </message>
    <message id="damageinput_total">
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message id="damageinput_widget_caption">
        <source>Damage Input</source>
        <translation>Damage Input</translation>
    </message>
    <message id="impact_all_time_max">
        <source>All-Time High:</source>
        <translation>All-Time High:</translation>
    </message>
    <message id="impact_damage">
        <source>Damage:</source>
        <translation>Damage:</translation>
    </message>
    <message id="impact_dps">
        <source>DPS:</source>
        <translation>DPS:</translation>
    </message>
    <message id="impact_dps_target_input_caption">
        <source>Damage Target</source>
        <translation>Damage Target</translation>
    </message>
    <message id="impact_dps_target_input_description">
        <source>Enter the damage per second you want to reach:</source>
        <translation>Enter the damage per second you want to reach:</translation>
    </message>
    <message id="impact_healing">
        <source>Healing:</source>
        <translation>Healing:</translation>
    </message>
    <message id="impact_hps">
        <source>HPS:</source>
        <translation>HPS:</translation>
    </message>
    <message id="impact_hps_target_input_caption">
        <source>Healing Target</source>
        <translation>Healing Target</translation>
    </message>
    <message id="impact_hps_target_input_description">
        <source>Enter the healing per second you want to reach:</source>
        <translation>Enter the healing per second you want to reach:</translation>
    </message>
    <message id="impact_max_dps">
        <source>Max. DPS:</source>
        <translation>Max. DPS:</translation>
    </message>
    <message id="impact_max_hps">
        <source>Max. HPS:</source>
        <translation>Max. HPS:</translation>
    </message>
    <message id="impact_reset">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="impact_reset_all_time">
        <source>Reset All-Time Highs</source>
        <translation>Reset All-Time Highs</translation>
    </message>
    <message id="impact_set_dps_target">
        <source>Set DPS Target</source>
        <translation>Set DPS Target</translation>
    </message>
    <message id="impact_set_hps_target">
        <source>Set HPS Target</source>
        <translation>Set HPS Target</translation>
    </message>
    <message id="impact_show_damage_types">
        <source>Show Damage Types</source>
        <translation>Show Damage Types</translation>
    </message>
    <message id="impact_show_dps_gauge">
        <source>Show DPS Gauge</source>
        <translation>Show DPS Gauge</translation>
    </message>
    <message id="impact_dps_graph_y">
        <source>damage/s</source>
        <translation>damage/s</translation>
    </message>
    <message id="impact_graph_x">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="impact_hps_graph_y">
        <source>healing/s</source>
        <translation>healing/s</translation>
    </message>
    <message id="impact_show_dps_graph">
        <source>Show DPS Graph</source>
        <translation>Show DPS Graph</translation>
    </message>
    <message id="impact_show_hps_gauge">
        <source>Show HPS Gauge</source>
        <translation>Show HPS Gauge</translation>
    </message>
    <message id="impact_show_hps_graph">
        <source>Show HPS Graph</source>
        <translation>Show HPS Graph</translation>
    </message>
    <message id="impact_show_recent_values">
        <source>Show Recent Values</source>
        <translation>Show Recent Values</translation>
    </message>
    <message id="impact_show_session_values">
        <source>Show Session Values</source>
        <translation>Show Session Values</translation>
    </message>
    <message id="impact_widget_caption">
        <source>Impact Analyser</source>
        <translation>Impact Analyser</translation>
    </message>
    <message id="loot_caption">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_options_tooltip">
        <source>Configure the loot analyser</source>
        <translation>Configure the loot analyser</translation>
    </message>
    <message id="loot_gold_value">
        <source>Loot:</source>
        <translation>Loot:</translation>
    </message>
    <message id="loot_per_hour">
        <source>Loot per hour:</source>
        <translation>Loot per hour:</translation>
    </message>
    <message id="loot_item_name_and_value">
        <source>%1: %2 each, %3 in total</source>
        <translation>%1: %2 each, %3 in total</translation>
    </message>
    <message id="loot_target_value">
        <source>Target per hour:</source>
        <translation>Target per hour:</translation>
    </message>
    <message id="loot_graph_y">
        <source>Loot per hour</source>
        <translation>Loot per hour</translation>
    </message>
    <message id="loot_lenshelp_caption">
        <source>Loot Analyser</source>
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_lenshelp">
        <source>Shows what you have looted in this hunting session: its total value, the value per hour, the looted objects and, with a premium account, a gauge against your target and a graph of the last hour.</source>
        <translation>Shows what you have looted in this hunting session: its total value, the value per hour, the looted objects and, with a premium account, a gauge against your target and a graph of the last hour.</translation>
    </message>
    <message id="loot_gaugetarget_caption">
        <source>Loot Target</source>
        <translation>Loot Target</translation>
    </message>
    <message id="loot_gaugetarget_description">
        <source>Enter the loot value per hour you aim for:</source>
        <translation>Enter the loot value per hour you aim for:</translation>
    </message>
    <message id="loot_reset">
        <source>Reset Loot Analyser</source>
        <translation>Reset Loot Analyser</translation>
    </message>
    <message id="loot_set_gauge_target">
        <source>Set Loot Target</source>
        <translation>Set Loot Target</translation>
    </message>
    <message id="loot_show_gauge">
        <source>Show Loot Gauge</source>
        <translation>Show Loot Gauge</translation>
    </message>
    <message id="loot_show_graph">
        <source>Show Loot Graph</source>
        <translation>Show Loot Graph</translation>
    </message>
    <message id="waste_caption">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_options_tooltip">
        <source>Configure the supply analyser</source>
        <translation>Configure the supply analyser</translation>
    </message>
    <message id="waste_gold_value">
        <source>Supplies:</source>
        <translation>Supplies:</translation>
    </message>
    <message id="waste_per_hour">
        <source>Supplies per hour:</source>
        <translation>Supplies per hour:</translation>
    </message>
    <message id="waste_item_name_and_value">
        <source>%1: %2 each, %3 in total</source>
        <translation>%1: %2 each, %3 in total</translation>
    </message>
    <message id="waste_target_value">
        <source>Limit per hour:</source>
        <translation>Limit per hour:</translation>
    </message>
    <message id="waste_graph_y">
        <source>Supplies per hour</source>
        <translation>Supplies per hour</translation>
    </message>
    <message id="waste_lenshelp_caption">
        <source>Supply Analyser</source>
        <translation>Supply Analyser</translation>
    </message>
    <message id="waste_lenshelp">
        <source>Shows the supplies you have used up in this hunting session: their total value, the value per hour, the objects and, with a premium account, a gauge against your limit and a graph of the last hour.</source>
        <translation>Shows the supplies you have used up in this hunting session: their total value, the value per hour, the objects and, with a premium account, a gauge against your limit and a graph of the last hour.</translation>
    </message>
    <message id="waste_gaugetarget_caption">
        <source>Supply Limit</source>
        <translation>Supply Limit</translation>
    </message>
    <message id="waste_gaugetarget_description">
        <source>Enter the supply value per hour you allow yourself:</source>
        <translation>Enter the supply value per hour you allow yourself:</translation>
    </message>
    <message id="waste_reset">
        <source>Reset Supply Analyser</source>
        <translation>Reset Supply Analyser</translation>
    </message>
    <message id="waste_set_gauge_target">
        <source>Set Supply Limit</source>
        <translation>Set Supply Limit</translation>
    </message>
    <message id="waste_show_gauge">
        <source>Show Supply Gauge</source>
        <translation>Show Supply Gauge</translation>
    </message>
    <message id="waste_show_graph">
        <source>Show Supply Graph</source>
        <translation>Show Supply Graph</translation>
    </message>
    <message id="loottracker_caption">
        <source>Loot Tracker</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_configure_tooltip">
        <source>Set the value above which loot is tracked automatically</source>
        <translation>Set the value above which loot is tracked automatically</translation>
    </message>
    <message id="loottracker_item_value">
        <source>Value: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message id="loottracker_drops">
        <source>Drops: %1</source>
        <translation>Drops: %1</translation>
    </message>
    <message id="loottracker_tracked_since">
        <source>since %1</source>
        <translation>since %1</translation>
    </message>
    <message id="loottracker_monster_loot">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="loottracker_drop_time">
        <source>at %1</source>
        <translation>at %1</translation>
    </message>
    <message id="loottracker_track_new">
        <source>Track an item</source>
        <translation>Track an item</translation>
    </message>
    <message id="loottracker_lenshelp_caption">
        <source>Loot Tracker</source>
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_lenshelp">
        <source>Lists the items you track, how often each dropped since you began tracking it, and its drops of the last minute with the monster that dropped it.</source>
        <translation>Lists the items you track, how often each dropped since you began tracking it, and its drops of the last minute with the monster that dropped it.</translation>
    </message>
    <message id="loottracker_remove_tracked">
        <source>Stop tracking this item</source>
        <translation>Stop tracking this item</translation>
    </message>
    <message id="loottracker_remove_all_tracked">
        <source>Stop tracking all items</source>
        <translation>Stop tracking all items</translation>
    </message>
    <message id="loottracker_valueinput_caption">
        <source>Automatic Loot Tracking</source>
        <translation>Automatic Loot Tracking</translation>
    </message>
    <message id="loottracker_valueinput_description">
        <source>Track looted items worth at least this much automatically (0 for never):</source>
        <translation>Track looted items worth at least this much automatically (0 for never):</translation>
    </message>
    <message id="huntinganalyser_caption">
        <source>Hunting Session</source>
        <translation>Hunting Session</translation>
    </message>
    <message id="huntinganalyser_options_tooltip">
        <source>Open the hunting session options</source>
        <translation>Open the hunting session options</translation>
    </message>
    <message id="huntinganalyser_lenshelp_caption">
        <source>Hunting Session Analyser</source>
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_lenshelp">
        <source>Shows the figures of the current hunting session: its length, experience, loot, supplies, damage, healing, the monsters killed and the items looted. Use the menu to reset the session or to export it.</source>
        <translation>Shows the figures of the current hunting session: its length, experience, loot, supplies, damage, healing, the monsters killed and the items looted. Use the menu to reset the session or to export it.</translation>
    </message>
    <message id="huntinganalyser_sessionlength">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="huntinganalyser_session_length">
        <source>Session Length</source>
        <translation>Session Length</translation>
    </message>
    <message id="huntinganalyser_session_start">
        <source>Session Start</source>
        <translation>Session Start</translation>
    </message>
    <message id="huntinganalyser_session_end">
        <source>Session End</source>
        <translation>Session End</translation>
    </message>
    <message id="huntinganalyser_session_time">
        <source>Session data: From %1 to %2</source>
        <translation>Session data: From %1 to %2</translation>
    </message>
    <message id="huntinganalyser_base_xpgain">
        <source>Raw XP Gain</source>
        <translation>Raw XP Gain</translation>
    </message>
    <message id="huntinganalyser_base_xp_per_hour">
        <source>Raw XP/h</source>
        <translation>Raw XP/h</translation>
    </message>
    <message id="huntinganalyser_xpgain">
        <source>XP Gain</source>
        <translation>XP Gain</translation>
    </message>
    <message id="huntinganalyser_xp_per_hour">
        <source>XP/h</source>
        <translation>XP/h</translation>
    </message>
    <message id="huntinganalyser_gain">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="huntinganalyser_waste">
        <source>Supplies</source>
        <translation>Supplies</translation>
    </message>
    <message id="huntinganalyser_gain_waste_sum">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="huntinganalyser_damage">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="huntinganalyser_dph">
        <source>Damage/h</source>
        <translation>Damage/h</translation>
    </message>
    <message id="huntinganalyser_healing">
        <source>Healing</source>
        <translation>Healing</translation>
    </message>
    <message id="huntinganalyser_hph">
        <source>Healing/h</source>
        <translation>Healing/h</translation>
    </message>
    <message id="huntinganalyser_killed_monsters">
        <source>Killed Monsters</source>
        <translation>Killed Monsters</translation>
    </message>
    <message id="huntinganalyser_no_kills">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_looted_items">
        <source>Looted Items</source>
        <translation>Looted Items</translation>
    </message>
    <message id="huntinganalyser_no_loot">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_monster">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_item">
        <source>%1x %2</source>
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_reset_session">
        <source>Reset Session</source>
        <translation>Reset Session</translation>
    </message>
    <message id="huntinganalyser_show_base_xp">
        <source>Show Raw XP</source>
        <translation>Show Raw XP</translation>
    </message>
    <message id="huntinganalyser_copy_data">
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="huntinganalyser_save_data_to_file">
        <source>Save as Text File</source>
        <translation>Save as Text File</translation>
    </message>
    <message id="huntinganalyser_save_data_to_json">
        <source>Save as JSON File</source>
        <translation>Save as JSON File</translation>
    </message>
    <message id="huntinganalyser_session_export_file_name">
        <source>Hunting_Session_%1.%2</source>
        <translation>Hunting_Session_%1.%2</translation>
    </message>
    <message id="huntinganalyser_session_saved">
        <source>Hunting session saved to %1.</source>
        <translation>Hunting session saved to %1.</translation>
    </message>
    <message id="huntinganalyser_session_save_failed">
        <source>The hunting session could not be saved to %1: %2</source>
        <translation>The hunting session could not be saved to %1: %2</translation>
    </message>
    <message id="partyhunt_caption">
        <source>Party Hunt Analyser</source>
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_loot_type_label">
        <source>Loot Type</source>
        <translation>Loot Type</translation>
    </message>
    <message id="partyhunt_loot_type_leader">
        <source>Leader</source>
        <translation>Leader</translation>
    </message>
    <message id="partyhunt_loot_type_market">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="partyhunt_rest_for_group">
        <source>Reset Party Hunt Session</source>
        <translation>Reset Party Hunt Session</translation>
    </message>
    <message id="partyhunt_rest_local">
        <source>Reset Data</source>
        <translation>Reset Data</translation>
    </message>
    <message id="partyhunt_set_loot_type_leader">
        <source>Use Leader Prices</source>
        <translation>Use Leader Prices</translation>
    </message>
    <message id="partyhunt_set_loot_type_market">
        <source>Use Market Prices</source>
        <translation>Use Market Prices</translation>
    </message>
    <message id="name">
        <source>name</source>
        <translation>name</translation>
    </message>
    <message id="Count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <!-- The prey dialog, its prey and hunting-tasks pages and their confirmations. -->
    <message id="prey_need_to_reach_main_caption">
        <source>Prey Not Available</source>
        <translation>Prey Not Available</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <source>The prey system opens once your character has reached the main land.</source>
        <translation>The prey system opens once your character has reached the main land.</translation>
    </message>
    <message id="prey_information_not_available">
        <source>The prey information has not arrived yet. Please try again in a moment.</source>
        <translation>The prey information has not arrived yet. Please try again in a moment.</translation>
    </message>
    <message id="currency_view_preywildcard_tooltip">
        <source>Prey Wildcards</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="prey_confirm_using_prey_wildcard_caption">
        <source>Use Prey Wildcards</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard">
        <source>This costs %1 %3. You own %2. Do you want to continue?</source>
        <translation>This costs %1 %3. You own %2. Do you want to continue?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_last">
        <source>This costs %1 %2, all you own. Do you want to continue?</source>
        <translation>This costs %1 %2, all you own. Do you want to continue?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_not_possible">
        <source>You do not have enough %1. The + beside your prey wildcards opens the store at their offer.</source>
        <translation>You do not have enough %1. The + beside your prey wildcards opens the store at their offer.</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <source>Reroll List</source>
        <translation>Reroll List</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <source>Your free list reroll is available. Do you want to reroll the list now?</source>
        <translation>Your free list reroll is available. Do you want to reroll the list now?</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <source>A list reroll costs %1 gold. You own %2 gold. Do you want to reroll the list?</source>
        <translation>A list reroll costs %1 gold. You own %2 gold. Do you want to reroll the list?</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <source>You own %1 gold, but a list reroll costs %2 gold.</source>
        <translation>You own %1 gold, but a list reroll costs %2 gold.</translation>
    </message>
    <message id="prey_confirm_enable_auto_prey_extension_description">
        <source>Do you want to switch on %1? Each time this prey runs out, %2 %3 are spent.</source>
        <translation>Do you want to switch on %1? Each time this prey runs out, %2 %3 are spent.</translation>
    </message>
    <message id="prey_auto_reroll">
        <source>Automatic Bonus Reroll</source>
        <translation>Automatic Bonus Reroll</translation>
    </message>
    <message id="prey_lock_prey">
        <source>Lock Prey</source>
        <translation>Lock Prey</translation>
    </message>
    <message id="preyhuntingtask_confirm_using_prey_wildcard_caption">
        <source>Use Prey Wildcards</source>
        <translation>Use Prey Wildcards</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task_caption">
        <source>Start Hunting Task</source>
        <translation>Start Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task">
        <source>Do you want to start this hunting task?</source>
        <translation>Do you want to start this hunting task?</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task_caption">
        <source>Cancel Hunting Task</source>
        <translation>Cancel Hunting Task</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task">
        <source>Cancelling the task costs %1 gold. You own %2 gold. Do you want to cancel it?</source>
        <translation>Cancelling the task costs %1 gold. You own %2 gold. Do you want to cancel it?</translation>
    </message>
    <message id="prey_dialog_caption">
        <source>Prey</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_dialog_tab_prey_creatures">
        <source>Prey Creatures</source>
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_dialog_tab_hunting_tasks">
        <source>Hunting Tasks</source>
        <translation>Hunting Tasks</translation>
    </message>
    <message id="prey_dialog_wildcards">
        <source>Prey Wildcards: %1</source>
        <translation>Prey Wildcards: %1</translation>
    </message>
    <message id="prey_dialog_get_more_wildcards">
        <source>Get more prey wildcards in the store</source>
        <translation>Get more prey wildcards in the store</translation>
    </message>
    <message id="prey_dialog_hunting_task_tokens">
        <source>Hunting Task Points: %1</source>
        <translation>Hunting Task Points: %1</translation>
    </message>
    <message id="prey_dialog_list_reroll_price">
        <source>List reroll: %1 gold</source>
        <translation>List reroll: %1 gold</translation>
    </message>
    <message id="prey_dialog_bonus_reroll_price">
        <source>Bonus reroll: %1 wildcard</source>
        <translation>Bonus reroll: %1 wildcard</translation>
    </message>
    <message id="prey_dialog_bonus_reroll_price_plural">
        <source>Bonus reroll: %1 wildcards</source>
        <translation>Bonus reroll: %1 wildcards</translation>
    </message>
    <message id="prey_dialog_choose_prey_price">
        <source>Choose prey: %1 wildcard</source>
        <translation>Choose prey: %1 wildcard</translation>
    </message>
    <message id="prey_dialog_choose_prey_price_plural">
        <source>Choose prey: %1 wildcards</source>
        <translation>Choose prey: %1 wildcards</translation>
    </message>
    <message id="prey_dialog_time_left">
        <source>Time left: %1</source>
        <translation>Time left: %1</translation>
    </message>
    <message id="prey_dialog_time_left_clock">
        <source>Time left: %1 h</source>
        <translation>Time left: %1 h</translation>
    </message>
    <message id="prey_dialog_free_list_reroll_in_clock">
        <source>Free list reroll in %1 h</source>
        <translation>Free list reroll in %1 h</translation>
    </message>
    <message id="prey_dialog_free_list_reroll_in">
        <source>Free list reroll in %1</source>
        <translation>Free list reroll in %1</translation>
    </message>
    <message id="prey_dialog_task_race">
        <source>Hunting: %1</source>
        <translation>Hunting: %1</translation>
    </message>
    <message id="prey_dialog_slot_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_dialog_slot_selecting">
        <source>Select your prey</source>
        <translation>Select your prey</translation>
    </message>
    <message id="prey_dialog_slot_inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_dialog_button_gold_price">
        <source>%1 (%2 gold)</source>
        <translation>%1 (%2 gold)</translation>
    </message>
    <message id="prey_dialog_button_wildcard_price">
        <source>%1 (%2 wildcard)</source>
        <translation>%1 (%2 wildcard)</translation>
    </message>
    <message id="prey_dialog_button_wildcard_price_plural">
        <source>%1 (%2 wildcards)</source>
        <translation>%1 (%2 wildcards)</translation>
    </message>
    <message id="prey_dialog_race_is_prey">
        <source>%1 (your prey)</source>
        <translation>%1 (your prey)</translation>
    </message>
    <message id="prey_dialog_big_hunt_amount">
        <source>%1 kills</source>
        <translation>%1 kills</translation>
    </message>
    <message id="prey_dialog_hunt_amount_tooltip">
        <source>Hunt %1 kills for %2 to %3 points</source>
        <translation>Hunt %1 kills for %2 to %3 points</translation>
    </message>
    <message id="prey_dialog_list_reroll">
        <source>Reroll List</source>
        <translation>Reroll List</translation>
    </message>
    <message id="prey_dialog_bonus_reroll">
        <source>Reroll Bonus</source>
        <translation>Reroll Bonus</translation>
    </message>
    <message id="prey_dialog_choose_prey">
        <source>Choose Prey</source>
        <translation>Choose Prey</translation>
    </message>
    <message id="prey_dialog_unlock_permanently">
        <source>Unlock Permanently</source>
        <translation>Unlock Permanently</translation>
    </message>
    <message id="prey_dialog_unlock_with_premium">
        <source>Unlock with Premium</source>
        <translation>Unlock with Premium</translation>
    </message>
    <message id="prey_dialog_task_progress">
        <source>Hunted %1 of %2</source>
        <translation>Hunted %1 of %2</translation>
    </message>
    <message id="prey_dialog_task_finished">
        <source>Task completed</source>
        <translation>Task completed</translation>
    </message>
    <message id="prey_dialog_task_reward_rating">
        <source>Reward rating: %1</source>
        <translation>Reward rating: %1</translation>
    </message>
    <message id="prey_dialog_task_reward">
        <source>Reward: %1 points</source>
        <translation>Reward: %1 points</translation>
    </message>
    <message id="prey_dialog_select_all_races">
        <source>Choose from All</source>
        <translation>Choose from All</translation>
    </message>
    <message id="prey_dialog_cancel_task">
        <source>Cancel Task</source>
        <translation>Cancel Task</translation>
    </message>
    <message id="prey_dialog_reroll_reward">
        <source>Reroll Reward</source>
        <translation>Reroll Reward</translation>
    </message>
    <message id="prey_dialog_claim_reward">
        <source>Claim Reward</source>
        <translation>Claim Reward</translation>
    </message>
    <message id="prey_dialog_bestiary_caption">
        <source>Choose a creature from the bestiary:</source>
        <translation>Choose a creature from the bestiary:</translation>
    </message>
    <message id="prey_dialog_bestiary_filter">
        <source>Filter by name:</source>
        <translation>Filter by name:</translation>
    </message>
    <message id="prey_dialog_bestiary_race_hunted">
        <source>%1 (hunting task)</source>
        <translation>%1 (hunting task)</translation>
    </message>
    <message id="prey_dialog_bestiary_empty">
        <source>No creature is offered.</source>
        <translation>No creature is offered.</translation>
    </message>
    <message id="prey_dialog_bestiary_no_match">
        <source>No creature matches the filter.</source>
        <translation>No creature matches the filter.</translation>
    </message>
    <message id="prey_dialog_bestiary_confirm">
        <source>Choose %1</source>
        <translation>Choose %1</translation>
    </message>
    <message id="prey_dialog_bestiary_pick_first">
        <source>Pick a creature above</source>
        <translation>Pick a creature above</translation>
    </message>
    <!-- The prey slot views and the prey sidebar widget. -->
    <message id="prey_bonus_type_damage_boost">
        <source>Damage Boost</source>
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <source>Damage Reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <source>Bonus Experience</source>
        <translation>Bonus Experience</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <source>Improved Loot</source>
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <source>No Bonus</source>
        <translation>No Bonus</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <source>Your attacks deal %1% more damage to your prey creature.</source>
        <translation>Your attacks deal %1% more damage to your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <source>Your prey creature deals %1% less damage to you.</source>
        <translation>Your prey creature deals %1% less damage to you.</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <source>You gain %1% more experience for killing your prey creature.</source>
        <translation>You gain %1% more experience for killing your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <source>Your prey creature drops loot %1% more often.</source>
        <translation>Your prey creature drops loot %1% more often.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <source>This slot has no prey bonus.</source>
        <translation>This slot has no prey bonus.</translation>
    </message>
    <message id="prey_auto_extend">
        <source>Automatic Extension</source>
        <translation>Automatic Extension</translation>
    </message>
    <message id="enabled">
        <source>enabled</source>
        <translation>enabled</translation>
    </message>
    <message id="disabled">
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message id="prey_widget_caption">
        <source>Prey</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_widget_slot_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_widget_slot_selecting">
        <source>Choose your prey</source>
        <translation>Choose your prey</translation>
    </message>
    <message id="prey_widget_slot_inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_widget_bonus_reroll">
        <source>Reroll the bonus in the prey dialog</source>
        <translation>Reroll the bonus in the prey dialog</translation>
    </message>
    <message id="prey_widget_bonus_reroll_mark">
        <source>Bonus reroll</source>
        <translation>Bonus reroll</translation>
    </message>
    <message id="prey_widget_lock_prey_mark">
        <source>Prey lock</source>
        <translation>Prey lock</translation>
    </message>
    <message id="prey_widget_bonus_reroll_possible">
        <source>Your prey wildcards cover a bonus reroll</source>
        <translation>Your prey wildcards cover a bonus reroll</translation>
    </message>
    <message id="prey_widget_lock_prey_possible">
        <source>Your prey wildcards cover locking a prey</source>
        <translation>Your prey wildcards cover locking a prey</translation>
    </message>
    <message id="prey_widget_open_prey">
        <source>Prey Creatures</source>
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_widget_task_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_widget_task_selecting">
        <source>Choose a hunting task</source>
        <translation>Choose a hunting task</translation>
    </message>
    <message id="prey_widget_task_exhausted">
        <source>No hunting task available</source>
        <translation>No hunting task available</translation>
    </message>
    <message id="prey_widget_time_left">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="prey_widget_time_left_clock">
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message id="prey_widget_time_left_tooltip">
        <source>Time left of the prey bonus: %1</source>
        <translation>Time left of the prey bonus: %1</translation>
    </message>
    <message id="prey_widget_time_left_clock_tooltip">
        <source>Time left of the prey bonus: %1 (hours:minutes)</source>
        <translation>Time left of the prey bonus: %1 (hours:minutes)</translation>
    </message>
    <message id="prey_widget_task_kills">
        <source>%1 of %2 killed</source>
        <translation>%1 of %2 killed</translation>
    </message>
    <message id="prey_widget_task_kills_tooltip">
        <source>Hunting task: %1 of %2 creatures killed</source>
        <translation>Hunting task: %1 of %2 creatures killed</translation>
    </message>
    <message id="prey_widget_open_hunting_tasks">
        <source>Hunting Tasks</source>
        <translation>Hunting Tasks</translation>
    </message>
    <message id="market_filter_tier">
        <source>Tier %1</source>
        <translation>Tier %1</translation>
    </message>
    <message id="exaltation_forge_fusion_tab_caption">
        <source>Fusion</source>
        <translation>Fusion</translation>
    </message>
    <message id="exaltation_forge_transfer_tab_caption">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_conversion_tab_caption">
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <!-- The imbuing dialog. -->
    <message id="imbuing_dialog_caption">
        <source>Imbue Item</source>
        <translation>Imbue Item</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <source>Item to Imbue</source>
        <translation>Item to Imbue</translation>
    </message>
    <message id="imbuing_select_slot">
        <source>Select a slot:</source>
        <translation>Select a slot:</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <source>Imbuement in This Slot</source>
        <translation>Imbuement in This Slot</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <source>Imbue This Empty Slot</source>
        <translation>Imbue This Empty Slot</translation>
    </message>
    <message id="imbuing_required_materials">
        <source>Required astral sources:</source>
        <translation>Required astral sources:</translation>
    </message>
    <message id="imbuing_success_rate">
        <source>Success rate:</source>
        <translation>Success rate:</translation>
    </message>
    <message id="imbuing_time_remaining">
        <source>Time remaining:</source>
        <translation>Time remaining:</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <source>Clear for</source>
        <translation>Clear for</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <source>Use a protection charm: the imbuing then always succeeds, for the extra gold shown.</source>
        <translation>Use a protection charm: the imbuing then always succeeds, for the extra gold shown.</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <source>Apply the chosen imbuement to the selected slot for the gold shown.</source>
        <translation>Apply the chosen imbuement to the selected slot for the gold shown.</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <source>Remove the imbuement from the selected slot for the gold shown.</source>
        <translation>Remove the imbuement from the selected slot for the gold shown.</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <source>This slot of the item can hold an imbuement.</source>
        <translation>This slot of the item can hold an imbuement.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <source>The item has no such slot.</source>
        <translation>The item has no such slot.</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <source>Premium lets you apply this imbuement.</source>
        <translation>Premium lets you apply this imbuement.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <source>Only players with premium time can apply this imbuement. Click here to get premium time.</source>
        <translation>Only players with premium time can apply this imbuement. Click here to get premium time.</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <source>You own enough of this astral source.</source>
        <translation>You own enough of this astral source.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <source>You do not own enough of this astral source.</source>
        <translation>You do not own enough of this astral source.</translation>
    </message>
    <message id="imbuing_time_remaining_tooltip">
        <source>How long the imbuement in this slot still lasts.</source>
        <translation>How long the imbuement in this slot still lasts.</translation>
    </message>
    <message id="imbuing_resource_count">
        <source>have %1
need %2</source>
        <translation>have %1
need %2</translation>
    </message>
    <message id="imbuing_protection_charm_cost">
        <source>Protection charm: %1 gold</source>
        <translation>Protection charm: %1 gold</translation>
    </message>
    <message id="imbuing_imbue_for_gold">
        <source>Imbue for %1 gold</source>
        <translation>Imbue for %1 gold</translation>
    </message>
    <message id="imbuing_gold_amount">
        <source>%1 gold</source>
        <translation>%1 gold</translation>
    </message>
    <message id="imbuing_nothing_available">
        <source>No imbuement can be applied to this item.</source>
        <translation>No imbuement can be applied to this item.</translation>
    </message>
    <message id="imbuing_premium_mark">
        <source> (Premium)</source>
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <source>Confirm Imbuing</source>
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <source>You are about to imbue the selected slot with &quot;%1&quot;. The imbuing succeeds with a chance of %2% and costs %3 gold. Do you want to go on?</source>
        <translation>You are about to imbue the selected slot with &quot;%1&quot;. The imbuing succeeds with a chance of %2% and costs %3 gold. Do you want to go on?</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <source>Confirm Clearing</source>
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <source>Clearing the slot costs %1 gold and removes &quot;%2&quot; for good. Do you want to go on?</source>
        <translation>Clearing the slot costs %1 gold and removes &quot;%2&quot; for good. Do you want to go on?</translation>
    </message>
    <!-- The exaltation forge dialog, its pages and the result dialog. -->
    <message id="exaltation_forge_dialog_caption">
        <source>Exaltation Forge</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="exaltation_forge_balance_gold_caption">
        <source>Gold: %1</source>
        <translation>Gold: %1</translation>
    </message>
    <message id="exaltation_forge_balance_dust_caption">
        <source>Dust: %1/%2</source>
        <translation>Dust: %1/%2</translation>
    </message>
    <message id="exaltation_forge_balance_slivers_caption">
        <source>Slivers: %1</source>
        <translation>Slivers: %1</translation>
    </message>
    <message id="exaltation_forge_balance_cores_caption">
        <source>Cores: %1</source>
        <translation>Cores: %1</translation>
    </message>
    <message id="exaltation_forge_balance_gold">
        <source>Your gold (bank and inventory)</source>
        <translation>Your gold (bank and inventory)</translation>
    </message>
    <message id="exaltation_forge_balance_gold_places">
        <source>Bank: %1, inventory: %2</source>
        <translation>Bank: %1, inventory: %2</translation>
    </message>
    <message id="exaltation_forge_balance_gold_guild_bank">
        <source>Guild bank: %1</source>
        <translation>Guild bank: %1</translation>
    </message>
    <message id="exaltation_forge_balance_dust">
        <source>Your dust and the most dust you can hold</source>
        <translation>Your dust and the most dust you can hold</translation>
    </message>
    <message id="exaltation_forge_balance_slivers">
        <source>Your slivers</source>
        <translation>Your slivers</translation>
    </message>
    <message id="exaltation_forge_balance_cores">
        <source>Your exalted cores</source>
        <translation>Your exalted cores</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_button">
        <source>You can only do this at the forge itself.</source>
        <translation>You can only do this at the forge itself.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_area">
        <source>You are viewing the forge from afar. Visit the forge to fuse, transfer or convert.</source>
        <translation>You are viewing the forge from afar. Visit the forge to fuse, transfer or convert.</translation>
    </message>
    <message id="exaltation_forge_info_dialog_caption">
        <source>Exaltation Forge</source>
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust">
        <source>Convert dust into slivers</source>
        <translation>Convert dust into slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers">
        <source>Convert slivers into an exalted core</source>
        <translation>Convert slivers into an exalted core</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit">
        <source>Raise your dust limit</source>
        <translation>Raise your dust limit</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_hover">
        <source>Convert the dust into slivers.</source>
        <translation>Convert the dust into slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover">
        <source>You do not have enough dust for this conversion.</source>
        <translation>You do not have enough dust for this conversion.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_action">
        <source>Slivers you get:</source>
        <translation>Slivers you get:</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_panel_hover">
        <source>Dust can be turned into slivers, and slivers into exalted cores.</source>
        <translation>Dust can be turned into slivers, and slivers into exalted cores.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_hover">
        <source>Convert the slivers into an exalted core.</source>
        <translation>Convert the slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover">
        <source>You do not have enough slivers for this conversion.</source>
        <translation>You do not have enough slivers for this conversion.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_action">
        <source>Exalted cores you get:</source>
        <translation>Exalted cores you get:</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_panel_hover">
        <source>Exalted cores pay for transfers and for the options of a fusion.</source>
        <translation>Exalted cores pay for transfers and for the options of a fusion.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_hover">
        <source>Raise the most dust you can hold by one.</source>
        <translation>Raise the most dust you can hold by one.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover">
        <source>You do not have enough dust to raise your limit.</source>
        <translation>You do not have enough dust to raise your limit.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_action">
        <source>Your new dust limit:</source>
        <translation>Your new dust limit:</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_panel_hover">
        <source>Your dust limit is the most dust you can hold at once.</source>
        <translation>Your dust limit is the most dust you can hold at once.</translation>
    </message>
    <message id="exaltation_forge_conversion_cost_dust">
        <source>Costs %1 dust</source>
        <translation>Costs %1 dust</translation>
    </message>
    <message id="exaltation_forge_conversion_cost_slivers">
        <source>Costs %1 slivers</source>
        <translation>Costs %1 slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_maximum_action">
        <source>Your dust limit is at its maximum.</source>
        <translation>Your dust limit is at its maximum.</translation>
    </message>
    <message id="date_column_header">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="action_column_header">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="previous_page">
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message id="next_page">
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message id="page_current_and_max">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="exaltation_forge_select_fusion_item_caption">
        <source>Select an object to fuse</source>
        <translation>Select an object to fuse</translation>
    </message>
    <message id="exaltation_forge_fusion_requirements_caption">
        <source>Fusion requirements</source>
        <translation>Fusion requirements</translation>
    </message>
    <message id="exaltation_forge_cost_against_balance">
        <source>%1 (you have %2)</source>
        <translation>%1 (you have %2)</translation>
    </message>
    <message id="exaltation_forge_fusion_option_core_cost">
        <source>(costs %1 exalted core)</source>
        <translation>(costs %1 exalted core)</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance">
        <source>Success chance:</source>
        <translation>Success chance:</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance_improvement">
        <source>An exalted core raises the success chance.</source>
        <translation>An exalted core raises the success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_tier_loss">
        <source>Tier loss if it fails:</source>
        <translation>Tier loss if it fails:</translation>
    </message>
    <message id="exaltation_forge_fusion_improved_tier_loss">
        <source>Reduced tier loss if it fails:</source>
        <translation>Reduced tier loss if it fails:</translation>
    </message>
    <message id="exaltation_forge_fusion">
        <source>Fuse</source>
        <translation>Fuse</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion">
        <source>A fusion combines two objects of the same kind and tier into one object of the next tier.</source>
        <translation>A fusion combines two objects of the same kind and tier into one object of the next tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion_additional">
        <source>If it fails, the second object may lose its tier or be lost.</source>
        <translation>If it fails, the second object may lose its tier or be lost.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for">
        <source>The upgrade category of an object decides the gold a fusion costs.</source>
        <translation>The upgrade category of an object decides the gold a fusion costs.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for_additional">
        <source>Higher categories reach higher tiers and cost more.</source>
        <translation>Higher categories reach higher tiers and cost more.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores">
        <source>Exalted cores buy a better success chance or a lower chance to lose the tier.</source>
        <translation>Exalted cores buy a better success chance or a lower chance to lose the tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores_additional">
        <source>Each option costs one exalted core.</source>
        <translation>Each option costs one exalted core.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for">
        <source>The tier of an object strengthens its upgrade effect.</source>
        <translation>The tier of an object strengthens its upgrade effect.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for_additional">
        <source>Each fusion or transfer changes the tier by one.</source>
        <translation>Each fusion or transfer changes the tier by one.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_item_to_select_hover_text">
        <source>You have no objects that can be fused.</source>
        <translation>You have no objects that can be fused.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_item_hover_text">
        <source>Select this object for the fusion.</source>
        <translation>Select this object for the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_hover_text">
        <source>Objects of this kind and tier you have</source>
        <translation>Objects of this kind and tier you have</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text">
        <source>The second object is destroyed by the fusion.</source>
        <translation>The second object is destroyed by the fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text">
        <source>The second object may lose its tier if the fusion fails.</source>
        <translation>The second object may lose its tier if the fusion fails.</translation>
    </message>
    <message id="exaltation_forge_no_item_selected_hover_text">
        <source>No object selected.</source>
        <translation>No object selected.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text">
        <source>You do not have enough dust for a fusion.</source>
        <translation>You do not have enough dust for a fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_hover_text">
        <source>The dust a fusion costs.</source>
        <translation>The dust a fusion costs.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text">
        <source>Return to the normal success chance.</source>
        <translation>Return to the normal success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance_hover_text">
        <source>Pay an exalted core for a better success chance.</source>
        <translation>Pay an exalted core for a better success chance.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text">
        <source>Return to the normal chance to lose the tier.</source>
        <translation>Return to the normal chance to lose the tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance_hover_text">
        <source>Pay an exalted core for a lower chance to lose the tier.</source>
        <translation>Pay an exalted core for a lower chance to lose the tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_need_to_select_items_hover_text">
        <source>Select an object and a second object first.</source>
        <translation>Select an object and a second object first.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_enough_resources_hover_text">
        <source>You do not have enough resources for this fusion.</source>
        <translation>You do not have enough resources for this fusion.</translation>
    </message>
    <message id="exaltation_forge_fusion_perform_fusion_hover_text">
        <source>Fuse the selected objects.</source>
        <translation>Fuse the selected objects.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_items_caption">
        <source>Select the objects for the transfer</source>
        <translation>Select the objects for the transfer</translation>
    </message>
    <message id="exaltation_forge_transfer_requirements_caption">
        <source>Transfer requirements</source>
        <translation>Transfer requirements</translation>
    </message>
    <message id="exaltation_forge_transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_transfer">
        <source>A transfer moves the tier of one object onto another object of the same kind, one tier lower. The first object is destroyed.</source>
        <translation>A transfer moves the tier of one object onto another object of the same kind, one tier lower. The first object is destroyed.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area">
        <source>You have no objects whose tier can be transferred.</source>
        <translation>You have no objects whose tier can be transferred.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_source_item_hover_area">
        <source>Select this object to give its tier.</source>
        <translation>Select this object to give its tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_source_item_select_hover_area">
        <source>Select the object whose tier you want to transfer.</source>
        <translation>Select the object whose tier you want to transfer.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area">
        <source>You have no object that can receive this tier.</source>
        <translation>You have no object that can receive this tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_chosen_for_target_area">
        <source>The object that gives its tier has not been chosen.</source>
        <translation>The object that gives its tier has not been chosen.</translation>
    </message>
    <message id="exaltation_forge_transfer_bring_objects_hover_area">
        <source>To transfer a tier, carry an object that has one and another object of the same kind.</source>
        <translation>To transfer a tier, carry an object that has one and another object of the same kind.</translation>
    </message>
    <message id="exaltation_forge_transfer_choose_another_source_hover_area">
        <source>Choose another object to give its tier, or carry one of the same kind that can receive it.</source>
        <translation>Choose another object to give its tier, or carry one of the same kind that can receive it.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_item_hover_area">
        <source>Select this object to receive the tier.</source>
        <translation>Select this object to receive the tier.</translation>
    </message>
    <message id="exaltation_forge_selected_source_transfer_object_hover_area">
        <source>The object whose tier is transferred.</source>
        <translation>The object whose tier is transferred.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text">
        <source>You do not have enough dust for a transfer.</source>
        <translation>You do not have enough dust for a transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area">
        <source>The dust a transfer costs.</source>
        <translation>The dust a transfer costs.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text">
        <source>You do not have enough exalted cores for a transfer.</source>
        <translation>You do not have enough exalted cores for a transfer.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area">
        <source>The exalted cores a transfer costs.</source>
        <translation>The exalted cores a transfer costs.</translation>
    </message>
    <message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area">
        <source>Select an object to give and an object to receive the tier first.</source>
        <translation>Select an object to give and an object to receive the tier first.</translation>
    </message>
    <message id="exaltation_forge_transfer_resources_need_objects_hover_area">
        <source>You do not have enough resources for this transfer.</source>
        <translation>You do not have enough resources for this transfer.</translation>
    </message>
    <message id="exaltation_forge_request_transfer_hover_area">
        <source>Transfer the tier.</source>
        <translation>Transfer the tier.</translation>
    </message>
    <message id="exaltation_forge_cost_dust">
        <source>Dust:</source>
        <translation>Dust:</translation>
    </message>
    <message id="exaltation_forge_cost_gold">
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message id="exaltation_forge_cost_cores">
        <source>Exalted cores:</source>
        <translation>Exalted cores:</translation>
    </message>
    <message id="exaltation_result_fusion_caption">
        <source>Fusion Result</source>
        <translation>Fusion Result</translation>
    </message>
    <message id="exaltation_result_transfer_caption">
        <source>Transfer Result</source>
        <translation>Transfer Result</translation>
    </message>
    <message id="exaltation_result_fusion_result_success">
        <source>The fusion succeeded.</source>
        <translation>The fusion succeeded.</translation>
    </message>
    <message id="exaltation_result_fusion_result_fail">
        <source>The fusion failed.</source>
        <translation>The fusion failed.</translation>
    </message>
    <message id="exaltation_result_transfer_result">
        <source>The tier was transferred.</source>
        <translation>The tier was transferred.</translation>
    </message>
    <message id="exaltation_result_bonus_no_dust_cost">
        <source>Lucky! The fusion cost you none of its %1 dust.</source>
        <translation>Lucky! The fusion cost you none of its %1 dust.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_singular">
        <source>Lucky! The fusion cost you no exalted core instead of %1.</source>
        <translation>Lucky! The fusion cost you no exalted core instead of %1.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_plural">
        <source>Lucky! The fusion cost you no exalted cores instead of %1.</source>
        <translation>Lucky! The fusion cost you no exalted cores instead of %1.</translation>
    </message>
    <message id="exaltation_result_bonus_no_gold_cost">
        <source>Lucky! The fusion cost you none of its %1 gold.</source>
        <translation>Lucky! The fusion cost you none of its %1 gold.</translation>
    </message>
    <message id="exaltation_result_bonus_downgrade_resource_object">
        <source>Lucky! Your second object only lost one tier.</source>
        <translation>Lucky! Your second object only lost one tier.</translation>
    </message>
    <message id="exaltation_result_bonus_keep_resource_object">
        <source>Lucky! You kept your second object.</source>
        <translation>Lucky! You kept your second object.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_resource_object">
        <source>Lucky! Your second object gained a tier as well.</source>
        <translation>Lucky! Your second object gained a tier as well.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_double_upgrade">
        <source>Lucky! Your object gained two tiers.</source>
        <translation>Lucky! Your object gained two tiers.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered">
        <source>Your second object kept its tier.</source>
        <translation>Your second object kept its tier.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0">
        <source>Your second object was not destroyed.</source>
        <translation>Your second object was not destroyed.</translation>
    </message>
    <!-- The location-search options: the allow-everyone toggle's status line and the options dialog. -->
    <message id="traceroptions_toggle_allow_everyone_to_true">
        <source>Asking the server to let everyone locate you.</source>
        <translation>Asking the server to let everyone locate you.</translation>
    </message>
    <message id="traceroptions_toggle_allow_everyone_to_false">
        <source>Asking the server to let only your chosen groups locate you.</source>
        <translation>Asking the server to let only your chosen groups locate you.</translation>
    </message>
    <message id="traceroptions_only_optional_pvp_caption">
        <source>Location Search Options</source>
        <translation>Location Search Options</translation>
    </message>
    <message id="traceroptions_only_optional_pvp_text">
        <source>Location search options are only available on worlds with optional PvP.</source>
        <translation>Location search options are only available on worlds with optional PvP.</translation>
    </message>
    <message id="traceroptions_dialog_title">
        <source>Location Search Options</source>
        <translation>Location Search Options</translation>
    </message>
    <message id="traceroptions_dialog_description">
        <source>Choose who may find out where you are with a location spell.</source>
        <translation>Choose who may find out where you are with a location spell.</translation>
    </message>
    <message id="traceroptions_allow_everyone">
        <source>Everyone</source>
        <translation>Everyone</translation>
    </message>
    <message id="traceroptions_allow_selected">
        <source>Only the following</source>
        <translation>Only the following</translation>
    </message>
    <message id="traceroptions_allow_guild">
        <source>Members of my guild</source>
        <translation>Members of my guild</translation>
    </message>
    <message id="traceroptions_allow_party">
        <source>Members of my party</source>
        <translation>Members of my party</translation>
    </message>
    <message id="traceroptions_allow_vips">
        <source>Characters on my VIP list</source>
        <translation>Characters on my VIP list</translation>
    </message>
    <message id="traceroptions_allow_character_whitelist">
        <source>Characters on this list (one name per line):</source>
        <translation>Characters on this list (one name per line):</translation>
    </message>
    <message id="traceroptions_allow_guild_whitelist">
        <source>Members of the guilds on this list (one name per line):</source>
        <translation>Members of the guilds on this list (one name per line):</translation>
    </message>
    <!-- The highscores dialog. -->
    <message id="highscores_dialog_caption">
        <source>Highscores</source>
        <translation>Highscores</translation>
    </message>
    <message id="highscores_worlds_all">
        <source>All Worlds</source>
        <translation>All Worlds</translation>
    </message>
    <message id="highscores_refreshtext">
        <source>Last update: %1 ago</source>
        <translation>Last update: %1 ago</translation>
    </message>
    <message id="highscores_filter_world">
        <source>World:</source>
        <translation>World:</translation>
    </message>
    <message id="highscores_filter_vocation">
        <source>Vocation:</source>
        <translation>Vocation:</translation>
    </message>
    <message id="highscores_filter_category">
        <source>Category:</source>
        <translation>Category:</translation>
    </message>
    <message id="highscores_apply_filters">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="highscores_loading">
        <source>Loading highscores...</source>
        <translation>Loading highscores...</translation>
    </message>
    <message id="highscores_no_data">
        <source>The highscores cannot be shown right now. Please try again later.</source>
        <translation>The highscores cannot be shown right now. Please try again later.</translation>
    </message>
    <message id="highscores_column_rank">
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message id="highscores_column_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="highscores_column_title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="highscores_column_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="highscores_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="highscores_column_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="highscores_column_skill">
        <source>Skill</source>
        <translation>Skill</translation>
    </message>
    <message id="highscores_column_points">
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message id="highscores_column_score">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="highscores_page">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="highscores_show_my_place">
        <source>Show My Place</source>
        <translation>Show My Place</translation>
    </message>
    <!-- The quest log dialog. -->
    <message id="quest_log_caption">
        <source>Quest Log</source>
        <translation>Quest Log</translation>
    </message>
    <message id="quest_line_caption">
        <source>Quest Line</source>
        <translation>Quest Line</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="quest_tracker_show_in_quest_tracker">
        <source>Show in quest tracker</source>
        <translation>Show in quest tracker</translation>
    </message>
    <message id="iteminfo_maximum_number_of_tracked_items">
        <source>You are tracking the maximum number of quests. Stop tracking another quest to track this one.</source>
        <translation>You are tracking the maximum number of quests. Stop tracking another quest to track this one.</translation>
    </message>
    <message id="quest_log_show_choose_quest_line">
        <source>Choose a quest line in the list to see its missions.</source>
        <translation>Choose a quest line in the list to see its missions.</translation>
    </message>
    <message id="quest_log_open_quest_tracker">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_line_completed">
        <source>%1 (completed)</source>
        <translation>%1 (completed)</translation>
    </message>
    <!-- The quest tracker widget. -->
    <message id="quest_tracker_caption">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_options_tooltip">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="quest_tracker_track_new">
        <source>Track New Quest</source>
        <translation>Track New Quest</translation>
    </message>
    <message id="quest_tracker_remove_tracked">
        <source>Stop Tracking</source>
        <translation>Stop Tracking</translation>
    </message>
    <message id="quest_tracker_remove_all">
        <source>Stop Tracking All</source>
        <translation>Stop Tracking All</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp_caption">
        <source>Quest Tracker</source>
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp">
        <source>Shows the current mission of each quest you track. A mission the server has just updated is highlighted for a few seconds. Right-click a mission to stop tracking it, or use the options button to track a new quest or stop tracking all.</source>
        <translation>Shows the current mission of each quest you track. A mission the server has just updated is highlighted for a few seconds. Right-click a mission to stop tracking it, or use the options button to track a new quest or stop tracking all.</translation>
    </message>
    <!-- The outfit dialog and its presets. -->
    <message id="outfit_preset_rename_dialog_caption">
        <source>Rename Preset</source>
        <translation>Rename Preset</translation>
    </message>
    <message id="outfit_dialog_caption">
        <source>Select Outfit</source>
        <translation>Select Outfit</translation>
    </message>
    <message id="outfit_dialog_first_addon">
        <source>Addon 1</source>
        <translation>Addon 1</translation>
    </message>
    <message id="outfit_dialog_outfit_male">
        <source>%1 (male)</source>
        <translation>%1 (male)</translation>
    </message>
    <message id="outfit_dialog_outfit_female">
        <source>%1 (female)</source>
        <translation>%1 (female)</translation>
    </message>
    <message id="outfit_dialog_gender_male">
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message id="outfit_dialog_gender_female">
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message id="outfit_dialog_store_offer">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="outfit_dialog_show_floor">
        <source>Show floor</source>
        <translation>Show floor</translation>
    </message>
    <message id="outfit_dialog_show_movement">
        <source>Show movement</source>
        <translation>Show movement</translation>
    </message>
    <message id="outfit_dialog_show_familiar">
        <source>Show familiar</source>
        <translation>Show familiar</translation>
    </message>
    <message id="outfit_dialog_random_mount">
        <source>Random mount</source>
        <translation>Random mount</translation>
    </message>
    <message id="outfit_dialog_owned_count">
        <source>(%1 owned)</source>
        <translation>(%1 owned)</translation>
    </message>
    <message id="outfit_dialog_second_addon">
        <source>Addon 2</source>
        <translation>Addon 2</translation>
    </message>
    <message id="outfit_dialog_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="outfit_dialog_paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="outfit_dialog_familiars">
        <source>Familiars</source>
        <translation>Familiars</translation>
    </message>
    <message id="outfit_dialog_mounts">
        <source>Mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="outfit_dialog_name_filter">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="outfit_dialog_no_presets">
        <source>No presets yet: "Save as Preset" keeps the current choice as one.</source>
        <translation>No presets yet: "Save as Preset" keeps the current choice as one.</translation>
    </message>
    <message id="outfit_dialog_outfits">
        <source>Outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="outfit_dialog_own_mounts_only">
        <source>Only own mounts</source>
        <translation>Only own mounts</translation>
    </message>
    <message id="outfit_dialog_own_outfits_only">
        <source>Only own outfits</source>
        <translation>Only own outfits</translation>
    </message>
    <message id="outfit_dialog_presets">
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message id="outfit_dialog_preset_load">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="outfit_dialog_preset_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="outfit_dialog_preset_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="outfit_dialog_preset_save">
        <source>Save as Preset</source>
        <translation>Save as Preset</translation>
    </message>
    <!-- The outfit dialog's palette and preview. -->
    <message id="outfit_dialog_copy_colours">
        <source>Copy Colours</source>
        <translation>Copy Colours</translation>
    </message>
    <message id="outfit_dialog_colour_outfit">
        <source>Outfit</source>
        <translation>Outfit</translation>
    </message>
    <message id="outfit_dialog_colour_mount">
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message id="outfit_dialog_colour_head">
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message id="outfit_dialog_colour_torso">
        <source>Torso</source>
        <translation>Torso</translation>
    </message>
    <message id="outfit_dialog_colour_legs">
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message id="outfit_dialog_colour_detail">
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <!-- The outfit memorial dialog. -->
    <message id="outfit_memorial_caption">
        <source>Outfit Memorial</source>
        <translation>Outfit Memorial</translation>
    </message>
    <message id="outfit_memorial_golden_base">
        <source>Golden outfit</source>
        <translation>Golden outfit</translation>
    </message>
    <message id="outfit_memorial_golden_one_addon">
        <source>Golden outfit with one addon</source>
        <translation>Golden outfit with one addon</translation>
    </message>
    <message id="outfit_memorial_golden_full">
        <source>Golden outfit with both addons</source>
        <translation>Golden outfit with both addons</translation>
    </message>
    <message id="outfit_memorial_token_base">
        <source>Token outfit (silver / gold tokens)</source>
        <translation>Token outfit (silver / gold tokens)</translation>
    </message>
    <message id="outfit_memorial_token_one_addon">
        <source>Token outfit with one addon (silver / gold tokens)</source>
        <translation>Token outfit with one addon (silver / gold tokens)</translation>
    </message>
    <message id="outfit_memorial_token_full">
        <source>Token outfit with both addons (silver / gold tokens)</source>
        <translation>Token outfit with both addons (silver / gold tokens)</translation>
    </message>
    <!-- The blessings dialog. -->
    <message id="blessings_dialog_caption">
        <source>Blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="blessings_dialog_buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="blessings_dialog_charges">
        <source>Held, charges: %1</source>
        <translation>Held, charges: %1</translation>
    </message>
    <message id="blessings_dialog_charges_from_store">
        <source>Held, charges: %1 (%2 from the store)</source>
        <translation>Held, charges: %1 (%2 from the store)</translation>
    </message>
    <message id="blessings_dialog_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <!-- The character information tab of the cyclopedia. -->
    <message id="charinfo_kill_justified">
        <source>Justified</source>
        <translation>Justified</translation>
    </message>
    <message id="charinfo_kill_unjustified">
        <source>Unjustified</source>
        <translation>Unjustified</translation>
    </message>
    <message id="charinfo_kill_guildwar">
        <source>Guild War</source>
        <translation>Guild War</translation>
    </message>
    <message id="charinfo_kill_assisted">
        <source>Assisted</source>
        <translation>Assisted</translation>
    </message>
    <message id="charinfo_kill_arena">
        <source>Arena</source>
        <translation>Arena</translation>
    </message>
    <message id="charinfo_error_no_data">
        <source>No information is available for this character.</source>
        <translation>No information is available for this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_character">
        <source>You are not allowed to view this character&apos;s information.</source>
        <translation>You are not allowed to view this character&apos;s information.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_inspect">
        <source>You are not allowed to inspect this character.</source>
        <translation>You are not allowed to inspect this character.</translation>
    </message>
    <message id="charinfo_character_title_context_rest_title">
        <source>Reset Title</source>
        <translation>Reset Title</translation>
    </message>
    <message id="charinfo_page_general">
        <source>General Stats</source>
        <translation>General Stats</translation>
    </message>
    <message id="charinfo_page_combat">
        <source>Combat Stats</source>
        <translation>Combat Stats</translation>
    </message>
    <message id="charinfo_page_deaths">
        <source>Recent Deaths</source>
        <translation>Recent Deaths</translation>
    </message>
    <message id="charinfo_page_kills">
        <source>Recent PvP Kills</source>
        <translation>Recent PvP Kills</translation>
    </message>
    <message id="charinfo_page_achievements">
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
    <message id="charinfo_page_items">
        <source>Item Summary</source>
        <translation>Item Summary</translation>
    </message>
    <message id="charinfo_page_outfits">
        <source>Appearances</source>
        <translation>Appearances</translation>
    </message>
    <message id="charinfo_page_store">
        <source>Store Summary</source>
        <translation>Store Summary</translation>
    </message>
    <message id="charinfo_page_inspect">
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message id="charinfo_page_titles">
        <source>Titles</source>
        <translation>Titles</translation>
    </message>
    <message id="charinfo_achievements_sort_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="charinfo_achievements_sort_unlock_date">
        <source>Unlock Date</source>
        <translation>Unlock Date</translation>
    </message>
    <message id="charinfo_achievements_sort_grade">
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message id="charinfo_achievements_summary">
        <source>Achievement points: %1. Achievements: %2 of %3, secret ones: %4 of %5.</source>
        <translation>Achievement points: %1. Achievements: %2 of %3, secret ones: %4 of %5.</translation>
    </message>
    <message id="charinfo_achievements_filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_achievements_filter_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_achievements_filter_discovered">
        <source>Discovered</source>
        <translation>Discovered</translation>
    </message>
    <message id="charinfo_titles_filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="charinfo_titles_filter_permanent">
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_titles_filter_temporary">
        <source>Temporary</source>
        <translation>Temporary</translation>
    </message>
    <message id="charinfo_titles_filter_unlocked">
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_titles_filter_locked">
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message id="charinfo_items_place_amount">
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="charinfo_items_total_and_places">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="charinfo_items_inventory">
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="charinfo_items_stash">
        <source>Stash</source>
        <translation>Stash</translation>
    </message>
    <message id="charinfo_items_depot">
        <source>Depot</source>
        <translation>Depot</translation>
    </message>
    <message id="charinfo_items_inbox">
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message id="charinfo_items_store_inbox">
        <source>Store Inbox</source>
        <translation>Store Inbox</translation>
    </message>
    <message id="charinfo_outfits_outfits">
        <source>Outfits</source>
        <translation>Outfits</translation>
    </message>
    <message id="charinfo_outfits_mounts">
        <source>Mounts</source>
        <translation>Mounts</translation>
    </message>
    <message id="charinfo_outfits_summon_skins">
        <source>Summon Skins</source>
        <translation>Summon Skins</translation>
    </message>
    <message id="charinfo_level_and_vocation">
        <source>Level %1 %2</source>
        <translation>Level %1 %2</translation>
    </message>
    <message id="charinfo_loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="charinfo_previous_page">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="charinfo_next_page">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="charinfo_page_of">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_account_badges">
        <source>Account Badges</source>
        <translation>Account Badges</translation>
    </message>
    <message id="charinfo_tournament_character">
        <source>Tournament Character</source>
        <translation>Tournament Character</translation>
    </message>
    <message id="charinfo_loyalty_title">
        <source>Loyalty Title</source>
        <translation>Loyalty Title</translation>
    </message>
    <message id="charinfo_attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message id="charinfo_defense">
        <source>Defence</source>
        <translation>Defence</translation>
    </message>
    <message id="charinfo_armor">
        <source>Armour</source>
        <translation>Armour</translation>
    </message>
    <message id="charinfo_blessings">
        <source>Blessings</source>
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_damage_reductions">
        <source>Damage Reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="charinfo_active_concoctions">
        <source>Active Concoctions</source>
        <translation>Active Concoctions</translation>
    </message>
    <message id="charinfo_daily_reward_xp_boost">
        <source>XP Boost from Daily Rewards</source>
        <translation>XP Boost from Daily Rewards</translation>
    </message>
    <message id="charinfo_prey_wildcards">
        <source>Prey Wildcards</source>
        <translation>Prey Wildcards</translation>
    </message>
    <message id="charinfo_collection_tokens">
        <source>Collection Tokens</source>
        <translation>Collection Tokens</translation>
    </message>
    <message id="charinfo_charm_expansion">
        <source>Charm Expansion</source>
        <translation>Charm Expansion</translation>
    </message>
    <message id="charinfo_hireling_jobs">
        <source>Hireling Jobs</source>
        <translation>Hireling Jobs</translation>
    </message>
    <message id="charinfo_store_blessings">
        <source>Blessings from the Store</source>
        <translation>Blessings from the Store</translation>
    </message>
    <message id="charinfo_hireling_outfits">
        <source>Hireling Outfits</source>
        <translation>Hireling Outfits</translation>
    </message>
    <message id="charinfo_house_items">
        <source>House Objects</source>
        <translation>House Objects</translation>
    </message>
    <message id="charinfo_special_attack">
        <source>Converted Attack</source>
        <translation>Converted Attack</translation>
    </message>
    <message id="charinfo_achievements_grades">
        <source>Unlocked by grade: %1 of grade 1, %2 of grade 2, %3 of grade 3, %4 of grade 4.</source>
        <translation>Unlocked by grade: %1 of grade 1, %2 of grade 2, %3 of grade 3, %4 of grade 4.</translation>
    </message>
    <message id="charinfo_store_xp_boost">
        <source>XP Boost</source>
        <translation>XP Boost</translation>
    </message>
    <message id="charinfo_prey_slots">
        <source>Prey Slots</source>
        <translation>Prey Slots</translation>
    </message>
    <message id="charinfo_hirelings">
        <source>Hirelings</source>
        <translation>Hirelings</translation>
    </message>
    <message id="charinfo_current_title_locked">
        <source>%1 (locked)</source>
        <translation>%1 (locked)</translation>
    </message>
    <message id="charinfo_current_title">
        <source>Current Title</source>
        <translation>Current Title</translation>
    </message>
    <message id="charinfo_character_title_context_set_title">
        <source>Set Title</source>
        <translation>Set Title</translation>
    </message>
    <!-- The character information lists: the titles page. -->
    <message id="charinfo_character_title_no_title">
        <source>No title</source>
        <translation>No title</translation>
    </message>
    <!-- The reward wall, its pick-items dialog and their tooltips. -->
    <message id="rewardwall_caption">
        <source>Reward Wall</source>
        <translation>Reward Wall</translation>
    </message>
    <message id="rewardwall_reward_streak_caption">
        <source>Reward streak: %1</source>
        <translation>Reward streak: %1</translation>
    </message>
    <message id="rewardwall_reward_streak_time_left_caption">
        <source>Streak time left (h:min):</source>
        <translation>Streak time left (h:min):</translation>
    </message>
    <message id="rewardwall_jokers_caption">
        <source>Daily reward jokers: %1 of %2</source>
        <translation>Daily reward jokers: %1 of %2</translation>
    </message>
    <message id="rewardwall_day">
        <source>Day %1</source>
        <translation>Day %1</translation>
    </message>
    <message id="rewardwall_pick_items_reward">
        <source>Pick items</source>
        <translation>Pick items</translation>
    </message>
    <message id="rewardwall_fixed_items_reward">
        <source>Bundle</source>
        <translation>Bundle</translation>
    </message>
    <message id="rewardwall_xp_boost_reward">
        <source>Bundle with XP boost</source>
        <translation>Bundle with XP boost</translation>
    </message>
    <message id="rewardwall_resting_area_bonus_level">
        <source>Bonus at %1</source>
        <translation>Bonus at %1</translation>
    </message>
    <message id="rewardwall_history_caption">
        <source>History of the reward wall</source>
        <translation>History of the reward wall</translation>
    </message>
    <message id="rewardwall_history_empty">
        <source>No history to show yet: the History button asks for it.</source>
        <translation>No history to show yet: the History button asks for it.</translation>
    </message>
    <message id="rewardwall_streak_state_already_collected">
        <source>Today's reward is collected: the streak goes on.</source>
        <translation>Today's reward is collected: the streak goes on.</translation>
    </message>
    <message id="rewardwall_streak_state_running">
        <source>The streak runs: collect today's reward to keep it.</source>
        <translation>The streak runs: collect today's reward to keep it.</translation>
    </message>
    <message id="rewardwall_streak_state_frozen">
        <source>The streak is frozen.</source>
        <translation>The streak is frozen.</translation>
    </message>
    <message id="rewardwall_streak_state_never_collected">
        <source>No reward collected yet.</source>
        <translation>No reward collected yet.</translation>
    </message>
    <message id="rewardwall_streak_state_expired">
        <source>The streak has expired.</source>
        <translation>The streak has expired.</translation>
    </message>
    <message id="rewardwall_jokers_needed">
        <source>Jokers needed to keep the streak: %1</source>
        <translation>Jokers needed to keep the streak: %1</translation>
    </message>
    <message id="rewardwall_day_unlocks_in_clock">
        <source>in %1 h</source>
        <translation>in %1 h</translation>
    </message>
    <message id="rewardwall_day_unlocks_in">
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message id="rewardwall_history_entry">
        <source>%1  %2 (new streak length: %3)</source>
        <translation>%1  %2 (new streak length: %3)</translation>
    </message>
    <message id="rewardwall_history_changed_by_support">
        <source>(changed by customer support)</source>
        <translation>(changed by customer support)</translation>
    </message>
    <message id="rewardwall_instant_reward_access_caption">
        <source>Instant reward accesses: %1</source>
        <translation>Instant reward accesses: %1</translation>
    </message>
    <message id="rewardwall_get_instant_reward_access">
        <source>Get Instant Reward Access</source>
        <translation>Get Instant Reward Access</translation>
    </message>
    <message id="rewardwall_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="rewardwall_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="rewardwall_collect">
        <source>Collect</source>
        <translation>Collect</translation>
    </message>
    <message id="rewardwall_pick_items_caption">
        <source>Pick Your Reward</source>
        <translation>Pick Your Reward</translation>
    </message>
    <message id="rewardwall_pick_items_picked">
        <source>Items picked: %1 of %2 (%3 left to pick)</source>
        <translation>Items picked: %1 of %2 (%3 left to pick)</translation>
    </message>
    <message id="rewardwall_pick_items_candidate">
        <source>%1 (%2 oz. each)</source>
        <translation>%1 (%2 oz. each)</translation>
    </message>
    <message id="rewardwall_pick_items_candidate_weight">
        <source>%1 oz.</source>
        <translation>%1 oz.</translation>
    </message>
    <message id="rewardwall_pick_items_weight">
        <source>Weight: %1 oz. (capacity %2 oz.)</source>
        <translation>Weight: %1 oz. (capacity %2 oz.)</translation>
    </message>
    <!-- The market dialog, its offer rows and object texts, and the coin transaction details dialog. -->
    <message id="market_name_with_tier">
        <source>%1 (Tier %2)</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message id="market_status_active">
        <source>active</source>
        <translation>active</translation>
    </message>
    <message id="market_status_canceled">
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message id="expired">
        <source>expired</source>
        <translation>expired</translation>
    </message>
    <message id="rewardwall_no_daily_reward_available_caption">
        <source>No Daily Reward Available</source>
        <translation>No Daily Reward Available</translation>
    </message>
    <message id="rewardwall_need_to_reach_main_text">
        <source>You need to reach the main land before you can collect daily rewards.</source>
        <translation>You need to reach the main land before you can collect daily rewards.</translation>
    </message>
    <message id="rewardwall_reward_not_collectable_caption">
        <source>Reward Not Collectable</source>
        <translation>Reward Not Collectable</translation>
    </message>
    <message id="rewardwall_for_free_using_shrine">
        <source>You can collect your daily reward for free at a reward shrine.</source>
        <translation>You can collect your daily reward for free at a reward shrine.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_last">
        <source>Do you want to use your last instant reward access to collect the reward here?</source>
        <translation>Do you want to use your last instant reward access to collect the reward here?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_plural">
        <source>Do you want to use one of your %1 instant reward accesses to collect the reward here?</source>
        <translation>Do you want to use one of your %1 instant reward accesses to collect the reward here?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_not_possible">
        <source>You have no instant reward access left, so you cannot collect the reward here.</source>
        <translation>You have no instant reward access left, so you cannot collect the reward here.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_caption">
        <source>Use Instant Reward Access</source>
        <translation>Use Instant Reward Access</translation>
    </message>
    <message id="rewardwall_warning_instant_reward_access_caption">
        <source>No Instant Reward Access</source>
        <translation>No Instant Reward Access</translation>
    </message>
    <message id="currency_view_daily_reward_joker_singular_tooltip">
        <source>daily reward joker</source>
        <translation>daily reward joker</translation>
    </message>
    <message id="currency_view_daily_reward_joker_tooltip">
        <source>daily reward jokers</source>
        <translation>daily reward jokers</translation>
    </message>
    <message id="rewardwall_reward_streak">
        <source>Collect a reward every day to raise your reward streak. Free accounts unlock resting area bonuses from a streak of %1 to %2 days; premium accounts unlock further bonuses up to a streak of %3 days.</source>
        <translation>Collect a reward every day to raise your reward streak. Free accounts unlock resting area bonuses from a streak of %1 to %2 days; premium accounts unlock further bonuses up to a streak of %3 days.</translation>
    </message>
    <message id="rewardwall_jokers_explanation">
        <source>If you miss a day, %1 keep your reward streak: one %2 is used per missed day. You can hold at most %3.</source>
        <translation>If you miss a day, %1 keep your reward streak: one %2 is used per missed day. You can hold at most %3.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected_hover_text">
        <source>You have already collected today's reward.</source>
        <translation>You have already collected today's reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired_hover_text">
        <source>Your reward streak has expired. Collecting now uses %1 %2 to keep it.</source>
        <translation>Your reward streak has expired. Collecting now uses %1 %2 to keep it.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_hover_text">
        <source>Collect your next reward within %1 to keep your reward streak.</source>
        <translation>Collect your next reward within %1 to keep your reward streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_uses_jokers">
        <source>Collecting uses %1 %2.</source>
        <translation>Collecting uses %1 %2.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_frozen_hover_text">
        <source>Your reward streak is frozen.</source>
        <translation>Your reward streak is frozen.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected_hover_text">
        <source>You have not collected a daily reward yet.</source>
        <translation>You have not collected a daily reward yet.</translation>
    </message>
    <message id="rewardwall_reward_streak_resting_bonuses">
        <source>A longer reward streak unlocks more resting area bonuses.</source>
        <translation>A longer reward streak unlocks more resting area bonuses.</translation>
    </message>
    <message id="rewardwall_resting_area_bonus_locked">
        <source> &lt;font color="%1"&gt;(locked)&lt;/font&gt;</source>
        <translation> &lt;font color="%1"&gt;(locked)&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_premium_count">
        <source>Needs &lt;font color="%1"&gt;premium&lt;/font&gt; and a &lt;font color="%2"&gt;reward streak of %3&lt;/font&gt;.</source>
        <translation>Needs &lt;font color="%1"&gt;premium&lt;/font&gt; and a &lt;font color="%2"&gt;reward streak of %3&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_count">
        <source>Needs a &lt;font color="%1"&gt;reward streak of %2&lt;/font&gt;.</source>
        <translation>Needs a &lt;font color="%1"&gt;reward streak of %2&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_active_bonus">
        <source>Active bonus: </source>
        <translation>Active bonus: </translation>
    </message>
    <message id="rewardwall_resting_area_active_bonuses">
        <source>Active bonuses: </source>
        <translation>Active bonuses: </translation>
    </message>
    <message id="rewardwall_daily_reward_details">
        <source>&lt;font color="%1"&gt;Free:&lt;br&gt;%3&lt;/font&gt;&lt;br&gt;&lt;font color="%2"&gt;Premium:&lt;br&gt;%4&lt;/font&gt;</source>
        <translation>&lt;font color="%1"&gt;Free:&lt;br&gt;%3&lt;/font&gt;&lt;br&gt;&lt;font color="%2"&gt;Premium:&lt;br&gt;%4&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_daily_pick_item">
        <source>Pick one of: %1</source>
        <translation>Pick one of: %1</translation>
    </message>
    <message id="rewardwall_daily_pick_items">
        <source>Pick %1 of: %2</source>
        <translation>Pick %1 of: %2</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost">
        <source>%1 minutes of XP boost</source>
        <translation>%1 minutes of XP boost</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost_singular">
        <source>%1 minute of XP boost</source>
        <translation>%1 minute of XP boost</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard">
        <source>%1 prey wildcards</source>
        <translation>%1 prey wildcards</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard_singular">
        <source>%1 prey wildcard</source>
        <translation>%1 prey wildcard</translation>
    </message>
    <message id="rewardwall_daily_reward_collected">
        <source>You have collected this reward.</source>
        <translation>You have collected this reward.</translation>
    </message>
    <message id="rewardwall_daily_reward_waiting">
        <source>This reward is waiting for a later day.</source>
        <translation>This reward is waiting for a later day.</translation>
    </message>
    <message id="rewardwall_daily_reward_is_unlocking">
        <source>This reward unlocks in %1.</source>
        <translation>This reward unlocks in %1.</translation>
    </message>
    <message id="rewardwall_daily_reward_unlocked">
        <source>This reward is ready to collect.</source>
        <translation>This reward is ready to collect.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_theretfore_free">
        <source>You are at a reward shrine, so collecting is free.</source>
        <translation>You are at a reward shrine, so collecting is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_makes_it_free">
        <source>Collecting is free at a reward shrine.</source>
        <translation>Collecting is free at a reward shrine.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired">
        <source>Your reward streak has expired; %1 can keep it.</source>
        <translation>Your reward streak has expired; %1 can keep it.</translation>
    </message>
    <!-- The bestiary: monster races, bonus effects and the bestiary tracker widget. -->
    <message id="search_field_placeholder">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="monsters_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="monsters_search_placeholder">
        <source>Creature name</source>
        <translation>Creature name</translation>
    </message>
    <message id="monsters_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="monsters_assign_bonus_effect">
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message id="monsters_remove_bonus_effect">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="monsters_unlock_bonus_effect">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="monsters_start_tracking">
        <source>Track Creature</source>
        <translation>Track Creature</translation>
    </message>
    <message id="monsters_stop_tracking">
        <source>Stop Tracking</source>
        <translation>Stop Tracking</translation>
    </message>
    <message id="monsters_open_tracker_widget">
        <source>Open Bestiary Tracker</source>
        <translation>Open Bestiary Tracker</translation>
    </message>
    <message id="monster_bonus_effects_store_button">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="bestiary_tracker_caption">
        <source>Bestiary Tracker</source>
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bestiary_tracker_complete">
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message id="bestiary_tracker_options_tooltip">
        <source>Choose the order of the tracked creatures</source>
        <translation>Choose the order of the tracked creatures</translation>
    </message>
    <message id="bestiary_tracker_kills_stages_tooltip">
        <source>%1 of %2 kills for full knowledge (stages at %3 and %4 kills)</source>
        <translation>%1 of %2 kills for full knowledge (stages at %3 and %4 kills)</translation>
    </message>
    <message id="bestiary_tracker_open_bestiary">
        <source>Open Bestiary</source>
        <translation>Open Bestiary</translation>
    </message>
    <message id="bestiary_tracker_remaining_kills">
        <source>%1 kills left</source>
        <translation>%1 kills left</translation>
    </message>
    <message id="bestiary_tracker_sort_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="bestiary_tracker_sort_percentage">
        <source>Sort by Completion</source>
        <translation>Sort by Completion</translation>
    </message>
    <message id="bestiary_tracker_sort_remaining">
        <source>Sort by Remaining Kills</source>
        <translation>Sort by Remaining Kills</translation>
    </message>
    <message id="bestiary_tracker_sort_ascending">
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="bestiary_tracker_sort_descending">
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message id="bestiary_tracker_stop_tracking">
        <source>Stop Tracking %1</source>
        <translation>Stop Tracking %1</translation>
    </message>
    <message id="monsters_classification_known">
        <source>%1 of %2 known</source>
        <translation>%1 of %2 known</translation>
    </message>
    <message id="monsters_unknown_data">
        <source>?</source>
        <translation>?</translation>
    </message>
    <message id="monsters_unlock_state">
        <source>Knowledge: %1 of %2%3</source>
        <translation>Knowledge: %1 of %2%3</translation>
    </message>
    <message id="monsters_difficulty_tooltip">
        <source>Difficulty: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message id="monsters_difficulty_harmless">
        <source>Harmless</source>
        <translation>Harmless</translation>
    </message>
    <message id="monsters_difficulty_trivial">
        <source>Trivial</source>
        <translation>Trivial</translation>
    </message>
    <message id="monsters_difficulty_easy">
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message id="monsters_difficulty_medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="monsters_difficulty_hard">
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message id="monsters_difficulty_challenging">
        <source>Challenging</source>
        <translation>Challenging</translation>
    </message>
    <message id="monsters_rarity_tooltip">
        <source>Occurrence: %1</source>
        <translation>Occurrence: %1</translation>
    </message>
    <message id="monsters_rarity_common">
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_rarity_uncommon">
        <source>Uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_rarity_rare">
        <source>Rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_rarity_veryrare">
        <source>Very Rare</source>
        <translation>Very Rare</translation>
    </message>
    <message id="monsters_object_rarity_common">
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message id="monsters_object_rarity_uncommon">
        <source>Uncommon</source>
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_object_rarity_semirare">
        <source>Semi-Rare</source>
        <translation>Semi-Rare</translation>
    </message>
    <message id="monsters_object_rarity_rare">
        <source>Rare</source>
        <translation>Rare</translation>
    </message>
    <message id="monsters_object_rarity_veryrare">
        <source>Very Rare</source>
        <translation>Very Rare</translation>
    </message>
    <message id="monsters_object_rarity_common_tooltip">
        <source>Dropped often</source>
        <translation>Dropped often</translation>
    </message>
    <message id="monsters_object_rarity_uncommon_tooltip">
        <source>Dropped now and then</source>
        <translation>Dropped now and then</translation>
    </message>
    <message id="monsters_object_rarity_semirare_tooltip">
        <source>Dropped seldom</source>
        <translation>Dropped seldom</translation>
    </message>
    <message id="monsters_object_rarity_rare_tooltip">
        <source>Dropped rarely</source>
        <translation>Dropped rarely</translation>
    </message>
    <message id="monsters_object_rarity_veryrare_tooltip">
        <source>Dropped very rarely</source>
        <translation>Dropped very rarely</translation>
    </message>
    <message id="monsters_dropcount_one">
        <source>Dropped one at a time</source>
        <translation>Dropped one at a time</translation>
    </message>
    <message id="monsters_dropcount_several">
        <source>Dropped several at a time</source>
        <translation>Dropped several at a time</translation>
    </message>
    <message id="monsters_sensitivity">
        <source>%1: %2% (%3)</source>
        <translation>%1: %2% (%3)</translation>
    </message>
    <message id="monsters_sensitivity_weak">
        <source>weak</source>
        <translation>weak</translation>
    </message>
    <message id="monsters_sensitivity_neutral">
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message id="monsters_sensitivity_strong">
        <source>strong</source>
        <translation>strong</translation>
    </message>
    <message id="monsters_sensitivity_immune">
        <source>immune</source>
        <translation>immune</translation>
    </message>
    <message id="monsters_sensitivity_healing">
        <source>healed</source>
        <translation>healed</translation>
    </message>
    <message id="monsters_no_unlocked_effects">
        <source>No unlocked bonus effects</source>
        <translation>No unlocked bonus effects</translation>
    </message>
    <message id="monsters_confirm_assign_charm_caption">
        <source>Assign Bonus Effect</source>
        <translation>Assign Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_assign_charm">
        <source>Do you want to assign the bonus effect %1?</source>
        <translation>Do you want to assign the bonus effect %1?</translation>
    </message>
    <message id="monsters_confirm_unassign_charm_caption">
        <source>Remove Bonus Effect</source>
        <translation>Remove Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_unassign_charm">
        <source>Do you want to remove the bonus effect %1 for %2 gold?</source>
        <translation>Do you want to remove the bonus effect %1 for %2 gold?</translation>
    </message>
    <message id="monsters_confirm_unlock_charm_caption">
        <source>Unlock Bonus Effect</source>
        <translation>Unlock Bonus Effect</translation>
    </message>
    <message id="monsters_confirm_unlock_charm">
        <source>Do you want to unlock the bonus effect %1 for %2 bonus points?</source>
        <translation>Do you want to unlock the bonus effect %1 for %2 bonus points?</translation>
    </message>
    <message id="monster_bonus_effects_remaining_unassigned_bonus_effects">
        <source>You can assign %1 more bonus effects.</source>
        <translation>You can assign %1 more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects">
        <source>You cannot assign any more bonus effects.</source>
        <translation>You cannot assign any more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_premium_tooltip">
        <source>Premium players can assign more bonus effects.</source>
        <translation>Premium players can assign more bonus effects.</translation>
    </message>
    <message id="monster_bonus_effects_no_cyclopedia_improved_charms">
        <source>Improve your bestiary in the store to assign more bonus effects.</source>
        <translation>Improve your bestiary in the store to assign more bonus effects.</translation>
    </message>
    <!-- The cyclopedia's houses tab: its filters, sort orders, confirmations, results and reasons. -->
    <message id="houses_amount_singular">
        <source>house</source>
        <translation>house</translation>
    </message>
    <message id="houses_amount_plural">
        <source>houses</source>
        <translation>houses</translation>
    </message>
    <message id="houses_error_message_bid1">
        <source>You cannot bid on this house (reason 1).</source>
        <translation>You cannot bid on this house (reason 1).</translation>
    </message>
    <message id="houses_error_message_bid2">
        <source>You cannot bid on this house (reason 2).</source>
        <translation>You cannot bid on this house (reason 2).</translation>
    </message>
    <message id="houses_error_message_bid3">
        <source>You cannot bid on this house (reason 3).</source>
        <translation>You cannot bid on this house (reason 3).</translation>
    </message>
    <message id="houses_error_message_bid4">
        <source>You cannot bid before %1.</source>
        <translation>You cannot bid before %1.</translation>
    </message>
    <message id="houses_error_message_bid5">
        <source>You cannot bid on this house (reason 5).</source>
        <translation>You cannot bid on this house (reason 5).</translation>
    </message>
    <message id="houses_error_message_bid6">
        <source>You cannot bid on this house (reason 6).</source>
        <translation>You cannot bid on this house (reason 6).</translation>
    </message>
    <message id="houses_error_message_bid7">
        <source>You cannot bid on this house (reason 7).</source>
        <translation>You cannot bid on this house (reason 7).</translation>
    </message>
    <message id="houses_error_message_bid8">
        <source>You cannot bid on this house (reason 8).</source>
        <translation>You cannot bid on this house (reason 8).</translation>
    </message>
    <message id="houses_error_message_bid9">
        <source>You cannot bid on this house (reason 9).</source>
        <translation>You cannot bid on this house (reason 9).</translation>
    </message>
    <message id="houses_error_message_bid10">
        <source>You cannot bid on this house (reason 10).</source>
        <translation>You cannot bid on this house (reason 10).</translation>
    </message>
    <message id="houses_error_message_bid11">
        <source>You cannot bid on this house (reason 11).</source>
        <translation>You cannot bid on this house (reason 11).</translation>
    </message>
    <message id="houses_error_message_bid12">
        <source>You already hold %1 of this kind; the limit is %2.</source>
        <translation>You already hold %1 of this kind; the limit is %2.</translation>
    </message>
    <message id="houses_error_message_bid13">
        <source>You already hold %1 in all; the limit is %2.</source>
        <translation>You already hold %1 in all; the limit is %2.</translation>
    </message>
    <message id="houses_error_message_bid14">
        <source>You cannot bid on this house (reason 14).</source>
        <translation>You cannot bid on this house (reason 14).</translation>
    </message>
    <message id="houses_error_message_bid15">
        <source>You cannot bid on this house (reason 15).</source>
        <translation>You cannot bid on this house (reason 15).</translation>
    </message>
    <message id="houses_error_message_bid16">
        <source>You cannot bid on this house (reason 16).</source>
        <translation>You cannot bid on this house (reason 16).</translation>
    </message>
    <message id="houses_error_message_bid17">
        <source>You cannot bid on this house (reason 17).</source>
        <translation>You cannot bid on this house (reason 17).</translation>
    </message>
    <message id="houses_error_message_bid18">
        <source>You cannot bid on this house (reason 18).</source>
        <translation>You cannot bid on this house (reason 18).</translation>
    </message>
    <message id="houses_error_message_bid19">
        <source>You cannot bid on this house (reason 19).</source>
        <translation>You cannot bid on this house (reason 19).</translation>
    </message>
    <message id="houses_error_message_bid20">
        <source>You cannot bid on this house (reason 20).</source>
        <translation>You cannot bid on this house (reason 20).</translation>
    </message>
    <message id="houses_error_message_bid21">
        <source>You cannot bid on this house (reason 21).</source>
        <translation>You cannot bid on this house (reason 21).</translation>
    </message>
    <message id="houses_error_message_bid22">
        <source>You cannot bid on this house (reason 22).</source>
        <translation>You cannot bid on this house (reason 22).</translation>
    </message>
    <message id="houses_error_message_own_house1">
        <source>This is not possible for your house now (reason 1).</source>
        <translation>This is not possible for your house now (reason 1).</translation>
    </message>
    <message id="houses_error_message_own_house2">
        <source>This is not possible for your house now (reason 2).</source>
        <translation>This is not possible for your house now (reason 2).</translation>
    </message>
    <message id="houses_error_message_own_house3">
        <source>This is not possible for your house now (reason 3).</source>
        <translation>This is not possible for your house now (reason 3).</translation>
    </message>
    <message id="houses_error_message_own_house4">
        <source>This is not possible for your house now (reason 4).</source>
        <translation>This is not possible for your house now (reason 4).</translation>
    </message>
    <message id="houses_error_message_own_house5">
        <source>This is not possible for your house now (reason 5).</source>
        <translation>This is not possible for your house now (reason 5).</translation>
    </message>
    <message id="houses_error_message_own_house6">
        <source>This is not possible for your house now (reason 6).</source>
        <translation>This is not possible for your house now (reason 6).</translation>
    </message>
    <message id="houses_error_message_own_house7">
        <source>This is not possible for your house now (reason 7).</source>
        <translation>This is not possible for your house now (reason 7).</translation>
    </message>
    <message id="houses_error_message_own_house8">
        <source>This is not possible for your house now (reason 8).</source>
        <translation>This is not possible for your house now (reason 8).</translation>
    </message>
    <message id="houses_error_message_own_house9">
        <source>This is not possible for your house now (reason 9).</source>
        <translation>This is not possible for your house now (reason 9).</translation>
    </message>
    <message id="houses_error_message_own_house10">
        <source>This is not possible for your house now (reason 10).</source>
        <translation>This is not possible for your house now (reason 10).</translation>
    </message>
    <message id="houses_error_message_own_house11">
        <source>This is not possible for your house now (reason 11).</source>
        <translation>This is not possible for your house now (reason 11).</translation>
    </message>
    <message id="houses_error_message_own_house12">
        <source>This is not possible for your house now (reason 12).</source>
        <translation>This is not possible for your house now (reason 12).</translation>
    </message>
    <message id="houses_error_message_own_house13">
        <source>This is not possible for your house now (reason 13).</source>
        <translation>This is not possible for your house now (reason 13).</translation>
    </message>
    <message id="houses_error_message_own_house14">
        <source>This is not possible for your house now (reason 14).</source>
        <translation>This is not possible for your house now (reason 14).</translation>
    </message>
    <message id="houses_error_message_own_house15">
        <source>This is not possible for your house now (reason 15).</source>
        <translation>This is not possible for your house now (reason 15).</translation>
    </message>
    <message id="houses_error_message_own_house16">
        <source>This is not possible for your house now (reason 16).</source>
        <translation>This is not possible for your house now (reason 16).</translation>
    </message>
    <message id="houses_error_message_own_house17">
        <source>This is not possible for your house now (reason 17).</source>
        <translation>This is not possible for your house now (reason 17).</translation>
    </message>
    <message id="houses_error_message_own_house18">
        <source>This is not possible for your house now (reason 18).</source>
        <translation>This is not possible for your house now (reason 18).</translation>
    </message>
    <message id="houses_error_message_own_house19">
        <source>This is not possible for your house now (reason 19).</source>
        <translation>This is not possible for your house now (reason 19).</translation>
    </message>
    <message id="houses_error_message_own_house20">
        <source>This is not possible for your house now (reason 20).</source>
        <translation>This is not possible for your house now (reason 20).</translation>
    </message>
    <message id="houses_error_message_own_house21">
        <source>This is not possible for your house now (reason 21).</source>
        <translation>This is not possible for your house now (reason 21).</translation>
    </message>
    <message id="houses_error_message_own_house22">
        <source>This is not possible for your house now (reason 22).</source>
        <translation>This is not possible for your house now (reason 22).</translation>
    </message>
    <message id="houses_error_message_own_house23">
        <source>This is not possible for your house now (reason 23).</source>
        <translation>This is not possible for your house now (reason 23).</translation>
    </message>
    <message id="houses_error_message_own_house24">
        <source>This is not possible for your house now (reason 24).</source>
        <translation>This is not possible for your house now (reason 24).</translation>
    </message>
    <message id="houses_error_message_own_house25">
        <source>This is not possible for your house now (reason 25).</source>
        <translation>This is not possible for your house now (reason 25).</translation>
    </message>
    <message id="houses_error_message_own_house26">
        <source>This is not possible for your house now (reason 26).</source>
        <translation>This is not possible for your house now (reason 26).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer1">
        <source>This is not possible for the offered transfer now (reason 1).</source>
        <translation>This is not possible for the offered transfer now (reason 1).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer2">
        <source>This is not possible for the offered transfer now (reason 2).</source>
        <translation>This is not possible for the offered transfer now (reason 2).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer3">
        <source>This is not possible for the offered transfer now (reason 3).</source>
        <translation>This is not possible for the offered transfer now (reason 3).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer4">
        <source>This is not possible for the offered transfer now (reason 4).</source>
        <translation>This is not possible for the offered transfer now (reason 4).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer5">
        <source>This is not possible for the offered transfer now (reason 5).</source>
        <translation>This is not possible for the offered transfer now (reason 5).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer6">
        <source>This is not possible for the offered transfer now (reason 6).</source>
        <translation>This is not possible for the offered transfer now (reason 6).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer7">
        <source>This is not possible for the offered transfer now (reason 7).</source>
        <translation>This is not possible for the offered transfer now (reason 7).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer8">
        <source>This is not possible for the offered transfer now (reason 8).</source>
        <translation>This is not possible for the offered transfer now (reason 8).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer9">
        <source>This is not possible for the offered transfer now (reason 9).</source>
        <translation>This is not possible for the offered transfer now (reason 9).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer10">
        <source>This is not possible for the offered transfer now (reason 10).</source>
        <translation>This is not possible for the offered transfer now (reason 10).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer11">
        <source>This is not possible for the offered transfer now (reason 11).</source>
        <translation>This is not possible for the offered transfer now (reason 11).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer12">
        <source>This is not possible for the offered transfer now (reason 12).</source>
        <translation>This is not possible for the offered transfer now (reason 12).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer13">
        <source>This is not possible for the offered transfer now (reason 13).</source>
        <translation>This is not possible for the offered transfer now (reason 13).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer14">
        <source>This is not possible for the offered transfer now (reason 14).</source>
        <translation>This is not possible for the offered transfer now (reason 14).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer15">
        <source>This is not possible for the offered transfer now (reason 15).</source>
        <translation>This is not possible for the offered transfer now (reason 15).</translation>
    </message>
    <message id="houses_error_message_incoming_transfer16">
        <source>This is not possible for the offered transfer now (reason 16).</source>
        <translation>This is not possible for the offered transfer now (reason 16).</translation>
    </message>
    <message id="houses_filter_all_states">
        <source>All States</source>
        <translation>All States</translation>
    </message>
    <message id="houses_filter_auctioned">
        <source>Auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="houses_filter_rented">
        <source>Rented</source>
        <translation>Rented</translation>
    </message>
    <message id="houses_sort_by_name">
        <source>Sort by Name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="houses_sort_by_size">
        <source>Sort by Size</source>
        <translation>Sort by Size</translation>
    </message>
    <message id="houses_sort_by_rent">
        <source>Sort by Rent</source>
        <translation>Sort by Rent</translation>
    </message>
    <message id="houses_sort_by_bid">
        <source>Sort by Bid</source>
        <translation>Sort by Bid</translation>
    </message>
    <message id="houses_sort_by_auction_end">
        <source>Sort by Auction End</source>
        <translation>Sort by Auction End</translation>
    </message>
    <message id="houses_action_confirm_caption">
        <source>Confirm House Action</source>
        <translation>Confirm House Action</translation>
    </message>
    <message id="houses_action_confirm_bid_message">
        <source>Do you want to bid up to %2 gold on %1? The rent is %3 gold per month.</source>
        <translation>Do you want to bid up to %2 gold on %1? The rent is %3 gold per month.</translation>
    </message>
    <message id="houses_action_confirm_move_out_message">
        <source>Do you want to move out of %1 on %2?</source>
        <translation>Do you want to move out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_transfer_message">
        <source>Do you want to transfer %1 to %2 on %3 for %4 gold?</source>
        <translation>Do you want to transfer %1 to %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_cancel_move_out_message">
        <source>Do you want to cancel moving out of %1 on %2?</source>
        <translation>Do you want to cancel moving out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_cancel_transfer_message">
        <source>Do you want to cancel the transfer of %1 on %2 to %3?</source>
        <translation>Do you want to cancel the transfer of %1 on %2 to %3?</translation>
    </message>
    <message id="houses_action_confirm_accept_transfer_message">
        <source>Do you want to accept %1 from %2 on %3 for %4 gold?</source>
        <translation>Do you want to accept %1 from %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_reject_transfer_message">
        <source>Do you want to reject %1 offered by %2?</source>
        <translation>Do you want to reject %1 offered by %2?</translation>
    </message>
    <message id="houses_actions_result_caption">
        <source>House Action</source>
        <translation>House Action</translation>
    </message>
    <message id="houses_actions_bid_success">
        <source>Your bid has been placed.</source>
        <translation>Your bid has been placed.</translation>
    </message>
    <message id="houses_actions_bid_failed">
        <source>Your bid could not be placed.</source>
        <translation>Your bid could not be placed.</translation>
    </message>
    <message id="houses_actions_move_out_success">
        <source>Your move-out has been scheduled.</source>
        <translation>Your move-out has been scheduled.</translation>
    </message>
    <message id="houses_actions_move_out_failed">
        <source>Your move-out could not be scheduled.</source>
        <translation>Your move-out could not be scheduled.</translation>
    </message>
    <message id="houses_actions_transfer_success">
        <source>The transfer has been offered.</source>
        <translation>The transfer has been offered.</translation>
    </message>
    <message id="houses_actions_transfer_failed">
        <source>The transfer could not be offered.</source>
        <translation>The transfer could not be offered.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_success">
        <source>Your move-out has been cancelled.</source>
        <translation>Your move-out has been cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_failed">
        <source>Your move-out could not be cancelled.</source>
        <translation>Your move-out could not be cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_success">
        <source>The transfer has been cancelled.</source>
        <translation>The transfer has been cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_failed">
        <source>The transfer could not be cancelled.</source>
        <translation>The transfer could not be cancelled.</translation>
    </message>
    <message id="houses_actions_accept_transfer_success">
        <source>You have accepted the transfer.</source>
        <translation>You have accepted the transfer.</translation>
    </message>
    <message id="houses_actions_accept_transfer_failed">
        <source>The transfer could not be accepted.</source>
        <translation>The transfer could not be accepted.</translation>
    </message>
    <message id="houses_actions_reject_transfer_success">
        <source>You have rejected the transfer.</source>
        <translation>You have rejected the transfer.</translation>
    </message>
    <message id="houses_actions_reject_transfer_failed">
        <source>The transfer could not be rejected.</source>
        <translation>The transfer could not be rejected.</translation>
    </message>
    <message id="houses_actions_bid_success_outbidden">
        <source>Your bid has been placed, but another bid is still higher.</source>
        <translation>Your bid has been placed, but another bid is still higher.</translation>
    </message>
    <message id="houses_filter_guild_halls">
        <source>Guild Halls</source>
        <translation>Guild Halls</translation>
    </message>
    <message id="houses_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="houses_center_house">
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message id="houses_show_on_map">
        <source>Show on Map</source>
        <translation>Show on Map</translation>
    </message>
    <message id="houses_details_auction_bid">
        <source>Highest bid: %1 gold by %2; the auction ends %3.</source>
        <translation>Highest bid: %1 gold by %2; the auction ends %3.</translation>
    </message>
    <message id="houses_details_auction_no_bid">
        <source>Nobody has bid yet.</source>
        <translation>Nobody has bid yet.</translation>
    </message>
    <message id="houses_details_own_limit">
        <source>Your limit: %1 gold.</source>
        <translation>Your limit: %1 gold.</translation>
    </message>
    <message id="houses_details_auction_time_left">
        <source>Time left: %1.</source>
        <translation>Time left: %1.</translation>
    </message>
    <message id="houses_details_transfer_accepted">
        <source>Passes to %1 on %2 for %3 gold; %1 has accepted.</source>
        <translation>Passes to %1 on %2 for %3 gold; %1 has accepted.</translation>
    </message>
    <message id="houses_details_transfer_not_accepted">
        <source>Passes to %1 on %2 for %3 gold; %1 has not accepted yet.</source>
        <translation>Passes to %1 on %2 for %3 gold; %1 has not accepted yet.</translation>
    </message>
    <message id="houses_details_move_out">
        <source>The renter moves out on %1.</source>
        <translation>The renter moves out on %1.</translation>
    </message>
    <message id="houses_details_rented">
        <source>Rented by %1, paid until %2.</source>
        <translation>Rented by %1, paid until %2.</translation>
    </message>
    <message id="houses_row_auction_end">
        <source>Auction ends %1</source>
        <translation>Auction ends %1</translation>
    </message>
    <message id="houses_row_paid_until">
        <source>Paid until %1</source>
        <translation>Paid until %1</translation>
    </message>
    <message id="houses_row_transfer">
        <source>Transfer on %1</source>
        <translation>Transfer on %1</translation>
    </message>
    <message id="houses_row_move_out">
        <source>Moves out on %1</source>
        <translation>Moves out on %1</translation>
    </message>
    <message id="houses_preview_none">
        <source>Pick a house in the list to see its plan here.</source>
        <translation>Pick a house in the list to see its plan here.</translation>
    </message>
    <message id="houses_my_houses_none">
        <source>You rent no house and have no bid or transfer on one.</source>
        <translation>You rent no house and have no bid or transfer on one.</translation>
    </message>
    <message id="houses_list_none">
        <source>No house matches these filters.</source>
        <translation>No house matches these filters.</translation>
    </message>
    <message id="houses_details">
        <source>%1 in %2: %3 fields, %4, rent %5 gold per month</source>
        <translation>%1 in %2: %3 fields, %4, rent %5 gold per month</translation>
    </message>
    <message id="houses_details_guild_hall">
        <source>Guild hall</source>
        <translation>Guild hall</translation>
    </message>
    <message id="houses_details_shop">
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message id="houses_details_beds">
        <source>%1 beds</source>
        <translation>%1 beds</translation>
    </message>
    <message id="houses_details_one_floor">
        <source>1 floor</source>
        <translation>1 floor</translation>
    </message>
    <message id="houses_details_floors">
        <source>%1 floors</source>
        <translation>%1 floors</translation>
    </message>
    <message id="houses_floor_up">
        <source>Floor Up</source>
        <translation>Floor Up</translation>
    </message>
    <message id="houses_floor_down">
        <source>Floor Down</source>
        <translation>Floor Down</translation>
    </message>
    <message id="houses_details_one_bed">
        <source>1 bed</source>
        <translation>1 bed</translation>
    </message>
    <message id="houses_action_bid">
        <source>Bid</source>
        <translation>Bid</translation>
    </message>
    <message id="houses_transfer_new_owner">
        <source>New owner</source>
        <translation>New owner</translation>
    </message>
    <message id="houses_action_transfer">
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_move_out">
        <source>Move Out</source>
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_cancel_move_out">
        <source>Cancel Move-Out</source>
        <translation>Cancel Move-Out</translation>
    </message>
    <message id="houses_action_cancel_transfer">
        <source>Cancel Transfer</source>
        <translation>Cancel Transfer</translation>
    </message>
    <message id="houses_action_accept_transfer">
        <source>Accept Transfer</source>
        <translation>Accept Transfer</translation>
    </message>
    <message id="houses_action_reject_transfer">
        <source>Reject Transfer</source>
        <translation>Reject Transfer</translation>
    </message>
    <!-- The cyclopedia's map tab: its confirmations, tooltips and panel. -->
    <message id="cyclopediamap_confirm_reset_viewpoints_caption">
        <source>Explore Sub-Area</source>
        <translation>Explore Sub-Area</translation>
    </message>
    <message id="cyclopediamap_confirm_generate_viewpoints">
        <source>Do you want to explore %1? Its viewpoints will be placed on the map.</source>
        <translation>Do you want to explore %1? Its viewpoints will be placed on the map.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints">
        <source>Do you want to reset the viewpoints of %1? The viewpoints found so far will be lost.</source>
        <translation>Do you want to reset the viewpoints of %1? The viewpoints found so far will be lost.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_other">
        <source>Do you want to explore %1? The viewpoints of %2, which you are exploring now, will be lost.</source>
        <translation>Do you want to explore %1? The viewpoints of %2, which you are exploring now, will be lost.</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_caption">
        <source>Donate</source>
        <translation>Donate</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_area">
        <source>Do you want to donate %2 gold to %1?</source>
        <translation>Do you want to donate %2 gold to %1?</translation>
    </message>
    <message id="passage_tooltip">
        <source>Passage to %1</source>
        <translation>Passage to %1</translation>
    </message>
    <message id="viewpoint_tooltip">
        <source>Viewpoint</source>
        <translation>Viewpoint</translation>
    </message>
    <message id="active_raid_tooltip">
        <source>Active raid</source>
        <translation>Active raid</translation>
    </message>
    <message id="player_position_tooltip">
        <source>Your position</source>
        <translation>Your position</translation>
    </message>
    <message id="house_owned_tooltip">
        <source>Rented</source>
        <translation>Rented</translation>
    </message>
    <message id="house_auctioned_tooltip">
        <source>Auctioned</source>
        <translation>Auctioned</translation>
    </message>
    <message id="house_not_auctionable_tooltip">
        <source>Not auctionable</source>
        <translation>Not auctionable</translation>
    </message>
    <message id="cyclopediamap_center_on_player">
        <source>Centre on Me</source>
        <translation>Centre on Me</translation>
    </message>
    <message id="cyclopediamap_player_area">
        <source>You are in: %1</source>
        <translation>You are in: %1</translation>
    </message>
    <message id="cyclopediamap_area_explored">
        <source>Explored: %1 %</source>
        <translation>Explored: %1 %</translation>
    </message>
    <message id="cyclopediamap_area_donations">
        <source>Donated: %1 of %2 gold</source>
        <translation>Donated: %1 of %2 gold</translation>
    </message>
    <message id="cyclopediamap_improved_respawn">
        <source>Improved respawn unlocked: %1%</source>
        <translation>Improved respawn unlocked: %1%</translation>
    </message>
    <message id="cyclopediamap_subarea_unlockable">
        <source>This sub-area can be unlocked.</source>
        <translation>This sub-area can be unlocked.</translation>
    </message>
    <message id="cyclopediamap_donate">
        <source>Donate</source>
        <translation>Donate</translation>
    </message>
    <message id="cyclopediamap_viewpoints">
        <source>Viewpoints: %1 / %2</source>
        <translation>Viewpoints: %1 / %2</translation>
    </message>
    <message id="cyclopediamap_explore">
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message id="cyclopediamap_reset_viewpoints">
        <source>Reset Viewpoints</source>
        <translation>Reset Viewpoints</translation>
    </message>
    <message id="cyclopediamap_show_houses">
        <source>Houses</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopediamap_show_npcs">
        <source>NPCs</source>
        <translation>NPCs</translation>
    </message>
    <message id="cyclopediamap_show_passages">
        <source>Passages</source>
        <translation>Passages</translation>
    </message>
    <!-- The cyclopedia dialog and its frame. -->
    <message id="cyclopedia_dialog_caption">
        <source>Cyclopedia</source>
        <translation>Cyclopedia</translation>
    </message>
    <message id="cyclopedia_tab_items">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="cyclopedia_tab_bestiary">
        <source>Bestiary</source>
        <translation>Bestiary</translation>
    </message>
    <message id="cyclopedia_tab_bonus_effects">
        <source>Bonus Effects</source>
        <translation>Bonus Effects</translation>
    </message>
    <message id="cyclopedia_tab_map">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_tab_houses">
        <source>Houses</source>
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_tab_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="cyclopedia_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="cyclopedia_gold_balance">
        <source>Gold: %1</source>
        <translation>Gold: %1</translation>
    </message>
    <message id="cyclopedia_gold_balance_tooltip">
        <source>Bank: %1, inventory: %2</source>
        <translation>Bank: %1, inventory: %2</translation>
    </message>
    <message id="cyclopedia_bonus_points">
        <source>Bonus points: %1</source>
        <translation>Bonus points: %1</translation>
    </message>
    <message id="cyclopedia_manage_quick_loot">
        <source>Manage Quick Loot</source>
        <translation>Manage Quick Loot</translation>
    </message>
    <!-- The cyclopedia's item information tab. -->
    <message id="status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="iteminfo_loading_second_column">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="iteminfo_npcdata">
        <source>%1 %2 at %3 (%4)</source>
        <translation>%1 %2 at %3 (%4)</translation>
    </message>
    <message id="iteminfo_npcdata_common_currency">
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message id="iteminfo_npcdata_other_currency">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="iteminfo_npc_multiple_locations">
        <source>various places</source>
        <translation>various places</translation>
    </message>
    <message id="iteminfo_filter_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="iteminfo_filter_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="iteminfo_filter_one_hand">
        <source>One-handed</source>
        <translation>One-handed</translation>
    </message>
    <message id="iteminfo_item_list_hint">
        <source>Choose a category or search for a name to list its objects.</source>
        <translation>Choose a category or search for a name to list its objects.</translation>
    </message>
    <message id="iteminfo_item_list_none">
        <source>No object matches the category or the name with these filters.</source>
        <translation>No object matches the category or the name with these filters.</translation>
    </message>
    <message id="blacklist_empty">
        <source>You ignore no one. Add the name of a player you do not want to hear.</source>
        <translation>You ignore no one. Add the name of a player you do not want to hear.</translation>
    </message>
    <message id="whitelist_empty">
        <source>No names yet. Add a player you always want to hear.</source>
        <translation>No names yet. Add a player you always want to hear.</translation>
    </message>
    <message id="iteminfo_filter_two_hand">
        <source>Two-handed</source>
        <translation>Two-handed</translation>
    </message>
    <message id="iteminfo_filter_classification">
        <source>Class Filter</source>
        <translation>Class Filter</translation>
    </message>
    <message id="iteminfo_npc_none">
        <source>No trader</source>
        <translation>No trader</translation>
    </message>
    <message id="iteminfo_npc_buy_caption">
        <source>Traders who buy it:</source>
        <translation>Traders who buy it:</translation>
    </message>
    <message id="iteminfo_npc_sell_caption">
        <source>Traders who sell it:</source>
        <translation>Traders who sell it:</translation>
    </message>
    <message id="iteminfo_loot_value_source">
        <source>Loot value from:</source>
        <translation>Loot value from:</translation>
    </message>
    <message id="iteminfo_loot_value_source_npc">
        <source>Traders</source>
        <translation>Traders</translation>
    </message>
    <message id="iteminfo_loot_value_source_market">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="iteminfo_own_value">
        <source>Own value:</source>
        <translation>Own value:</translation>
    </message>
    <message id="iteminfo_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="iteminfo_values">
        <source>Market value: %1, own value: %2, loot value: %3</source>
        <translation>Market value: %1, own value: %2, loot value: %3</translation>
    </message>
    <message id="iteminfo_track_item">
        <source>Track in the loot analyser</source>
        <translation>Track in the loot analyser</translation>
    </message>
    <message id="iteminfo_quick_loot_list">
        <source>On the quick-loot list</source>
        <translation>On the quick-loot list</translation>
    </message>
    <message id="market_status_sold">
        <source>sold</source>
        <translation>sold</translation>
    </message>
    <!-- The team finder: its settings, activities, member answers and the texts of its two pages. -->
    <message id="any">
        <source>any</source>
        <translation>any</translation>
    </message>
    <message id="teamfinder_not_time_selected">
        <source>No time selected</source>
        <translation>No time selected</translation>
    </message>
    <message id="teamfinder_levelrange_error">
        <source>The highest level must not be lower than the lowest level.</source>
        <translation>The highest level must not be lower than the lowest level.</translation>
    </message>
    <message id="teamfinder_freespots_error">
        <source>The team size must leave room for the free slots and the team's members.</source>
        <translation>The team size must leave room for the free slots and the team's members.</translation>
    </message>
    <message id="teamfinder_starttime_error">
        <source>Choose a start time or start immediately.</source>
        <translation>Choose a start time or start immediately.</translation>
    </message>
    <message id="teamfinder_teamsize_error">
        <source>The team size must not be smaller than the number of members.</source>
        <translation>The team size must not be smaller than the number of members.</translation>
    </message>
    <message id="teamfinder_activty_boss">
        <source>Boss</source>
        <translation>Boss</translation>
    </message>
    <message id="teamfinder_activty_hunt">
        <source>Hunt</source>
        <translation>Hunt</translation>
    </message>
    <message id="teamfinder_activty_quest">
        <source>Quest</source>
        <translation>Quest</translation>
    </message>
    <message id="teamfinder_activty_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="teamfinder_unspecified_activity">
        <source>Unspecified</source>
        <translation>Unspecified</translation>
    </message>
    <message id="teamfinder_start_time_immediately">
        <source>Start immediately</source>
        <translation>Start immediately</translation>
    </message>
    <message id="teamfinder_start_time">
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message id="teamfinder_date_time_local_sever">
        <source>%1 (local time)
%2 (server time)</source>
        <translation>%1 (local time)
%2 (server time)</translation>
    </message>
    <message id="temfinder_accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="temfinder_invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="temfinder_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="temfinder_join">
        <source>Apply to join</source>
        <translation>Apply to join</translation>
    </message>
    <message id="temfinder_leave">
        <source>Leave team</source>
        <translation>Leave team</translation>
    </message>
    <message id="teamfinder_member_counts">
        <source>Accepted: %1, applications: %2, invited: %3, rejected: %4</source>
        <translation>Accepted: %1, applications: %2, invited: %3, rejected: %4</translation>
    </message>
    <message id="teamfinder_vocation_counts">
        <source>Accepted knights: %1, paladins: %2, sorcerers: %3, druids: %4</source>
        <translation>Accepted knights: %1, paladins: %2, sorcerers: %3, druids: %4</translation>
    </message>
    <message id="teamfinder_min_level">
        <source>Lowest level</source>
        <translation>Lowest level</translation>
    </message>
    <message id="teamfinder_max_level">
        <source>Highest level</source>
        <translation>Highest level</translation>
    </message>
    <message id="teamfinder_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="teamfinder_team_size">
        <source>Team size</source>
        <translation>Team size</translation>
    </message>
    <message id="teamfinder_team_size_to">
        <source>to</source>
        <translation>to</translation>
    </message>
    <message id="teamfinder_free_slots">
        <source>Free slots</source>
        <translation>Free slots</translation>
    </message>
    <message id="teamfinder_vocation_knight">
        <source>Knight</source>
        <translation>Knight</translation>
    </message>
    <message id="teamfinder_vocation_paladin">
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message id="teamfinder_vocation_sorcerer">
        <source>Sorcerer</source>
        <translation>Sorcerer</translation>
    </message>
    <message id="teamfinder_vocation_druid">
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message id="teamfinder_include_party">
        <source>Include party</source>
        <translation>Include party</translation>
    </message>
    <message id="teamfinder_start_assembly">
        <source>List Team</source>
        <translation>List Team</translation>
    </message>
    <message id="teamfinder_update_settings">
        <source>Update Settings</source>
        <translation>Update Settings</translation>
    </message>
    <message id="teamfinder_unlist_team">
        <source>Unlist Team</source>
        <translation>Unlist Team</translation>
    </message>
    <message id="teamfinder_no_teams">
        <source>No team is looking for members right now.</source>
        <translation>No team is looking for members right now.</translation>
    </message>
    <message id="teamfinder_no_teams_filtered">
        <source>Teams are listed, but your filters hide all of them.</source>
        <translation>Teams are listed, but your filters hide all of them.</translation>
    </message>
    <message id="teamfinder_number_of_teams">
        <source>Teams found: %1</source>
        <translation>Teams found: %1</translation>
    </message>
    <message id="teamfinder_row_level">
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message id="teamfinder_row_taken_slots">
        <source>Slots taken: %1</source>
        <translation>Slots taken: %1</translation>
    </message>
    <message id="teamfinder_start_soon">
        <source>Soon</source>
        <translation>Soon</translation>
    </message>
    <message id="teamfinder_start_passed">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="teamfinder_status_request">
        <source>Applied</source>
        <translation>Applied</translation>
    </message>
    <message id="teamfinder_status_invited">
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message id="teamfinder_status_accepted">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="teamfinder_status_rejected">
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message id="teamfinder_get_premium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <!-- The social dialog: its caption, tabs, frame buttons and the friend system's error text. -->
    <message id="social_dialog_caption">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="market_status_bought">
        <source>bought</source>
        <translation>bought</translation>
    </message>
    <message id="market_stats_armor">
        <source>&lt;b&gt;Armor:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Armor:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_attack">
        <source>&lt;b&gt;Attack:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Attack:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_capacity">
        <source>&lt;b&gt;Container:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Container:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_defence">
        <source>&lt;b&gt;Defence:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Defence:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_description">
        <source>&lt;b&gt;Description:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Description:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <source>&lt;b&gt;Expires after:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Expires after:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_protection">
        <source>&lt;b&gt;Protection:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Protection:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <source>&lt;b&gt;Minimum level:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Minimum level:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <source>&lt;b&gt;Minimum magic level:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Minimum magic level:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_vocations">
        <source>&lt;b&gt;Vocation:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Vocation:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_spell">
        <source>&lt;b&gt;Rune spell:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Rune spell:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <source>&lt;b&gt;Skill boost:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Skill boost:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_charges">
        <source>&lt;b&gt;Charges:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Charges:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <source>&lt;b&gt;Weapon type:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Weapon type:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_weight">
        <source>&lt;b&gt;Weight:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Weight:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <source>&lt;b&gt;Imbuement slots:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Imbuement slots:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_magic_shield_capacity">
        <source>&lt;b&gt;Magic shield capacity:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Magic shield capacity:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_cleave">
        <source>&lt;b&gt;Cleave:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cleave:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_damage_reflection">
        <source>&lt;b&gt;Damage reflection:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Damage reflection:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_maximum_range_bonus">
        <source>&lt;b&gt;Perfect shot:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Perfect shot:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_classification">
        <source>&lt;b&gt;Classification:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Classification:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_tier">
        <source>&lt;b&gt;Tier:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tier:&lt;/b&gt; %1</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <source>Number of transactions: %1</source>
        <translation>Number of transactions: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <source>Highest price: %1</source>
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <source>Average price: %1</source>
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <source>Lowest price: %1</source>
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <source>Buy Offers</source>
        <translation>Buy Offers</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <source>Sell Offers</source>
        <translation>Sell Offers</translation>
    </message>
    <message id="market_message_caption">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="market_dialog_caption">
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message id="market_filter_level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="market_filter_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="market_filter_locker_only">
        <source>Depot only</source>
        <translation>Depot only</translation>
    </message>
    <message id="market_get_coins">
        <source>Get Coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="market_store_deeplink">
        <source>Buy in Store</source>
        <translation>Buy in Store</translation>
    </message>
    <message id="market_page_offers">
        <source>Offers</source>
        <translation>Offers</translation>
    </message>
    <message id="market_page_own_offers">
        <source>My Offers</source>
        <translation>My Offers</translation>
    </message>
    <message id="market_page_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="market_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="market_accept_offer">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="market_offer_kind_buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="market_offer_kind_sell">
        <source>Sell</source>
        <translation>Sell</translation>
    </message>
    <message id="market_objects_choose_category_or_name">
        <source>Choose a category or type a name to see the objects traded here.</source>
        <translation>Choose a category or type a name to see the objects traded here.</translation>
    </message>
    <message id="market_objects_none">
        <source>No object of this kind is traded here.</source>
        <translation>No object of this kind is traded here.</translation>
    </message>
    <message id="market_offers_choose_object">
        <source>Choose an object on the left to see its offers.</source>
        <translation>Choose an object on the left to see its offers.</translation>
    </message>
    <message id="market_offers_none">
        <source>No offers.</source>
        <translation>No offers.</translation>
    </message>
    <message id="market_column_name">
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message id="market_column_trader">
        <source>Trader</source>
        <translation>Trader</translation>
    </message>
    <message id="market_column_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="market_column_piece_price">
        <source>Piece price</source>
        <translation>Piece price</translation>
    </message>
    <message id="market_column_total_price">
        <source>Total price</source>
        <translation>Total price</translation>
    </message>
    <message id="market_column_ends_at">
        <source>Ends at</source>
        <translation>Ends at</translation>
    </message>
    <message id="market_column_status">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="market_offer_amount">
        <source>Amount:</source>
        <translation>Amount:</translation>
    </message>
    <message id="market_offer_piece_price">
        <source>Piece price:</source>
        <translation>Piece price:</translation>
    </message>
    <message id="market_offer_price">
        <source>Price:</source>
        <translation>Price:</translation>
    </message>
    <message id="market_offer_fee">
        <source>Fee:</source>
        <translation>Fee:</translation>
    </message>
    <message id="market_offer_total_pay">
        <source>You pay:</source>
        <translation>You pay:</translation>
    </message>
    <message id="market_offer_total_receive">
        <source>You receive:</source>
        <translation>You receive:</translation>
    </message>
    <message id="market_offer_anonymous">
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message id="market_create_offer">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="market_cancel_offer">
        <source>Cancel Offer</source>
        <translation>Cancel Offer</translation>
    </message>
    <message id="market_coin_transaction_caption">
        <source>Coin Transaction Details</source>
        <translation>Coin Transaction Details</translation>
    </message>
    <message id="market_coin_transaction_loading">
        <source>Loading the transaction...</source>
        <translation>Loading the transaction...</translation>
    </message>
    <message id="market_coin_transaction_date">
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message id="market_coin_transaction_description">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="market_coin_transaction_character">
        <source>Character:</source>
        <translation>Character:</translation>
    </message>
    <message id="market_coin_transaction_coins">
        <source>Coins:</source>
        <translation>Coins:</translation>
    </message>
    <message id="market_coin_transaction_piece_price">
        <source>Price per coin:</source>
        <translation>Price per coin:</translation>
    </message>
    <message id="market_coin_transaction_gold">
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message id="market_coin_transaction_total_coins">
        <source>Coins offered:</source>
        <translation>Coins offered:</translation>
    </message>
    <message id="market_coin_transaction_sold_coins">
        <source>Coins sold:</source>
        <translation>Coins sold:</translation>
    </message>
    <message id="market_coin_transaction_remaining_coins">
        <source>Coins still in the market:</source>
        <translation>Coins still in the market:</translation>
    </message>
    <message id="market_coin_transaction_received_gold">
        <source>Gold received:</source>
        <translation>Gold received:</translation>
    </message>
    <message id="market_coin_transaction_currency_gold">
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message id="market_coin_transaction_currency_coins">
        <source>coins</source>
        <translation>coins</translation>
    </message>
    <!-- The store dialog and its purchase, transfer and history notices. -->
    <message id="store_purchase_success_caption">
        <source>Purchase Successful</source>
        <translation>Purchase Successful</translation>
    </message>
    <message id="store_search_result_catergory_name">
        <source>Search Results</source>
        <translation>Search Results</translation>
    </message>
    <message id="store_information">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="store_search_result_more_results_available">
        <source>Your search for "%1" found more offers than can be shown. Please refine your search.</source>
        <translation>Your search for "%1" found more offers than can be shown. Please refine your search.</translation>
    </message>
    <message id="store_search_result_empty">
        <source>Your search for "%1" did not find any offers.</source>
        <translation>Your search for "%1" did not find any offers.</translation>
    </message>
    <message id="store_sort_popularity">
        <source>Most Popular</source>
        <translation>Most Popular</translation>
    </message>
    <message id="store_filter_tag_all">
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message id="store_filter_tag">
        <source>Show %1</source>
        <translation>Show %1</translation>
    </message>
    <message id="store_configuring_order_caption">
        <source>Configuring Order</source>
        <translation>Configuring Order</translation>
    </message>
    <message id="store_configuring_order">
        <source>Your order is being configured. Please wait.</source>
        <translation>Your order is being configured. Please wait.</translation>
    </message>
    <message id="store_processing_order_caption">
        <source>Processing Order</source>
        <translation>Processing Order</translation>
    </message>
    <message id="store_processing_order">
        <source>Your order is being processed. Please wait.</source>
        <translation>Your order is being processed. Please wait.</translation>
    </message>
    <message id="store_extra_confirmation_caption">
        <source>Confirm Purchase</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_success_caption">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="store_purchase_failed">
        <source>Purchase Failed</source>
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_transfer_failed">
        <source>Transfer Failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="store_history_error">
        <source>History Unavailable</source>
        <translation>History Unavailable</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <source>Not Enough Coins</source>
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <source>You do not have enough transferable coins to make a transfer.</source>
        <translation>You do not have enough transferable coins to make a transfer.</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <source>New Character Name</source>
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <source>Enter the new name of your character:</source>
        <translation>Enter the new name of your character:</translation>
    </message>
    <message id="store_dialog_caption">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="store_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="store_search_placeholder">
        <source>Offer name</source>
        <translation>Offer name</translation>
    </message>
    <message id="store_buy">
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="store_buy_quantity">
        <source>Buy %1 for %2 coins</source>
        <translation>Buy %1 for %2 coins</translation>
    </message>
    <message id="store_buy_quantity_for_tournament_coins">
        <source>Buy %1 for %2 tournament coins</source>
        <translation>Buy %1 for %2 tournament coins</translation>
    </message>
    <message id="store_try_on">
        <source>Try On</source>
        <translation>Try On</translation>
    </message>
    <message id="store_transfer_coins">
        <source>Transfer Coins</source>
        <translation>Transfer Coins</translation>
    </message>
    <message id="store_transaction_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="store_trade_character">
        <source>Trade Character</source>
        <translation>Trade Character</translation>
    </message>
    <message id="store_history_details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="store_offers_empty">
        <source>No offers here at the moment.</source>
        <translation>No offers here at the moment.</translation>
    </message>
    <message id="store_history_empty">
        <source>No coin transactions yet.</source>
        <translation>No coin transactions yet.</translation>
    </message>
    <message id="store_history_heading_change">
        <source>Coins</source>
        <translation>Coins</translation>
    </message>
    <message id="store_history_heading_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="store_history_heading_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="store_history_page">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="store_purchase_confirmation_caption">
        <source>Confirm Purchase</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_purchase_confirmation_price">
        <source>%1 for %2 coins</source>
        <translation>%1 for %2 coins</translation>
    </message>
    <!-- The store's offers, sales and coin history. -->
    <message id="store_coin_amount">
        <source>%1 Coin</source>
        <translation>%1 Coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <source>%1 Coins</source>
        <translation>%1 Coins</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <source>%1 day left</source>
        <translation>%1 day left</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <source>%1 days left</source>
        <translation>%1 days left</translation>
    </message>
    <message id="store_offer_sale_timed_day_short">
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <source>%1 hour left</source>
        <translation>%1 hour left</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <source>%1 hours left</source>
        <translation>%1 hours left</translation>
    </message>
    <message id="store_offer_sale_timed_hour_short">
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <source>less than an hour left</source>
        <translation>less than an hour left</translation>
    </message>
    <message id="store_offer_sale_timed_minutes_short">
        <source>&lt;1h</source>
        <translation>&lt;1h</translation>
    </message>
    <message id="store_offer_sale_short">
        <source>-%1% (%2)</source>
        <translation>-%1% (%2)</translation>
    </message>
    <message id="store_description_loading">
        <source>Loading the description...</source>
        <translation>Loading the description...</translation>
    </message>
    <message id="store_offer_sale_description">
        <source>&lt;b&gt;On sale until %1 (%2):&lt;/b&gt; %3 instead of %5 (%4% off) for %7 x %6.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;b&gt;On sale until %1 (%2):&lt;/b&gt; %3 instead of %5 (%4% off) for %7 x %6.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message id="store_description_placeholder_coins">
        <source>&lt;b&gt;%1 Coins&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 Coins&lt;/b&gt;</translation>
    </message>
    <message id="store_transaction_gift">
        <source>Gift</source>
        <translation>Gift</translation>
    </message>
    <message id="store_transaction_refund">
        <source>Refund</source>
        <translation>Refund</translation>
    </message>
    <message id="friends_function_not_available">
        <source>The friend system is not available for your account. It needs a main character.</source>
        <translation>The friend system is not available for your account. It needs a main character.</translation>
    </message>
    <!-- The VIP list: its sidebar widget, its dialogs and the VIP edit dialog. -->
    <message id="vip_caption">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_widget_lenshelp">
        <source>Your VIP list: the characters you watch, with their online state. Right-click a VIP, a group or the list for its actions; double-click a VIP to send a private message.</source>
        <translation>Your VIP list: the characters you watch, with their online state. Right-click a VIP, a group or the list for its actions; double-click a VIP to send a private message.</translation>
    </message>
    <message id="vip_widget_no_vips">
        <source>No VIPs yet. Right-click here to add one.</source>
        <translation>No VIPs yet. Right-click here to add one.</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <source>No group</source>
        <translation>No group</translation>
    </message>
    <message id="vip_configure_tooltip">
        <source>Configure the VIP list</source>
        <translation>Configure the VIP list</translation>
    </message>
    <message id="vip_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="vip_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="vip_pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="vip_exerciseweapon_training">
        <source>Exercise weapon training</source>
        <translation>Exercise weapon training</translation>
    </message>
    <message id="add_new_vip_caption">
        <source>Add to VIP list</source>
        <translation>Add to VIP list</translation>
    </message>
    <message id="add_new_vip_text">
        <source>Enter the name of the character you want to add to your VIP list:</source>
        <translation>Enter the name of the character you want to add to your VIP list:</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <source>Add VIP group (%1 left)</source>
        <translation>Add VIP group (%1 left)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <source>Enter the name of the new VIP group:</source>
        <translation>Enter the name of the new VIP group:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <source>Rename VIP group</source>
        <translation>Rename VIP group</translation>
    </message>
    <message id="edit_vip_group_text">
        <source>Enter the new name of the VIP group:</source>
        <translation>Enter the new name of the VIP group:</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <source>No more VIP groups</source>
        <translation>No more VIP groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <source>You cannot create any further VIP groups.</source>
        <translation>You cannot create any further VIP groups.</translation>
    </message>
    <message id="edit_vip_caption">
        <source>Edit VIP</source>
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_select_type">
        <source>Icon:</source>
        <translation>Icon:</translation>
    </message>
    <message id="edit_vip_description">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <source>Notify at login</source>
        <translation>Notify at login</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <source>Groups:</source>
        <translation>Groups:</translation>
    </message>
    <!-- The social dialog's friend-system pages: friend list, invites, account search, badges and configuration. -->
    <message id="friends_friendlist_show_all_label">
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message id="friends_friendlist_show_close_friends_label">
        <source>Show close friends</source>
        <translation>Show close friends</translation>
    </message>
    <message id="friends_friendlist_show_friends_label">
        <source>Show friends</source>
        <translation>Show friends</translation>
    </message>
    <message id="friends_friendlist_show_contacts_label">
        <source>Show contacts</source>
        <translation>Show contacts</translation>
    </message>
    <message id="friends_friendlist_mainchar_name">
        <source>Main Character</source>
        <translation>Main Character</translation>
    </message>
    <message id="friends_account_search_tableview_column_world">
        <source>World</source>
        <translation>World</translation>
    </message>
    <message id="friends_friendlist_friendgroup">
        <source>Friend Group</source>
        <translation>Friend Group</translation>
    </message>
    <message id="friends_friendgroup_closefriends">
        <source>Close Friends</source>
        <translation>Close Friends</translation>
    </message>
    <message id="friends_friendgroup_friends">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="friends_friendgroup_contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendgroup_nofriends">
        <source>No Friends</source>
        <translation>No Friends</translation>
    </message>
    <message id="friends_changefriendgroup_contacts">
        <source>Move to Contacts</source>
        <translation>Move to Contacts</translation>
    </message>
    <message id="friends_changefriendgroup_friends">
        <source>Move to Friends</source>
        <translation>Move to Friends</translation>
    </message>
    <message id="friends_changefriendgroup_close_friends">
        <source>Move to Close Friends</source>
        <translation>Move to Close Friends</translation>
    </message>
    <message id="friends_unfriend">
        <source>Remove Friend</source>
        <translation>Remove Friend</translation>
    </message>
    <message id="friends_unfriend_confirmation_title">
        <source>Remove Friend</source>
        <translation>Remove Friend</translation>
    </message>
    <message id="friends_unfriend_confirmation">
        <source>Do you really want to remove %1 from your friends?</source>
        <translation>Do you really want to remove %1 from your friends?</translation>
    </message>
    <message id="friends_friendlist_details_tooltip">
        <source>Look up the account of %1 on the Account Search tab</source>
        <translation>Look up the account of %1 on the Account Search tab</translation>
    </message>
    <message id="friends_friendlist_menu_tooltip">
        <source>Move %1 to another friend group or remove the friend</source>
        <translation>Move %1 to another friend group or remove the friend</translation>
    </message>
    <message id="friends_received_invite_menu_tooltip">
        <source>Accept or decline the invite of %1</source>
        <translation>Accept or decline the invite of %1</translation>
    </message>
    <message id="friends_sent_invite_menu_tooltip">
        <source>Withdraw the invite sent to %1</source>
        <translation>Withdraw the invite sent to %1</translation>
    </message>
    <message id="friends_blacklist_menu_tooltip">
        <source>Remove %1 from the blacklist</source>
        <translation>Remove %1 from the blacklist</translation>
    </message>
    <message id="friends_received_invites_header">
        <source>Received Invites</source>
        <translation>Received Invites</translation>
    </message>
    <message id="friends_sent_invites_header">
        <source>Sent Invites</source>
        <translation>Sent Invites</translation>
    </message>
    <message id="friends_blacklist_header">
        <source>Blacklist</source>
        <translation>Blacklist</translation>
    </message>
    <message id="friends_invites_mainchar_name">
        <source>Main Character</source>
        <translation>Main Character</translation>
    </message>
    <message id="friends_invites_inviter_name">
        <source>Invited by</source>
        <translation>Invited by</translation>
    </message>
    <message id="friends_blacklist_date">
        <source>Blacklisted on</source>
        <translation>Blacklisted on</translation>
    </message>
    <message id="friends_cancel_invite">
        <source>Withdraw Invite</source>
        <translation>Withdraw Invite</translation>
    </message>
    <message id="friends_accept_invite_contact">
        <source>Accept as Contact</source>
        <translation>Accept as Contact</translation>
    </message>
    <message id="friends_accept_invite_friend">
        <source>Accept as Friend</source>
        <translation>Accept as Friend</translation>
    </message>
    <message id="friends_accept_invite_closefriend">
        <source>Accept as Close Friend</source>
        <translation>Accept as Close Friend</translation>
    </message>
    <message id="friends_decline_invite">
        <source>Decline Invite</source>
        <translation>Decline Invite</translation>
    </message>
    <message id="friends_blacklist_inviter">
        <source>Decline and Blacklist</source>
        <translation>Decline and Blacklist</translation>
    </message>
    <message id="friends_remove_from_blacklist">
        <source>Remove from Blacklist</source>
        <translation>Remove from Blacklist</translation>
    </message>
    <message id="friends_account_search_search_description">
        <source>Search for an account by the name of one of its characters:</source>
        <translation>Search for an account by the name of one of its characters:</translation>
    </message>
    <message id="friends_account_search_explanation">
        <source>No account was found for this character name.</source>
        <translation>No account was found for this character name.</translation>
    </message>
    <message id="friends_account_search_onlinestatus">
        <source>Online Status:</source>
        <translation>Online Status:</translation>
    </message>
    <message id="friends_account_search_onlinestatus_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="friends_account_search_onlinestatus_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="friends_account_search_accountstatus">
        <source>Account Status:</source>
        <translation>Account Status:</translation>
    </message>
    <message id="friends_account_search_accountstatus_premium">
        <source>Premium Account</source>
        <translation>Premium Account</translation>
    </message>
    <message id="friends_account_search_accountstatus_free">
        <source>Free Account</source>
        <translation>Free Account</translation>
    </message>
    <message id="friends_account_search_last_game_login">
        <source>Last Login:</source>
        <translation>Last Login:</translation>
    </message>
    <message id="friends_account_search_tableview_column_characters">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="friends_account_search_tooltip_maincharacter">
        <source>Main character of the account</source>
        <translation>Main character of the account</translation>
    </message>
    <message id="friends_account_search_button_friendinvite">
        <source>Invite as Friend</source>
        <translation>Invite as Friend</translation>
    </message>
    <message id="friends_account_search_button_blacklist">
        <source>Add to Blacklist</source>
        <translation>Add to Blacklist</translation>
    </message>
    <message id="friends_account_search_button_search_tooltip">
        <source>Search for the account of this character</source>
        <translation>Search for the account of this character</translation>
    </message>
    <message id="friends_account_search_character_info_tooltip">
        <source>Show the character information of %1 in the cyclopedia</source>
        <translation>Show the character information of %1 in the cyclopedia</translation>
    </message>
    <message id="friends_badge_filter_all">
        <source>All badges</source>
        <translation>All badges</translation>
    </message>
    <message id="friends_badge_filter_locked">
        <source>Locked badges</source>
        <translation>Locked badges</translation>
    </message>
    <message id="friends_badge_filter_unlocked">
        <source>Unlocked badges</source>
        <translation>Unlocked badges</translation>
    </message>
    <message id="friends_badge_filter_public">
        <source>Public badges</source>
        <translation>Public badges</translation>
    </message>
    <message id="friends_badge_filter_hidden">
        <source>Hidden badges</source>
        <translation>Hidden badges</translation>
    </message>
    <message id="friends_badge_name_header">
        <source>Badge</source>
        <translation>Badge</translation>
    </message>
    <message id="friends_badge_description_header">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="friends_badge_visible_header">
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message id="friends_badge_show_for_others">
        <source>Show to others</source>
        <translation>Show to others</translation>
    </message>
    <message id="friends_badge_not_unlocked">
        <source>Not unlocked yet</source>
        <translation>Not unlocked yet</translation>
    </message>
    <message id="friends_show_character_info">
        <source>Show Character Information</source>
        <translation>Show Character Information</translation>
    </message>
    <message id="friends_show_character_info_tooltip">
        <source>Accounts of this group may see the information of your characters.</source>
        <translation>Accounts of this group may see the information of your characters.</translation>
    </message>
    <message id="friends_show_account_info">
        <source>Show Account Information</source>
        <translation>Show Account Information</translation>
    </message>
    <message id="friends_show_account_info_tooltip">
        <source>Accounts of this group may see your account's online state, premium state, last login, loyalty title and badges.</source>
        <translation>Accounts of this group may see your account's online state, premium state, last login, loyalty title and badges.</translation>
    </message>
    <message id="friends_allow_inspect">
        <source>Allow Inspection</source>
        <translation>Allow Inspection</translation>
    </message>
    <message id="friends_allow_inspect_tooltip">
        <source>Accounts of this group may inspect your characters' equipment.</source>
        <translation>Accounts of this group may inspect your characters' equipment.</translation>
    </message>
    <!-- The social dialog: its caption, tabs, frame buttons and the friend system's error text. -->
    <message id="social_jointeam_tab_caption">
        <source>Join Team</source>
        <translation>Join Team</translation>
    </message>
    <message id="social_assembleteam_tab_caption">
        <source>Assemble Team</source>
        <translation>Assemble Team</translation>
    </message>
    <message id="social_friendlist_tab_caption">
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message id="social_friendsinvites_tab_caption">
        <source>Invites</source>
        <translation>Invites</translation>
    </message>
    <message id="social_friendsinvites_tab_tooltip">
        <source>Friend invites you sent and received, and your black list</source>
        <translation>Friend invites you sent and received, and your black list</translation>
    </message>
    <message id="social_accountsearch_tab_caption">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="social_accountsearch_tab_tooltip">
        <source>Look up an account by the name of one of its characters</source>
        <translation>Look up an account by the name of one of its characters</translation>
    </message>
    <message id="social_badges_tab_caption">
        <source>Badges</source>
        <translation>Badges</translation>
    </message>
    <message id="social_friendsconfiguration_tab_caption">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="teamfinder_no_teams_no_premium">
        <source>Refreshing the team list requires a premium account.</source>
        <translation>Refreshing the team list requires a premium account.</translation>
    </message>
    <!-- The tournament's character and leaderboard pages and the leaderboard sidebar widget. -->
    <message id="tournament_widget_caption_ownrank">
        <source>Tournament: Own Rank</source>
        <translation>Tournament: Own Rank</translation>
    </message>
    <message id="tournament_widget_caption_top10">
        <source>Tournament: Top 10</source>
        <translation>Tournament: Top 10</translation>
    </message>
    <message id="tournament_widget_own_rank">
        <source>Show Own Rank</source>
        <translation>Show Own Rank</translation>
    </message>
    <message id="tournament_widget_search_placeholder">
        <source>Character name</source>
        <translation>Character name</translation>
    </message>
    <message id="tournament_widget_top10">
        <source>Show Top 10</source>
        <translation>Show Top 10</translation>
    </message>
    <message id="tournament_leaderboard_world_info">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="tournament_leaderboard_column_rank">
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
    <message id="tournament_leaderboard_column_character">
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message id="tournament_leaderboard_column_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="tournament_leaderboard_column_score">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="tournament_leaderboard_previous_rank">
        <source>Previous rank: %1</source>
        <translation>Previous rank: %1</translation>
    </message>
    <message id="tournament_leaderboard_reward">
        <source>Reward for this rank: tournament coins %1, coins %2, vouchers %3</source>
        <translation>Reward for this rank: tournament coins %1, coins %2, vouchers %3</translation>
    </message>
    <message id="tournament_leaderboard_next_update">
        <source>Next update in %1</source>
        <translation>Next update in %1</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_caption">
        <source>No Results</source>
        <translation>No Results</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_text">
        <source>No character of that name takes part in the tournament on this world.</source>
        <translation>No character of that name takes part in the tournament on this world.</translation>
    </message>
    <message id="tournament_information_character_highest_rank">
        <source>Rank %1 on %2 (%3)</source>
        <translation>Rank %1 on %2 (%3)</translation>
    </message>
    <message id="tournament_information_character_no_highest_rank">
        <source>No rank yet</source>
        <translation>No rank yet</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward_caption">
        <source>Claim Reward</source>
        <translation>Claim Reward</translation>
    </message>
    <message id="tournament_character_phase_and_ticket">
        <source>%1. Your ticket: %2</source>
        <translation>%1. Your ticket: %2</translation>
    </message>
    <message id="tournament_character_phase_registration">
        <source>The tournament is open for registration</source>
        <translation>The tournament is open for registration</translation>
    </message>
    <message id="tournament_character_phase_running">
        <source>The tournament is running</source>
        <translation>The tournament is running</translation>
    </message>
    <message id="tournament_character_phase_finished">
        <source>The tournament has finished</source>
        <translation>The tournament has finished</translation>
    </message>
    <message id="tournament_character_ticket_none">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="tournament_character_ticket_pending">
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message id="tournament_character_ticket_regular">
        <source>regular</source>
        <translation>regular</translation>
    </message>
    <message id="tournament_character_ticket_restricted">
        <source>restricted store</source>
        <translation>restricted store</translation>
    </message>
    <message id="tournament_character_total_playtime">
        <source>Playtime: %1</source>
        <translation>Playtime: %1</translation>
    </message>
    <message id="tournament_character_record">
        <source>Tournaments completed: %1, deaths: %2</source>
        <translation>Tournaments completed: %1, deaths: %2</translation>
    </message>
    <message id="tournament_character_total_rewards">
        <source>Rewards won: tournament coins %1, coins %2, vouchers %3</source>
        <translation>Rewards won: tournament coins %1, coins %2, vouchers %3</translation>
    </message>
    <message id="tournament_character_claim_reward">
        <source>Claim %1</source>
        <translation>Claim %1</translation>
    </message>
    <message id="tournament_character_claimed_reward">
        <source>%1 × %2, claimed</source>
        <translation>%1 × %2, claimed</translation>
    </message>
    <message id="tournament_character_unknown_object">
        <source>an unknown object</source>
        <translation>an unknown object</translation>
    </message>
    <message id="tournament_character_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="tournament_character_details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="tournament_character_create">
        <source>Create Tournament Character</source>
        <translation>Create Tournament Character</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward">
        <source>Do you want to send the selected rewards to %1?</source>
        <translation>Do you want to send the selected rewards to %1?</translation>
    </message>
    <!-- The tournament dialog, its information page and the ticket configuration dialog. -->
    <message id="tournament_dialog_caption">
        <source>Tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="tournament_dialog_information_tab_caption">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="tournament_dialog_leaderboard_tab_caption">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="tournament_dialog_characters_tab_caption">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="tournament_dialog_balance_gold_caption">
        <source>Gold: %1</source>
        <translation>Gold: %1</translation>
    </message>
    <message id="tournament_dialog_balance_coins_caption">
        <source>Coins: %1</source>
        <translation>Coins: %1</translation>
    </message>
    <message id="tournament_dialog_balance_tournament_coins_caption">
        <source>Tournament coins: %1</source>
        <translation>Tournament coins: %1</translation>
    </message>
    <message id="tournament_dialog_balance_vouchers_caption">
        <source>Vouchers: %1</source>
        <translation>Vouchers: %1</translation>
    </message>
    <message id="tournament_dialog_balance_gold">
        <source>Gold (bank and inventory)</source>
        <translation>Gold (bank and inventory)</translation>
    </message>
    <message id="tournament_dialog_balance_coins">
        <source>Coins</source>
        <translation>Coins</translation>
    </message>
    <message id="tournament_dialog_balance_tournament_coins">
        <source>Tournament coins</source>
        <translation>Tournament coins</translation>
    </message>
    <message id="tournament_dialog_balance_vouchers">
        <source>Tournament ticket vouchers</source>
        <translation>Tournament ticket vouchers</translation>
    </message>
    <message id="tournament_dialog_news_button">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="tournament_message_dialog_caption">
        <source>Tournament</source>
        <translation>Tournament</translation>
    </message>
    <message id="tournament_information_phase_dates">
        <source>Registration from %1, tournament from %2 to %3</source>
        <translation>Registration from %1, tournament from %2 to %3</translation>
    </message>
    <message id="tournament_information_remaining_phase_time">
        <source>Time left in this phase: %1</source>
        <translation>Time left in this phase: %1</translation>
    </message>
    <message id="tournament_information_ticket_prices">
        <source>Regular ticket: %1 gold, restricted ticket: %2 coins</source>
        <translation>Regular ticket: %1 gold, restricted ticket: %2 coins</translation>
    </message>
    <message id="tournament_information_ticket_minimum_level">
        <source>A ticket needs a character of level %1; yours is level %2.</source>
        <translation>A ticket needs a character of level %1; yours is level %2.</translation>
    </message>
    <message id="tournament_information_account_characters">
        <source>Tournament characters of this account: regular %1, restricted store %2</source>
        <translation>Tournament characters of this account: regular %1, restricted store %2</translation>
    </message>
    <message id="tournament_information_voucher_win_probability">
        <source>Chance to win a ticket voucher: %1%</source>
        <translation>Chance to win a ticket voucher: %1%</translation>
    </message>
    <message id="tournament_information_reward_row">
        <source>Ranks %1 to %2: tournament coins %3, coins %4, vouchers %5</source>
        <translation>Ranks %1 to %2: tournament coins %3, coins %4, vouchers %5</translation>
    </message>
    <message id="tournament_information_rules_heading">
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message id="tournament_information_scores_heading">
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message id="tournament_information_rewards_heading">
        <source>Rewards</source>
        <translation>Rewards</translation>
    </message>
    <message id="tournament_information_score_row">
        <source>%1: %2 points</source>
        <translation>%1: %2 points</translation>
    </message>
    <message id="tournament_information_buy_regular_ticket">
        <source>Buy Regular Ticket</source>
        <translation>Buy Regular Ticket</translation>
    </message>
    <message id="tournament_information_buy_restricted_ticket">
        <source>Buy Restricted Ticket</source>
        <translation>Buy Restricted Ticket</translation>
    </message>
    <message id="tournament_information_configure_ticket">
        <source>Configure Ticket</source>
        <translation>Configure Ticket</translation>
    </message>
    <message id="tournament_information_create_character">
        <source>Create Tournament Character</source>
        <translation>Create Tournament Character</translation>
    </message>
    <message id="tournament_information_rule_no_limit">
        <source>no limit</source>
        <translation>no limit</translation>
    </message>
    <message id="tournament_information_rule_pvp_type_caption">
        <source>PvP type</source>
        <translation>PvP type</translation>
    </message>
    <message id="tournament_information_rule_daily_playtime_caption">
        <source>Daily playtime</source>
        <translation>Daily playtime</translation>
    </message>
    <message id="tournament_information_rule_entire_playtime_caption">
        <source>Total playtime</source>
        <translation>Total playtime</translation>
    </message>
    <message id="tournament_information_rule_playtime_reduction_on_active_battlesign">
        <source>Playtime used up while in battle only</source>
        <translation>Playtime used up while in battle only</translation>
    </message>
    <message id="tournament_information_rule_death_penalty_modifier_caption">
        <source>Death penalty</source>
        <translation>Death penalty</translation>
    </message>
    <message id="tournament_information_rule_experience_multiplier_caption">
        <source>Experience rate</source>
        <translation>Experience rate</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_caption">
        <source>Skill rate</source>
        <translation>Skill rate</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_description">
        <source>Applies to skill training of every kind.</source>
        <translation>Applies to skill training of every kind.</translation>
    </message>
    <message id="tournament_information_rule_spawn_rate_multiplier_caption">
        <source>Spawn rate</source>
        <translation>Spawn rate</translation>
    </message>
    <message id="tournament_information_rule_loot_probability_caption">
        <source>Loot probability</source>
        <translation>Loot probability</translation>
    </message>
    <message id="tournament_information_rule_rent_percentage_caption">
        <source>House rent</source>
        <translation>House rent</translation>
    </message>
    <message id="tournament_information_rule_house_auction_durations_caption">
        <source>House auction duration</source>
        <translation>House auction duration</translation>
    </message>
    <message id="tournament_information_rule_shared_experience_active">
        <source>Shared experience</source>
        <translation>Shared experience</translation>
    </message>
    <message id="tournament_ticket_configuration_dialog_caption">
        <source>Configure Tournament Ticket</source>
        <translation>Configure Tournament Ticket</translation>
    </message>
    <message id="tournament_ticket_configuration_character">
        <source>Tournament character: %1</source>
        <translation>Tournament character: %1</translation>
    </message>
    <message id="tournament_ticket_configuration_region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="tournament_ticket_configuration_vocation">
        <source>Vocation</source>
        <translation>Vocation</translation>
    </message>
    <message id="tournament_ticket_configuration_starting_location">
        <source>Starting location</source>
        <translation>Starting location</translation>
    </message>
    <!-- The news dialog, the news status line and the event calendar. -->
    <message id="news_dialog_caption">
        <source>News and Compendium</source>
        <translation>News and Compendium</translation>
    </message>
    <message id="news_loading_entries">
        <source>The news of this category are being loaded.</source>
        <translation>The news of this category are being loaded.</translation>
    </message>
    <message id="news_no_entries">
        <source>There are no news in this category.</source>
        <translation>There are no news in this category.</translation>
    </message>
    <message id="news_unread_mark">
        <source>[new]</source>
        <translation>[new]</translation>
    </message>
    <message id="news_previous_page">
        <source>Newer</source>
        <translation>Newer</translation>
    </message>
    <message id="news_next_page">
        <source>Older</source>
        <translation>Older</translation>
    </message>
    <message id="news_page_range">
        <source>%1 to %2 of %3</source>
        <translation>%1 to %2 of %3</translation>
    </message>
    <message id="news_error_text">
        <source>The news could not be loaded. Please try again later.</source>
        <translation>The news could not be loaded. Please try again later.</translation>
    </message>
    <message id="news_link_warning_caption">
        <source>Open Link</source>
        <translation>Open Link</translation>
    </message>
    <message id="news_link_warning_body">
        <source>This link leads to a website outside the game: %1 Open it?</source>
        <translation>This link leads to a website outside the game: %1 Open it?</translation>
    </message>
    <message id="calendar_dialog_caption">
        <source>Event Calendar</source>
        <translation>Event Calendar</translation>
    </message>
    <message id="calendar_server_time">
        <source>Server time: %1</source>
        <translation>Server time: %1</translation>
    </message>
</context>
</TS>
