#pragma once
// The core half of the application object: the preferences, the current design
// and the dialog channel of the modal questions. Menus and windows are the GUI
// half. One object exists from start-up to the end of the run.
#include <cstdint>
#include <memory>
#include <string>

class Kayak;
class Pref;

class App {
public:
    static App& Get();

    // Creates the preferences (reading their file), then the generic design.
    // Called once at start-up; tests call it to start from a fresh state.
    void Open();

    Pref* Prefer = nullptr;  // owned below
    Kayak* Oskra = nullptr;  // owned below

    // Dialog channel: the last question's text, default button (1 first, 2 second,
    // other none), title and answer. Nothing clears it between questions.
    std::string sGlobalMessage;
    int32_t iGlobalInteger = 0;
    std::string sGlobalWindowTitle;
    bool fGlobalBoolean = false;

    ~App();

private:
    App() = default;
    std::unique_ptr<Pref> prefer_;
    std::unique_ptr<Kayak> oskra_;
};
