#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvorin::platform {

// The button sets a message box can show, in the classic order.
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// The button the user pressed; the values are the classic answer codes.
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The title of the program's message boxes, unless one names another.
inline constexpr const char* kMessageTitle = "Kelvorin";

// A message box as the platform shows it (the program asks for one through
// Platform::ShowMessage). The prompt breaks lines with a carriage return
// alone ("\r") and paragraphs with "\r\r".
struct MessageRequest {
    std::string prompt;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string title = kMessageTitle;
};

// How a message is shown beyond its text, icon and buttons.
struct MessageStyle {
    bool beep = false;  // the system beep first
    std::string title = kMessageTitle;
};

// True when the button set has a button that gives this answer.
bool Offers(MsgButtons buttons, MsgAnswer answer);

// The answer of closing the box without choosing: Cancel where there is
// one, else the box's "safe" button (Ok, No, Abort).
MsgAnswer DismissAnswer(MsgButtons buttons);

// A prompt kept as a table of lines: each line ends with a carriage return
// (no line feed) but the last, so an empty line in the table is two
// carriage returns in a row.
std::string JoinMessageLines(std::span<const std::string_view> lines);

// The prompt with "\r\n" and lone "\r" turned into "\n", for toolkits that
// break lines on line feeds.
std::string WithLineFeeds(std::string_view prompt);

}  // namespace kelvorin::platform
