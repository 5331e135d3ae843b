#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// A group of the VIP list named by its group name.
class TGameActionVipGroup : public TGameActionSimple
{
public:
    TGameActionVipGroup(int32_t Type, const QString& GroupName);

    const QString& getGroupName() const;

private:
    QString m_GroupName;
};

// Type 126: add a group to the VIP list.
class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    explicit TGameActionAddNewVipGroup(const QString& GroupName);
};

// Type 127: remove a group of the VIP list.
class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    explicit TGameActionRemoveVipGroup(const QString& GroupName);
};

// Type 128: open the dialog that renames a group.
class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    explicit TGameActionOpenEditVipGroupDialog(const QString& GroupName);
};

} // namespace norva::input
