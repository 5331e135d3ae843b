#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The gameplay page: who may inspect the player, chasing and quick loot. autoChaseOff shows the
// option autoChaseEnabled inverted; its member keeps the option's own value.
class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_AllowAllToInspectPlayer NOTIFY changed FINAL)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed FINAL)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_QuickLootAllCorpsesOnCoordinate NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    bool autoChaseOff() const;
    void setAutoChaseOff(bool AutoChaseOff);

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TGameplayQMLOptionsPage>>& bindings();

    bool m_AllowAllToInspectPlayer = false;
    bool m_AutoChaseEnabled = true;
    bool m_QuickLootAllCorpsesOnCoordinate = true;
};

} // namespace norva::config
