#include "ReaderScreens.h"

#include "endpage/EndPageScreens.h"

void registerReaderScreens()
{
    registerEndPageScreens();
}
