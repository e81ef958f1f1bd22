#pragma once

#include "platform/engine/PlayerPrefs.h"

#include <string>
#include <utility>

namespace HalvornTools {

// One stored preference: a key and the value reported while nothing is stored under it.
template <class T>
class InPrefs {
public:
    InPrefs(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    virtual ~InPrefs() = default;

    // The stored value; the store's empty value when nothing is stored.
    virtual T Read() const = 0;
    virtual void Write(const T& value) = 0;

    // The stored value, or defaultValue while the key is not stored (which stores nothing).
    T value() const { return Engine::PlayerPrefs::HasKey(key) ? Read() : defaultValue; }
    // Stores the value, also when it equals the default.
    void SetValue(const T& value) { Write(value); }
    operator T() const { return value(); }

    std::string key;
    T defaultValue;
};

class BoolInPrefs : public InPrefs<bool> {
public:
    using InPrefs::InPrefs;
    bool Read() const override { return Engine::PlayerPrefs::GetInt(key, 0) == 1; }
    void Write(const bool& value) override { Engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
};

class IntInPrefs : public InPrefs<int> {
public:
    using InPrefs::InPrefs;
    int Read() const override { return Engine::PlayerPrefs::GetInt(key, 0); }
    void Write(const int& value) override { Engine::PlayerPrefs::SetInt(key, value); }
};

class FloatInPrefs : public InPrefs<float> {
public:
    using InPrefs::InPrefs;
    float Read() const override { return Engine::PlayerPrefs::GetFloat(key, 0.0f); }
    void Write(const float& value) override { Engine::PlayerPrefs::SetFloat(key, value); }
};

class StringInPrefs : public InPrefs<std::string> {
public:
    using InPrefs::InPrefs;
    std::string Read() const override { return Engine::PlayerPrefs::GetString(key, ""); }
    void Write(const std::string& value) override { Engine::PlayerPrefs::SetString(key, value); }
};

} // namespace HalvornTools
