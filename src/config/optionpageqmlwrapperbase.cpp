#include "config/optionpageqmlwrapperbase.h"

#include "moc_optionpageqmlwrapperbase.cpp"
