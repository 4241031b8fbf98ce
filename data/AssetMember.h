#pragma once
// Configuration assets that name other assets by address read them straight from their files,
// through the same loader the asset store uses, so the parts live and die with their owner.

#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

template <class T>
using MemberLoader = std::shared_ptr<T> (*)(const std::filesystem::path&, std::string&);

// Null with error set when the address names no file of T or the file does not load.
template <class T>
std::shared_ptr<T> LoadAssetMember(std::string_view address, MemberLoader<T> load, std::string& error) {
    std::filesystem::path file = eng::Engine::Current().Assets().Resolve(address, typeid(T));
    if (file.empty()) {
        error = "no such asset '" + std::string(address) + "'";
        return nullptr;
    }
    std::shared_ptr<T> value = load(file, error);
    if (!value && error.empty()) error = "'" + std::string(address) + "' did not load";
    return value;
}
