#pragma once

#include "config/chatoptions.h"
#include "config/clientoptions.h"
#include "config/hotkeyobjecttypeinfo.h"
#include "config/hotkeyoptions.h"
#include "config/preprocessedline.h"
#include "config/whiteblacklistoptions.h"

#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;

namespace norva::config
{

// Converts the text configuration file of the older standalone client ("key = value" lines) into
// client options, chat options, white and black lists and hotkeys. The conversion starts from the
// defaults, so what the file does not set ends at its default. Nothing is reported: lines that
// cannot be read and unknown keys are ignored.
class TStandAloneClientConfigConverter
{
public:
    explicit TStandAloneClientConfigConverter(THotkeyObjectTypeLookup ObjectTypeLookup);
    TStandAloneClientConfigConverter(const TStandAloneClientConfigConverter&) = delete;
    TStandAloneClientConfigConverter& operator=(const TStandAloneClientConfigConverter&) = delete;

    // Reads the stream to its end and applies every usable line.
    void convert(QTextStream& Stream);

    const TClientOptions& getConvertedOptions() const { return m_ConvertedOptions; }
    const TChatOptions& getConvertedChatOptions() const { return m_ConvertedChatOptions; }
    const TWhiteBlacklistOptions& getConvertedWhiteBlacklistOptions() const { return m_ConvertedWhiteBlacklistOptions; }
    const THotkeyOptions& getConvertedHotkeyOptions() const { return m_ConvertedHotkeyOptions; }

    // Splits a trimmed line at " = "; false for empty lines, comments and lines without exactly
    // one separator.
    static bool preprocessLine(const QString& Line, TPreprocessedLine& Result);

private:
    using THandler = bool (TStandAloneClientConfigConverter::*)(const TPreprocessedLine&);
    // The line handlers in the order lines are offered to them; each takes the lines of its keys.
    static const std::vector<THandler>& lineHandlers();

    // Offers the line to the handlers until one takes it.
    void applyLine(const TPreprocessedLine& Line);

    bool handleClassicControl(const TPreprocessedLine& Line);
    bool handleAutoChaseOff(const TPreprocessedLine& Line);
    bool handleFlagOption(const TPreprocessedLine& Line);
    bool handleCreatureInfo(const TPreprocessedLine& Line);
    bool handleCreatureMarks(const TPreprocessedLine& Line);
    bool handleCreaturePvPFrames(const TPreprocessedLine& Line);
    bool handleBasicBrightness(const TPreprocessedLine& Line);
    bool handleConfineFramerate(const TPreprocessedLine& Line);
    bool handleAntialiasing(const TPreprocessedLine& Line);
    bool handleOpenChannel(const TPreprocessedLine& Line);
    bool handleIgnore(const TPreprocessedLine& Line);
    bool handleWhite(const TPreprocessedLine& Line);
    bool handleHotkeyActivePreset(const TPreprocessedLine& Line);
    bool handleAutoSwitchPreset(const TPreprocessedLine& Line);
    bool handleHotkeyPreset(const TPreprocessedLine& Line);
    bool handleHotkey(const TPreprocessedLine& Line);
    // A tuple of preset name, key index, text, object type id, parameter and use code.
    bool applyHotkeyTuple(const QStringList& Tuple);

    THotkeyObjectTypeLookup m_ObjectTypeLookup;
    TClientOptions m_ConvertedOptions;
    TChatOptions m_ConvertedChatOptions;
    TWhiteBlacklistOptions m_ConvertedWhiteBlacklistOptions;
    THotkeyOptions m_ConvertedHotkeyOptions;
};

// The import of an older client's configuration file into the live options: converts the file
// and assigns the typed options, the chat options, the white and black lists and the hotkeys.
// False, with the live options untouched, when the file cannot be opened.
bool importStandAloneClientConfig(const QString& ConfigFile, const THotkeyObjectTypeLookup& ObjectTypeLookup,
                                  TClientOptions& LiveOptions);

} // namespace norva::config
