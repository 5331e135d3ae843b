#include "client/gameapplication.h"

int main(int argc, char** argv)
{
    norva::client::TGameApplication Application(argc, argv);
    Application.start();
    norva::client::TGameApplication::exec();
    return 0;
}
