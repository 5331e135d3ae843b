#include "support/soak/soak.h"

int main(int argc, char** argv)
{
    return norva::test::runSoak(argc, argv);
}
