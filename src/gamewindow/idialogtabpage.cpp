#include "gamewindow/idialogtabpage.h"

namespace norva::gamewindow
{

IDialogTabPage::IDialogTabPage(QObject* pParent)
    : QObject(pParent)
{
}

IDialogTabPage::~IDialogTabPage() = default;

} // namespace norva::gamewindow

#include "moc_idialogtabpage.cpp"
