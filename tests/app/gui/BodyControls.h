// The named controls a window shows on its body, for the rules that no
// control lies over another and none off the body. The controls of group
// boxes and tab pages follow their container.
#pragma once

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace body_controls {

inline std::vector<QWidget*> Shown(const QWidget& body) {
    std::vector<QWidget*> shown;
    for (QWidget* c : body.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&body) && !c->objectName().isEmpty()) shown.push_back(c);
    return shown;
}

// The pairs of shown controls that overlap, by name.
inline std::set<std::pair<std::string, std::string>> Overlaps(const QWidget& body) {
    const std::vector<QWidget*> shown = Shown(body);
    std::set<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                pairs.insert(std::minmax(shown[i]->objectName().toStdString(), shown[j]->objectName().toStdString()));
    return pairs;
}

// The overlaps that `now` has and `before` had not, one a line.
inline std::string Added(const std::set<std::pair<std::string, std::string>>& before,
                         const std::set<std::pair<std::string, std::string>>& now) {
    std::string added;
    for (const auto& [a, b] : now)
        if (!before.count({a, b})) added += a + " over " + b + "\n";
    return added;
}

// The shown controls not wholly on the body, or with no room left, one a line
// ("name at x,y wxh"), but for those that `layouts` names so.
inline std::string OffTheBodyBeyond(const QWidget& body, const std::string& layouts) {
    std::string off;
    for (QWidget* c : Shown(body)) {
        const std::string name = c->objectName().toStdString();
        const QRect r = c->geometry();
        if (layouts.find(name + " at ") != std::string::npos) continue;
        if (r.isEmpty() || !body.rect().contains(r))
            off += name + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                   std::to_string(r.width()) + "x" + std::to_string(r.height()) + "\n";
    }
    return off;
}
inline std::string OffTheBody(const QWidget& body) { return OffTheBodyBeyond(body, ""); }

}  // namespace body_controls
