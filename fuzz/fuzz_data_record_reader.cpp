// libFuzzer target: the beam data record reader.

#include "files/beam_data_file.h"
#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvorin::fuzz::Run(data, size, {"Form1", "Form6"}, kelvorin::files::OpenDataRecord);
    return 0;
}
