#include "ReaderScreens.h"

void registerReaderScreens()
{
}
