#include "config/clientoptions.h"
#include "optionstestsupport.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

using norva::config::EClientOption;
using norva::config::EClientOptionType;
using norva::config::TClientOptions;

namespace
{

// Spies on every signal of the store, by signal name.
class TSignalRecorder
{
public:
    explicit TSignalRecorder(TClientOptions& Options)
    {
        const QMetaObject* Meta = Options.metaObject();
        for (int Index = Meta->methodOffset(); Index < Meta->methodCount(); ++Index)
        {
            const QMetaMethod Method = Meta->method(Index);
            if (Method.methodType() == QMetaMethod::Signal)
            {
                m_Spies[Method.name().toStdString()] = std::make_unique<QSignalSpy>(&Options, Method);
            }
        }
    }

    int count(const std::string& Signal) const { return m_Spies.at(Signal)->count(); }
    // Emissions of every signal but the named ones.
    int countOthers(std::initializer_list<std::string> Except) const
    {
        int Total = 0;
        for (const auto& [Name, Spy] : m_Spies)
        {
            if (std::find(Except.begin(), Except.end(), Name) == Except.end())
            {
                Total += Spy->count();
            }
        }
        return Total;
    }
    std::vector<int> changedOptions() const
    {
        std::vector<int> Ids;
        for (const QList<QVariant>& Arguments : *m_Spies.at("optionChanged"))
        {
            Ids.push_back(int(Arguments.at(0).value<EClientOption>()));
        }
        return Ids;
    }
    void clear()
    {
        for (auto& Entry : m_Spies)
        {
            Entry.second->clear();
        }
    }

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_Spies;
};

EClientOption option(int Id)
{
    return EClientOption(Id);
}

} // namespace

TEST(ClientOptionStore, ChangeIsAnnouncedAtOnceAndItsGroupOnTheNextTurn)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);

    Options.setBoolOption(EClientOption::rotateWithCtrl, true);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.countOthers({}), 0) << "an equal value emits nothing";

    Options.setBoolOption(EClientOption::rotateWithCtrl, false);
    EXPECT_EQ(Signals.changedOptions(), std::vector<int>{37});
    EXPECT_EQ(Signals.count("rotateKeyOptionsChanged"), 0) << "grouped signals wait for the event loop";
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.count("rotateKeyOptionsChanged"), 1);
    EXPECT_EQ(Signals.countOthers({"optionChanged", "rotateKeyOptionsChanged"}), 0);
}

TEST(ClientOptionStore, SeveralIdsOfOneGroupInOneTurnGiveOneGroupSignal)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);

    Options.setBoolOption(EClientOption::rotateWithAlt, true);
    Options.setBoolOption(EClientOption::rotateWithCtrl, false);
    Options.setBoolOption(EClientOption::rotateWithShift, true);
    Options.setBoolOption(EClientOption::rotateWithAlt, false);
    norva::test::runEventLoopTurn();

    EXPECT_EQ(Signals.count("optionChanged"), 4);
    EXPECT_EQ(Signals.count("rotateKeyOptionsChanged"), 1);

    // The next turn starts afresh.
    Options.setBoolOption(EClientOption::rotateWithShift, false);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.count("rotateKeyOptionsChanged"), 2);
}

TEST(ClientOptionStore, IdsInSeveralGroupsSignalEachGroup)
{
    struct TCase
    {
        EClientOption Option;
        int Value;
        std::vector<std::string> Groups;
    };
    const std::vector<TCase> Cases = {
        {EClientOption::colorizeLootStyle,
         3,
         {"chatProtocolMessageHandlerOptionsChanged", "itemTrackingStorageOptionsChanged",
          "containerStorageControllerOptionsChanged", "appearanceTypeListModelOptionsChanged"}},
        {EClientOption::antialiasingMode,
         0,
         {"mapWindowControllerOptionsChanged", "gameWindowControllerOptionsChanged"}},
        {EClientOption::frameRateLimit, 100, {}},
        {EClientOption::characterSelectionSortColumn, 3, {"characterSelectionControllerOptionsChanged"}},
        {EClientOption::controlSchemeIndex, 0, {"controlOrLootSchemeOptionsChanged"}},
    };
    for (const TCase& Case : Cases)
    {
        TClientOptions Options;
        TSignalRecorder Signals(Options);
        Options.setIntOption(Case.Option, Case.Value);
        norva::test::runEventLoopTurn();
        for (const std::string& Group : Case.Groups)
        {
            EXPECT_EQ(Signals.count(Group), 1) << Group;
        }
        EXPECT_EQ(Signals.countOthers({"optionChanged"}), int(Case.Groups.size())) << int(Case.Option);
        EXPECT_EQ(Signals.count("optionChanged"), 1);
    }
}

