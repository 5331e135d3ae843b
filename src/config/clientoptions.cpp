#include "config/clientoptions.h"

#include "config/clientoptionsmigration.h"
#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptions.h"
#include "config/hotkeyoptionsjson.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsonvalidatorgetters.h"
#include "shared/norvafilesystemhelper.h"

#include <QDebug>
#include <QMetaType>

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/zlib.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

// The tutorial folder of the resources (the tutorial's own options and the catalog of its
// recordings, which the game client reads without going through the options) belongs to this
// library. A static library's resource object is only linked when something refers to it, so the
// folder is registered when the program starts. Q_INIT_RESOURCE must stand outside any namespace.
static void initTutorialResource()
{
    Q_INIT_RESOURCE(tutorialoptions);
}
static void cleanupTutorialResource()
{
    Q_CLEANUP_RESOURCE(tutorialoptions);
}

namespace
{

struct TTutorialResource
{
    TTutorialResource() { initTutorialResource(); }
    ~TTutorialResource() { cleanupTutorialResource(); }
};
const TTutorialResource TutorialResource;

} // namespace

namespace norva::config
{
namespace
{

using TOptionSet = std::bitset<ClientOptionCount>;

TOptionSet optionRange(int First, int Last)
{
    TOptionSet Set;
    for (int Id = First; Id <= Last; ++Id)
    {
        Set.set(std::size_t(Id));
    }
    return Set;
}

TOptionSet optionSet(std::initializer_list<int> Ids)
{
    TOptionSet Set;
    for (const int Id : Ids)
    {
        Set.set(std::size_t(Id));
    }
    return Set;
}

struct TOptionGroup
{
    void (TClientOptions::*Signal)();
    TOptionSet Options;
};

// The grouped change signals and the ids that raise each, in signal order.
const std::array<TOptionGroup, TClientOptions::GroupedSignalCount>& optionGroups()
{
    static const std::array<TOptionGroup, TClientOptions::GroupedSignalCount> Groups = {{
        {&TClientOptions::actionBarsOptionsChanged, optionRange(0, 20)},
        {&TClientOptions::chatProtocolMessageHandlerOptionsChanged,
         optionSet({25, 26, 27, 29, 30, 46, 48, 49, 50, 51, 52, 53, 54, 55, 57, 58, 89})},
        {&TClientOptions::chatChannelControllerOptionsChanged, optionSet({28, 31})},
        {&TClientOptions::mapWindowControllerOptionsChanged, optionSet({43, 45, 58, 69})},
        {&TClientOptions::creatureHUDRenderProviderOptionsChanged, optionRange(74, 84)},
        {&TClientOptions::creatureMarksOptionsChanged, optionSet({47, 56, 59})},
        {&TClientOptions::controlOrLootSchemeOptionsChanged, optionSet({32, 35})},
        {&TClientOptions::rotateKeyOptionsChanged, optionSet({36, 37, 38})},
        {&TClientOptions::screenshotMangerOptionsChanged, optionSet({112, 119})},
        {&TClientOptions::statusBarEnabledChanged, optionSet({85})},
        {&TClientOptions::statusPanelEnabledChanged, optionSet({86})},
        {&TClientOptions::gameWindowControllerOptionsChanged, optionSet({44, 69, 91})},
        {&TClientOptions::itemTrackingStorageOptionsChanged, optionSet({89})},
        {&TClientOptions::containerStorageControllerOptionsChanged, optionSet({89})},
        {&TClientOptions::characterSelectionControllerOptionsChanged, optionRange(21, 24)},
        {&TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged, optionSet({121})},
        {&TClientOptions::appearanceTypeListModelOptionsChanged, optionSet({89})},
        {&TClientOptions::marketOtpionsChanged, optionSet({99})},
        {&TClientOptions::mouseCursorControllerOptionsChanged, optionSet({87, 88, 92})},
    }};
    return Groups;
}

constexpr int MinimumFrameRateLimit = 10;
constexpr int MaximumFrameRateLimit = 200;
constexpr int MinimumMapWindowHeight = 176;

template <typename TValue>
const TValue& lookUp(const std::unordered_map<EClientOption, TValue>& Table, EClientOption Option)
{
    const auto Found = Table.find(Option);
    if (Found == Table.end())
    {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return Found->second;
}

template <typename TValue>
TValue& lookUp(std::unordered_map<EClientOption, TValue>& Table, EClientOption Option)
{
    const auto Found = Table.find(Option);
    if (Found == Table.end())
    {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return Found->second;
}

QJsonObject clientWindowOptionsToJson(const TClientWindowOptions& Options)
{
    const QRect& Geometry = Options.geometry;
    QJsonObject Object;
    Object.insert(QStringLiteral("clientWindowScreenName"), Options.screenName);
    Object.insert(QStringLiteral("clientWindowPositionX"), Geometry.left());
    Object.insert(QStringLiteral("clientWindowPositionY"), Geometry.top());
    Object.insert(QStringLiteral("clientWindowWidth"), double(qint64(Geometry.right()) - Geometry.left() + 1));
    Object.insert(QStringLiteral("clientWindowHeight"), double(qint64(Geometry.bottom()) - Geometry.top() + 1));
    Object.insert(QStringLiteral("clientWindowIsMaximized"), Options.isMaximized);
    Object.insert(QStringLiteral("clientWindowIsBorderless"), Options.isBorderless);
    return Object;
}

int clampToInt(qint64 Value)
{
    return int(std::clamp<qint64>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TClientWindowOptions clientWindowOptionsFromJson(const QJsonObject& Object, const TClientWindowOptions& Current)
{
    constexpr int IntMinimum = std::numeric_limits<int>::min();
    constexpr int IntMaximum = std::numeric_limits<int>::max();
    TClientWindowOptions Options;
    Options.screenName = ::shared::getJsonString(Object, QStringLiteral("clientWindowScreenName"));
    const int Left =
        ::shared::getJsonIntInRange(Object, QStringLiteral("clientWindowPositionX"), IntMinimum, IntMaximum, 0);
    const int Top =
        ::shared::getJsonIntInRange(Object, QStringLiteral("clientWindowPositionY"), IntMinimum, IntMaximum, 0);
    const int Width = ::shared::getJsonIntInRange(Object, QStringLiteral("clientWindowWidth"), 0, IntMaximum, 0);
    const int Height = ::shared::getJsonIntInRange(Object, QStringLiteral("clientWindowHeight"), 0, IntMaximum, 0);
    Options.geometry.setCoords(Left, Top, clampToInt(qint64(Left) + Width - 1), clampToInt(qint64(Top) + Height - 1));
    Options.isMaximized = ::shared::getJsonBool(Object, QStringLiteral("clientWindowIsMaximized"), Current.isMaximized);
    Options.isBorderless =
        ::shared::getJsonBool(Object, QStringLiteral("clientWindowIsBorderless"), Current.isBorderless);
    return Options;
}

} // namespace

TClientOptions::TClientOptions()
    : m_pHotkeyOptions(std::make_unique<THotkeyOptions>())
{
    qRegisterMetaType<EClientOption>("EClientOption");
    setDefaultOptionValues();
    setUpSignalTimers();
}

TClientOptions::TClientOptions(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper)
    : m_pFileSystemHelper(std::move(FileSystemHelper))
    , m_pHotkeyOptions(std::make_unique<THotkeyOptions>())
{
    qRegisterMetaType<EClientOption>("EClientOption");
    setDefaultOptionValues();
    setUpSignalTimers();
    loadFromJsonFile();
}

TClientOptions::~TClientOptions()
{
    for (QTimer& Timer : m_SignalTimers)
    {
        Timer.stop();
    }
}

void TClientOptions::setUpSignalTimers()
{
    const auto& Groups = optionGroups();
    for (std::size_t Index = 0; Index < Groups.size(); ++Index)
    {
        QTimer& Timer = m_SignalTimers[Index];
        Timer.setInterval(0);
        Timer.setSingleShot(true);
        connect(&Timer, &QTimer::timeout, this, Groups[Index].Signal);
    }
    connect(this, &TClientOptions::optionChanged, this,
            &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit);
}

void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID)
{
    const int Id = int(OptionID);
    if (Id < 0 || Id >= ClientOptionCount)
    {
        return;
    }
    const auto& Groups = optionGroups();
    for (std::size_t Index = 0; Index < Groups.size(); ++Index)
    {
        if (Groups[Index].Options.test(std::size_t(Id)))
        {
            m_SignalTimers[Index].start();
        }
    }
}

void TClientOptions::setDefaultOptionValues()
{
#define NORVA_SET_DEFAULT_Bool(Name, Default) m_BoolOptions[EClientOption::Name] = Default;
#define NORVA_SET_DEFAULT_Int(Name, Default) m_IntOptions[EClientOption::Name] = Default;
#define NORVA_SET_DEFAULT_Float(Name, Default) m_FloatOptions[EClientOption::Name] = Default;
#define NORVA_SET_DEFAULT_String(Name, Default) m_StringOptions[EClientOption::Name] = Default;
#define NORVA_SET_DEFAULT_DateTime(Name, Default) m_DateTimeOptions[EClientOption::Name] = Default;
#define NORVA_SET_DEFAULT(Id, Name, Type, Default) NORVA_SET_DEFAULT_##Type(Name, Default)
    NORVA_CLIENT_OPTIONS(NORVA_SET_DEFAULT)
#undef NORVA_SET_DEFAULT
#undef NORVA_SET_DEFAULT_Bool
#undef NORVA_SET_DEFAULT_Int
#undef NORVA_SET_DEFAULT_Float
#undef NORVA_SET_DEFAULT_String
#undef NORVA_SET_DEFAULT_DateTime
    m_IntOptions[EClientOption::controlSchemeIndex] = FindControlSchemeListModelIndex(EControlScheme::LeftSmartClick);

    m_ControlButtonsOptions.enabledButtons.clear();
    m_ControlButtonsOptions.disabledButtons.clear();
    completeControlButtonLists(m_ControlButtonsOptions);
}

void TClientOptions::emitOptionChangedForAllOptions()
{
    for (const auto& Entry : m_BoolOptions)
    {
        emit optionChanged(Entry.first);
    }
    for (const auto& Entry : m_IntOptions)
    {
        emit optionChanged(Entry.first);
    }
    for (const auto& Entry : m_FloatOptions)
    {
        emit optionChanged(Entry.first);
    }
    for (const auto& Entry : m_StringOptions)
    {
        emit optionChanged(Entry.first);
    }
    for (const auto& Entry : m_DateTimeOptions)
    {
        emit optionChanged(Entry.first);
    }
}

bool TClientOptions::getBoolOption(EClientOption Option) const
{
    return lookUp(m_BoolOptions, Option);
}

void TClientOptions::setBoolOption(EClientOption Option, bool Value)
{
    bool& Stored = lookUp(m_BoolOptions, Option);
    if (Stored == Value)
    {
        return;
    }
    Stored = Value;
    emit optionChanged(Option);
}

int TClientOptions::getIntOption(EClientOption Option) const
{
    return lookUp(m_IntOptions, Option);
}

void TClientOptions::setIntOption(EClientOption Option, int Value)
{
    int& Stored = lookUp(m_IntOptions, Option);
    if (Option == EClientOption::frameRateLimit)
    {
        // The frame step uses the limit's low 8 bits as frames per second: a value outside the
        // range the file reader allows could become 0 there.
        Value = std::clamp(Value, MinimumFrameRateLimit, MaximumFrameRateLimit);
    }
    if (Stored == Value)
    {
        return;
    }
    Stored = Value;
    emit optionChanged(Option);
}

float TClientOptions::getFloatOption(EClientOption Option) const
{
    return lookUp(m_FloatOptions, Option);
}

void TClientOptions::setFloatOption(EClientOption Option, float Value)
{
    float& Stored = lookUp(m_FloatOptions, Option);
    if (Stored == Value)
    {
        return;
    }
    Stored = Value;
    emit optionChanged(Option);
}

QString TClientOptions::getStringOption(EClientOption Option) const
{
    return lookUp(m_StringOptions, Option);
}

void TClientOptions::setStringOption(EClientOption Option, const QString& Value)
{
    QString& Stored = lookUp(m_StringOptions, Option);
    if (Stored == Value)
    {
        return;
    }
    Stored = Value;
    emit optionChanged(Option);
}

QDateTime TClientOptions::getDateTimeOption(EClientOption Option) const
{
    return lookUp(m_DateTimeOptions, Option);
}

void TClientOptions::setDateTimeOption(EClientOption Option, const QDateTime& Value)
{
    QDateTime& Stored = lookUp(m_DateTimeOptions, Option);
    if (Stored == Value)
    {
        return;
    }
    Stored = Value;
    emit optionChanged(Option);
}

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_RendererChangeConfirmationRequired;
}

void TClientOptions::setRendererChangeConfirmationRequired(bool Required)
{
    m_RendererChangeConfirmationRequired = Required;
}

int TClientOptions::getRendererIndex() const
{
    return getIntOption(EClientOption::rendererIndex);
}

void TClientOptions::setRendererIndex(int Index)
{
    setIntOption(EClientOption::rendererIndex, Index);
}

int TClientOptions::getAntialiasingMode() const
{
    return getIntOption(EClientOption::antialiasingMode);
}

void TClientOptions::setAntialiasingMode(int Mode)
{
    setIntOption(EClientOption::antialiasingMode, Mode);
}

EControlScheme TClientOptions::getControlScheme() const
{
    return FindControlSchemeForListModelIndex(getIntOption(EClientOption::controlSchemeIndex));
}

void TClientOptions::setControlScheme(EControlScheme Scheme)
{
    setIntOption(EClientOption::controlSchemeIndex, FindControlSchemeListModelIndex(Scheme));
}

void TClientOptions::resetControlScheme()
{
    setControlScheme(EControlScheme::LeftSmartClick);
}

ELootScheme TClientOptions::getLootScheme() const
{
    return FindLootSchemeForListModelIndex(getIntOption(EClientOption::lootSchemeIndex));
}

void TClientOptions::setLootScheme(ELootScheme Scheme)
{
    setIntOption(EClientOption::lootSchemeIndex, FindLootSchemeListModelIndex(Scheme));
}

const TClientWindowOptions& TClientOptions::getClientWindowOptions() const
{
    return m_ClientWindowOptions;
}

void TClientOptions::setClientWindowOptions(const TClientWindowOptions& Options)
{
    if (m_ClientWindowOptions == Options)
    {
        return;
    }
    if (&m_ClientWindowOptions != &Options)
    {
        m_ClientWindowOptions = Options;
    }
    emit clientWindowOptionsChanged();
}

const TButtonBarOptions& TClientOptions::getControlButtonsOptions() const
{
    return m_ControlButtonsOptions;
}

void TClientOptions::setControlButtonsOptions(const TButtonBarOptions& Options)
{
    if (m_ControlButtonsOptions == Options)
    {
        return;
    }
    if (&m_ControlButtonsOptions != &Options)
    {
        m_ControlButtonsOptions = Options;
    }
    emit buttonBarOptionsChanged();
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions& Options)
{
    if (*m_pHotkeyOptions == Options)
    {
        return;
    }
    if (m_pHotkeyOptions.get() != &Options)
    {
        *m_pHotkeyOptions = Options;
    }
    emit hotkeyOptionsChanged();
}

const THotkeyOptions& TClientOptions::getHotkeyOptions() const
{
    return *m_pHotkeyOptions;
}

void TClientOptions::setActivePresetActionBarMappings(const THotkeyActionBarMappings& Mappings)
{
    if (getActivePresetActionBarMappings() == Mappings)
    {
        return;
    }
    m_pHotkeyOptions->preset(m_pHotkeyOptions->currentHotkeySetName).actionBarMappings = Mappings;
    emit hotkeyOptionsChanged();
}

THotkeyActionBarMappings TClientOptions::getActivePresetActionBarMappings() const
{
    return m_pHotkeyOptions->actionBarMappings(m_pHotkeyOptions->currentHotkeySetName);
}

void TClientOptions::setChatOptions(const TChatOptions& Options)
{
    if (m_ChatOptions == Options)
    {
        return;
    }
    if (&m_ChatOptions != &Options)
    {
        m_ChatOptions = Options;
    }
    emit chatOptionsChanged();
}

const TChatOptions& TClientOptions::getChatOptions() const
{
    return m_ChatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions& Options)
{
    if (m_WhiteBlacklistOptions == Options)
    {
        return;
    }
    if (&m_WhiteBlacklistOptions != &Options)
    {
        m_WhiteBlacklistOptions = Options;
    }
    emit whiteBlacklistOptionsChanged();
}

const TWhiteBlacklistOptions& TClientOptions::getWhiteBlacklistOptions() const
{
    return m_WhiteBlacklistOptions;
}

void TClientOptions::setSurveyOptions(const TSurveyInvitationOptions& Options)
{
    if (m_SurveyOptions == Options)
    {
        return;
    }
    if (&m_SurveyOptions != &Options)
    {
        m_SurveyOptions = Options;
    }
    emit surveyInvitationOptionsChanged();
}

const TSurveyInvitationOptions& TClientOptions::getSurveyOptions() const
{
    return m_SurveyOptions;
}

void TClientOptions::setPinnedCharacters(const TPinnedCharacters& PinnedCharacters)
{
    if (m_PinnedCharacters == PinnedCharacters)
    {
        return;
    }
    if (&m_PinnedCharacters != &PinnedCharacters)
    {
        m_PinnedCharacters = PinnedCharacters;
    }
    emit characterSelectionControllerOptionsChanged();
}

const TPinnedCharacters& TClientOptions::getPinnedCharacters() const
{
    return m_PinnedCharacters;
}

void TClientOptions::assignOptionValues(const TClientOptions& Other)
{
    if (&Other == this)
    {
        return;
    }
    m_BoolOptions = Other.m_BoolOptions;
    m_IntOptions = Other.m_IntOptions;
    m_FloatOptions = Other.m_FloatOptions;
    m_StringOptions = Other.m_StringOptions;
    m_DateTimeOptions = Other.m_DateTimeOptions;
    m_RendererChangeConfirmationRequired = Other.m_RendererChangeConfirmationRequired;
}

void TClientOptions::loadFromJsonFile()
{
    if (!m_pFileSystemHelper)
    {
        return;
    }
    try
    {
        const QJsonObject Migrated = migrateClientOptions(m_pFileSystemHelper->readClientOptionsFile().object());
        setDefaultOptionValues();
        fromJson(QJsonDocument(Migrated));
        emitOptionChangedForAllOptions();
    }
    catch (const std::runtime_error& Error)
    {
        m_LoadFailed = true;
        m_LoadErrorText = QString::fromLocal8Bit(Error.what());
        qWarning() << "Loading the client options failed:" << m_LoadErrorText;
        fromJson(QJsonDocument());
        keepFailedOptionsFileAside();
    }
    repairHotkeyPresets();
}

void TClientOptions::keepFailedOptionsFileAside() const
{
    // The application saves right after loading; a copy keeps what the player had.
    try
    {
        const QString Path =
            m_pFileSystemHelper->getConfigurationFilePath(QString::fromLatin1(norva::shared::filenames::ClientOptions));
        const auto FileSystemHelper = m_pFileSystemHelper->getFileSystemHelper();
        const QByteArray Content = FileSystemHelper->readFileIfExists(Path);
        if (!Content.isEmpty())
        {
            const QString AsidePath = Path + QStringLiteral(".bad");
            FileSystemHelper->writeFile(AsidePath, Content);
            qWarning() << "The options file that failed to load was kept as" << AsidePath;
        }
    }
    catch (const std::exception& Error)
    {
        qWarning() << "Could not keep the options file that failed to load:" << Error.what();
    }
}

void TClientOptions::loadTutorialOptions()
{
    if (!m_pFileSystemHelper)
    {
        return;
    }
    try
    {
        const QJsonObject Migrated =
            migrateClientOptions(m_pFileSystemHelper->readTutorialClientOptionsFile().object());
        setDefaultOptionValues();
        fromJson(QJsonDocument(Migrated));
        emitOptionChangedForAllOptions();
    }
    catch (const std::runtime_error& Error)
    {
        m_LoadFailed = true;
        qWarning() << "Loading the tutorial options failed:" << Error.what();
        fromJson(QJsonDocument());
    }
}

void TClientOptions::fromJson(const QJsonDocument& Document)
{
    const QJsonObject Object = Document.object();

    const QJsonValue ClientWindow = Object.value(QStringLiteral("clientWindowOptions"));
    if (ClientWindow.isObject())
    {
        m_ClientWindowOptions = clientWindowOptionsFromJson(ClientWindow.toObject(), m_ClientWindowOptions);
    }
    const QJsonValue ControlButtons = Object.value(QStringLiteral("controlButtonsOptions"));
    if (ControlButtons.isObject())
    {
        m_ControlButtonsOptions = buttonBarOptionsFromJson(ControlButtons.toObject());
    }
    const QJsonValue Hotkeys = Object.value(QStringLiteral("hotkeyOptions"));
    if (Hotkeys.isObject())
    {
        *m_pHotkeyOptions = hotkeyOptionsFromJson(Hotkeys.toObject());
    }
    const QJsonValue Chat = Object.value(QStringLiteral("chatOptions"));
    if (Chat.isObject())
    {
        m_ChatOptions = chatOptionsFromJson(Chat.toObject());
    }
    const QJsonValue WhiteBlacklist = Object.value(QStringLiteral("whiteBlacklistOptions"));
    if (WhiteBlacklist.isObject())
    {
        m_WhiteBlacklistOptions = whiteBlacklistOptionsFromJson(WhiteBlacklist.toObject());
    }
    const QJsonValue Survey = Object.value(QStringLiteral("survey"));
    if (Survey.isObject())
    {
        m_SurveyOptions = surveyInvitationOptionsFromJson(Survey.toObject());
    }
    const QJsonValue Pinned = Object.value(QStringLiteral("pinnedCharacters"));
    if (Pinned.isArray())
    {
        m_PinnedCharacters = pinnedCharactersFromJson(Pinned.toArray());
    }
    const QJsonValue Options = Object.value(QStringLiteral("options"));
    if (Options.isObject())
    {
        QJsonObject OptionsObject = Options.toObject();
        readBoolOptions(OptionsObject);
        readIntOptions(OptionsObject);
        readFloatOptions(OptionsObject);
        readStringOptions(OptionsObject);
        readDateTimeOptions(OptionsObject);
    }
    m_RendererChangeConfirmationRequired = ::shared::getJsonBool(
        Object, QStringLiteral("rendererChangeConfirmationRequired"), m_RendererChangeConfirmationRequired);
}

QJsonDocument TClientOptions::toJson() const
{
    QJsonObject Options;
    writeBoolOptions(Options);
    writeIntOptions(Options);
    writeFloatOptions(Options);
    writeStringOptions(Options);
    writeDateTimeOptions(Options);

    QJsonObject Object;
    Object.insert(QStringLiteral("clientWindowOptions"), clientWindowOptionsToJson(m_ClientWindowOptions));
    Object.insert(QStringLiteral("controlButtonsOptions"), buttonBarOptionsToJson(m_ControlButtonsOptions));
    Object.insert(QStringLiteral("hotkeyOptions"), hotkeyOptionsToJson(*m_pHotkeyOptions));
    Object.insert(QStringLiteral("chatOptions"), chatOptionsToJson(m_ChatOptions));
    Object.insert(QStringLiteral("whiteBlacklistOptions"), whiteBlacklistOptionsToJson(m_WhiteBlacklistOptions));
    Object.insert(QStringLiteral("survey"), surveyInvitationOptionsToJson(m_SurveyOptions));
    Object.insert(QStringLiteral("pinnedCharacters"), pinnedCharactersToJson(m_PinnedCharacters));
    Object.insert(QStringLiteral("options"), Options);
    Object.insert(QStringLiteral("rendererChangeConfirmationRequired"), m_RendererChangeConfirmationRequired);
    Object.insert(QStringLiteral("clientOptionsVersion"), CurrentClientOptionsVersion);
    return QJsonDocument(Object);
}

QByteArray TClientOptions::toCompressedBase64() const
{
    const QByteArray Compact = toJson().toJson(QJsonDocument::Compact);
    std::string Encoded;
    constexpr unsigned int DeflateLevel = 6;
    constexpr unsigned int Log2WindowSize = 15;
    CryptoPP::StringSource Source(
        reinterpret_cast<const CryptoPP::byte*>(Compact.constData()), std::size_t(Compact.size()), true,
        new CryptoPP::ZlibCompressor(new CryptoPP::Base64Encoder(new CryptoPP::StringSink(Encoded), false),
                                     DeflateLevel, Log2WindowSize));
    return QByteArray(Encoded.data(), int(Encoded.size()));
}

void TClientOptions::writeBoolOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_BoolOptions)
    {
        Options.insert(getClientOptionName(Option), Value);
    }
}

void TClientOptions::readBoolOptions(QJsonObject& Options)
{
    for (auto& [Option, Value] : m_BoolOptions)
    {
        Value = ::shared::getJsonBool(Options, getClientOptionName(Option), Value);
    }
}

void TClientOptions::writeIntOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_IntOptions)
    {
        Options.insert(getClientOptionName(Option), Value);
    }
}

