#include "shared/norvaclipboardhelper.h"

#include "shared/clipboardhelper.h"
#include "shared/norvaurltools.h"

namespace norva::shared
{

TNorvaClipboardHelper::TNorvaClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> ClipboardHelper,
                                             std::shared_ptr<TNorvaUrlTools> UrlTools)
    : m_pClipboardHelper(std::move(ClipboardHelper))
    , m_pUrlTools(std::move(UrlTools))
{
}

TNorvaClipboardHelper::~TNorvaClipboardHelper() = default;

void TNorvaClipboardHelper::copyText(const QString& Text)
{
    m_pClipboardHelper->setText(m_pUrlTools->neutraliseDottedWords(Text));
}

void TNorvaClipboardHelper::copyTrustedText(const QString& Text)
{
    m_pClipboardHelper->setText(Text);
}

} // namespace norva::shared
