#include "input/actions/gameactionreportcharacter.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionReportCharacter::TGameActionReportCharacter(int32_t Type, const QString& Name)
    : m_Type(Type)
    , m_Name(Name)
{
}

int32_t TGameActionReportCharacter::getType() const
{
    return m_Type;
}

const QString& TGameActionReportCharacter::getName() const
{
    return m_Name;
}

TGameActionReportStatement::TGameActionReportStatement(const QString& Name, uint32_t StatementID, const QString& Text)
    : TGameActionReportCharacter(GameActionType::ReportStatement, Name)
    , m_StatementID(StatementID)
    , m_Text(Text)
{
}

uint32_t TGameActionReportStatement::getStatementID() const
{
    return m_StatementID;
}

const QString& TGameActionReportStatement::getText() const
{
    return m_Text;
}

TGameActionReportHireling::TGameActionReportHireling(const QString& Name, uint32_t HirelingID)
    : TGameActionReportCharacter(GameActionType::ReportHireling, Name)
    , m_HirelingID(HirelingID)
{
}

uint32_t TGameActionReportHireling::getHirelingID() const
{
    return m_HirelingID;
}

TGameActionReportText::TGameActionReportText(const QString& Name, uint32_t TextID, const QString& Text)
    : TGameActionReportCharacter(GameActionType::ReportText, Name)
    , m_TextID(TextID)
    , m_Text(Text)
{
}

uint32_t TGameActionReportText::getTextID() const
{
    return m_TextID;
}

const QString& TGameActionReportText::getText() const
{
    return m_Text;
}

} // namespace norva::input
