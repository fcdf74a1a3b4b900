/*
 * Holds the one pointer through which callers reach the services, starting at a headless object
 * that answers at once. Svc reads the pointer on each call, so a reference kept from before
 * InstallServices still means the former object.
 */
#include "platform/Services.h"

#include <iostream>

namespace platform {
namespace {

// Used before the program installs its services: never blocks, always safe.
class HeadlessServices : public Services {
public:
    void MessageBox(const std::string& text) override { std::cerr << text << '\n'; }
    bool AskYesNo(const std::string&, int32_t, const std::string&) override { return false; }
    // AskSaveChanges has no override here: the base class answers Cancel.
    bool AskOKCancel(const std::string&, int32_t, const std::string&) override { return false; }
    void Beep() override {}
    bool KeyDown(int32_t) override { return false; }
    bool ShiftDown() override { return false; }
    bool ControlDown() override { return false; }
    void ClearFocus() override {}
    bool PickColor(Color&, const std::string&) override { return false; }
    std::optional<Path> ChooseOpenFile(const std::vector<FileType>&, const Path&) override { return std::nullopt; }
    std::optional<Path> ChooseSaveFile(const std::string&, const FileType&, const Path&) override {
        return std::nullopt;
    }
    std::vector<std::string> OpenWindowClasses() override { return {}; }
    void Speak(const std::string&) override {}
    bool SpeechBusy() override { return false; }
    void YieldToEvents() override {}
};

HeadlessServices headless;
Services* installed = &headless;

}  // namespace

Services& Svc() { return *installed; }

DialogChannel& Dialog() {
    // Built on the first call and shared by all later ones.
    static DialogChannel channel;
    return channel;
}

// Only the pointer is stored, so an installed object must be replaced before it is destroyed.
void InstallServices(Services* services) { installed = services ? services : &headless; }

}  // namespace platform
