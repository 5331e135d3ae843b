pragma Singleton
import QtQuick 2.5
import "."

// The one place where the look of the interface is defined: colours, fonts, sizes, margins,
// delays, limits and drag-and-drop keys. Every component reads it as NorvaStyle.<name>.
QtObject {
    id: style

    // Palette
    readonly property color white1: "#DFDFDF"
    readonly property color white2: "#F7F7F7"
    readonly property color white3: "#F4F4F4"
    readonly property color white4: "#FFFFFF"
    readonly property color white5: "#C0C0C0"
    readonly property color red1: "#F75F5F"
    readonly property color red2: "#D33C3C"
    readonly property color red3: "#A40F0F"
    readonly property color green1: "#44AD25"
    readonly property color blue1: "#0E84DA"
    readonly property color blue2: "#1872C3"
    readonly property color gold1: "#F7AF48"
    readonly property color grey1: "#BFBFBF"
    readonly property color grey2: "#727272"
    readonly property color grey3: "#707070"
    readonly property color orange1: "#FF9854"
    readonly property color orange2: "#C28400"
    readonly property color black1: "#242424"
    readonly property color black2: "#000000"
    readonly property color yellow1: "#F8DB38"
    readonly property color purple1: "#9800C1"
    readonly property color purple2: "#D437FF"
    readonly property color purple3: "#9966CC"
    readonly property color transparent: "#00000000"

    // Text colours by role
    property var textColors: ({
        "Default": white3,
        "Dialog": white5,
        "Caption": "#909090",
        "Disabled": grey3,
        "Dark": "#3F3F3F",
        "ContextMenu": white2,
        "TabCaptionCurrent": white1,
        "TabCaptionIdle": "#7F7F7F",
        "TabCaptionFlash": white2,
        "TabCaptionNewMessage": red1,
        "SpecialChannelChatInput": "#9F9FFE",
        "VipHighlight": white2,
        "VipOnline": "#60F860",
        "VipOffline": "#F86060",
        "VipPending": orange1,
        "VipExerciseWeaponTraining": purple3,
        "VipGroup": white2,
        "VipGroupBackground": "#3F3F3F",
        "Error": "#C04040",
        "IgnorePermanently": red1,
        "AllowPermanently": "#5FF75F",
        "LenshelpCaption": red1,
        "LenshelpContent": white1,
        "StoreColorNew": green1,
        "StoreColorSale": gold1,
        "StoreColorTimed": blue2,
        "StoreColorNegativeBalance": red2,
        "StoreColorPositiveBalance": green1,
        "InventoryOverlay": grey1,
        "ModifierPositive": green1,
        "ModifierNegative": orange1,
        "ModifierZero": red2,
        "CurrencyLowBalance": red2,
        "MessageWarning": orange1,
        "MessageCritical": red2,
        "ActionButtonOverlay": white1,
        "ListValue": white3,
        "White": white4,
        "Positive": green1,
        "Negative": red2,
        "TrackedQuestHighlight": white2,
        "WhiteCaption": white2,
        "CalendarDateCurrent": white4,
        "CalendarDateInvalid": grey3,
        "WidgetCaptionHighilght": white1,
        "tableViewHighlight": orange1,
        "PartyLeader": yellow1,
        "TextFieldTextSelected": white3,
        "TextFieldText": white5,
        "WarningText": red1
    })

    // Other colours
    property color defaultOutlineColor: "black"
    readonly property color comboBoxSelectionColor: "#55808080"
    readonly property color textFieldBackgroundColor: "#363636"
    readonly property color textFieldSelectionColor: "#808080"
    readonly property color tableViewBackgroundColor: "#404040"
    readonly property color tableViewHeaderBackgroundColor: "#363636"
    readonly property color tableViewItemBackgroundColor: "#484848"
    readonly property color tableViewAlternateBackgroundColor: "#414141"
    readonly property color tableViewSelectionColor: "#585858"
    readonly property color contextMenuSelectedBackgroundColor: "#808080"
    readonly property color tooltipBackgroundColor: "#c0c0c0"
    readonly property color lenshelpBackgroundColor: "#80000000"
    readonly property color lenshelpBorderColor: "grey"
    readonly property color tutorialBackgroundColor: "#AA00A000"
    readonly property color tutorialMarkerColor: "#FF00FF00"
    readonly property color slotBackground: "#404040"
    readonly property color sensitivityWeak: "#18ce18"
    readonly property color sensitivityNeutral: "#ffffff"
    readonly property color sensitivityResist: "#e4c00a"
    readonly property color sensitivityImmune: "#ae0f0f"
    readonly property color graphGridColor: "#000000"
    readonly property color graphLineColor: "#CE1F16"
    readonly property color fiendishMonsterGlowColor: "#EE8413"
    readonly property color buttonTextColor: textColors["Dialog"]
    readonly property color textFieldTextColor: textColors["TextFieldText"]
    readonly property color textFieldDisabledTextColor: textColors["Disabled"]
    readonly property color textFieldSelectionTextColor: textColors["TextFieldTextSelected"]
    readonly property color tooltipTextColor: textColors["Dark"]
    readonly property color chatInputSpecialChannelColor: textColors["SpecialChannelChatInput"]
    readonly property color storeColorNew: textColors["StoreColorNew"]
    readonly property color storeColorSale: textColors["StoreColorSale"]
    readonly property color storeColorTimed: textColors["StoreColorTimed"]
    readonly property color storeColorNegativeBalance: textColors["StoreColorNegativeBalance"]
    readonly property color storeColorPositiveBalance: textColors["StoreColorPositiveBalance"]
    readonly property color storeColorGiftRefund: storeColorTimed
    readonly property color contextMenuOutlineColor: defaultOutlineColor
    readonly property color tabCaptionOutlineColor: defaultOutlineColor
    readonly property color lenshelpCaptionOutlineColor: defaultOutlineColor
    readonly property color preyProgressBarColor: orange2
    readonly property color preyHuntingTaskFinishedProgressBarColor: green1
    readonly property color calendarDayCaptionBackgroundColor: tableViewHeaderBackgroundColor
    readonly property color calenderCurrentDayBackgroundColor: tableViewSelectionColor
    readonly property color calenderSelectedDayBackgroundColor: tableViewSelectionColor
    readonly property color calenderVisibleMonthBackgroundColor: tableViewItemBackgroundColor
    readonly property color calenderNavigationBarBackgroundColor: tableViewItemBackgroundColor
    readonly property color calenderOtherMonthBackgroundColor: tableViewAlternateBackgroundColor
    readonly property color calenderDisabledTextColor: textColors["Disabled"]

    // Fonts
    property font defaultTextFont: Qt.font({ family: "Verdana", pixelSize: 11, bold: true })
    property font defaultTextFontStrikeout: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize, bold: defaultTextFont.bold, strikeout: true })
    property font defaultTightFont: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize, bold: defaultTextFont.bold, letterSpacing: -0.8 })
    property font defaultLinkFont: Qt.font({ family: defaultTextFont.family, pixelSize: defaultTextFont.pixelSize, bold: defaultTextFont.bold, underline: true })
    property font smallFont: Qt.font({ family: defaultTextFont.family, pixelSize: 8, bold: defaultTextFont.bold })
    property font preyBonusFont: Qt.font({ pixelSize: 18, bold: true })
    property font buttonFont: smallFont
    readonly property font textFieldFont: defaultTextFont
    readonly property font tooltipFont: defaultTextFont
    readonly property font creatureHUDFont: defaultTextFont
    readonly property font playerTradeSmallFont: buttonFont
    readonly property int textRenderingType: Text.NativeRendering

    // Sizes, margins, delays and limits
    readonly property int maxCharacterNameLength: 29
    readonly property int maxTextFieldDefaultLength: 255
    readonly property int threeDigitTextSize: 24
    readonly property int buttonWidthDefault: 43
    readonly property int buttonWidthBroad: 64
    readonly property int buttonWidthWide: 86
    readonly property int buttonWidthWider: 108
    readonly property int buttonWidthWidest: 128
    readonly property int buttonWidthExtraWide: 200
    readonly property int buttonHeightDefault: 20
    readonly property int buttonWidthStoreSmall: 26
    readonly property int buttonWidthStoreGetPremium: 100
    readonly property int premiumStateButtonWidth: 128
    readonly property int premiumStateButtonHeight: 37
    readonly property int buttonHeightAppearance: 36
    readonly property int iconButtonSize: 20
    readonly property int comboBoxHeight: 20
    readonly property int comboboxOptionsWidth: 150
    readonly property int textFieldHeight: 16
    readonly property int tableViewHeaderHeight: 16
    readonly property int tableViewRowHeight: 16
    readonly property int tableViewRowHeight2Lines: 30
    readonly property int entrySpacingVertical: 3
    readonly property int entryPartMargin: 2
    readonly property int minAfterEntrySpace: 40
    readonly property int tooltipBorderMargin: 4
    readonly property int tooltipRestrictedWidth: 450
    readonly property int currencyViewWidthNarrow: 26
    readonly property int scrollBarWidth: 12
    readonly property int containerSlotSize: 34
    readonly property int containerSlotsMargin: 3
    readonly property int containerContentTopMargin: 4
    readonly property int containerContentBottomMargin: 6
    readonly property int containerContentLeftMargin: 7
    readonly property int numberOfContainerSlotsPerRow: 4
    readonly property int sliderDefaultPreferredWidth: 175
    readonly property int searchDelay: 250
    readonly property real noShaderBlackoutOpacity: 0.15
    readonly property int columnWidthDateTime: 150
    readonly property int clientMinWidth: 800
    readonly property int clientMinHeight: 600
    readonly property int eMailAdressLength: 50
    readonly property int passwordLength: 29
    readonly property int dialogHeaderLineHeight: 17
    readonly property int dialogFrameWidith: 4
    readonly property int dialogContentToFrameMargin: 12
    readonly property int marginRelated: 5
    readonly property int marginNarrow: 2
    readonly property int margin1PixelFrameToContent: 4
    readonly property int paragraphIndentation: 17
    readonly property int noGuiHelphIndentation: 17
    readonly property int optionLineFrameHeight: 22
    readonly property int sidebarWidth: 176
    readonly property int sideBarPanelPaneBorderWidth: 2
    readonly property int sideBarPanelVerticalBorderDistance: 3
    readonly property int sideBarPanelVerticalDistance: 4
    readonly property int sideBarPanelHorizontalBorderDistance: 6
    readonly property int sideBarPanelRightSideWith: 42
    readonly property int widgetHeaderLineHeight: 15
    readonly property int widgetBorderWidth: 4
    readonly property int widgetControllButtonSize: 12
    readonly property int controlButtonsMenuWidth: 168
    readonly property int controlButtonsMenuPositionHint: 47
    readonly property int dropDownButtonOverlap: 2
    readonly property int mapWindowMargins: 4
    readonly property int mapWindowHeightInFields: 11
    readonly property int mapWindowWidthInFields: 15
    readonly property int mapWindowPixelPerField: 32
    readonly property int consoletextFrameBorderWidth: 3
    readonly property int chatBackgroundToFrameMargin: 4
    readonly property int chatGuiMargins: 2
    readonly property int chatTextToFrameMargin: 2
    readonly property int tabBarHeight: 16
    readonly property int tabOverlapFakeHeight: 2
    readonly property int chatTabWidth: 96
    readonly property int tabTextSideMargin: 5
    readonly property int tabTextTopMarin: 2
    readonly property int tabCaptionFlashTimeMs: 1000
    readonly property int chatMinimumHeight: 90
    readonly property int numberOfMinimapMarkers: 20
    readonly property int numberOfMinimapMarkersPerSelectRow: 10
    readonly property int minimapViewportHeight: 111
    readonly property int minimapViewportWidth: 108
    readonly property int marginCooldownBar: 3
    readonly property real opacityOfCooldownBarIconOverlay: 0.7
    readonly property int cooldownBarHeight: 24
    readonly property int numberOfEightBitHSVColors: 133
    readonly property int colorSelectionGridNumberOfColorsPerRow: 19
    readonly property int outfitMountScaleFactor: 2
    readonly property int vipListBottomMargin: 5
    readonly property int numberOfVipIcons: 11
    readonly property int maxDescriptionLength: 128
    readonly property int skullBarSpacing: 2
    readonly property int newsCategoriesViewWidth: 144
    readonly property int newsCategoryEntryHeight: 36
    readonly property int newsMainContentViewHeight: 425
    readonly property int storeCategoriesViewWidth: 185
    readonly property int storeCategoryEntryHeight: 36
    readonly property int storeProductViewWidth: 120
    readonly property int storeProductViewHeight: 134
    readonly property int storeMainContentViewHeight: 339
    readonly property int storePurchaseSuccessButtonSize: 108
    readonly property int dragonHeaderMarginToDialog: -2
    readonly property int lenshelpBorderWidth: 2
    readonly property int tutorialMarkerBorderWidth: 2
    readonly property int tutorialMarkerBorderMargins: 10
    readonly property int tutorialTextHintStandardOffset: 15
    readonly property int tutorialTextHintWithMarkerVisibleOffset: 25
    readonly property int noTutorialMarker: 0
    readonly property int guiHelpDelay: 0
    readonly property int tooltipDelay: 500
    readonly property int preyGridSelectionWidth: 204
    readonly property int preyMonsterViewSize: 134
    readonly property int preyBonusViewWidth: 66
    readonly property int preyMonsterImageSize: 128
    readonly property int preyMonsterScaleFactor: 2
    readonly property int preySelectionImageSize: 64
    readonly property int preySelectionScaleFactor: 1
    readonly property int preyMiniProgressbarWidth: 65
    readonly property int preyShortCurrencyWidth: 26
    readonly property int imbuingImbuedItemScaleFactor: 2
    readonly property int imbuingAstralSourcesScaleFactor: 2
    readonly property int exaltationForgeItemScaleFactor: 2
    readonly property int exaltedDustId: 37160
    readonly property int exaltedslivertId: 37109
    readonly property int exaltedCoreId: 37110
    readonly property int goldCoinId: 3031
    readonly property int progressBarLargeHeight: 20
    readonly property int progressBarSmallHeight: 14
    readonly property int progressBarSlimHeight: 5
    readonly property int inspectObjectScaleFactor: 2
    readonly property int marketCategoryViewWidth: 160
    readonly property int marketCategoryViewHeight: 60
    readonly property int marketAmountSliderWidth: 150
    readonly property int market5DigitsNumberSpace: 45
    readonly property int market7DigitsNumberSpace: 72
    readonly property int marketColumnWidthAmountText: 60
    readonly property int marketColumnWidthPriceText: 85
    readonly property int marketColumnWidthEndsAtTime: 150
    readonly property int marketColumnWidthStatus: 70
    readonly property int actionBarSlotSize: 34
    readonly property int actionBarLockButtonWidth: 12
    readonly property int actionBarLockButtonHeight: 16
    readonly property int actionBarAssignObjectScaleFactor: 2
    readonly property int actionBarReapeatDealy: 500
    readonly property int actionBarReapeatTextDelay: 2500
    readonly property int actionBarPressedTriggerDelay: 500
    readonly property int actionBarServerEquipDelay: 500
    readonly property int spellListIconSize: 32
    readonly property int battleListMonsterSize: 18
    readonly property int dragThreshold: 4
    readonly property int dragStickTreshold: 25
    readonly property real disabledOverlayOpacity: 0.6
    readonly property int rewardWallItemSize: 66
    readonly property int pickItemWeightWith: 60
    readonly property int sidebarButtonHeight: 56
    readonly property int sidebarButtonWidth: 7
    readonly property int statusBarBackgroundBorderWidth: 2
    readonly property int healthManaBarLargeHeight: 27
    readonly property int states10Width: 103
    readonly property int states5Width: 53
    readonly property int graphGridLineWidth: 1
    readonly property int graphLineWidth: 2
    readonly property int calendarDayCaptionHeight: 14
    readonly property int dialogTabBarHeight: 36
    readonly property int dialogTabBarDefaultWidth: 150
    readonly property int propertyInformationKeyWidth: 100
    readonly property int houseBidWidth: 100
    readonly property int teamFinderNumberInputWidth: 50
    readonly property int teamFinderCheckBoxWidth: 75
    readonly property int fiendishMonsterGlowRadius: 3
    readonly property int fiendishMonsterGlowSamples: 7
    readonly property real fiendishMonsterGlowSpread: 0.4

    // Sizes derived from others
    readonly property int tabWidth: buttonWidthBroad
    readonly property int playerTradeBorderMargin: marginNarrow
    readonly property int currencyViewHeight: buttonHeightDefault
    readonly property int currencyViewWidthShort: 2 * currencyViewWidthNarrow
    readonly property int currencyViewWidthMiddle: 3 * currencyViewWidthNarrow
    readonly property int currencyViewWidth: 2 * currencyViewWidthShort
    readonly property int currencyViewWidthLong: 5 * currencyViewWidthNarrow
    readonly property int currencyViewWidthVeryLong: 5 * currencyViewWidthShort
    readonly property int dialogMarginBorder: dialogContentToFrameMargin + dialogFrameWidith
    readonly property int marginUnrelated: 2 * marginRelated
    readonly property int marginWide: 3 * marginRelated
    readonly property int alignGuiHelpWithAndWithoutFrame: marginRelated
    readonly property int labelMargin: marginRelated - 1
    readonly property int widgetMinimizedHeight: widgetHeaderLineHeight + widgetBorderWidth
    readonly property int defaultInitialContentHeight: 57 - widgetMinimizedHeight
    readonly property int widgetWithScrollBarMinContentHeight: 12 + 12 + 14
    readonly property int mapWindowUnscaledHeight: mapWindowHeightInFields * mapWindowPixelPerField
    readonly property int mapWindowUnscaledWidth: mapWindowWidthInFields * mapWindowPixelPerField
    readonly property int mapWindowMinHeight: Math.ceil(mapWindowUnscaledHeight / 2)
    readonly property int mapWindowMinWidth: Math.ceil(mapWindowUnscaledWidth / 2)
    readonly property int chatInputMaxLength: maxTextFieldDefaultLength
    readonly property int newsTooltipWidth: tooltipRestrictedWidth
    readonly property int storeTooltipWidth: tooltipRestrictedWidth
    readonly property int guiHelpTooltipWidth: tooltipRestrictedWidth
    readonly property int actionBarTooltipMaxWidth: tooltipRestrictedWidth
    readonly property int lenshelpCornerRadius: marginRelated
    readonly property int tutorialMarkerCornerRadius: marginRelated
    readonly property int lenshelpContentMargin: lenshelpCornerRadius + lenshelpBorderWidth
    readonly property int inspectObjectSpriteViewSize: mapWindowPixelPerField * 2
    readonly property int inspectObjectSpriteOuterSize: inspectObjectSpriteViewSize + 2
    readonly property int actionBarSlotMargin: marginNarrow
    readonly property int healthManaBarSmallHeight: progressBarSmallHeight
    readonly property int calendarEventEntryHeight: calendarDayCaptionHeight

    // Drag-and-drop keys and other texts
    readonly property string dragKeyChatChannelTab: "application/x-chatchanneltab"
    readonly property string dragKeyMoveNorvaObject: "application/x-move-norva-object"
    readonly property string dragKeySidebarPanel: "application/x-sidebarpanel"
    readonly property string dragKeyWidgetInternal: "application/x-sidebarwidget-%1"
    readonly property string dragKeyWidgetSidebar: "application/x-widget-to-sidebar"
    readonly property string dragKeyActionButton: "application/x-action-button"
    readonly property string dragKeySpell: "application/x-spell"
    readonly property string dragSourceActionButton: "actionButton"
    readonly property string dragSourceSpellIcon: "spellIcon"
    readonly property string smallString: "small"
    readonly property string largeString: "large"

    // Any one character outside the range 0 to 255
    readonly property var regExpSingleNonASCIIChar: /[^\x00-\xFF]/g

    function getThresholdForHealthPercent(HealthPercent) {
        if (HealthPercent < 0.04)
            return "4"
        if (HealthPercent < 0.1)
            return "10"
        if (HealthPercent < 0.3)
            return "30"
        if (HealthPercent < 0.6)
            return "60"
        if (HealthPercent < 0.95)
            return "95"
        return "100"
    }

    // A damage type's colour; a type without a name of its own is physical damage, as its name says.
    // By type number: physical, fire, earth, energy, ice, holy, death, healing, drowning, life leech,
    // mana drain (the hues of their icons, bright enough to read on a widget's dark background).
    // A table inside the function, so that the style's set of properties stays as it is.
    function damageTypeColor(DamageType) {
        var Colors = ["#9A9A9A", "#E0561E", "#4FA83A", "#9A48DC", "#50A8E0", "#E0C040",
                      "#8A7A98", "#40C050", "#3478D0", "#C02838", "#6A58D0"]
        return DamageType > 0 && DamageType < Colors.length ? Colors[DamageType] : Colors[0]
    }

    function formatNumberWithFixedDecimalPlaces(Value, Precision) {
        var Factor = Math.pow(10, Precision ? Precision : 0)
        return String(Math.round(Value * Factor) / Factor)
    }

    function formatNumberWith3DecimalPlacesAndNorvaThousandsUnits(Value) {
        if (Value < 100)
            return formatNumberWithFixedDecimalPlaces(Value, 1)
        if (Value < 1000)
            return formatNumberWithFixedDecimalPlaces(Value, 0)
        if (Value < 1000000)
            return formatNumberWithFixedDecimalPlaces(Value / 1000, 0) + "k"
        if (Value < 1000000000)
            return formatNumberWithFixedDecimalPlaces(Value / 1000000, 0) + "kk"
        return formatNumberWithFixedDecimalPlaces(Value / 1000000000, 0) + "kkk"
    }

    // A text made around each rendering of a multi-length value (renderings joined by U+009C,
    // longest first), joined again: an eliding text shows the first whole rendering that fits,
    // with its surrounding words, instead of cutting the longest one short.
    function mapRenderings(Renderings, Shape) {
        return String(Renderings).split("\u009c").map(Shape).join("\u009c")
    }

    // The same for a text around two multi-length values that shorten together: the n-th
    // rendering of each goes into the n-th text, the shorter list's last standing in once it ends.
    function mapRenderingPairs(FirstRenderings, SecondRenderings, Shape) {
        var First = String(FirstRenderings).split("\u009c")
        var Second = String(SecondRenderings).split("\u009c")
        var Texts = []
        for (var Index = 0; Index < Math.max(First.length, Second.length); ++Index)
            Texts.push(Shape(First[Math.min(Index, First.length - 1)], Second[Math.min(Index, Second.length - 1)]))
        return Texts.join("\u009c")
    }
}
