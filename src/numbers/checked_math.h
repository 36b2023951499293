#pragma once
// Arithmetic that faults as the classic runtime does: a division by zero or
// a value beyond the range of a Single raises an error that a procedure's
// trap catches, so that no NaN or infinity reaches a shared result.

#include <cstdint>
#include <stdexcept>

namespace kelvorin::numbers {

// A floating-point fault; what() is the runtime's error text.
class ArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowText = "Overflow";
inline constexpr const char* kDivisionByZeroText = "Division by zero";

// A double result stored into a Single, rounded once. Not finite or beyond
// the float range: "Overflow".
float Store(double value);

// An Integer from a value, rounded half to even. Beyond -32768..32767 or
// not finite: "Overflow".
std::int16_t StoreInteger(double value);

// The value itself when finite; an infinity or NaN gives "Overflow", as
// the classic runtime stops at the operation that made it.
double Finite(double value);

// a / b. A zero divisor gives "Division by zero", except 0 / 0, which the
// classic runtime reports as "Overflow"; so does a quotient beyond a double.
double Divide(double numerator, double denominator);

}  // namespace kelvorin::numbers
