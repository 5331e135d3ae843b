#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <array>
#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The action bars page: which action bars are shown and what their buttons show, and the
// player's requests to clear the assignments of single action bars. The options menu reads the
// requests when it applies and clears them through resetClearFlags.
class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_ShowBottomActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_ShowBottomActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_ShowBottomActionBar3 NOTIFY changed FINAL)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_ShowBottomActionBars NOTIFY changed FINAL)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_ShowLeftActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_ShowLeftActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_ShowLeftActionBar3 NOTIFY changed FINAL)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_ShowLeftActionBars NOTIFY changed FINAL)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_ShowRightActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_ShowRightActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_ShowRightActionBar3 NOTIFY changed FINAL)
    Q_PROPERTY(bool showRightActionBars MEMBER m_ShowRightActionBars NOTIFY changed FINAL)
    Q_PROPERTY(bool showHotkey MEMBER m_ShowHotkey NOTIFY changed FINAL)
    Q_PROPERTY(bool showAmount MEMBER m_ShowAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool showSpellParameters MEMBER m_ShowSpellParameters NOTIFY changed FINAL)
    Q_PROPERTY(bool showCooldown MEMBER m_ShowCooldown NOTIFY changed FINAL)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_ShowCooldownNumber NOTIFY changed FINAL)
    Q_PROPERTY(bool allowTooltip MEMBER m_AllowTooltip NOTIFY changed FINAL)
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed FINAL)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed FINAL)

public:
    // The clear requests in the order bottom 1 to 3, left 1 to 3, right 1 to 3.
    static constexpr int ClearFlagCount = 9;
    using TClearFlags = std::array<bool, ClearFlagCount>;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    bool clearBottomActionBar1() const { return m_ClearFlags[0]; }
    bool clearBottomActionBar2() const { return m_ClearFlags[1]; }
    bool clearBottomActionBar3() const { return m_ClearFlags[2]; }
    bool clearLeftActionBar1() const { return m_ClearFlags[3]; }
    bool clearLeftActionBar2() const { return m_ClearFlags[4]; }
    bool clearLeftActionBar3() const { return m_ClearFlags[5]; }
    bool clearRightActionBar1() const { return m_ClearFlags[6]; }
    bool clearRightActionBar2() const { return m_ClearFlags[7]; }
    bool clearRightActionBar3() const { return m_ClearFlags[8]; }
    const TClearFlags& clearFlags() const { return m_ClearFlags; }
    // For the options menu once it has cleared the requested action bars: withdraws all nine
    // requests and emits changed().
    void resetClearFlags();

signals:
    void changed();

public slots:
    // Each click toggles its request, so a second click withdraws it.
    void onClearBottomActionBar1Clicked();
    void onClearBottomActionBar2Clicked();
    void onClearBottomActionBar3Clicked();
    void onClearLeftActionBar1Clicked();
    void onClearLeftActionBar2Clicked();
    void onClearLeftActionBar3Clicked();
    void onClearRightActionBar1Clicked();
    void onClearRightActionBar2Clicked();
    void onClearRightActionBar3Clicked();

private:
    static const std::vector<TBoolOptionBinding<TActionBarsQMLOptionsPage>>& bindings();
    void toggleClearFlag(int Index);

    bool m_ShowBottomActionBar1 = true;
    bool m_ShowBottomActionBar2 = false;
    bool m_ShowBottomActionBar3 = false;
    bool m_ShowBottomActionBars = true;
    bool m_ShowLeftActionBar1 = false;
    bool m_ShowLeftActionBar2 = false;
    bool m_ShowLeftActionBar3 = false;
    bool m_ShowLeftActionBars = true;
    bool m_ShowRightActionBar1 = false;
    bool m_ShowRightActionBar2 = false;
    bool m_ShowRightActionBar3 = false;
    bool m_ShowRightActionBars = true;
    // Carried through unchanged: the action bars' own lock buttons change them.
    bool m_ActionBarBottomLocked = false;
    bool m_ActionBarLeftLocked = false;
    bool m_ActionBarRightLocked = false;
    bool m_ShowHotkey = true;
    bool m_ShowAmount = true;
    bool m_ShowSpellParameters = true;
    bool m_ShowCooldown = true;
    bool m_ShowCooldownNumber = true;
    bool m_AllowTooltip = true;
    TClearFlags m_ClearFlags{};
};

} // namespace norva::config
