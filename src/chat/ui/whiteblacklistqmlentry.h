#pragma once

#include <QObject>
#include <QString>

namespace norva::chat
{

// One editable name row of the white and black list dialog.
class TWhiteBlacklistQmlEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY changed)
    Q_PROPERTY(bool permanently READ getPermanently WRITE setPermanently NOTIFY changed)
    Q_PROPERTY(bool editmodeEnabled READ getEditmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    TWhiteBlacklistQmlEntry(QString Name, bool Permanently, bool EditmodeEnabled, QObject* pParent = nullptr);

    QString getName() const { return m_Name; }
    void setName(const QString& Name);
    bool getPermanently() const { return m_Permanently; }
    void setPermanently(bool Permanently);
    bool getEditmodeEnabled() const { return m_EditmodeEnabled; }
    void setEditmodeEnabled(bool Enabled);

signals:
    void changed();
    void edditmodeEnabledChanged();

private:
    QString m_Name;
    bool m_Permanently;
    bool m_EditmodeEnabled;
};

} // namespace norva::chat
