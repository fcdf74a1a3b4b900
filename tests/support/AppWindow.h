#pragma once
// A window as the application makes it: the open one of its class, or a new
// one given the application's own design and preferences.
#include "app/App.h"
#include "platform/qt/SingleInstance.h"

template <class W>
W& AppWindow() {
    return platform::qt::SingleInstance<W>::Get(App::Get().Inputs());
}
