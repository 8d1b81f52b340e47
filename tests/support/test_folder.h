#pragma once
// A fresh folder under the system's temporary folder, removed with its contents afterwards.
#include <filesystem>
#include <random>
#include <string>

class TestFolder {
public:
    TestFolder() {
        std::random_device device;
        _path =
            std::filesystem::temp_directory_path() / ("skipmoor-test-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
