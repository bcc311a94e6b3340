// GDI: objects, device contexts, the raster engine, palette manager, text, DIBs.
#pragma once

#include "platform/win16/types.h"
