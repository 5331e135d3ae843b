#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The miscellaneous page: confirmations, staying logged in and the connection. Each property is a working copy of one
// bool client option.
class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_AskBeforeBuyingStoreProducts NOTIFY changed FINAL)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_AskBeforeStowContainerContent NOTIFY changed FINAL)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_StayLoggedInByDefault NOTIFY changed FINAL)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_OptimizeConnectionStability NOTIFY changed FINAL)
    Q_PROPERTY(bool quickLogin MEMBER m_QuickLogin NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TMiscQMLOptionsPage>>& bindings();

    bool m_AskBeforeBuyingStoreProducts = true;
    bool m_AskBeforeStowContainerContent = true;
    bool m_StayLoggedInByDefault = true;
    bool m_OptimizeConnectionStability = true;
    bool m_QuickLogin = true;
};

} // namespace norva::config
