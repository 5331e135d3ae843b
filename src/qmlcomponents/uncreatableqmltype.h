#pragma once

#include "qmlcomponents/qmltypesmodule.h"

#include <QString>
#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

// Registers TType under QmlName in the program's QML module as a type QML can name (as the type of
// a property, for its enumerations) but never create: the program makes the objects and hands
// them to its QML.
template <typename TType>
void registerUncreatableQmlType(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(
        QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion, QmlName,
        QStringLiteral("%1 is created by the program and handed to its QML").arg(QLatin1String(QmlName)));
}

// Registers TType under QmlName as a controller or model that QML names for its enumerations and as
// a property type; creating one fails with the reason "Only exported for enum values".
template <typename TType>
void registerEnumValuesQmlType(const char* QmlName)
{
    qmlRegisterUncreatableType<TType>(QmlTypesModuleUri, QmlTypesModuleMajorVersion, QmlTypesModuleMinorVersion,
                                      QmlName, QString::fromLatin1(QmlReasonOnlyExportedForEnumValues));
}

} // namespace norva::qmlcomponents
