#include "support/tempinstallation.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace norva::test
{

TTempInstallation::TTempInstallation()
{
    if (!m_Root.isValid() || !QDir(m_Root.path()).mkpath(QStringLiteral("bin")))
    {
        throw std::runtime_error("could not create a temporary installation tree");
    }
}

QString TTempInstallation::binPath() const
{
    return path(QStringLiteral("bin"));
}

QString TTempInstallation::path(const QString& RelativePath) const
{
    return QDir(m_Root.path()).filePath(RelativePath);
}

void TTempInstallation::writeFile(const QString& RelativePath, const QByteArray& Content) const
{
    const QString FilePath = path(RelativePath);
    QDir().mkpath(QFileInfo(FilePath).absolutePath());
    QFile File(FilePath);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Content) != Content.size())
    {
        throw std::runtime_error("could not write test file " + FilePath.toStdString());
    }
}

QByteArray TTempInstallation::readFile(const QString& RelativePath) const
{
    QFile File(path(RelativePath));
    if (!File.open(QIODevice::ReadOnly))
    {
        return {};
    }
    return File.readAll();
}

} // namespace norva::test
