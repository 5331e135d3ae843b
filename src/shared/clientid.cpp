#include "shared/clientid.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QSysInfo>

namespace shared
{

QString computeClientID(const QStringList& HardwareAddresses)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QString::fromLatin1(CLIENT_ID_SALT).toLocal8Bit());
    for (const QString& address : HardwareAddresses)
    {
        hash.addData(address.toLocal8Bit());
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString getClientID()
{
    // Computed on the GUI thread at start-up, before any worker could ask.
    static QString clientID;
    if (clientID.isEmpty())
    {
        QStringList addresses;
        for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
        {
            addresses.append(networkInterface.hardwareAddress());
        }
        clientID = computeClientID(addresses);
    }
    return clientID;
}

EOperatingSystemType operatingSystemFromSysInfo(const QString& ProductType, const QString& KernelType)
{
    if (ProductType == QLatin1String("windows"))
    {
        return EOperatingSystemType::Windows;
    }
    if (ProductType == QLatin1String("osx") || ProductType == QLatin1String("darwin"))
    {
        return EOperatingSystemType::MacOS;
    }
    if (KernelType == QLatin1String("linux"))
    {
        return EOperatingSystemType::Linux;
    }
    return EOperatingSystemType::Unknown;
}

EOperatingSystemType detectOperatingSystem()
{
    return operatingSystemFromSysInfo(QSysInfo::productType(), QSysInfo::kernelType());
}

} // namespace shared
