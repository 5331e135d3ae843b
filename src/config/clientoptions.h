#pragma once

#include "config/buttonbaroptions.h"
#include "config/chatoptions.h"
#include "config/clientoption.h"
#include "config/clientwindowoptions.h"
#include "config/controlscheme.h"
#include "config/hotkeyactionbarmappings.h"
#include "config/pinnedcharacters.h"
#include "config/surveyinvitationoptions.h"
#include "config/whiteblacklistoptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <unordered_map>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::config
{

// The hotkey presets stay out of this header: their bindings' container is costly to parse, and
// most users of the options never touch them.
struct THotkeyOptions;

// The client-wide options of the player: the typed single options by id, the structured sections
// and their file clientoptions.json. Every real change is announced at once through optionChanged
// (or the section's signal); the per-component grouped signals are coalesced by 0 ms timers, so a
// burst of changes in one event-loop turn gives each group one signal. GUI thread only.
class TClientOptions : public QObject
{
    Q_OBJECT

public:
    // Options mode: the player's own file, or the tutorial's copy (nothing is saved then).
    static constexpr int PlayerOptionsMode = 0;
    static constexpr int TutorialOptionsMode = 1;

    // A store with the defaults that never loads or saves by itself.
    TClientOptions();
    // The running client's store: keeps the helper and loads clientoptions.json.
    explicit TClientOptions(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper);
    ~TClientOptions() override;
    TClientOptions(const TClientOptions&) = delete;
    TClientOptions& operator=(const TClientOptions&) = delete;

    virtual void emitOptionChangedForAllOptions();

    // Typed access. An id that is not of the accessor's type throws std::out_of_range
    // ("invalid unordered_map<K, T> key") and changes nothing; a setter emits optionChanged only
    // when the value changes (a float NaN always counts as a change).
    virtual bool getBoolOption(EClientOption Option) const;
    virtual void setBoolOption(EClientOption Option, bool Value);
    virtual int getIntOption(EClientOption Option) const;
    // frameRateLimit is kept within 10 to 200 frames per second, as when it is read from the file.
    virtual void setIntOption(EClientOption Option, int Value);
    virtual float getFloatOption(EClientOption Option) const;
    virtual void setFloatOption(EClientOption Option, float Value);
    virtual QString getStringOption(EClientOption Option) const;
    virtual void setStringOption(EClientOption Option, const QString& Value);
    virtual QDateTime getDateTimeOption(EClientOption Option) const;
    virtual void setDateTimeOption(EClientOption Option, const QDateTime& Value);

    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool Required);
    virtual int getRendererIndex() const;
    virtual void setRendererIndex(int Index);
    virtual int getAntialiasingMode() const;
    virtual void setAntialiasingMode(int Mode);
    // The schemes are stored as list positions; these convert (std::logic_error without an entry).
    virtual EControlScheme getControlScheme() const;
    virtual void setControlScheme(EControlScheme Scheme);
    virtual void resetControlScheme();
    virtual ELootScheme getLootScheme() const;
    virtual void setLootScheme(ELootScheme Scheme);

    // Sections: a setter emits the section's signal only when the record differs.
    virtual const TClientWindowOptions& getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions& Options);
    virtual const TButtonBarOptions& getControlButtonsOptions() const;
    virtual void setControlButtonsOptions(const TButtonBarOptions& Options);
    virtual void setHotkeyOptions(const THotkeyOptions& Options);
    virtual const THotkeyOptions& getHotkeyOptions() const;
    // The action-bar mappings of the active preset (created when it is missing on a change).
    virtual void setActivePresetActionBarMappings(const THotkeyActionBarMappings& Mappings);
    virtual THotkeyActionBarMappings getActivePresetActionBarMappings() const;
    virtual void setChatOptions(const TChatOptions& Options);
    virtual const TChatOptions& getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions& Options);
    virtual const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const;
    virtual void setSurveyOptions(const TSurveyInvitationOptions& Options);
    virtual const TSurveyInvitationOptions& getSurveyOptions() const;
    // Emits characterSelectionControllerOptionsChanged at once, not on the next turn.
    virtual void setPinnedCharacters(const TPinnedCharacters& PinnedCharacters);
    virtual const TPinnedCharacters& getPinnedCharacters() const;

    // Copies the typed values and the renderer-change flag of another store, without signals.
    virtual void assignOptionValues(const TClientOptions& Other);

    // The player's file: migrated, read over the defaults, then the hotkey presets repaired. A
    // file that fails to load is kept aside as clientoptions.json.bad and the failure remembered.
    virtual void loadFromJsonFile();
    // The tutorial's copy of the options, without the repair.
    virtual void loadTutorialOptions();
    // Reads a current-layout document over the store; no signal.
    virtual void fromJson(const QJsonDocument& Document);
    virtual QJsonDocument toJson() const;
    // The compact document, zlib-compressed (level 6, 32 KiB window) and Base64-encoded.
    virtual QByteArray toCompressedBase64() const;

    virtual void writeBoolOptions(QJsonObject& Options) const;
    virtual void readBoolOptions(QJsonObject& Options);
    virtual void writeIntOptions(QJsonObject& Options) const;
    virtual void readIntOptions(QJsonObject& Options);
    virtual void writeFloatOptions(QJsonObject& Options) const;
    virtual void readFloatOptions(QJsonObject& Options);
    virtual void writeStringOptions(QJsonObject& Options) const;
    virtual void readStringOptions(QJsonObject& Options);
    virtual void readDateTimeOptions(QJsonObject& Options);
    virtual void writeDateTimeOptions(QJsonObject& Options) const;

    // Adds the free global shortcuts to every preset and installs the vocation presets when there
    // is none; no signal.
    virtual void repairHotkeyPresets();

    virtual bool hasLoadingFailed() const;
    virtual QString loadingErrorText() const;
    virtual bool isTutorialOptionsActive() const;
    virtual void setOptionsMode(int Mode);
    virtual int getOptionsMode() const;
    // Bool, int, float and string values equal (date-times and sections are not compared).
    virtual bool hasEqualOptionValues(const TClientOptions& Other) const;
    virtual int getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(int Style);

    // Saves unless the tutorial's copy is active; failures arrive as failedToSaveClientOptions.
    void save();

signals:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(QString ErrorString);
    void optionChanged(EClientOption OptionID);
    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();

public slots:
    virtual void saveToJsonFile();

private slots:
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID);

public:
    static constexpr std::size_t GroupedSignalCount = 19;

private:
    void setDefaultOptionValues();
    void setUpSignalTimers();
    void keepFailedOptionsFileAside() const;

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::unordered_map<EClientOption, bool> m_BoolOptions;
    std::unordered_map<EClientOption, int> m_IntOptions;
    std::unordered_map<EClientOption, float> m_FloatOptions;
    std::unordered_map<EClientOption, QString> m_StringOptions;
    std::unordered_map<EClientOption, QDateTime> m_DateTimeOptions;
    bool m_RendererChangeConfirmationRequired = false;
    TClientWindowOptions m_ClientWindowOptions;
    TButtonBarOptions m_ControlButtonsOptions;
    std::unique_ptr<THotkeyOptions> m_pHotkeyOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    TSurveyInvitationOptions m_SurveyOptions;
    TPinnedCharacters m_PinnedCharacters;
    bool m_LoadFailed = false;
    QString m_LoadErrorText;
    int m_OptionsMode = PlayerOptionsMode;
    // Last, so they stop before anything else goes.
    std::array<QTimer, GroupedSignalCount> m_SignalTimers;
};

} // namespace norva::config
