/*
 * Builds and drives the standard-sizes picker: two frames at the same box, one for sawn lumber and
 * one for glued-laminated beams, each with breadth and depth lists, a net row and insert and
 * cancel buttons. On load it reads the notch tool's member list to pick which frame to show and
 * fill. List clicks write net sizes from the size tables into the net labels, and insert copies
 * those two captions into the tool's breadth and depth boxes and unloads the picker. Design runs
 * before wiring, because WireStdSizesForm finds each control by the name the design gave it.
 */
#include "notch/std_sizes_form.h"

#include <optional>
#include <string>
#include <string_view>

#include "notch/std_sizes_tables.h"

namespace kelvorin::notch {
namespace {

using forms::Alignment;
using forms::Box;
using forms::Control;
using forms::ControlKind;
using forms::Form;

// Both frames stand at the same place; one shows at a time.
constexpr Box kFrameBox{120, 120, 4680, 4500};
// Client and column sizes share kFrameBox's units; the frame ends 120 short of each client edge,
// since 120 + 4680 = 4800 against 4920, and 120 + 4500 = 4620 against 4740.
constexpr float kClientWidth = 4920;
constexpr float kClientHeight = 4740;
constexpr float kBreadthColumn = 1440;
constexpr float kDepthColumn = 3120;
constexpr float kColumnWidth = 1380;
// The net row and buttons sit at the same height in both frames; only the lists' top differs, so
// the list height shrinks as listsTop grows.
constexpr float kNetRowTop = 3420;
constexpr float kButtonsTop = 3900;

Control& NetBox(Form& form, const char* name, float left, Control& frame)
{
    // A label made to look like a read-only box (opaque white, bordered, centred); insert reads
    // its caption.
    Control& net = form.AddPlaced(ControlKind::Label, name, "", {left, kNetRowTop, kColumnWidth, 285}, &frame);
    net.SetTransparent(false);
    net.SetBackColor(forms::kWhite);
    net.SetBorderStyle(1);
    net.SetAlignment(Alignment::Center);
    return net;
}

// The names and captions of one frame's columns, net row and buttons.
struct PickerFrame {
    const char* prefix;  // of the frame's own titles
    const char* breadth_list;
    const char* depth_list;
    const char* net_caption;
    const char* net_breadth;
    const char* net_depth;
    const char* insert;
    const char* insert_caption;
    const char* cancel;
};

// The lists with their titles, the net row and the two buttons of a frame.
void DesignPickerColumns(Form& form, Control& frame, float listsTop, const PickerFrame& names)
{
    const std::string prefix = names.prefix;
    const float titleTop = listsTop - 255;
    form.AddPlaced(ControlKind::Label, prefix + "BreadthTitle", "Breadth",
                   {kBreadthColumn, titleTop, kColumnWidth, 225}, &frame)
        .SetAlignment(Alignment::Center);
    form.AddPlaced(ControlKind::Label, prefix + "DepthTitle", "Depth", {kDepthColumn, titleTop, kColumnWidth, 225},
                   &frame)
        .SetAlignment(Alignment::Center);
    form.AddPlaced(ControlKind::Label, prefix + "NominalTitle", "Nominal", {240, listsTop, 1140, 225}, &frame);
    // The lists stop 105 above the net row: sawn lists from 600 get 3420 - 105 - 600 = 2715,
    // glu-lam lists from 1140 get 2175.
    const float listHeight = kNetRowTop - 105 - listsTop;
    form.AddPlaced(ControlKind::ListBox, names.breadth_list, "", {kBreadthColumn, listsTop, kColumnWidth, listHeight},
                   &frame);
    form.AddPlaced(ControlKind::ListBox, names.depth_list, "", {kDepthColumn, listsTop, kColumnWidth, listHeight},
                   &frame);
    // A caption too long for one line takes two beside its row.
    const bool twoLines = std::string_view(names.net_caption).size() > 15;
    // "Decimal equivalent" has 18 characters and wraps, starting 60 above the row in a 420-high
    // box; "Net equivalent" has 14 and sits 30 below the row top in a 225-high box.
    const Box captionBox{240, twoLines ? kNetRowTop - 60 : kNetRowTop + 30, 1140, twoLines ? 420.0f : 225.0f};
    form.AddPlaced(ControlKind::Label, prefix + "NetTitle", names.net_caption, captionBox, &frame).SetWordWrap(true);
    NetBox(form, names.net_breadth, kBreadthColumn, frame);
    NetBox(form, names.net_depth, kDepthColumn, frame);
    form.AddPlaced(ControlKind::Button, names.insert, names.insert_caption, {240, kButtonsTop, 2520, 420}, &frame);
    form.AddPlaced(ControlKind::Button, names.cancel, "&Cancel", {3000, kButtonsTop, 1500, 420}, &frame);
}

void Fill(Control& list, std::span<const SizeItem> sizes)
{
    list.Clear();
    for (const SizeItem& size : sizes) list.AddItem(size.item);
}

void Fill(Control& list, const std::vector<GlulamDepth>& depths)
{
    list.Clear();
    for (const GlulamDepth& depth : depths) list.AddItem(depth.item);
}

// The species whose option is on, the non-southern pine first.
std::optional<GlulamSpecies> SpeciesOn(Form& form)
{
    // With neither option on, the glu-lam handlers return without writing a net size.
    if (form.Ctl("WesternGLBOption").Value() != 0) return GlulamSpecies::NonSouthernPine;
    if (form.Ctl("SoPineGLBOption").Value() != 0) return GlulamSpecies::SouthernPine;
    return std::nullopt;
}

// The position the notch tool's member list stands at; -1 when the tool
// has none.
std::int16_t ToolMemberPosition(state::App& app)
{
    const Control* members = app.form("FormTessivane").Find("MemberListBox");
    return members == nullptr ? std::int16_t{-1} : members->ListIndex();
}

void OpenSawn(Form& form)
{
    form.Ctl("SSFrame").SetVisible(true);
    form.Ctl("GLBFrame").SetVisible(false);
    Fill(form.Ctl("BreadthSSList"), SawnBreadths());
    form.Ctl("BreadthSSList").SetListIndex(0);
    Control& depths = form.Ctl("DepthSSList");
    depths.Clear();
    for (const std::string& item : SawnDepthItems()) depths.AddItem(item);
    depths.SetListIndex(3);
}

void OpenGlulam(Form& form)
{
    form.Ctl("SSFrame").SetVisible(false);
    form.Ctl("GLBFrame").SetVisible(true);
    form.Ctl("WesternGLBOption").SetValue(true);
    Fill(form.Ctl("BreadthGLBList"), GlulamBreadths(GlulamSpecies::NonSouthernPine));
    // Opening choices: 3-1/8x at position 1, and the third depth, 48 + 2 × 12 = 72 eighths, 9 in.
    form.Ctl("BreadthGLBList").SetListIndex(1);
    Fill(form.Ctl("DepthGLBList"), GlulamDepths(GlulamSpecies::NonSouthernPine, kOpeningGlulamDepths));
    form.Ctl("DepthGLBList").SetListIndex(2);
}

void OnLoad(state::App& app, Form& form)
{
    // Position 0 opens the sawn frame and 2 the glu-lam one; any other value, -1 included, leaves
    // both frames as designed.
    switch (ToolMemberPosition(app)) {
    case 0: OpenSawn(form); break;
    case 2: OpenGlulam(form); break;
    default: break;  // a round member has no standard sizes
    }
}

void SawnBreadthChosen(Form& form)
{
    const std::int16_t position = form.Ctl("BreadthSSList").ListIndex();
    if (position >= 0) form.Ctl("NetBreadthLabel").SetCaption(SawnBreadths()[static_cast<std::size_t>(position)].net);
    // The depth's net size follows the breadth: it is chosen again.
    form.Ctl("NetDepthLabel").SetCaption("");
    form.Ctl("DepthSSList").SetListIndex(-1);
}

void SawnDepthChosen(Form& form)
{
    const std::int16_t position = form.Ctl("DepthSSList").ListIndex();
    if (position < 0) return;
    // The breadth's position picks the dimension or timber net; with no breadth chosen
    // SawnNetDepth returns an empty text and the label clears.
    form.Ctl("NetDepthLabel").SetCaption(SawnNetDepth(position, form.Ctl("BreadthSSList").ListIndex()));
}

void GlulamBreadthChosen(Form& form)
{
    const std::int16_t position = form.Ctl("BreadthGLBList").ListIndex();
    const std::optional<GlulamSpecies> species = SpeciesOn(form);
    if (!species) return;
    const std::span<const SizeItem> breadths = GlulamBreadths(*species);
    // The bound is that of the species now on: ten southern-pine breadths, nine non-southern.
    if (position < 0 || position >= static_cast<int>(breadths.size())) return;
    form.Ctl("NetGLBBreadth").SetCaption(breadths[static_cast<std::size_t>(position)].net);
}

void GlulamDepthChosen(Form& form)
{
    const std::int16_t position = form.Ctl("DepthGLBList").ListIndex();
    const std::optional<GlulamSpecies> species = SpeciesOn(form);
    if (position < 0 || !species) return;
    // Depths are computed from the position, so any selected row yields its lamination depth.
    form.Ctl("NetGLBDepth").SetCaption(GlulamDepthAt(*species, position).net);
}

void SpeciesChosen(Form& form, GlulamSpecies species)
{
    // Both net labels are cleared because the refilled lists hold different sizes at the same
    // positions.
    form.Ctl("NetGLBBreadth").SetCaption("");
    form.Ctl("NetGLBDepth").SetCaption("");
    Fill(form.Ctl("BreadthGLBList"), GlulamBreadths(species));
    Fill(form.Ctl("DepthGLBList"), GlulamDepths(species, kOptionGlulamDepths));
}

// Each box takes the focus before its text, as a user's entry would: the
// tool's entry rules judge the box that has the focus.
void Insert(state::App& app, Form& picker, const char* breadthLabel, const char* depthLabel)
{
    Form& tool = app.form("FormTessivane");
    const std::string breadth = picker.Ctl(breadthLabel).Caption();
    const std::string depth = picker.Ctl(depthLabel).Caption();
    Control& breadthBox = tool.Ctl("breadthtextbox");
    breadthBox.SetFocus();
    breadthBox.SetText(breadth);
    Control& depthBox = tool.Ctl("depthtextbox");
    depthBox.SetFocus();
    depthBox.SetText(depth);
    picker.Hide();
    picker.Unload();
}

void Close(Form& picker)
{
    picker.Hide();
    picker.Unload();
}

void DesignSawnFrame(Form& form)
{
    Control& frame = form.AddPlaced(ControlKind::Frame, "SSFrame", "Solid Sawn Wood", kFrameBox);
    // Sawn lists start at 600, right under the frame caption; the glu-lam lists start at 1140 to
    // leave room for the two species options at 300 and 585.
    DesignPickerColumns(form, frame, 600,
                        {"SS", "BreadthSSList", "DepthSSList", "Net equivalent", "NetBreadthLabel", "NetDepthLabel",
                         "Command1", "I&nsert Sizes into Form", "Command2"});
}

void DesignGlulamFrame(Form& form)
{
    Control& frame = form.AddPlaced(ControlKind::Frame, "GLBFrame", "GLu-Lam Beams", kFrameBox);
    // Hidden at design so that only one of the two frames at the same box shows; OnLoad shows the
    // one the member calls for.
    frame.SetVisible(false);
    // Non-southern pine starts on, matching the tables OpenGlulam fills.
    form.AddPlaced(ControlKind::Option, "WesternGLBOption", "Non-Southern Pine Wood Combinations",
                   {240, 300, 4200, 255}, &frame)
        .SetValue(true);
    form.AddPlaced(ControlKind::Option, "SoPineGLBOption", "Southern Pine Wood Combinations", {240, 585, 4200, 255},
                   &frame);
    DesignPickerColumns(form, frame, 1140,
                        {"GLB", "BreadthGLBList", "DepthGLBList", "Decimal equivalent", "NetGLBBreadth", "NetGLBDepth",
                         "Command3", "I&nsert sizes into Form", "Command4"});
}

void WireStdSizesForm(state::App& app, Form& form)
{
    form.on_load = [&app](Form& f) { OnLoad(app, f); };
    form.Ctl("BreadthSSList").on_click = [&form](Control&) { SawnBreadthChosen(form); };
    form.Ctl("DepthSSList").on_click = [&form](Control&) { SawnDepthChosen(form); };
    form.Ctl("BreadthGLBList").on_click = [&form](Control&) { GlulamBreadthChosen(form); };
    form.Ctl("DepthGLBList").on_click = [&form](Control&) { GlulamDepthChosen(form); };
    form.Ctl("WesternGLBOption").on_click = [&form](Control&) {
        SpeciesChosen(form, GlulamSpecies::NonSouthernPine);
    };
    form.Ctl("SoPineGLBOption").on_click = [&form](Control&) { SpeciesChosen(form, GlulamSpecies::SouthernPine); };
    // Each frame has its own button pair, Command1 and Command2 for sawn and Command3 and Command4
    // for glu-lam, and each insert reads that frame's net labels.
    form.Ctl("Command1").on_click = [&app, &form](Control&) {
        Insert(app, form, "NetBreadthLabel", "NetDepthLabel");
    };
    form.Ctl("Command3").on_click = [&app, &form](Control&) { Insert(app, form, "NetGLBBreadth", "NetGLBDepth"); };
    form.Ctl("Command2").on_click = [&form](Control&) { Close(form); };
    form.Ctl("Command4").on_click = [&form](Control&) { Close(form); };
}

}  // namespace

void DesignStdSizesForm(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin    Standard Member Sizes ");
    form.SetClientSize(kClientWidth, kClientHeight);
    DesignSawnFrame(form);
    DesignGlulamFrame(form);
    WireStdSizesForm(app, form);
}

}  // namespace kelvorin::notch
