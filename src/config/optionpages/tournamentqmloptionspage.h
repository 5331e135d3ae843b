#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The tournament page: the playtime indicator and the tracking channel. Each property is a working copy of one bool
// client option.
class TTournamentQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showDailyRemainingTournamentPlaytimeIndicator MEMBER m_ShowDailyRemainingTournamentPlaytimeIndicator
                   NOTIFY changed FINAL)
    Q_PROPERTY(
        bool openCharacterTrackingChannelOnLogin MEMBER m_OpenCharacterTrackingChannelOnLogin NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TTournamentQMLOptionsPage>>& bindings();

    bool m_ShowDailyRemainingTournamentPlaytimeIndicator = true;
    bool m_OpenCharacterTrackingChannelOnLogin = true;
};

} // namespace norva::config
