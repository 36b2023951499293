// The folders of the Qt platform: the user's files start in the user's home
// folder (here a fake one, through HOME), the next dialog in the folder of
// the last file chosen, while the program's own files stay in the program
// folder, which the start-up form makes current. The dialogs are answered
// as a user would, from inside their own event loop.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "gui/qt_platform.h"
#include "platform/temp_folder.h"
#include "qt_app.h"
#include "shell/defaults_file.h"

namespace kelvorin::gui {
namespace {

namespace fs = std::filesystem;

// HOME and the current folder for one test, put back afterwards.
class FakeHome {
public:
    explicit FakeHome(const std::string& home) : folder_(fs::current_path())
    {
        if (const char* old = std::getenv("HOME")) old_ = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~FakeHome()
    {
        if (old_) {
            setenv("HOME", old_->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
        fs::current_path(folder_);
    }
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

private:
    std::optional<std::string> old_;
    fs::path folder_;
};

std::string Canonical(const QString& folder) { return QDir(folder).canonicalPath().toStdString(); }
std::string Canonical(const std::string& folder) { return Canonical(QString::fromStdString(folder)); }

// Acts on the modal dialog that opens next, once it runs.
void AnswerNextDialog(std::function<void(QDialog&)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

const platform::FileDialogRequest kSaveCriteria{"Save Beam Criteria As", "*.CRI",
                                                "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|", 2, "CRI", true};
const platform::FileDialogRequest kOpenCriteria{"Open Beam Criteria File", "*.CRI",
                                                "All Files (*.*)|*.*|Kelvorin Files (*.CRI)|*.CRI|", 2, "", false};

class QtPlatformFolders : public ::testing::Test {
protected:
    QApplication& qt = testing::QtApp();
    platform::TempFolder home;
    FakeHome fake{home.path()};
    QtPlatform platform;

    // As the start-up form leaves it.
    void SetUp() override { ASSERT_TRUE(platform.SetCurrentFolder(platform.ProgramFolder())); }
};

TEST_F(QtPlatformFolders, FirstDialogOpensInHomeTheNextInTheLastFilesFolder)
{
    const fs::path jobs = fs::path(home.path()) / "jobs";
    fs::create_directory(jobs);
    std::string opened;
    AnswerNextDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        opened = Canonical(files.directory().absolutePath());
        files.selectFile(QString::fromStdString((jobs / "beam.CRI").string()));
        dialog.accept();  // as the Save button does
    });
    const std::optional<std::string> chosen = platform.SaveFileDialog(kSaveCriteria);
    EXPECT_EQ(opened, Canonical(home.path()));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Canonical(fs::path(*chosen).parent_path().string()), Canonical(jobs.string()));

    AnswerNextDialog([&](QDialog& dialog) {
        opened = Canonical(dynamic_cast<QFileDialog&>(dialog).directory().absolutePath());
        dialog.reject();
    });
    EXPECT_EQ(platform.OpenFileDialog(kOpenCriteria), std::nullopt);
    EXPECT_EQ(opened, Canonical(jobs.string()));

    // The program's own file is where it was, whatever folder is current.
    EXPECT_EQ(shell::DefaultsFilePath(platform),
              (fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Kelvorin2025.ini").string());
}

TEST_F(QtPlatformFolders, PdfOfAPrintStartsInTheHomeFolder)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed: no PDF file";
    AnswerNextDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(platform.PrintDialog({false, 1, platform::Orientation::Portrait}), std::nullopt);
    const QString pdf = platform.qtPrinter().device().outputFileName();
    EXPECT_EQ(Canonical(QFileInfo(pdf).path()), Canonical(home.path())) << pdf.toStdString();
}

}  // namespace
}  // namespace kelvorin::gui
