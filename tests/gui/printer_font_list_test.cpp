// The printer's font list as the default settings form and the printout font
// form offer it. Qt lists a family that more than one foundry supplies once
// for each ("Nimbus Sans [urw]", "Nimbus Sans [URW ]", "Nimbus Sans [UKWN]");
// the list offers it once by its plain name, and a page set in that name
// prints in that family.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "gui/printer_font_families.h"
#include "gui/qt_printer.h"
#include "platform/temp_folder.h"
#include "qt_app.h"

namespace kelvorin::gui {
namespace {

TEST(PrinterFontFamilies, EachFamilyOnceByItsPlainName)
{
    const QStringList listed{"C059 [urw]",         "C059 [UKWN]",        "DejaVu Sans",
                             "Nimbus Sans [UKWN]", "Nimbus Sans [URW ]", "Nimbus Sans [urw]",
                             "Nimbus Sans Narrow [urw]", "Nimbus Sans Narrow [UKWN]", "Sans Serif"};
    EXPECT_EQ(PlainFamilyNames(listed),
              (std::vector<std::string>{"C059", "DejaVu Sans", "Nimbus Sans", "Nimbus Sans Narrow", "Sans Serif"}));
}

// Liberation Sans once more, from a second foundry: the same font with
// another vendor in its OS/2 table, as a second package of it would be.
class SecondFoundryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::QtApp();
        QByteArray font = InstalledFont("LiberationSans-Regular.ttf");
        if (font.isEmpty()) GTEST_SKIP() << "Liberation Sans is not installed";
        ASSERT_TRUE(SetVendor(font, "KLVN"));
        id_ = QFontDatabase::addApplicationFontFromData(font);
        ASSERT_GE(id_, 0);
        ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans [KLVN]")))
            << "Qt no longer lists a family by its foundries";
    }
    void TearDown() override
    {
        if (id_ >= 0) QFontDatabase::removeApplicationFont(id_);
    }

private:
    static QByteArray InstalledFont(const QString& file)
    {
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
        folders << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
        for (const QString& folder : folders) {
            QDirIterator it(folder, {file}, QDir::Files, QDirIterator::Subdirectories);
            if (!it.hasNext()) continue;
            QFile found(it.next());
            if (found.open(QIODevice::ReadOnly)) return found.readAll();
        }
        return {};
    }
    // The four letters of the OS/2 table's vendor, which the system's font
    // configuration takes as the foundry.
    static bool SetVendor(QByteArray& font, const char (&vendor)[5])
    {
        constexpr qsizetype kVendorAt = 58;
        const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
        const int tables = qFromBigEndian<quint16>(bytes + 4);
        for (int i = 0; i < tables; ++i) {
            const uchar* entry = bytes + 12 + 16 * i;
            if (QByteArray(reinterpret_cast<const char*>(entry), 4) != "OS/2") continue;
            font.replace(qFromBigEndian<quint32>(entry + 8) + kVendorAt, 4, vendor);
            return true;
        }
        return false;
    }

    int id_ = -1;
};

TEST_F(SecondFoundryTest, TheFamilyIsOfferedOnceByItsPlainName)
{
    QtPrinter printer;
    const std::vector<std::string> fonts = printer.FontNames();
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Liberation Sans"), 1);
    for (const std::string& font : fonts) {
        EXPECT_FALSE(font.ends_with(']')) << font;
    }
    // The name users know still comes first where Liberation Sans prints
    // in its place.
    ASSERT_FALSE(fonts.empty());
    if (!QFontDatabase::families().contains(QStringLiteral("Arial"))) {
        EXPECT_EQ(fonts.front(), "Arial");
    }
}

TEST_F(SecondFoundryTest, APageSetInThePlainNamePrintsInThatFamily)
{
    EXPECT_EQ(PlainFamilyName(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family()), "Liberation Sans");
    platform::TempFolder folder;
    const std::string pdf = (std::filesystem::path(folder.path()) / "page.pdf").string();
    QtPrinter printer;
    printer.SetOutputFile(pdf);
    printer.SetFontName("Liberation Sans");
    ASSERT_TRUE(printer.Print("Span"));
    ASSERT_TRUE(printer.EndDoc());
    QFile page(QString::fromStdString(pdf));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("+LiberationSans")) << "the page names no Liberation Sans font";
}

}  // namespace
}  // namespace kelvorin::gui