void TClientOptions::readIntOptions(QJsonObject& Options)
{
    for (auto& [Option, Value] : m_IntOptions)
    {
        Value = ::shared::getJsonIntInRange(Options, getClientOptionName(Option), 0, std::numeric_limits<int>::max(),
                                            Value);
    }
    int& FrameRateLimit = m_IntOptions[EClientOption::frameRateLimit];
    FrameRateLimit = std::clamp(FrameRateLimit, MinimumFrameRateLimit, MaximumFrameRateLimit);
    int& MapWindowHeight = m_IntOptions[EClientOption::mapWindowHeight];
    MapWindowHeight = std::max(MapWindowHeight, MinimumMapWindowHeight);
    // The scheme positions index three-entry lists; anything beyond them falls back to the
    // default, so that the scheme getters always find an entry.
    int& ControlScheme = m_IntOptions[EClientOption::controlSchemeIndex];
    if (ControlScheme >= controlSchemeListModel().size())
    {
        ControlScheme = FindControlSchemeListModelIndex(EControlScheme::LeftSmartClick);
    }
    int& LootScheme = m_IntOptions[EClientOption::lootSchemeIndex];
    if (LootScheme >= lootSchemeListModel().size())
    {
        LootScheme = FindLootSchemeListModelIndex(ELootScheme::LootWithRightClick);
    }
}

