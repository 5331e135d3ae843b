#include "contracts/dialogs/idialogtabpage.h"

namespace norva::contracts
{

IDialogTabPage::IDialogTabPage(QObject* pParent)
    : QObject(pParent)
{
}

IDialogTabPage::~IDialogTabPage() = default;

} // namespace norva::contracts

#include "moc_idialogtabpage.cpp"
