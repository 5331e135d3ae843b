#pragma once

#include <QObject>
#include <QString>

namespace norva::gamewindow
{

// One group offered in the VIP edit dialog, with whether the VIP belongs to it.
class TVipGroupInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(signed char groupID READ getGroupId CONSTANT)
    Q_PROPERTY(QString groupName READ getGroupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(signed char GroupId, QString GroupName, bool Selected);
    ~TVipGroupInfo() override;

    signed char getGroupId() const { return m_GroupId; }
    const QString& getGroupName() const { return m_GroupName; }
    bool isSelected() const { return m_Selected; }
    // Emits selectedChanged only on a change.
    void setSelected(bool Selected);

signals:
    void groupNameChanged();
    void selectedChanged();

private:
    signed char m_GroupId = 0;
    QString m_GroupName;
    bool m_Selected = false;
};

} // namespace norva::gamewindow
