// libFuzzer target: the beam criteria reader.

#include "files/criteria_reader.h"
#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvorin::fuzz::Run(data, size, {"Form1", "Form7"}, kelvorin::files::OpenBeamCriteria);
    return 0;
}
