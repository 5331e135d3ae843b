#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The console page: which kinds of messages the console shows and how. Each property is a working copy of one bool
// client option.
class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_ShowInfoMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showEventMessages MEMBER m_ShowEventMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showStatusMessages MEMBER m_ShowStatusMessages NOTIFY changed FINAL)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_ShowStatusMessagesOfOthers NOTIFY changed FINAL)
    Q_PROPERTY(bool showTimestamps MEMBER m_ShowTimestamps NOTIFY changed FINAL)
    Q_PROPERTY(bool showLevels MEMBER m_ShowLevels NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TConsoleQMLOptionsPage>>& bindings();

    bool m_ShowInfoMessages = true;
    bool m_ShowEventMessages = true;
    bool m_ShowStatusMessages = true;
    bool m_ShowStatusMessagesOfOthers = true;
    bool m_ShowTimestamps = true;
    bool m_ShowLevels = true;
};

} // namespace norva::config
