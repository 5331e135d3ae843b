#include "gamewindow/reportviolationreasons.h"

#include <array>

namespace norva::gamewindow
{

namespace
{

// The server's reason codes.
constexpr int32_t NameOffensive = 0;
constexpr int32_t NameForbiddenAdvertising = 2;
constexpr int32_t NameUnsuitable = 3;
constexpr int32_t NameSupportingViolation = 4;
constexpr int32_t StatementOffensive = 5;
constexpr int32_t StatementSpamming = 6;
constexpr int32_t StatementForbiddenAdvertising = 7;
constexpr int32_t StatementOfftopicPublic = 8;
constexpr int32_t StatementLanguageRestriction = 9;
constexpr int32_t StatementDisclosingData = 10;
constexpr int32_t StatementSupportingViolation = 11;
constexpr int32_t CheatingBugAbuse = 12;
constexpr int32_t CheatingUnofficialSoftware = 13;
constexpr int32_t OrlwickPretending = 14;
constexpr int32_t OrlwickSlanderingAgitating = 15;
constexpr int32_t OrlwickFalseInformation = 16;
constexpr int32_t LegalHacking = 18;
constexpr int32_t LegalAttackingService = 19;
constexpr int32_t LegalLawRegulations = 20;

constexpr int32_t ReasonKindName = 0;
constexpr int32_t ReasonKindStatement = 1;
constexpr int32_t ReasonKindBot = 2;
constexpr int32_t ReasonKindHireling = 3;
constexpr int32_t ReasonKindText = 4;

struct TReportViolationReasonRow
{
    const char* caption;
    const char* example;
    int32_t reason;
    // Whether a text report offers it too (statement rows only).
    bool forTexts;
};

const std::array<TReportViolationReasonRow, 11> NameReasonRows = {{
    {"insulting_reason_caption", "insulting_name_example", NameOffensive, false},
    {"racist_reason_caption", "racist_name_example", NameOffensive, false},
    {"sexually_related_reason_caption", "sexually_related_name_example", NameOffensive, false},
    {"drug_related_reason_caption", "drug_related_name_example", NameOffensive, false},
    {"harassing_reason_caption", "harassing_name_example", NameOffensive, false},
    {"generally_objectionable_reason_caption", "generally_objectionable_name_example", NameOffensive, false},
    {"advertising_brand_reason_caption", "advertising_brand_name_example", NameForbiddenAdvertising, false},
    {"advertising_rl_reason_caption", "advertising_rl_name_example", NameForbiddenAdvertising, false},
    {"advertising_money_reason_caption", "advertising_money_name_example", NameForbiddenAdvertising, false},
    {"religious_political_reason_caption", "religious_political_name_example", NameUnsuitable, false},
    {"supporting_rule_violation_reason_caption", "supporting_rule_violation_name_example", NameSupportingViolation,
     false},
}};

const std::array<TReportViolationReasonRow, 27> StatementReasonRows = {{
    {"insulting_reason_caption", "insulting_statement_example", StatementOffensive, true},
    {"racist_reason_caption", "racist_statement_example", StatementOffensive, true},
    {"sexually_related_reason_caption", "sexually_related_statement_example", StatementOffensive, true},
    {"drug_related_reason_caption", "drug_related_statement_example", StatementOffensive, true},
    {"harassing_reason_caption", "harassing_statement_example", StatementOffensive, true},
    {"generally_objectionable_reason_caption", "generally_objectionable_statement_example", StatementOffensive, true},
    {"duplicated_statement_reason_caption", "duplicated_statement_statement_example", StatementSpamming, false},
    {"badly_formatted_nonsensical_reason_caption", "badly_formatted_nonsensical_statement_example", StatementSpamming,
     false},
    {"advertising_brand_reason_caption", "advertising_brand_statement_example", StatementForbiddenAdvertising, true},
    {"advertising_rl_reason_caption", "advertising_rl_statement_example", StatementForbiddenAdvertising, true},
    {"advertising_money_reason_caption", "advertising_money_statement_example", StatementForbiddenAdvertising, true},
    {"religious_political_reason_caption", "religious_political_statement_example", StatementOfftopicPublic, true},
    {"off_topic_reason_caption", "off_topic_statement_example", StatementOfftopicPublic, false},
    {"violating_language_restriction_reason_caption", "violating_language_restriction_statement_example",
     StatementLanguageRestriction, false},
    {"disclosing_personal_data_reason_caption", "disclosing_personal_data_statement_example", StatementDisclosingData,
     true},
    {"supporting_rule_violation_reason_caption", "supporting_rule_violation_statement_example",
     StatementSupportingViolation, true},
    {"bug_abuse_reason_caption", "bug_abuse_statement_example", CheatingBugAbuse, true},
    {"using_unofficial_software_to_play_reason_caption", "using_unofficial_software_to_play_statement_example",
     CheatingUnofficialSoftware, true},
    {"pretending_to_be_orlwick_reason_caption", "pretending_to_be_orlwick_statement_example", OrlwickPretending, true},
    {"wrong_information_about_orlwick_reason_caption", "wrong_information_about_orlwick_statement_example",
     OrlwickSlanderingAgitating, true},
    {"boycott_orlwick_reason_caption", "boycott_orlwick_statement_example", OrlwickSlanderingAgitating, true},
    {"false_information_to_orlwick_reason_caption", "false_information_to_orlwick_statement_example",
     OrlwickFalseInformation, false},
    {"account_theft_reason_caption", "account_theft_statement_example", LegalHacking, true},
    {"attacking_orlwick_reason_caption", "attacking_orlwick_statement_example", LegalAttackingService, true},
    {"applicable_law_reason_caption", "applicable_law_statement_example", LegalLawRegulations, true},
    {"norva_service_agreement_reason_caption", "norva_service_agreement_statement_example", LegalLawRegulations, true},
    {"right_third_party_reason_caption", "right_third_party_statement_example", LegalLawRegulations, true},
}};

const TReportViolationReasonRow BotReasonRow = {"using_unofficial_software_to_play_reason_caption",
                                                "using_unofficial_software_to_play_bot_example",
                                                CheatingUnofficialSoftware, false};

TReportViolationReason translatedReason(const TReportViolationReasonRow& Row)
{
    return {qtTrId(Row.caption), qtTrId(Row.example), Row.reason};
}

template <std::size_t N>
std::vector<TReportViolationReason> translatedReasonRows(const std::array<TReportViolationReasonRow, N>& Rows,
                                                         bool OnlyForTexts)
{
    std::vector<TReportViolationReason> Reasons;
    Reasons.reserve(N);
    for (const TReportViolationReasonRow& Row : Rows)
    {
        if (!OnlyForTexts || Row.forTexts)
        {
            Reasons.push_back(translatedReason(Row));
        }
    }
    return Reasons;
}

} // namespace

std::vector<TReportViolationReason> reportViolationReasons(int32_t Kind)
{
    switch (Kind)
    {
    case ReasonKindName:
    case ReasonKindHireling:
        return translatedReasonRows(NameReasonRows, false);
    case ReasonKindStatement:
        return translatedReasonRows(StatementReasonRows, false);
    case ReasonKindText:
        return translatedReasonRows(StatementReasonRows, true);
    case ReasonKindBot:
        return {translatedReason(BotReasonRow)};
    default:
        return {};
    }
}

} // namespace norva::gamewindow