TEST(ClientOptionStore, BoolGroupsCoverTheirIds)
{
    struct TCase
    {
        int Id;
        const char* Group;
    };
    const TCase Cases[] = {{0, "actionBarsOptionsChanged"},
                           {20, "actionBarsOptionsChanged"},
                           {28, "chatChannelControllerOptionsChanged"},
                           {31, "chatChannelControllerOptionsChanged"},
                           {74, "creatureHUDRenderProviderOptionsChanged"},
                           {84, "creatureHUDRenderProviderOptionsChanged"},
                           {59, "creatureMarksOptionsChanged"},
                           {112, "screenshotMangerOptionsChanged"},
                           {119, "screenshotMangerOptionsChanged"},
                           {85, "statusBarEnabledChanged"},
                           {86, "statusPanelEnabledChanged"},
                           {91, "gameWindowControllerOptionsChanged"},
                           {121, "dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged"},
                           {99, "marketOtpionsChanged"},
                           {92, "mouseCursorControllerOptionsChanged"},
                           {58, "chatProtocolMessageHandlerOptionsChanged"}};
    for (const TCase& Case : Cases)
    {
        TClientOptions Options;
        TSignalRecorder Signals(Options);
        Options.setBoolOption(option(Case.Id), !Options.getBoolOption(option(Case.Id)));
        norva::test::runEventLoopTurn();
        EXPECT_EQ(Signals.count(Case.Group), 1) << Case.Id;
    }
}

TEST(ClientOptionStore, UngroupedIdsRaiseOnlyOptionChanged)
{
    for (const int Id : {33, 39, 60, 68, 71, 73, 90, 96, 100, 111, 120})
    {
        TClientOptions Options;
        TSignalRecorder Signals(Options);
        Options.setBoolOption(option(Id), !Options.getBoolOption(option(Id)));
        norva::test::runEventLoopTurn();
        EXPECT_EQ(Signals.count("optionChanged"), 1) << Id;
        EXPECT_EQ(Signals.countOthers({"optionChanged"}), 0) << Id;
    }
}

TEST(ClientOptionStore, WrongTypeAccessThrowsAndChangesNothing)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);
    const auto ExpectOutOfRange = [](auto Call)
    {
        try
        {
            Call();
            ADD_FAILURE() << "no exception";
        }
        catch (const std::out_of_range& Error)
        {
            EXPECT_STREQ(Error.what(), "invalid unordered_map<K, T> key");
        }
    };
    ExpectOutOfRange([&] { Options.setBoolOption(EClientOption::rendererIndex, true); });
    ExpectOutOfRange([&] { Options.getStringOption(EClientOption::actionBarBottomLocked); });
    ExpectOutOfRange([&] { Options.setIntOption(EClientOption::vSyncEnabled, 5); });
    ExpectOutOfRange([&] { Options.setFloatOption(EClientOption::loginEmailAddress, 1.0f); });
    ExpectOutOfRange([&] { Options.setStringOption(EClientOption::lightAmbientLevel, QStringLiteral("x")); });
    ExpectOutOfRange([&] { Options.setDateTimeOption(EClientOption::quickLogin, QDateTime::currentDateTime()); });
    ExpectOutOfRange([&] { Options.getBoolOption(option(123)); });

    EXPECT_EQ(Options.getIntOption(EClientOption::rendererIndex), 0);
    EXPECT_TRUE(Options.getBoolOption(EClientOption::vSyncEnabled));
    EXPECT_TRUE(Options.getBoolOption(EClientOption::quickLogin));
    EXPECT_FLOAT_EQ(Options.getFloatOption(EClientOption::lightAmbientLevel), 0.25f);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.countOthers({}), 0);
}

