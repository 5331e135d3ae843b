#pragma once

#include <QString>

#include <memory>

namespace shared
{
class TClipboardHelper;
}

namespace norva::shared
{

class TNorvaUrlTools;

// The client's way to the clipboard: text of other players goes through the dotted-word
// filter, the client's own text as it is.
class TNorvaClipboardHelper
{
public:
    TNorvaClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> ClipboardHelper,
                          std::shared_ptr<TNorvaUrlTools> UrlTools);
    virtual ~TNorvaClipboardHelper();

    virtual void copyText(const QString& Text);
    virtual void copyTrustedText(const QString& Text);

private:
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TNorvaUrlTools> m_pUrlTools;
};

} // namespace norva::shared
