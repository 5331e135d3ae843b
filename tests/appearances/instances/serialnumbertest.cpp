#include "instancestestsupport.h"

namespace
{

using namespace norva::appearances;

// Alone in its executable, so this is the first instance the process creates.
TEST(AppearanceInstanceSerialNumber, FirstInstanceOfTheProcessIsOne)
{
    const TAppearanceType Type = norva::test::makeObjectType({});
    EXPECT_EQ(TAppearanceInstance(Type, {}).getSerialNumber(), 1);
    EXPECT_EQ(TAppearanceInstance(Type, {}).getSerialNumber(), 2);
}

} // namespace