TEST(ClientOptionStore, EveryIdLivesInTheTableOfItsType)
{
    TClientOptions Options;
    int Counts[5] = {};
    for (int Id = 0; Id < norva::config::ClientOptionCount; ++Id)
    {
        const EClientOptionType Type = norva::config::getClientOptionType(option(Id));
        ++Counts[int(Type)];
        EXPECT_NO_THROW({
            switch (Type)
            {
            case EClientOptionType::Bool:
                Options.getBoolOption(option(Id));
                break;
            case EClientOptionType::Int:
                Options.getIntOption(option(Id));
                break;
            case EClientOptionType::Float:
                Options.getFloatOption(option(Id));
                break;
            case EClientOptionType::String:
                Options.getStringOption(option(Id));
                break;
            case EClientOptionType::DateTime:
                Options.getDateTimeOption(option(Id));
                break;
            }
        }) << Id;
        if (Type != EClientOptionType::Bool)
        {
            EXPECT_THROW(Options.getBoolOption(option(Id)), std::out_of_range) << Id;
        }
        if (Type != EClientOptionType::Int)
        {
            EXPECT_THROW(Options.getIntOption(option(Id)), std::out_of_range) << Id;
        }
    }
    EXPECT_EQ(Counts[int(EClientOptionType::Bool)], 107);
    EXPECT_EQ(Counts[int(EClientOptionType::Int)], 11);
    EXPECT_EQ(Counts[int(EClientOptionType::Float)], 3);
    EXPECT_EQ(Counts[int(EClientOptionType::String)], 1);
    EXPECT_EQ(Counts[int(EClientOptionType::DateTime)], 1);
}

TEST(ClientOptionStore, NaNAlwaysCountsAsAChange)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    Options.setFloatOption(EClientOption::lightAmbientLevel, NaN);
    Options.setFloatOption(EClientOption::lightAmbientLevel, NaN);
    EXPECT_TRUE(std::isnan(Options.getFloatOption(EClientOption::lightAmbientLevel)));
    EXPECT_EQ(Signals.changedOptions(), (std::vector<int>{40, 40}));
}

TEST(ClientOptionStore, FrameRateLimitStaysWhereItsLowByteIsAUsableRate)
{
    TClientOptions Options;
    for (const auto& [Value, Expected] :
         std::vector<std::pair<int, int>>{{256, 200}, {512, 200}, {0, 10}, {-3, 10}, {5, 10}, {144, 144}, {200, 200}})
    {
        Options.setIntOption(EClientOption::frameRateLimit, Value);
        const int Stored = Options.getIntOption(EClientOption::frameRateLimit);
        EXPECT_EQ(Stored, Expected) << Value;
        EXPECT_NE(Stored & 0xFF, 0) << Value;
    }
}

TEST(ClientOptionStore, PinnedCharactersSignalAtOnceAndColumnOnTheNextTurn)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);
    Options.setPinnedCharacters({QByteArray::fromHex("0aff")});
    EXPECT_EQ(Signals.count("characterSelectionControllerOptionsChanged"), 1);
    Options.setPinnedCharacters({QByteArray::fromHex("0aff")});
    EXPECT_EQ(Signals.count("characterSelectionControllerOptionsChanged"), 1);

    Options.setBoolOption(EClientOption::characterSelectionShowOutfits, false);
    EXPECT_EQ(Signals.count("characterSelectionControllerOptionsChanged"), 1);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.count("characterSelectionControllerOptionsChanged"), 2);
}

