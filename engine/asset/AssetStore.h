#pragma once
// Assets by address: paths under assets/ without extension ("view2d/U_Main"). Entries are kept
// per (address, type) with a reference count. Async loads complete on a later frame, on the main
// thread, in the delivery phase; a failure completes the handle with an error text and one log line.

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

enum class AsyncStatus { Pending, Succeeded, Failed };

// One load operation; shared by every caller of the same entry.
template <class T>
class AssetOp {
public:
    AsyncStatus Status() const { return status; }
    bool IsDone() const { return status != AsyncStatus::Pending; }
    bool Succeeded() const { return status == AsyncStatus::Succeeded; }
    const std::shared_ptr<T>& Result() const { return result; }
    const std::string& Error() const { return error; }
    const std::string& Address() const { return address; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void(AssetOp&)> fn) {
        if (IsDone())
            fn(*this);
        else
            waiters.push_back(std::move(fn));
    }

    // Completion, called by the store.
    void Complete(std::shared_ptr<T> value, std::string err) {
        result = std::move(value);
        error = std::move(err);
        status = result ? AsyncStatus::Succeeded : AsyncStatus::Failed;
        auto w = std::move(waiters);
        waiters.clear();
        for (auto& fn : w) fn(*this);
    }
    std::string address;

private:
    AsyncStatus status = AsyncStatus::Pending;
    std::shared_ptr<T> result;
    std::string error;
    std::vector<std::function<void(AssetOp&)>> waiters;
};

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOp<T>> o) : op(std::move(o)) {}
    bool IsValid() const { return op != nullptr; }
    bool IsDone() const { return op && op->IsDone(); }
    bool Succeeded() const { return op && op->Succeeded(); }
    AsyncStatus Status() const { return op ? op->Status() : AsyncStatus::Failed; }
    T* Get() const { return op ? op->Result().get() : nullptr; }
    const std::shared_ptr<T>& Shared() const { return op->Result(); }
    const std::string& Error() const { return op->Error(); }
    void OnCompleted(std::function<void(AssetOp<T>&)> fn) const { op->OnCompleted(std::move(fn)); }
    bool operator==(const AssetHandle& o) const { return op == o.op; }

private:
    std::shared_ptr<AssetOp<T>> op;
};

class AssetStore {
public:
    // A loader reads the file at path into a T, or answers null with an error text.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& path, std::string& error)>;

    explicit AssetStore(std::filesystem::path root);
    ~AssetStore();

    // Registers how T is read, and the file extensions tried for an address, in order.
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        loaders[std::type_index(typeid(T))] = {std::move(extensions),
                                               [loader = std::move(loader)](const std::filesystem::path& p, std::string& e) {
                                                   return std::any(loader(p, e));
                                               }};
    }

    // Starts (or joins) a load; one reference per call.
    template <class T>
    AssetHandle<T> LoadAsync(std::string_view address) {
        Entry& e = Acquire(address, typeid(T));
        if (!e.op.has_value()) {
            auto op = std::make_shared<AssetOp<T>>();
            op->address = std::string(address);
            e.op = op;
            e.complete = [op](std::any value, std::string err) {
                std::shared_ptr<T> result;
                if (err.empty() && value.has_value()) result = std::any_cast<std::shared_ptr<T>>(std::move(value));
                if (!result && err.empty()) err = "the loader answered nothing";
                op->Complete(std::move(result), std::move(err));
            };
            Queue(e);
        }
        return AssetHandle<T>(std::any_cast<std::shared_ptr<AssetOp<T>>>(e.op));
    }

    // Blocking load through the same entry (one reference); null with a log line on failure.
    template <class T>
    std::shared_ptr<T> LoadNow(std::string_view address, std::string* error = nullptr) {
        AssetHandle<T> h = LoadAsync<T>(address);
        if (!h.IsDone()) CompleteNow(address, typeid(T));
        if (error) *error = h.Error();
        return h.Succeeded() ? h.Shared() : nullptr;
    }

    // Drops one reference; at zero the entry is freed. A release while the load is still in
    // flight keeps the entry until the load completes, then frees it.
    template <class T>
    void Release(std::string_view address) {
        Release(address, typeid(T));
    }
    void Release(std::string_view address, std::type_index type);
    int RefCount(std::string_view address, std::type_index type) const;
    size_t EntryCount() const { return entries.size(); }

    // The file behind an address for a type's extensions, or empty when none exists.
    std::filesystem::path Resolve(std::string_view address, std::type_index type) const;
    // Every address under a folder ("prefabs/cars") whose file has one of the type's extensions.
    std::vector<std::string> List(std::string_view folder, std::type_index type) const;
    const std::filesystem::path& Root() const { return root; }
    // Further folders searched after the root, in order (assets generated at build time).
    void AddRoot(std::filesystem::path extra) { extraRoots.push_back(std::move(extra)); }

    // Completes the loads queued before this frame (the engine runs it in the delivery phase).
    void Pump();

private:
    struct Entry {
        std::string address;
        std::type_index type{typeid(void)};
        int refs = 0;
        bool queued = false;
        bool done = false;
        std::any op;
        std::function<void(std::any, std::string)> complete;
    };
    struct LoaderEntry {
        std::vector<std::string> extensions;
        std::function<std::any(const std::filesystem::path&, std::string&)> load;
    };
    using Key = std::pair<std::string, std::type_index>;

    Entry& Acquire(std::string_view address, std::type_index type);
    void Queue(Entry& e);
    void CompleteNow(std::string_view address, std::type_index type);
    void Run(const Key& key);

    std::filesystem::path root;
    std::vector<std::filesystem::path> extraRoots;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<Key, std::unique_ptr<Entry>> entries;
    std::vector<Key> queue;
};

}  // namespace eng
