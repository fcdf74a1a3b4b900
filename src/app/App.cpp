#include "app/App.h"

#include "app/Pref.h"
#include "model/Kayak.h"

App& App::Get() {
    static App app;
    return app;
}

App::~App() = default;

void App::Open() {
    // The preferences come first: the design's curve of areas reads them while it
    // is being built.
    oskra_.reset();
    Oskra = nullptr;
    prefer_ = std::make_unique<Pref>();
    Prefer = prefer_.get();
    oskra_ = std::make_unique<Kayak>();
    Oskra = oskra_.get();
    Oskra->UM->dimXG_Up2D = true;
}