TEST(ClientOptionStore, SectionSettersSignalOnlyRealChanges)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);

    norva::config::TClientWindowOptions Window = Options.getClientWindowOptions();
    EXPECT_TRUE(Window.geometry.isNull());
    Options.setClientWindowOptions(Window);
    Window.isBorderless = true;
    Options.setClientWindowOptions(Window);
    Window.geometry.setRight(99);
    Options.setClientWindowOptions(Window);
    EXPECT_EQ(Signals.count("clientWindowOptionsChanged"), 2);

    norva::config::TChatOptions Chat = Options.getChatOptions();
    Options.setChatOptions(Chat);
    Chat.openChannels.push_back(7);
    Options.setChatOptions(Chat);
    EXPECT_EQ(Signals.count("chatOptionsChanged"), 1);

    norva::config::TButtonBarOptions Buttons = Options.getControlButtonsOptions();
    Options.setControlButtonsOptions(Buttons);
    std::swap(Buttons.enabledButtons[0], Buttons.enabledButtons[1]);
    Options.setControlButtonsOptions(Buttons);
    EXPECT_EQ(Signals.count("buttonBarOptionsChanged"), 1);

    norva::config::TWhiteBlacklistOptions Lists;
    Options.setWhiteBlacklistOptions(Lists);
    Lists.blacklistedNames.push_back(QStringLiteral("Someone"));
    Options.setWhiteBlacklistOptions(Lists);
    EXPECT_EQ(Signals.count("whiteBlacklistOptionsChanged"), 1);

    norva::config::TSurveyInvitationOptions Survey;
    Options.setSurveyOptions(Survey);
    Survey.status = 1;
    Options.setSurveyOptions(Survey);
    EXPECT_EQ(Signals.count("surveyInvitationOptionsChanged"), 1);

    norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
    Options.setHotkeyOptions(Hotkeys);
    Hotkeys.setActivePreset(QStringLiteral("Mine"));
    Options.setHotkeyOptions(Hotkeys);
    EXPECT_EQ(Signals.count("hotkeyOptionsChanged"), 1);

    norva::config::THotkeyActionBarMappings Mappings = Options.getActivePresetActionBarMappings();
    EXPECT_TRUE(Mappings.empty());
    Options.setActivePresetActionBarMappings(Mappings);
    Mappings[2][4].action = QStringLiteral("Logout");
    Options.setActivePresetActionBarMappings(Mappings);
    EXPECT_EQ(Signals.count("hotkeyOptionsChanged"), 2);
    EXPECT_EQ(Options.getHotkeyOptions().presets.at(QStringLiteral("Mine")).actionBarMappings, Mappings);

    EXPECT_EQ(Signals.count("optionChanged"), 0);
}

TEST(ClientOptionStore, DefaultStoreHasTheDefaults)
{
    TClientOptions Options;
    EXPECT_FALSE(Options.getBoolOption(EClientOption::actionBarBottomLocked));
    EXPECT_TRUE(Options.getBoolOption(EClientOption::actionBarShowBottom1));
    EXPECT_EQ(Options.getIntOption(EClientOption::keyboardDelayMs), 250);
    EXPECT_EQ(Options.getIntOption(EClientOption::mapWindowHeight), 352);
    EXPECT_EQ(Options.getIntOption(EClientOption::controlSchemeIndex), 2);
    EXPECT_EQ(Options.getControlScheme(), norva::config::EControlScheme::LeftSmartClick);
    EXPECT_EQ(Options.getLootScheme(), norva::config::ELootScheme::LootWithRightClick);
    EXPECT_FLOAT_EQ(Options.getFloatOption(EClientOption::lightLevelSeparatorLevel), 0.8f);
    EXPECT_TRUE(Options.getStringOption(EClientOption::loginEmailAddress).isEmpty());
    EXPECT_TRUE(Options.getDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime).isNull());
    EXPECT_EQ(Options.getColorizeLootStyle(), 1);
    EXPECT_EQ(Options.getAntialiasingMode(), 2);
    EXPECT_FALSE(Options.isRendererChangeConfirmationRequired());
    EXPECT_FALSE(Options.hasLoadingFailed());
    EXPECT_FALSE(Options.isTutorialOptionsActive());

    std::vector<int> AllButtons;
    for (int Button = 0; Button <= 20; ++Button)
    {
        AllButtons.push_back(Button);
    }
    EXPECT_EQ(Options.getControlButtonsOptions().enabledButtons, AllButtons);
    EXPECT_TRUE(Options.getControlButtonsOptions().disabledButtons.empty());
    EXPECT_TRUE(Options.getHotkeyOptions().presets.empty());
    EXPECT_TRUE(Options.getHotkeyOptions().autoSwitchHotkeyPreset);
    EXPECT_EQ(Options.getSurveyOptions().status, 2);
    EXPECT_TRUE(Options.getChatOptions().chatModeOn);
}

TEST(ClientOptionStore, SchemeAccessorsConvertListPositions)
{
    TClientOptions Options;
    Options.setControlScheme(norva::config::EControlScheme::Classic);
    EXPECT_EQ(Options.getIntOption(EClientOption::controlSchemeIndex), 0);
    Options.resetControlScheme();
    EXPECT_EQ(Options.getIntOption(EClientOption::controlSchemeIndex), 2);
    Options.setLootScheme(norva::config::ELootScheme::LootWithLeftClick);
    EXPECT_EQ(Options.getIntOption(EClientOption::lootSchemeIndex), 2);

    Options.setIntOption(EClientOption::controlSchemeIndex, 3);
    try
    {
        Options.getControlScheme();
        ADD_FAILURE() << "no exception";
    }
    catch (const std::logic_error& Error)
    {
        EXPECT_STREQ(Error.what(), "bug: FindControlSchemeForListModelIndex: end of loop");
    }
}

