#include "chat/ui/chatwindowqmltypes.h"

#include "chat/ui/chatchanneltabcontroller.h"
#include "chat/ui/openchatchanneldialogcontroller.h"
#include "chat/ui/whiteblacklistdialogcontroller.h"
#include "chat/ui/whiteblacklistqmlentry.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::chat
{

void registerChatWindowQmlTypes()
{
    static const bool Registered = []
    {
        qmlcomponents::registerUncreatableQmlType<TChatChannelTabController>("ChatChannelTabController");
        qmlcomponents::registerUncreatableQmlType<TOpenChatChannelDialogController>("OpenChatChannelDialogController");
        qmlcomponents::registerUncreatableQmlType<TWhiteBlacklistDialogController>("WhiteBlacklistDialogController");
        qmlcomponents::registerUncreatableQmlType<TWhiteBlacklistQmlEntry>("WhiteBlacklistQmlEntry");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::chat
