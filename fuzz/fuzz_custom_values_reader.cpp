// libFuzzer target: the custom values reader.

#include "files/custom_values_file.h"
#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvorin::fuzz::Run(data, size, {"Form1", "Form2"}, kelvorin::files::OpenCustomValues);
    return 0;
}
