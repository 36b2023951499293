// Menu items captioned "-" through the Qt view: a separator line and nothing
// else, on every form's menus. Pictures of the criteria and data record
// "File" menus, open, go to the folder named by KELVORIN_SHOT_DIR.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <set>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

class MenuSeparatorTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    // Opens the form's "File" menu as the user does and saves its picture.
    void ShootFileMenu(forms::Form& form, const QString& name)
    {
        app.forms().Run([&] { form.Show(); });
        QAction* file = view.ActionOf(form.Ctl("MnuFile"));
        ASSERT_NE(file, nullptr);
        QMenu* menu = file->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(view.WindowOf(form)->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(menu->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG"));
        }
        menu->hide();
    }
};

// Qt's styles draw a separator's text as a heading beside its line: the
// "-" would stand there as a stray dash.
TEST_F(MenuSeparatorTest, EveryDashItemOfEveryFormIsALineWithoutText)
{
    app.forms().Run([&] { app.form("Form1").Ctl("Span").SetText("12"); });  // the load diagram reads it
    std::set<std::string> separators;
    for (forms::Form* form : app.forms().Forms()) {
        app.forms().Run([&] { app.forms().Load(*form); });
        for (forms::Control* item : form->Controls()) {
            if (item->Kind() != forms::ControlKind::Menu || item->Caption() != "-") continue;
            const QAction* action = view.ActionOf(*item);
            ASSERT_NE(action, nullptr) << form->Name() << "." << item->Name();
            EXPECT_TRUE(action->isSeparator()) << form->Name() << "." << item->Name();
            EXPECT_TRUE(action->text().isEmpty()) << form->Name() << "." << item->Name();
            separators.insert(form->Name() + "." + item->Name());
        }
    }
    for (const char* named : {"Form1.hypbreak", "Form1.MnuHyfin", "Form1.Mnuhifen", "Form6.MnuSeparator",
                              "Form6.Mnuline", "Form6.AaSpace", "Form7.Mnuhyphen", "Form12.ahyphen"}) {
        EXPECT_TRUE(separators.contains(named)) << named;
    }
}

TEST_F(MenuSeparatorTest, CriteriaAndDataRecordFileMenusOpen)
{
    ShootFileMenu(app.form("Form1"), QStringLiteral("Form1_file_menu"));
    ShootFileMenu(app.form("Form6"), QStringLiteral("Form6_file_menu"));
}

}  // namespace
}  // namespace kelvorin::gui::testing
