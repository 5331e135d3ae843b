#include "news/newsdata.h"

namespace norva::news
{

void registerNewsDataMetaType()
{
    qRegisterMetaType<std::shared_ptr<norva::news::TNewsData>>("std::shared_ptr<norva::news::TNewsData>");
    qRegisterMetaType<ENewsCategory>("norva::news::ENewsCategory");
    qRegisterMetaType<ENewsType>("norva::news::ENewsType");
}

} // namespace norva::news
