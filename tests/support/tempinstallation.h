#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace norva::test
{

// A throw-away installation tree: <root>/bin for the executable and the base folders beside it,
// created on demand like a fresh installation.
class TTempInstallation
{
public:
    TTempInstallation();

    bool isValid() const { return m_Root.isValid(); }
    QString basePath() const { return m_Root.path(); }
    QDir baseDirectory() const { return QDir(m_Root.path()); }
    QString binPath() const;
    QString path(const QString& RelativePath) const;

    // Writes a file below the installation root, creating its folders.
    void writeFile(const QString& RelativePath, const QByteArray& Content) const;
    QByteArray readFile(const QString& RelativePath) const;

private:
    QTemporaryDir m_Root;
};

} // namespace norva::test
