#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The interface page: the mouse cursor and target highlight, the cooldown bar, the link warning
// and how loot is coloured. colorizeLootStyleIndex is a row of colorizeLootStyleListModel, mapped
// to the stored style by its text.
class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_HighlightMouseTarget NOTIFY changed FINAL)
    Q_PROPERTY(bool systemCursor MEMBER m_SystemCursor NOTIFY changed FINAL)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_AnimatedMouseCursor NOTIFY changed FINAL)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_BigMouseCursor NOTIFY changed FINAL)
    Q_PROPERTY(bool showCooldownBar MEMBER m_ShowCooldownBar NOTIFY changed FINAL)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_ShowLinkCopyWarning NOTIFY changed FINAL)
    Q_PROPERTY(
        uint colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed FINAL)

public:
    // The colorize loot styles of the option colorizeLootStyle.
    static constexpr int ColorizeLootStyleNone = 0;
    static constexpr int ColorizeLootStyleNormal = 1;
    static constexpr int ColorizeLootStyleCompact = 2;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    uint colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(uint Index);
    // The translated style names, built on every read.
    QStringList colorizeLootStyleListModel() const;
    // The translated name of a style; "dummy_unknown" for a value that is no style.
    static QString colorizeLootStyleText(int Style);

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TInterfaceQMLOptionsPage>>& bindings();

    bool m_HighlightMouseTarget = true;
    bool m_SystemCursor = false;
    bool m_AnimatedMouseCursor = true;
    bool m_BigMouseCursor = false;
    bool m_ShowCooldownBar = true;
    bool m_ShowLinkCopyWarning = true;
    int m_ColorizeLootStyle = ColorizeLootStyleNone;
};

} // namespace norva::config
