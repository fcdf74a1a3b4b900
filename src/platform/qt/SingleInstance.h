#pragma once
// The one accessor per window class, used the same way everywhere:
// SingleInstance<winBirdview>::Get() is the open plan-view window, or a new one
// (not yet shown) when none is open, made with the arguments given (an open
// window is returned as it is, whatever they are). A closed window no longer counts as open,
// even before Qt has deleted it, so a command that closes a window and opens its
// class again gets a fresh window. The window registers itself with WindowList
// in its constructor and is deleted when it closes.
#include <QPointer>
#include <utility>

#include "platform/qt/WindowList.h"

namespace platform::qt {

template <class W>
class SingleInstance {
public:
    template <class... Args>
    static W& Get(Args&&... args) {
        if (W* open = IfOpen()) return *open;
        if (instance_) instance_->deleteLater();  // closed, but not deleted yet
        W* window = new W(std::forward<Args>(args)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
        instance_ = window;
        return *window;
    }

    // The open window of the class without making one; null when none is open.
    static W* IfOpen() {
        W* window = instance_.data();
        return window && !WindowList::IsClosed(window) ? window : nullptr;
    }

private:
    static inline QPointer<W> instance_;
};

}  // namespace platform::qt
