// The open chooser's two tries in a folder holding a design, a text file and a
// named pipe. Design files carry no extension, so both tries listed every
// file and the second chance offered the same list; now the first lists only
// the files whose first line is a design's tag, the second every file. The
// pipe is never opened: listing it must not block.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSet>
#include <QTemporaryDir>
#include <fstream>

#include "app/App.h"
#include "app/FileTypes.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/QtServices.h"

namespace {

using testing_qt::OnNextModal;

// The file names the chooser lists, once its folder has been read.
QSet<QString> Listed(QFileDialog* chooser, int atLeastInFolder) {
    auto* files = chooser->findChild<QFileSystemModel*>();
    auto* view = chooser->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!files || !view) return {};
    const QModelIndex folder = files->index(chooser->directory().absolutePath());
    testing_qt::SpinUntil([&] { return files->rowCount(folder) >= atLeastInFolder; });
    // A real wait: the chooser's file model reads the folder on a thread of its
    // own and its rows reach the view from there, not from a timer or an event
    // of the program's that a test could fire or wait on.
    testing_qt::Spin(100);
    QSet<QString> names;
    QAbstractItemModel* shown = view->model();
    for (int r = 0; r < shown->rowCount(view->rootIndex()); ++r)
        names << shown->index(r, 0, view->rootIndex()).data().toString();
    return names;
}

TEST(OpenChooser, TheFirstTryListsDesignsOnlyAndTheSecondEveryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    platform::Files::SetApplicationFolder(folder);
    App::Get().Open();
    ASSERT_TRUE(App::Get().Oskra->SaveKayakPro(folder + "/Sea Tourer"));
    { std::ofstream(folder + "/notes") << "A few lines about the hull\n5000\n"; }
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("older designs")));

    platform::qt::QtServices services;
    QSet<QString> first, second;
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        first = Listed(chooser, 3);
        chooser->reject();
    });
    EXPECT_FALSE(services.ChooseOpenFile({FileTypes::KayakMac()}, folder).has_value());
    OnNextModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        second = Listed(chooser, 3);
        chooser->reject();
    });
    EXPECT_FALSE(services.ChooseOpenFile({FileTypes::AnyFile()}, folder).has_value());

    EXPECT_EQ(first, (QSet<QString>{"Sea Tourer", "older designs"})) << "the design, and folders to go into";
    EXPECT_TRUE(second.contains("Sea Tourer"));
    EXPECT_TRUE(second.contains("notes"));
    EXPECT_TRUE(second.contains("older designs"));
    platform::Files::SetApplicationFolder({});
}

}  // namespace
