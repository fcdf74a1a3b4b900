#pragma once
// The first of the largest of a row of values, kept up to date as values
// change: a tournament over the row, so that a change costs the height of the
// tree, not a scan of the row. The first wins a tie, as a scan from the start
// that takes only a strictly larger value finds it; a value that is not above
// `floor` (NaN among them) is never found, as such a scan starting at `floor`
// never takes it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class FirstLargestTree {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    FirstLargestTree() = default;
    FirstLargestTree(size_t count, double floor) : floor_(floor) {
        while (leaves_ < count) leaves_ *= 2;
        nodes_.assign(2 * leaves_, Node{});
    }

    // Sets value i; Settle() then brings the tree up to date.
    void Set(size_t i, double value) {
        Node& leaf = nodes_[leaves_ + i];
        leaf.value = value > floor_ ? value : kBelow;
        leaf.index = leaf.value > floor_ ? i : kNone;
        if (i < low_) low_ = i;
        if (i > high_ || high_ == kNone) high_ = i;
    }

    // Recomputes the matches above the values set since the last call.
    void Settle() {
        if (high_ == kNone) return;
        for (size_t lo = (leaves_ + low_) / 2, hi = (leaves_ + high_) / 2; lo >= 1; lo /= 2, hi /= 2) {
            for (size_t n = lo; n <= hi; ++n) {
                const Node& a = nodes_[2 * n];
                const Node& b = nodes_[2 * n + 1];
                nodes_[n] = b.value > a.value ? b : a;
            }
            if (lo == 1) break;
        }
        low_ = static_cast<size_t>(-1);
        high_ = kNone;
    }

    // The index of the first of the largest, kNone when no value is above the floor.
    size_t First() const { return nodes_.size() > 1 ? nodes_[1].index : kNone; }
    double Largest() const { return nodes_.size() > 1 ? nodes_[1].value : kBelow; }

private:
    static constexpr double kBelow = -std::numeric_limits<double>::infinity();
    struct Node {
        double value = kBelow;
        size_t index = kNone;
    };
    double floor_ = 0;
    size_t leaves_ = 1;
    std::vector<Node> nodes_;
    size_t low_ = static_cast<size_t>(-1), high_ = kNone;
};
