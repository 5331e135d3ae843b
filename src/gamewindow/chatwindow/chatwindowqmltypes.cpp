#include "gamewindow/chatwindow/chatwindowqmltypes.h"

#include "gamewindow/chatwindow/chatchanneltabcontroller.h"
#include "gamewindow/chatwindow/openchatchanneldialogcontroller.h"
#include "gamewindow/chatwindow/whiteblacklistdialogcontroller.h"
#include "gamewindow/chatwindow/whiteblacklistqmlentry.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

namespace
{

template <typename TType>
void registerUncreatable(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

} // namespace

void registerChatWindowQmlTypes()
{
    static const bool Registered = []
    {
        registerUncreatable<TChatChannelTabController>("ChatChannelTabController");
        registerUncreatable<TOpenChatChannelDialogController>("OpenChatChannelDialogController");
        registerUncreatable<TWhiteBlacklistDialogController>("WhiteBlacklistDialogController");
        registerUncreatable<TWhiteBlacklistQmlEntry>("WhiteBlacklistQmlEntry");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow
