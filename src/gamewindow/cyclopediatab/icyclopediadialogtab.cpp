#include "gamewindow/cyclopediatab/icyclopediadialogtab.h"

namespace norva::gamewindow
{

ICyclopediaDialogTab::ICyclopediaDialogTab(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
{
    qRegisterMetaType<TCyclopediaDialogContext>();
}

ICyclopediaDialogTab::~ICyclopediaDialogTab() = default;

} // namespace norva::gamewindow

#include "moc_icyclopediadialogtab.cpp"
