#include "cyclopedia/ui/tab/icyclopediadialogtab.h"

namespace norva::cyclopedia
{

ICyclopediaDialogTab::ICyclopediaDialogTab(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
{
    qRegisterMetaType<TCyclopediaDialogContext>();
}

ICyclopediaDialogTab::~ICyclopediaDialogTab() = default;

} // namespace norva::cyclopedia

#include "moc_icyclopediadialogtab.cpp"
