#pragma once

// The lists use the one IndexPath of the foundation.
#include "foundation/IndexPath.h"
