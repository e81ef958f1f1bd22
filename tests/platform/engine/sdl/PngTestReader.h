#pragma once

#include "platform/engine/sdl/Image.h"

#include <optional>
#include <string>

// Reads back the PNG files our writer makes (8-bit RGBA, stored deflate blocks, any
// filter), checking every CRC and the Adler-32, so a test can look at a saved picture.
std::optional<Engine::Image> ReadStoredPng(const std::string& path, std::string* error = nullptr);
