#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// A VIP entry named by its character name: add it to the tracer whitelist (262) or take it off
// (263); the derived kinds add, remove or edit the entry.
class TGameActionVip : public IGameAction
{
public:
    TGameActionVip(int32_t Type, const QString& Name);

    int32_t getType() const override;
    const QString& getName() const;

private:
    int32_t m_Type;
    QString m_Name;
};

// Type 121: add a character to the VIP list.
class TGameActionAddNewVip : public TGameActionVip
{
public:
    explicit TGameActionAddNewVip(const QString& Name);
};

// Type 122: remove a character from the VIP list.
class TGameActionRemoveVip : public TGameActionVip
{
public:
    explicit TGameActionRemoveVip(const QString& Name);
};

// Type 123: open the dialog that edits a VIP entry.
class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    explicit TGameActionOpenEditVipDialog(const QString& Name);
};

} // namespace norva::input
