/*
 * Creates a uniquely named folder under the system temporary folder and removes it, with its
 * contents, when the object is destroyed.
 */
#include "platform/temp_folder.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace kelvorin::platform {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("kelvorin-" + std::to_string(random()));
        std::error_code error;
        // A name that already exists or fails makes create_directory return false, so another
        // random name is tried. After 100 misses the constructor throws.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder under " + base.string());
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(path_, error);
}

}  // namespace kelvorin::platform