void TClientOptions::writeFloatOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_FloatOptions)
    {
        Options.insert(getClientOptionName(Option), double(Value));
    }
}

void TClientOptions::readFloatOptions(QJsonObject& Options)
{
    for (auto& [Option, Value] : m_FloatOptions)
    {
        Value = float(::shared::getJsonDoubleInRange(Options, getClientOptionName(Option), 0.0,
                                                     double(std::numeric_limits<float>::max()), double(Value)));
    }
    for (const EClientOption Light : {EClientOption::lightAmbientLevel, EClientOption::lightLevelSeparatorLevel,
                                      EClientOption::lightAttenuationCloudsIndoor})
    {
        float& Value = m_FloatOptions[Light];
        Value = std::clamp(Value, 0.0f, 1.0f);
    }
}

void TClientOptions::writeStringOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_StringOptions)
    {
        Options.insert(getClientOptionName(Option), Value);
    }
}

void TClientOptions::readStringOptions(QJsonObject& Options)
{
    for (auto& [Option, Value] : m_StringOptions)
    {
        Value = ::shared::getJsonString(Options, getClientOptionName(Option));
    }
}

void TClientOptions::readDateTimeOptions(QJsonObject& Options)
{
    for (auto& [Option, Value] : m_DateTimeOptions)
    {
        const int Seconds =
            ::shared::getJsonIntInRange(Options, getClientOptionName(Option), 0, std::numeric_limits<int>::max(), 0);
        Value = QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC);
    }
}

