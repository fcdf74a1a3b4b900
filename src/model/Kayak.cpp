#include "model/Kayak.h"

Kayak::Kayak() : UM(std::make_unique<UpToDateManager>()), PAL(std::make_unique<Palette>()) {}

Kayak::~Kayak() = default;
