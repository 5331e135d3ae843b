#include "qmlcomponents/qmllibraryqmltypes.h"

#include "qmlcomponents/clipboardhelperqmlservice.h"
#include "qmlcomponents/dynamicallyloadedimagequickitem.h"
#include "qmlcomponents/qmltypesmodule.h"
#include "qmlcomponents/texthelperqmlservice.h"
#include "qmlcomponents/tooltipareaquickitem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

namespace norva::qmlcomponents
{

void registerQmlLibraryQmlTypes()
{
    static const bool Registered = []
    {
        // The items of the module know the item properties of Qt Quick 2.11, such as the
        // containment mask that lets a tooltip stand in for a disabled control's area.
        qmlRegisterRevision<QQuickItem, 11>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion);
        qmlRegisterType<TTooltipAreaQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                               QmlTypesModuleMinorVersion, "TooltipArea");
        qmlRegisterType<TTooltipQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                           QmlTypesModuleMinorVersion, "Tooltip");
        qmlRegisterType<TDynamicallyLoadedImageQuickItem>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                                          QmlTypesModuleMinorVersion, "DynamicallyLoadedImage");
        qmlRegisterSingletonType<TTextHelperQmlService>(
            QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, "TextHelper",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TTextHelperQmlService(); });
        qmlRegisterSingletonType<TClipboardHelperQmlService>(
            QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, "ClipboardHelper",
            [](QQmlEngine*, QJSEngine*) -> QObject*
            {
                auto* service = new TClipboardHelperQmlService();
                // The slot is private to the service; only its factory wires it to the clipboard.
                QObject::connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), service,
                                 SLOT(onDataChanged()));
                return service;
            });
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents
