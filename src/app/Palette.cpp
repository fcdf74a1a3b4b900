#include "app/Palette.h"

Palette::Palette() = default;
