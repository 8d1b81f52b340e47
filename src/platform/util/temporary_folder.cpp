/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/util/temporary_folder.h"

#include <unistd.h>

#include <random>
#include <string>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::random_device device;
    const std::string name =
        "skipmoor-" + std::to_string(getpid()) + "-" + std::to_string(device());
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    // A file system error during removal is dropped, since an exception leaving the destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
