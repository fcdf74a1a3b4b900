#pragma once
// What a file chooser lists when names cannot tell a file's type: folders, and
// the files whose content the test accepts. Laid over the chooser's file-system
// model; the test runs for each file the chooser lists, so it must be bounded
// and never block (no pipe or device is opened).
#include <QSortFilterProxyModel>
#include <functional>

#include "platform/Files.h"

namespace platform::qt {

class FileContentFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    FileContentFilter(std::function<bool(const Path&)> accepts, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::function<bool(const Path&)> accepts_;
};

}  // namespace platform::qt
