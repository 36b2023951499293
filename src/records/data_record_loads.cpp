// The loads table: uniform load A, point loads B to G and partial uniform
// loads H to L with their live parts and positions, as the last
// calculation used them.

#include <array>
#include <string>

#include "numbers/number_reading.h"
#include "records/data_record_sections.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

// The load box texts the table lists: the copy the last "OK Calculate"
// kept, so that a record never mixes typed and adjusted loads; the boxes
// themselves before any calculation.
state::CalculatedLoadBoxes LoadBoxes(state::App& app)
{
    // A copy taken by the last calculation wins outright; otherwise every box is read live from
    // Form1, so a record filled before any calculation shows the texts as typed.
    if (app.loads.calculated_boxes.taken) return app.loads.calculated_boxes;
    forms::Form& criteria = app.form("Form1");
    state::CalculatedLoadBoxes boxes;
    // Point rows run 0 to 5 but partial rows only 0 to 4, so at i = 5 only the three point boxes
    // are read and the partial boxes are skipped.
    for (std::int16_t i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        boxes.point_loads[k] = criteria.Ctl("PT", i).Text();
        boxes.point_live_loads[k] = criteria.Ctl("LPT", i).Text();
        boxes.point_distances[k] = criteria.Ctl("DIS", i).Text();
        if (i >= 5) continue;
        boxes.partial_loads[k] = criteria.Ctl("PAR", i).Text();
        boxes.partial_live_loads[k] = criteria.Ctl("LPAR", i).Text();
        boxes.partial_starts[k] = criteria.Ctl("BEGP", i).Text();
        boxes.partial_ends[k] = criteria.Ctl("ENDP", i).Text();
    }
    boxes.inc_uniform_load = criteria.Ctl("IncUnifTL").Text();
    boxes.inc_uniform_live_load = criteria.Ctl("IncUnifLL").Text();
    return boxes;
}

double Value(const std::string& text) { return numbers::ReadNumber(text); }
std::string Pounds(const std::string& text) { return Format(Value(text), "####"); }
// An empty box stays empty instead of being formatted from its parsed value, so an unused row
// prints blank.
std::string Pattern(const std::string& text, const char* pattern)
{
    return text.empty() ? std::string() : Format(Value(text), pattern);
}
// Record labels are named by number, e.g. Label(85 + 2) gives "Label87".
std::string Label(int number) { return "Label" + std::to_string(number); }

// Letters prefix the total-load cells: point rows 0 to 5 read B to G, partial rows 0 to 4 read H
// to L.
constexpr std::array<const char*, 6> kPointLetters{"B = ", "C = ", "D = ", "E = ", "F = ", "G = "};
constexpr std::array<const char*, 5> kPartialLetters{"H = ", "I = ", "J = ", "K = ", "L = "};
// Appended to a total-load cell whose load sits on the overhang.
constexpr const char* kOverhangMark = "  (OH)";

// Reads the load boxes and the OHbutton and IncButton states once at construction, so every
// section of one Fill works from the same inputs.
class LoadsTable {
public:
    LoadsTable(state::App& app, forms::Form& record)
        : app_(app), labels_(record), boxes_(LoadBoxes(app)),
          overhang_(On(app.form("Form1").Ctl("OHbutton"))), hips_(On(app.form("Form1").Ctl("IncButton")))
    {
    }

