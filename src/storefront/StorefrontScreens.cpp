#include "StorefrontScreens.h"

void registerStorefrontScreens()
{
}
