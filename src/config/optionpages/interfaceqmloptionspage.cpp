#include "config/optionpages/interfaceqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TInterfaceQMLOptionsPage>>& TInterfaceQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TInterfaceQMLOptionsPage>> Bindings{
        {EClientOption::mouseHighlightTarget, &TInterfaceQMLOptionsPage::m_HighlightMouseTarget},
        {EClientOption::mouseSystemCursor, &TInterfaceQMLOptionsPage::m_SystemCursor},
        {EClientOption::mouseAnimatedCursor, &TInterfaceQMLOptionsPage::m_AnimatedMouseCursor},
        {EClientOption::mouseBigCursor, &TInterfaceQMLOptionsPage::m_BigMouseCursor},
        {EClientOption::cooldownBarEnabled, &TInterfaceQMLOptionsPage::m_ShowCooldownBar},
        {EClientOption::linkCopyWarningEnabled, &TInterfaceQMLOptionsPage::m_ShowLinkCopyWarning},
    };
    return Bindings;
}

void TInterfaceQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    m_ColorizeLootStyle = ClientOptions.getColorizeLootStyle();
    emit changed();
}

void TInterfaceQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
    ClientOptions.setColorizeLootStyle(m_ColorizeLootStyle);
}

QString TInterfaceQMLOptionsPage::colorizeLootStyleText(int Style)
{
    switch (Style)
    {
    case ColorizeLootStyleNone:
        return qtTrId("colorizelootstyle_none");
    case ColorizeLootStyleNormal:
        return qtTrId("colorizelootstyle_normal");
    case ColorizeLootStyleCompact:
        return qtTrId("colorizelootstyle_compact");
    default:
        return qtTrId("dummy_unknown");
    }
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel() const
{
    return {colorizeLootStyleText(ColorizeLootStyleNone), colorizeLootStyleText(ColorizeLootStyleNormal),
            colorizeLootStyleText(ColorizeLootStyleCompact)};
}

uint TInterfaceQMLOptionsPage::colorizeLootStyleIndex() const
{
    return listRowOfText(colorizeLootStyleListModel(), colorizeLootStyleText(m_ColorizeLootStyle));
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(uint Index)
{
    const int Style = listValueOfRow(colorizeLootStyleListModel(), Index,
                                     {ColorizeLootStyleNone, ColorizeLootStyleNormal, ColorizeLootStyleCompact},
                                     &colorizeLootStyleText);
    if (assignIfDifferent(m_ColorizeLootStyle, Style))
    {
        emit changed();
    }
}

} // namespace norva::config

#include "moc_interfaceqmloptionspage.cpp"