    // Order matters where sections share labels: FillUniformTotal runs after the row sections
    // because, with an increasing load, it overwrites Label79, Label85, Label125 and Label91, the
    // cells of point B, its distance and partial H.
    void Fill()
    {
        // Label170 shows the backspan note only when there is a uniform load and the overhang is
        // on; otherwise it is emptied.
        labels_.Set("Label170",
                    app_.loads.uniform_load > 0 && overhang_ ? "(Uniform Ld on Backspan)" : "");
        FillPartialRows();
        FillPartialOverhangLive();
        FillPartialPositions();
        FillPointHeadings();
        FillPointLoads();
        FillPointLiveLoads();
        // Distances of B to G go to Label85 to Label90.
        for (int i = 0; i < 6; ++i) labels_.Set(Label(85 + i), Pattern(boxes_.point_distances[i], "##0.0#"));
        FillUniformTotal();
        FillUniformLive();
    }

private:
    // With neither a partial total nor a partial live total, the headings and rows H to J are
    // emptied and the band is hidden. Otherwise the headings and rows H to J are written. Rows K
    // and L are filled elsewhere.
    void FillPartialRows()
    {
        const state::BeamLoads& loads = app_.loads;
        if (loads.partial_load_total == 0 && loads.partial_live_load_total == 0) {
            for (int number : {74, 75, 76, 116, 125, 126, 127, 91, 92, 93}) labels_.Empty(Label(number));
            // Label200 is only hidden here; FillPointHeadings and FillPointLiveLoads, which run
            // later in the same fill, can show it again.
            labels_.Hide("Label200");
            return;
        }
        labels_.Set("Label74", "Par Unif TL");
        labels_.Set("Label75", "Start");
        labels_.Set("Label76", "End");
        labels_.Show("Label200");
        labels_.Set("Label116", loads.partial_live_load_total != 0 ? "Par Unif LL" : "");
        for (int i = 0; i < 3; ++i) {
            const std::string& total = boxes_.partial_loads[i];
            const std::string& live = boxes_.partial_live_loads[i];
            // A zero load leaves its cell blank; any other value, negative included, gets its
            // letter, e.g. "H = " followed by the pounds text.
            labels_.Set(Label(91 + i), Value(total) != 0 ? kPartialLetters[i] + Pounds(total) : "");
            labels_.Set(Label(125 + i), Value(live) != 0 ? Pounds(live) : "");
        }
    }

    // Live parts of K and L go to Label128 and Label129. On an overhanging beam only positive
    // values show; without an overhang, the box shows through Pattern and is blank only when
    // empty.
    void FillPartialOverhangLive()
    {
        for (int i = 3; i < 5; ++i) {
            const std::string& live = boxes_.partial_live_loads[i];
            const bool shown = !overhang_ || Value(live) > 0;
            labels_.Set(Label(125 + i), shown ? Pattern(live, "####") : "");
        }
    }

    // Starts go to Label96 to Label100, ends to Label101 to Label105.
    void FillPartialPositions()
    {
        for (int i = 0; i < 5; ++i) {
            labels_.Set(Label(96 + i), Pattern(boxes_.partial_starts[i], "##0.0#"));
            labels_.Set(Label(101 + i), Pattern(boxes_.partial_ends[i], "##0.0#"));
        }
        // A load that starts at the left end shows "0".
        for (int i = 0; i < 5; ++i) {
            // For example, an empty start with an end of "8" shows "0" instead of a blank cell.
            if (Value(boxes_.partial_ends[i]) > 0 && Value(boxes_.partial_starts[i]) == 0) {
                labels_.Set(Label(96 + i), "0");
            }
        }
    }

    void FillPointHeadings()
    {
        // Label200 is only shown here, never hidden; hiding is left to FillPartialRows, which runs
        // first.
        if (app_.loads.point_load_total == 0) {
            labels_.Empty("Label77");
            labels_.Empty("Label78");
            return;
        }
        labels_.Show("Label200");
        labels_.Set("Label77", "Point TL");
        labels_.Set("Label78", "Distance");
    }

    // A total-load cell with its letter; overhang loads carry the mark.
    std::string LetterCell(const char* letter, const std::string& box, bool onOverhang) const
    {
        // On the overhang, only a positive load shows, with the mark. Elsewhere any nonzero load
        // shows, negative included.
        if (onOverhang) return Value(box) > 0 ? letter + Pounds(box) + kOverhangMark : "";
        return Value(box) != 0 ? letter + Pounds(box) : "";
    }

