#pragma once
// Whole-file text I/O for the documents, byte for byte.
#include <filesystem>
#include <string>

namespace almanac {

// The file's bytes; throws std::runtime_error when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);
// Writes the text to the file, creating its folder; throws on failure.
void writeTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace almanac
