#include "authentication/logindialogs.h"

#include "input/actions/igameaction.h"

namespace norva::authentication
{

ILoginTextEntryDialog::~ILoginTextEntryDialog() = default;

void ILoginTextEntryDialog::setAdditionalInfo(const QString& /*Text*/, bool /*Visible*/) {}

void ILoginTextEntryDialog::setButtonVisible(bool /*Visible*/) {}

ILoginNoticeDialog::~ILoginNoticeDialog() = default;
ILoginSurveyDialog::~ILoginSurveyDialog() = default;
ILoginDuePaymentDialog::~ILoginDuePaymentDialog() = default;
ICharacterSelection::~ICharacterSelection() = default;

} // namespace norva::authentication

#include "moc_logindialogs.cpp"
