// The picture of the column on Form18: the cross-section with its two
// planes D1 and D2 over the elevation with the unbraced heights L1 and L2.
// The ply lines and bolts of a built-up column are hidden until a built-up
// type is chosen.

#include "columns/column_criteria_design.h"

namespace kelvorin::columns::design {
namespace {

using forms::Box;
using forms::Control;
using forms::ControlKind;

Control& Line(forms::Form& form, const char* name, std::int16_t index, float x1, float y1, float x2, float y2)
{
    Control& line = form.Add(ControlKind::Line, name, index);
    line.SetLineEnds(x1, y1, x2, y2);
    return line;
}

Control& Outline(forms::Form& form, const char* name, Box box, forms::ShapeKind shape)
{
    Control& outline = form.Add(ControlKind::Shape, name);
    outline.Move(box.left, box.top, box.width, box.height);
    outline.SetShape(shape);
    return outline;
}

void PictureLabel(forms::Form& form, const char* name, const char* caption, Box box)
{
    form.AddPlaced(ControlKind::Label, name, caption, box, nullptr).SetAlignment(forms::Alignment::Center);
}

// The cross-section: four plies side by side when built up, a bolt pair in each.
void CrossSection(forms::Form& form, Box box)
{
    Outline(form, "Shape1", box, forms::ShapeKind::Rectangle);
    const float ply = box.width / 4;
    for (std::int16_t i = 0; i < 3; ++i) {
        const float x = box.left + ply * static_cast<float>(i + 1);
        Line(form, "Line19", i, x, box.top, x, box.top + box.height).SetVisible(false);
    }
    constexpr float kBolt = 90;
    for (std::int16_t i = 0; i < 8; ++i) {
        const float x = box.left + ply * static_cast<float>(i % 4) + (ply - kBolt) / 2;
        const float y = box.top + (i < 4 ? box.height / 4 : box.height * 3 / 4) - kBolt / 2;
        Control& bolt = form.Add(ControlKind::Shape, "bolt", i);
        bolt.Move(x, y, kBolt, kBolt);
        bolt.SetShape(forms::ShapeKind::Oval);
        bolt.SetVisible(false);
    }
    PictureLabel(form, "Label18", "D1", {box.left, box.top + box.height + 30, box.width, 225});
    PictureLabel(form, "Label19", "D2", {box.left + box.width + 45, box.top + box.height / 2 - 110, 300, 225});
}

// The elevation: the post, its height marks and the bracing planes.
void Elevation(forms::Form& form, Box post)
{
    Outline(form, "Shape2", post, forms::ShapeKind::Rectangle);
    const float bottom = post.top + post.height;
    const float left_mark = post.left - 240;
    const float right_mark = post.left + post.width + 240;
    Line(form, "Line1", -1, left_mark, post.top, left_mark, bottom);
    Line(form, "Line2", -1, left_mark - 90, post.top, left_mark + 90, post.top);
    Line(form, "Line3", -1, left_mark - 90, bottom, left_mark + 90, bottom);
    Line(form, "Line4", -1, right_mark, post.top, right_mark, bottom);
    Line(form, "Line5", -1, right_mark - 90, post.top, right_mark + 90, post.top);
    Line(form, "Line6", -1, right_mark - 90, bottom, right_mark + 90, bottom);
    Line(form, "Line7", -1, post.left - 600, bottom + 15, post.left + post.width + 600, bottom + 15);
    const float middle = post.top + post.height / 2 - 110;
    PictureLabel(form, "Label20", "L1 Ht", {left_mark - 660, middle, 600, 225});
    PictureLabel(form, "Label21", "L2 Ht", {right_mark + 60, middle, 600, 225});
}

}  // namespace

void DesignColumnPicture(forms::Form& form, Box area)
{
    const float centre = area.left + area.width / 2;
    constexpr float kSection = 1200;
    CrossSection(form, {centre - kSection / 2, area.top + 120, kSection, 600});
    Elevation(form, {centre - 180, area.top + 1320, 360, area.height - 1440});
}

}  // namespace kelvorin::columns::design
