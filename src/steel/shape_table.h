#pragma once
// The steel shape table's families: which family the criteria form's steel
// type options choose, filling its rows, reading cells and finding a shape
// by its name among the chosen family's rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/app.h"
#include "state/steel_shape_table.h"

namespace kelvorin::steel {

enum class SteelFamily { WideFlange, Standard, Channel, Tube, Plate, DoublePlate, MiscChannel };

struct FamilyRows {
    std::int16_t first = 0;
    std::int16_t last = 0;
};

FamilyRows RowsOf(SteelFamily family);

// The family the criteria form's steel type options choose, tested in the
// order W, S, C, tube, plate, double plate, MC; none when no option is on.
std::optional<SteelFamily> ChosenFamily(state::App& app);

// Each time the steel selection form becomes active: records the chosen
// family's rows (kept when no option is on) and fills them (plates fill
// both plate families; the tubes are filled when none of the other six
// options is on).
void ChooseAndFillFamily(state::App& app);

// The fills, each writing its family's rows with constant data.
void LoadWShapesLight(state::SteelShapeTable& table);
void LoadWShapesHeavy(state::SteelShapeTable& table);
void LoadSShapes(state::SteelShapeTable& table);
void LoadChannelShapes(state::SteelShapeTable& table);
void LoadChannelMCShapes(state::SteelShapeTable& table);
void LoadTubeShapes(state::SteelShapeTable& table);
void LoadPlateShapes(state::SteelShapeTable& table);

// A number cell as a Single: an empty cell reads 0. A text cell is a type
// mismatch: throws numbers::ArithmeticError.
float CellNumber(const state::SteelShapeTable& table, std::int16_t row, std::int16_t column);
// A text cell as it is, an empty cell as "", a number in its general form.
std::string CellText(const state::SteelShapeTable& table, std::int16_t row, std::int16_t column);

// Whether a row holds a shape: a name and a depth. The tubes' placeholder
// "xx" and the double plates' row without a size hold no properties; no
// check reads them as a shape.
bool HoldsShape(const state::SteelShapeTable& table, std::int16_t row);

// The first row of the chosen family whose name equals name exactly (case
// and blanks count, nothing trimmed); an empty name matches no row.
std::optional<std::int16_t> FindShape(state::App& app, std::string_view name);

}  // namespace kelvorin::steel