    void FillPointLoads()
    {
        for (int i = 0; i < 6; ++i) {
            // B to E never carry the mark; F and G carry it when the beam overhangs.
            labels_.Set(Label(79 + i), LetterCell(kPointLetters[i], boxes_.point_loads[i], overhang_ && i >= 4));
        }
        // Partial K and L land in Label94 and Label95, after H to J in Label91 to Label93, and are
        // always treated as overhang loads when the beam overhangs.
        for (int i = 3; i < 5; ++i) {
            labels_.Set(Label(91 + i), LetterCell(kPartialLetters[i], boxes_.partial_loads[i], overhang_));
        }
    }

    void FillPointLiveLoads()
    {
        if (app_.loads.point_live_load_total == 0) {
            labels_.Empty("Label115");
        } else {
            labels_.Set("Label115", "Point LL");
            labels_.Show("Label200");
        }
        for (int i = 0; i < 6; ++i) {
            const std::string& live = boxes_.point_live_loads[i];
            // Rows B to E always show. On an overhanging beam, F and G show only when positive.
            const bool shown = i < 4 || !overhang_ || Value(live) > 0;
            labels_.Set(Label(119 + i), shown ? Pattern(live, "####") : "");
        }
    }

    void FillUniformTotal()
    {
        const float uniform = app_.loads.uniform_load;
        // The negated test also treats NaN as no load, along with zero and negatives.
        if (!(uniform > 0)) {
            labels_.Empty("Label73");
            labels_.Empty("Label72");
            return;
        }
        // Without an increasing load, Label73 carries the plain uniform total followed by "  = A".
        if (!hips_) {
            labels_.Set("Label73", Format(uniform, "####") + "  = A");
            labels_.Set("Label72", "Uniform TL:");
            return;
        }
        // With an increasing load, Label73 carries its total W instead. An added uniform load then
        // takes over the first row's cells, replacing point B, its distance and partial H.
        labels_.Set("Label73", "TL = " + Format(app_.loads.increasing_load_w, "####"));
        labels_.Set("Label72", "Increasing");
        const std::string& added = boxes_.inc_uniform_load;
        // When no added load is given, only Label79 and Label85 are emptied; Label125 and Label91
        // keep what the partial rows wrote.
        if (!(Value(added) > 0)) {
            labels_.Empty("Label79");
            labels_.Empty("Label85");
            return;
        }
        labels_.Set("Label79", "Uniform");
        labels_.Set("Label85", "TL = " + Pounds(added));
        const std::string& addedLive = boxes_.inc_uniform_live_load;
        if (Value(addedLive) > 0) {
            labels_.Set("Label125", "Uniform");
            labels_.Set("Label91", "LL = " + Pounds(addedLive));
        } else {
            labels_.Empty("Label125");
            labels_.Empty("Label91");
        }
    }

    void FillUniformLive()
    {
        // Makes the same three-way choice as FillUniformTotal: no live load, the plain uniform
        // live load, or the increasing live load W.
        const float live = app_.loads.uniform_live_load;
        if (!(live > 0)) {
            labels_.Empty("Label118");
            labels_.Empty("Label117");
        } else if (!hips_) {
            labels_.Set("Label118", Format(live, "####"));
            labels_.Set("Label117", "Uniform LL:");
        } else {
            labels_.Set("Label118", "LL = " + Format(app_.loads.increasing_live_load_w, "####"));
            labels_.Set("Label117", "Increasing");
        }
    }

    state::App& app_;
    RecordLabels labels_;
    // Snapshot from LoadBoxes, taken when the table is built.
    state::CalculatedLoadBoxes boxes_;
    bool overhang_;
    bool hips_;
};

}  // namespace

// Builds a fresh table for each call, so the boxes and buttons are read at the time of this fill.
void FillLoadsTable(state::App& app, forms::Form& record)
{
    LoadsTable(app, record).Fill();
}

}  // namespace kelvorin::records