void TClientOptions::writeDateTimeOptions(QJsonObject& Options) const
{
    for (const auto& [Option, Value] : m_DateTimeOptions)
    {
        // Seconds since 1970 as an unsigned 32-bit count read back as int; the null date-time and
        // anything outside that count are written as -1.
        quint32 Seconds = std::numeric_limits<quint32>::max();
        if (Value.isValid())
        {
            const qint64 Since = Value.toSecsSinceEpoch();
            if (Since >= 0 && Since <= qint64(std::numeric_limits<quint32>::max()))
            {
                Seconds = quint32(Since);
            }
        }
        Options.insert(getClientOptionName(Option), int(Seconds));
    }
}

void TClientOptions::repairHotkeyPresets()
{
    const THotkeyModes GlobalShortcuts = norva::input::getDefaultHotkeySets(GlobalShortcutsPresetName);
    const bool RotateWithCtrl = getBoolOption(EClientOption::rotateWithCtrl);
    const bool RotateWithShift = getBoolOption(EClientOption::rotateWithShift);
    const bool RotateWithAlt = getBoolOption(EClientOption::rotateWithAlt);

    for (const QString& Name : m_pHotkeyOptions->presetNameSet())
    {
        const THotkeyModes Modes = m_pHotkeyOptions->presetByName(Name);
        for (const quint8 ChatMode : {ChatModeOff, ChatModeOn})
        {
            const auto Mode = Modes.find(ChatMode);
            const auto Global = GlobalShortcuts.find(ChatMode);
            // A preset without this chat mode (after removeMode) is left as it is.
            if (Mode == Modes.end() || Global == GlobalShortcuts.end())
            {
                continue;
            }
            std::set<QKeySequence> Taken;
            insertOccupiedKeySequences(&Mode->second, RotateWithCtrl, RotateWithShift, RotateWithAlt, Taken);
            std::set<QString> BoundActions;
            for (const THotkeyBinding& Binding : Mode->second)
            {
                BoundActions.insert(Binding.actionSetting.action);
            }
            for (const THotkeyBinding& Shortcut : Global->second)
            {
                const QString& Action = Shortcut.actionSetting.action;
                if (!Action.isEmpty() && BoundActions.count(Action) == 0 && Taken.count(Shortcut.keySequence) == 0)
                {
                    m_pHotkeyOptions->assignActionSetting(Name, ChatMode, Shortcut.keySequence, Shortcut.actionSetting);
                }
            }
        }
    }

    if (m_pHotkeyOptions->presetNameSet().empty())
    {
        for (const QString& Vocation : {KnightPresetName, PaladinPresetName, SorcererPresetName, DruidPresetName})
        {
            m_pHotkeyOptions->preset(Vocation) = norva::input::getDefaultHotkeyOptions(Vocation);
        }
        m_pHotkeyOptions->setActivePreset(DefaultHotkeySetName);
    }
}

