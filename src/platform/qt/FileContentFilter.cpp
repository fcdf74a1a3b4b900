/*
 * Turns each row of the chooser's model into a path and lets the given test decide whether it
 * shows.
 */
#include "platform/qt/FileContentFilter.h"

#include <QFile>
#include <QFileSystemModel>

namespace platform::qt {

FileContentFilter::FileContentFilter(std::function<bool(const Path&)> accepts, QObject* parent)
    : QSortFilterProxyModel(parent), accepts_(std::move(accepts)) {}

bool FileContentFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without a file-system model or a test there is nothing to judge by, so the row stays.
    if (!files || !accepts_) return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    // Folders stay, so the person can go where the designs are.
    if (files->isDir(index)) return true;
    return accepts_(Path(QFile::encodeName(files->filePath(index)).toStdString()));
}

}  // namespace platform::qt
