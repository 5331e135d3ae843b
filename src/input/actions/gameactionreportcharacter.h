#pragma once

#include "input/actions/igameaction.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// A report about a character, named by its name: its name (147) or its use of a bot (148); the
// derived kinds report a statement, a text or a hireling.
class TGameActionReportCharacter : public IGameAction
{
public:
    TGameActionReportCharacter(int32_t Type, const QString& Name);

    int32_t getType() const override;
    const QString& getName() const;

private:
    int32_t m_Type;
    QString m_Name;
};

// Type 146: report a statement in the chat: its speaker, its id and its text.
class TGameActionReportStatement : public TGameActionReportCharacter
{
public:
    TGameActionReportStatement(const QString& Name, uint32_t StatementID, const QString& Text);

    uint32_t getStatementID() const;
    const QString& getText() const;

private:
    uint32_t m_StatementID;
    QString m_Text;
};

// Type 149: report a hireling's name: the name and the hireling's creature id.
class TGameActionReportHireling : public TGameActionReportCharacter
{
public:
    TGameActionReportHireling(const QString& Name, uint32_t HirelingID);

    uint32_t getHirelingID() const;

private:
    uint32_t m_HirelingID;
};

// Type 150: report a text written on an object: its author, the id of the text and the text.
class TGameActionReportText : public TGameActionReportCharacter
{
public:
    TGameActionReportText(const QString& Name, uint32_t TextID, const QString& Text);

    uint32_t getTextID() const;
    const QString& getText() const;

private:
    uint32_t m_TextID;
    QString m_Text;
};

} // namespace norva::input
