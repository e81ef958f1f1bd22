#pragma once

#include <cstddef>
#include <filesystem>

namespace Engine {

// Replaces a file's content so that a crash or a failed write at any moment leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file in the same folder,
// which is flushed and synced to disk and then renamed over the target (the folder is synced
// too, so the rename itself survives a power cut). The folder must exist.
// Throws IOError; the temporary file is removed on failure and the target is untouched.
void WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);

// Removes the temporary files that writes killed before their rename left in a folder
// (".<name>.tmp-XXXXXX"); the files they were meant to replace are untouched. Called when the
// app starts using the folder, before any write of its own. Answers how many were removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);

} // namespace Engine
