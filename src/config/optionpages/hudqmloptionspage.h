#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The HUD page: the bars and marks over the player and other creatures, the status bar and panel. Each property is a
// working copy of one bool client option.
class THudQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_PlayerHudEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool playerHudBarStyle MEMBER m_PlayerHudBarStyle NOTIFY changed FINAL)
    Q_PROPERTY(bool playerShowName MEMBER m_PlayerShowName NOTIFY changed FINAL)
    Q_PROPERTY(bool playerShowHealth MEMBER m_PlayerShowHealth NOTIFY changed FINAL)
    Q_PROPERTY(bool playerShowMana MEMBER m_PlayerShowMana NOTIFY changed FINAL)
    Q_PROPERTY(bool playerShowMarks MEMBER m_PlayerShowMarks NOTIFY changed FINAL)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_CreatureHudEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool creatureShowName MEMBER m_CreatureShowName NOTIFY changed FINAL)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_CreatureShowHealth NOTIFY changed FINAL)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_CreatureShowMarks NOTIFY changed FINAL)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_CreatureNpcShowIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_StatusBarEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_StatusPanelEnabled NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<THudQMLOptionsPage>>& bindings();

    bool m_PlayerHudEnabled = true;
    bool m_PlayerHudBarStyle = true;
    bool m_PlayerShowName = true;
    bool m_PlayerShowHealth = true;
    bool m_PlayerShowMana = true;
    bool m_PlayerShowMarks = true;
    bool m_CreatureHudEnabled = true;
    bool m_CreatureShowName = true;
    bool m_CreatureShowHealth = true;
    bool m_CreatureShowMarks = true;
    bool m_CreatureNpcShowIcon = true;
    bool m_StatusBarEnabled = true;
    bool m_StatusPanelEnabled = false;
};

} // namespace norva::config
