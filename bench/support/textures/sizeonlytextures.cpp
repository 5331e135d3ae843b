#include "support/textures/sizeonlytextures.h"
