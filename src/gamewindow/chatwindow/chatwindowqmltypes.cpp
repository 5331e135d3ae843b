#include "gamewindow/chatwindow/chatwindowqmltypes.h"

#include "gamewindow/chatwindow/chatchanneltabcontroller.h"
#include "gamewindow/chatwindow/openchatchanneldialogcontroller.h"
#include "gamewindow/chatwindow/whiteblacklistdialogcontroller.h"
#include "gamewindow/chatwindow/whiteblacklistqmlentry.h"
#include "qmlcomponents/uncreatableqmltype.h"

namespace norva::gamewindow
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

} // namespace norva::gamewindow
