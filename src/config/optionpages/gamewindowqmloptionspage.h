#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The game window page: the texts, messages, spells and frames drawn over the map. Each property is a working copy of
// one bool client option.
class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_ShowTextualEffects NOTIFY changed FINAL)
    Q_PROPERTY(bool showMessages MEMBER m_ShowMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_ShowPrivateMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_ShowBoostedCreatureMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_ShowOfflineTrainingMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showStoreMessages MEMBER m_ShowStoreMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showPotionMessages MEMBER m_ShowPotionMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_ShowHotkeyUsageMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showLootMessages MEMBER m_ShowLootMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showOwnSpells MEMBER m_ShowOwnSpells NOTIFY changed FINAL)
    Q_PROPERTY(bool showOthersSpells MEMBER m_ShowOthersSpells NOTIFY changed FINAL)
    Q_PROPERTY(bool showFrames MEMBER m_ShowFrames NOTIFY changed FINAL)
    Q_PROPERTY(bool showFramesPvp MEMBER m_ShowFramesPvp NOTIFY changed FINAL)
    Q_PROPERTY(bool showTargetFrame MEMBER m_ShowTargetFrame NOTIFY changed FINAL)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_ShowTargetHighlight NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    // Sets both target options at once, with one changed() when either differed.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TGameWindowQMLOptionsPage>>& bindings();

    bool m_ShowTextualEffects = true;
    bool m_ShowMessages = true;
    bool m_ShowPrivateMessages = true;
    bool m_ShowBoostedCreatureMessages = true;
    bool m_ShowOfflineTrainingMessages = true;
    bool m_ShowStoreMessages = true;
    bool m_ShowPotionMessages = true;
    bool m_ShowHotkeyUsageMessages = true;
    bool m_ShowLootMessages = true;
    bool m_ShowOwnSpells = true;
    bool m_ShowOthersSpells = true;
    bool m_ShowFrames = true;
    bool m_ShowFramesPvp = true;
    bool m_ShowTargetFrame = true;
    bool m_ShowTargetHighlight = true;
};

} // namespace norva::config
