/*
 * Converts the model's fonts and colours to Qt. ToQFont gives Qt a family list with metric
 * look-alikes plus a style hint. ApplyColors overlays a control's colours on the application
 * palette for the widget.
 */
#include "gui/qt_style.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "forms/control.h"
#include "gui/display_text.h"

namespace kelvorin::gui {
namespace {

// Metric look-alikes of the classic Windows fonts.
QStringList LookAlikes(const QString& name)
{
    // Names compare case-blind, and an unknown name gets no extra families.
    const QString lower = name.toLower();
    if (lower == QLatin1String("ms sans serif") || lower == QLatin1String("microsoft sans serif")) {
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    }
    if (lower == QLatin1String("arial")) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    }
    if (lower == QLatin1String("times new roman")) {
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")};
    }
    if (lower == QLatin1String("courier new") || lower == QLatin1String("courier")) {
        return {QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono")};
    }
    return {};
}

QFont::StyleHint HintFor(const QString& name)
{
    const QString lower = name.toLower();
    // The hint steers Qt's own fallback when none of the listed families is installed: "Times New
    // Roman" gives Serif, "Courier New" gives TypeWriter, and anything else gives SansSerif.
    if (lower.contains(QLatin1String("times")) || lower.contains(QLatin1String("roman"))) return QFont::Serif;
    if (lower.contains(QLatin1String("courier"))) return QFont::TypeWriter;
    return QFont::SansSerif;
}

}  // namespace

QColor ToQColor(const forms::Color& color) { return QColor(color.red, color.green, color.blue); }

QFont ToQFont(const forms::Font& font)
{
    const QString name = ToQString(font.name);
    QFont qt;
    // The named family comes first, so it wins wherever it is installed; the look-alikes follow in
    // order.
    QStringList families{name};
    families += LookAlikes(name);
    qt.setFamilies(families);
    qt.setStyleHint(HintFor(name));
    // Zero or negative sizes fall back to 8.25 points.
    qt.setPointSizeF(font.size > 0 ? font.size : 8.25);
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setUnderline(font.underline);
    return qt;
}

void ApplyColors(QWidget& widget, const forms::Control& control)
{
    QPalette palette = QApplication::palette(&widget);
    if (const auto& fore = control.ForeColor()) {
        const QColor color = ToQColor(*fore);
        // Fore colours go only to the Active and Inactive groups, so disabled widgets keep the
        // system's greyed text.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Active, role, color);
            palette.setColor(QPalette::Inactive, role, color);
        }
    }
    if (const auto& back = control.BackColor()) {
        const QColor color = ToQColor(*back);
        // Back colours go to every colour group.
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, color);
    }
    widget.setPalette(palette);
}

}  // namespace kelvorin::gui
