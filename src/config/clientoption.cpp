#include "config/clientoption.h"

#include <QHash>

#include <stdexcept>
#include <unordered_map>

namespace norva::config
{
namespace
{

struct TClientOptionInfo
{
    QString Name;
    EClientOptionType Type;
};

const std::unordered_map<EClientOption, TClientOptionInfo>& clientOptionInfos()
{
    static const std::unordered_map<EClientOption, TClientOptionInfo> Infos = {
#define NORVA_CLIENT_OPTION_INFO(Id, Name, Type, Default)                                                              \
    {EClientOption::Name, {QStringLiteral(#Name), EClientOptionType::Type}},
        NORVA_CLIENT_OPTIONS(NORVA_CLIENT_OPTION_INFO)
#undef NORVA_CLIENT_OPTION_INFO
    };
    return Infos;
}

const TClientOptionInfo& clientOptionInfo(EClientOption Option)
{
    const auto& Infos = clientOptionInfos();
    const auto Found = Infos.find(Option);
    if (Found == Infos.end())
    {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return Found->second;
}

} // namespace

const QString& getClientOptionName(EClientOption Option)
{
    return clientOptionInfo(Option).Name;
}

EClientOptionType getClientOptionType(EClientOption Option)
{
    return clientOptionInfo(Option).Type;
}

bool findClientOptionByName(const QString& Name, EClientOption& Option)
{
    static const QHash<QString, EClientOption> Ids = []
    {
        QHash<QString, EClientOption> Result;
        for (const auto& [Id, Info] : clientOptionInfos())
        {
            Result.insert(Info.Name, Id);
        }
        return Result;
    }();
    const auto Found = Ids.constFind(Name);
    if (Found == Ids.constEnd())
    {
        return false;
    }
    Option = Found.value();
    return true;
}

} // namespace norva::config
