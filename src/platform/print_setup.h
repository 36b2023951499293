#pragma once

#include <string>

namespace kelvorin::platform {

enum class Orientation { Portrait, Landscape };

// What the program asks of the printer dialog.
struct PrintDialogRequest {
    // True for the printer setup dialog (printer and orientation only);
    // false for the print dialog, which also asks the number of copies.
    bool setupOnly = false;
    int copies = 1;
    Orientation orientation = Orientation::Portrait;
};

// The user's choice in the printer dialog. The platform has already applied
// the printer and the orientation to its printer when it returns this.
struct PrintSetup {
    std::string printerName;
    int copies = 1;
    Orientation orientation = Orientation::Portrait;
    // Set when the output goes to a file (PDF) instead of a printer.
    std::string outputFile;
};

}  // namespace kelvorin::platform
