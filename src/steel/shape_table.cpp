/*
 * Gives each steel family a fixed, inclusive row range in one shared shape table, picks the family
 * from the criteria form's steel type options, and copies that family's constant rows into its
 * range. ChooseAndFillFamily has to run before FindShape, because FindShape scans only the range
 * it records in app.steel. The cell readers then turn a found row's cells into numbers or texts.
 * Because every family shares the table, a fill writes only the cells its rows give and leaves
 * every other cell as it was.
 */
#include "steel/shape_table.h"

#include <span>

#include "criteria/criteria_reading.h"
#include "numbers/checked_math.h"
#include "numbers/number_text.h"
#include "steel/shape_rows.h"

namespace kelvorin::steel {
namespace {

using state::SteelCell;
using state::SteelShapeTable;

// Writes the rows from first_row on; a cell the rows leave empty is not
// written, so a fill never empties a cell.
void WriteRows(SteelShapeTable& table, std::int16_t first_row, std::span<const ShapeRow> rows)
{
    // Row i of the span lands on table row first_row + i: LoadWShapesHeavy passes the span from
    // element 90 on and writes it from table row 90, so each element keeps its own index.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& target = table.cells[static_cast<std::size_t>(first_row) + i];
        for (std::size_t column = 0; column < target.size(); ++column) {
            if (rows[i][column].kind != SteelCell::Kind::Empty) {
                target[column] = rows[i][column];
            }
        }
    }
}

}  // namespace

// Each range matches its rows array's length: W is 0..153, which is 154 rows, and tubes are
// 214..323, which is 110 rows. A range change must follow the array size and the fill's start row.
FamilyRows RowsOf(SteelFamily family)
{
    switch (family) {
    case SteelFamily::WideFlange: return {0, 153};
    case SteelFamily::Standard: return {154, 184};
    case SteelFamily::Channel: return {185, 213};
    case SteelFamily::Tube: return {214, 323};
    case SteelFamily::Plate: return {324, 377};
    case SteelFamily::DoublePlate: return {378, 431};
    case SteelFamily::MiscChannel: return {432, 467};
    }
    // Reached only for a value outside the seven enumerators; first and last are then both 0.
    return {};
}

std::optional<SteelFamily> ChosenFamily(state::App& app)
{
    forms::Form& criteria = app.form("Form1");
    static constexpr std::pair<std::string_view, SteelFamily> kOptions[] = {
        {"WFbutton", SteelFamily::WideFlange}, {"SFbutton", SteelFamily::Standard},
        {"CFbutton", SteelFamily::Channel},    {"TUbutton", SteelFamily::Tube},
        {"PLbutton", SteelFamily::Plate},      {"DblPLbutton", SteelFamily::DoublePlate},
        {"MCbutton", SteelFamily::MiscChannel},
    };
    for (const auto& [option, family] : kOptions) {
        if (criteria::IsOn(criteria, option)) {
            return family;
        }
    }
    return std::nullopt;
}

void ChooseAndFillFamily(state::App& app)
{
    if (const auto family = ChosenFamily(app)) {
        const FamilyRows rows = RowsOf(*family);
        app.steel.family_first_row = rows.first;
        app.steel.family_last_row = rows.last;
    }
    // The fill tests the options in an order of its own; the tubes take
    // every case the other six leave.
    forms::Form& criteria = app.form("Form1");
    SteelShapeTable& table = app.steel_table;
    if (criteria::IsOn(criteria, "WFbutton")) {
        // Together the two halves write all 154 wide flange rows: 90 from the light fill and 64
        // from the heavy one.
        LoadWShapesLight(table);
        LoadWShapesHeavy(table);
    } else if (criteria::IsOn(criteria, "SFbutton")) {
        LoadSShapes(table);
    } else if (criteria::IsOn(criteria, "CFbutton")) {
        LoadChannelShapes(table);
    } else if (criteria::IsOn(criteria, "MCbutton")) {
        LoadChannelMCShapes(table);
    } else if (criteria::IsOn(criteria, "PLbutton") || criteria::IsOn(criteria, "DblPLbutton")) {
        LoadPlateShapes(table);
    } else {
        LoadTubeShapes(table);
    }
}

void LoadWShapesLight(SteelShapeTable& table)
{
    WriteRows(table, 0, std::span(kWideFlangeRows).first(90));
}

void LoadWShapesHeavy(SteelShapeTable& table)
{
    WriteRows(table, 90, std::span(kWideFlangeRows).subspan(90));
}

void LoadSShapes(SteelShapeTable& table) { WriteRows(table, 154, kStandardRows); }
void LoadChannelShapes(SteelShapeTable& table) { WriteRows(table, 185, kChannelRows); }
void LoadChannelMCShapes(SteelShapeTable& table) { WriteRows(table, 432, kMiscChannelRows); }
void LoadTubeShapes(SteelShapeTable& table) { WriteRows(table, 214, kTubeRows); }

void LoadPlateShapes(SteelShapeTable& table)
{
    WriteRows(table, 324, kPlateRows);
    WriteRows(table, 378, kDoublePlateRows);
}

float CellNumber(const SteelShapeTable& table, std::int16_t row, std::int16_t column)
{
    const SteelCell& cell = table.cells.at(row).at(column);
    switch (cell.kind) {
    case SteelCell::Kind::Empty: return 0;
    case SteelCell::Kind::Number: return numbers::Store(cell.number);
    case SteelCell::Kind::Text: break;
    }
    throw numbers::ArithmeticError("Type mismatch");
}

std::string CellText(const SteelShapeTable& table, std::int16_t row, std::int16_t column)
{
    const SteelCell& cell = table.cells.at(row).at(column);
    switch (cell.kind) {
    case SteelCell::Kind::Empty: return {};
    case SteelCell::Kind::Text: return std::string(cell.text);
    case SteelCell::Kind::Number: break;
    }
    // A number cell is narrowed to a Single before it becomes text, so the text shows the float's
    // value, not the stored double's.
    return numbers::SingleText(numbers::Store(cell.number));
}

bool HoldsShape(const SteelShapeTable& table, std::int16_t row)
{
    const auto& cells = table.cells.at(row);
    const SteelCell& name = cells[state::kShapeName];
    // A name made only of blanks still counts as named; only a zero-length text is refused.
    const bool named = name.kind == SteelCell::Kind::Text && !name.text.empty();
    // Only the depth cell's kind is tested, so a text depth passes here even though CellNumber
    // would throw on it.
    return named && cells[state::kShapeDepth].kind != SteelCell::Kind::Empty;
}

std::optional<std::int16_t> FindShape(state::App& app, std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    // The scan covers the range the last ChooseAndFillFamily recorded, so a name from another
    // family is not found even when that family's rows are filled.
    for (std::int16_t row = app.steel.family_first_row; row <= app.steel.family_last_row; ++row) {
        const SteelCell& cell = app.steel_table.cells.at(row)[state::kShapeName];
        if (cell.kind == SteelCell::Kind::Text && cell.text == name) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace kelvorin::steel