TEST(ClientOptionStore, AssignCopiesValuesSilently)
{
    TClientOptions Source;
    Source.setBoolOption(EClientOption::vSyncEnabled, false);
    Source.setIntOption(EClientOption::keyboardDelayMs, 100);
    Source.setStringOption(EClientOption::loginEmailAddress, QStringLiteral("a@b.c"));
    Source.setRendererChangeConfirmationRequired(true);
    norva::config::TChatOptions Chat;
    Chat.chatModeOn = false;
    Source.setChatOptions(Chat);

    TClientOptions Target;
    EXPECT_FALSE(Target.hasEqualOptionValues(Source));
    TSignalRecorder Signals(Target);
    Target.assignOptionValues(Source);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Signals.countOthers({}), 0);
    EXPECT_FALSE(Target.getBoolOption(EClientOption::vSyncEnabled));
    EXPECT_EQ(Target.getIntOption(EClientOption::keyboardDelayMs), 100);
    EXPECT_EQ(Target.getStringOption(EClientOption::loginEmailAddress), QStringLiteral("a@b.c"));
    EXPECT_TRUE(Target.isRendererChangeConfirmationRequired());
    EXPECT_TRUE(Target.getChatOptions().chatModeOn) << "sections are not copied";
    EXPECT_TRUE(Target.hasEqualOptionValues(Source));

    // Date-times are outside the comparison.
    Target.setDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime, QDateTime::fromSecsSinceEpoch(5));
    EXPECT_TRUE(Target.hasEqualOptionValues(Source));
}

TEST(ClientOptionStore, EmitForAllOptionsCoversEveryIdAndEveryGroupOnce)
{
    TClientOptions Options;
    TSignalRecorder Signals(Options);
    Options.emitOptionChangedForAllOptions();
    std::vector<int> Ids = Signals.changedOptions();
    std::sort(Ids.begin(), Ids.end());
    ASSERT_EQ(Ids.size(), 123u);
    for (int Id = 0; Id < 123; ++Id)
    {
        EXPECT_EQ(Ids[std::size_t(Id)], Id);
    }
    norva::test::runEventLoopTurn();
    const QMetaObject* Meta = Options.metaObject();
    for (int Index = Meta->methodOffset() + 8; Index <= Meta->methodOffset() + 26; ++Index)
    {
        EXPECT_EQ(Signals.count(Meta->method(Index).name().toStdString()), 1) << Index;
    }
}

namespace
{

class TCountingSaveOptions : public TClientOptions
{
public:
    void saveToJsonFile() override { ++Saves; }
    int Saves = 0;
};

} // namespace

TEST(ClientOptionStore, MetaObjectInterface)
{
    TCountingSaveOptions Options;
    const int Own = TClientOptions::staticMetaObject.methodOffset();
    EXPECT_EQ(TClientOptions::staticMetaObject.methodCount() - Own, 29);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSignal("optionChanged(EClientOption)") - Own, 7);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSignal("failedToSaveClientOptions(QString)") - Own, 6);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSignal("actionBarsOptionsChanged()") - Own, 8);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSignal("mouseCursorControllerOptionsChanged()") - Own, 26);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSlot("saveToJsonFile()") - Own, 27);
    EXPECT_EQ(TClientOptions::staticMetaObject.indexOfSlot(
                  "consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption)") -
                  Own,
              28);
    EXPECT_STREQ(TClientOptions::staticMetaObject.className(), "norva::config::TClientOptions");
    EXPECT_EQ(Options.qt_metacast("norva::config::TClientOptions"), static_cast<void*>(&Options));
    EXPECT_EQ(Options.qt_metacast("norva::config::TOther"), nullptr);

    ASSERT_TRUE(QMetaObject::invokeMethod(&Options, "saveToJsonFile"));
    EXPECT_EQ(Options.Saves, 1) << "the slot reaches the override";
}
