/*
 * Gives the beam data file its byte layout and maps label numbers onto the record's text arrays.
 * Each layout row holds a field name, a byte offset, a byte width, an element count and the record
 * member the field fills. The rows are contiguous: each offset is the previous offset plus its
 * width (2 + 240 = 242, 242 + 220 = 462), up to 4799 + 12 = 4811. LabelElement, the two label
 * range lists and LabelNameOf let the file code walk label numbers without knowing which array
 * holds each one.
 */
#include "files/beam_data_layout.h"

namespace kelvorin::files {
namespace {

using R = state::BeamDataRecord;

std::vector<BeamDataField> MakeLayout()
{
    return {
        {"Marker", 0, 2, 1, &R::marker},
        {"LabelTexts1To4", 2, 240, 4, &R::texts_1_to_4},
        {"LabelTexts5To6", 242, 220, 2, &R::texts_5_to_6},
        {"LabelTexts13To49", 462, 740, 37, &R::texts_13_to_49},
        {"LabelTexts61To131", 1202, 1420, 71, &R::texts_61_to_131},
        {"LabelTexts132To133", 2622, 220, 2, &R::texts_132_to_133},
        {"LabelTexts134To168", 2842, 700, 35, &R::texts_134_to_168},
        {"LabelTexts169To170", 3542, 60, 2, &R::texts_169_to_170},
        {"LabelTexts173To174", 3602, 40, 2, &R::texts_173_to_174},
        {"Label53Text", 3642, 20, 1, &R::label53_text},
        {"NoteLines", 3662, 595, 7, &R::note_lines},
        {"Label176Text", 4257, 115, 1, &R::label176_text},
        {"Label177Text", 4372, 20, 1, &R::label177_text},
        {"Label175Text", 4392, 20, 1, &R::label175_text},
        {"Label187Text", 4412, 115, 1, &R::label187_text},
        {"Label133Text", 4527, 20, 1, &R::label133_text},
        {"Label12Text", 4547, 20, 1, &R::label12_text},
        {"SteelFlag", 4567, 2, 1, &R::steel_flag},
        {"LabelTexts188To191", 4569, 80, 4, &R::texts_188_to_191},
        {"LabelTexts192To194", 4649, 150, 3, &R::texts_192_to_194},
        {"Reserved", 4799, 12, 6, &R::reserved},
    };
}

// Pairs one LabelTexts member of the record with the label number of its first element.
struct ElementArray {
    state::LabelTexts R::*texts;
    int first;
};

constexpr const char* kWrongDataFile =
    "The file you have selected does not contain a Kelvorin Data Record.  Please check to see if you selected "
    "the appropriate file type.\r\r"
    "Beam Data Records have a default extension of *.DAT\r\r"
    "Custom Value files have an extension of *.VAL\r"
    "Criteria files have an extension of *.CRI\r"
    "Column Data Records have an extension of *.COL";

}  // namespace

const std::vector<BeamDataField>& BeamDataLayout()
{
    // Built on the first call and shared by all later callers.
    static const std::vector<BeamDataField> layout = MakeLayout();
    return layout;
}

const RecordKind& BeamDataKind()
{
    // Reading accepts both the old and the current marker. The writer in beam_data_file always
    // stamps kBeamDataMarker.
    static const RecordKind kind{"*.Dat",
                                 "Open Data Record",
                                 "Save Data Record As",
                                 state::kBeamDataRecordLength,
                                 {state::kOldBeamDataMarker, state::kBeamDataMarker},
                                 kWrongDataFile,
                                 "A Data Record could not be loaded.",
                                 platform::MsgIcon::None,
                                 "The Data Record was Not saved to a file."};
    return kind;
}

std::optional<std::string>* LabelElement(R& record, int n)
{
    static const ElementArray kArrays[] = {
        {&R::texts_1_to_4, 1},       {&R::texts_5_to_6, 5},       {&R::texts_13_to_49, 13},
        {&R::texts_61_to_131, 61},   {&R::texts_132_to_133, 132}, {&R::texts_134_to_168, 134},
        {&R::texts_169_to_170, 169}, {&R::texts_173_to_174, 173}, {&R::texts_188_to_191, 188},
        {&R::texts_192_to_194, 192},
    };
    // The first array whose span covers n wins. A number that no span covers gives nullptr.
    for (const ElementArray& array : kArrays) {
        state::LabelTexts& texts = record.*array.texts;
        // Example: for the array starting at 61, n = 70 gives i = 9, its tenth element.
        const int i = n - array.first;
        if (i >= 0 && i < static_cast<int>(texts.size())) return &texts[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// The skipped numbers are 7 to 12, 19 to 22, 30, 32, 33, 39, 47, 50 to 60, 108, 142, 150, 151,
// 166, 171, 172 and 175 to 187. Some of these, such as 53, 175 to 177 and 187, have fields of
// their own.
const std::vector<LabelRange>& WrittenLabels()
{
    static const std::vector<LabelRange> ranges{
        {1, 6},     {13, 18},   {23, 29},   {31, 31},   {34, 38},   {40, 46},   {48, 49},   {61, 107},
        {109, 131}, {132, 133}, {134, 141}, {143, 149}, {152, 165}, {167, 168}, {169, 170}, {173, 174},
        {188, 194},
    };
    return ranges;
}

const std::vector<LabelRange>& ReadLabels()
{
    // The same ranges as WrittenLabels, less 138, 139 and 188 to 194. PutIntoForm fills 188 to 194
    // separately, only for a current-marker wood record.
    static const std::vector<LabelRange> ranges{
        {1, 6},     {13, 18},   {23, 29},   {31, 31},   {34, 38},   {40, 46},   {48, 49},
        {61, 107},  {109, 131}, {132, 133}, {134, 137}, {140, 141}, {143, 149}, {152, 165},
        {167, 168}, {169, 170}, {173, 174},
    };
    return ranges;
}

std::string LabelNameOf(int n)
{
    // Form6's Label133 shows a different caption, stored in label133_text. Element 133 therefore
    // goes to Label133Missing.
    return n == 133 ? std::string("Label133Missing") : "Label" + std::to_string(n);
}

}  // namespace kelvorin::files
