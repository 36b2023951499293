#pragma once
// The controls Qt has no widget for, painted here: the 3-D panel with its
// bevel, caption and flood bar; lines; shapes; pictures.

#include <QColor>
#include <QLineF>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "forms/drawing.h"

namespace kelvorin::gui {

enum class Bevel { None, Raised, Sunken };

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    void SetBevel(Bevel bevel);
    // The flood bar: shown or not, its percentage and colour.
    void SetFlood(bool shown, int percent, const QColor& color);
    bool FloodShown() const { return flood_shown_; }
    int FloodPercent() const { return flood_percent_; }
    Bevel GetBevel() const { return bevel_; }
    const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Inside() const;
    QString ShownText() const;

    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    bool flood_shown_ = false;
    int flood_percent_ = 0;
    QColor flood_color_;
};

// A line between two points of the widget, which spans the line's box.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent = nullptr);
    void SetLine(const QLineF& line, double width, const QColor& color);
    const QLineF& Line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF line_;
    double width_ = 1;
    QColor color_;
};

enum class ShapeOutline { Rectangle, Square, Oval, Circle, RoundedRectangle };

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent = nullptr);
    void SetShape(ShapeOutline outline, double width, const QColor& color, std::optional<QColor> fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeOutline outline_ = ShapeOutline::Rectangle;
    double width_ = 1;
    QColor color_;
    std::optional<QColor> fill_;
};

// A picture box or image: a drawn picture, a thin frame when bordered.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent = nullptr);
    void SetPicture(std::string name);
    // A drawing the program makes, shown over the named picture.
    void SetDrawing(forms::Drawing drawing);
    void SetBordered(bool bordered);
    const std::string& PictureName() const { return picture_; }
    const forms::Drawing& GetDrawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string picture_;
    forms::Drawing drawing_;
    bool bordered_ = false;
};

}  // namespace kelvorin::gui
