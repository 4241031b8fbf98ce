/*
 * Wraps std::filesystem and POSIX file calls so that ordinary failures come back as a result
 * instead of an exception. Queries use the error_code overloads. Writing goes in a strict order:
 * fill a temporary file, flush it, close it, rename it over the target, then flush the folder.
 */
#include "engine/system/Files.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

// One write may accept only part of the data, so it repeats from where the last one stopped. A
// signal before any byte was written just means trying again.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename only lasts a power cut once the folder itself is on disk.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failures
    // here are ignored, as the new file is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    // With an error code, a path that cannot be checked answers false.
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (!fs::is_regular_file(path, ec)) {
        Log::Warning("Files", "cannot read {}: not a file", path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Files", "cannot open {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Warning("Files", "cannot read {}", path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
    fs::path temp = path;
    // The process id keeps two processes from sharing one temporary file. Staying in the same
    // folder keeps the rename within one file system.
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files", "cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno.
    int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        Log::Error("Files", "cannot write {}: {}", path.string(), std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder, std::string_view extension, bool recursive) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    auto take = [&](const fs::directory_entry& entry) {
        // Has its own error code, so one unreadable entry is skipped without ending the walk.
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) return;
        // Compares the last suffix with its dot, case included: "a.tar.gz" matches ".gz".
        if (!extension.empty() && entry.path().extension() != extension) return;
        files.push_back(entry.path());
    };
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            take(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            take(*it);
        }
    }
    // An error ends the walk, but what was found so far is still returned.
    if (ec) Log::Warning("Files", "cannot list {}: {}", folder.string(), ec.message());
    // Directory iteration has no guaranteed order.
    std::sort(files.begin(), files.end());
    return files;
}

bool Files::CreateFolders(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is a success, so the check asks for the folder itself and not
    // whether one was created.
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error("Files", "cannot create folder {}: {}", folder.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Error("Files", "cannot copy {} to {}: {}", from.string(), to.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace eng
