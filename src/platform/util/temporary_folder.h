#pragma once
// A fresh folder under the system's temporary folder, removed with its contents when this object
// goes. The name joins the process id and a random number, so that processes running side by
// side, and several folders of one process, never share one.
#include <filesystem>

namespace Engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Engine