bool TClientOptions::hasLoadingFailed() const
{
    return m_LoadFailed;
}

QString TClientOptions::loadingErrorText() const
{
    return m_LoadErrorText;
}

bool TClientOptions::isTutorialOptionsActive() const
{
    return m_OptionsMode != PlayerOptionsMode;
}

void TClientOptions::setOptionsMode(int Mode)
{
    m_OptionsMode = Mode;
}

int TClientOptions::getOptionsMode() const
{
    return m_OptionsMode;
}

bool TClientOptions::hasEqualOptionValues(const TClientOptions& Other) const
{
    return m_BoolOptions == Other.m_BoolOptions && m_IntOptions == Other.m_IntOptions &&
           m_FloatOptions == Other.m_FloatOptions && m_StringOptions == Other.m_StringOptions;
}

int TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(EClientOption::colorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(int Style)
{
    setIntOption(EClientOption::colorizeLootStyle, Style);
}

void TClientOptions::saveToJsonFile()
{
    if (!m_pFileSystemHelper || m_OptionsMode != PlayerOptionsMode)
    {
        return;
    }
    try
    {
        m_pFileSystemHelper->writeClientOptionsFile(toJson());
    }
    catch (const std::runtime_error& Error)
    {
        emit failedToSaveClientOptions(
            QStringLiteral("Norva could not save your configuration:\n%1").arg(QString::fromLocal8Bit(Error.what())));
    }
}

void TClientOptions::save()
{
    saveToJsonFile();
}

} // namespace norva::config

#include "moc_clientoptions.cpp"
