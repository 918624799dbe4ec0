#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/Cancellation.h"
#include "core/Logging.h"
#include "services/JsonTypeInfo.h"

namespace Ulzo::Services {

// One value of type T kept in one JSON file. Loading never fails for a file
// problem: a missing, empty, malformed, unreadable or inaccessible file gives
// no value and the owner starts from its defaults. A file found unusable is
// copied to ".bak" before it is next overwritten, so a hand-edited file with
// a typo is never lost. Every write goes through AtomicFileWriter.
//
// The store takes no lock; its owner serialises loads and saves.
template <class T>
class IJsonFileStore {
public:
    virtual ~IJsonFileStore() = default;
    virtual std::optional<T> Load() = 0;
    // As Load, with up to three attempts 100 and 200 ms apart while the file
    // cannot be read (locked, for example). Cancellation ends it with
    // OperationCanceledException.
    virtual std::optional<T> LoadRetrying(const Core::CancellationToken& cancellation = {}) = 0;
    virtual void Save(const T& value, const Core::CancellationToken& cancellation = {}) = 0;
};

// The file handling of a store, independent of the stored type.
class JsonFileStoreCore {
public:
    // Turns the file's text into the caller's value; throws
    // nlohmann::json::exception or JsonException when the text is malformed.
    using Deserializer = std::function<void(std::string_view text)>;
    using Serializer = std::function<void(std::ostream& stream)>;

    // Files are read whole, so their size is capped.
    static constexpr std::uintmax_t DefaultMaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxReadAttempts = 3;
    static constexpr int MaxBackupAttempts = 3;

    JsonFileStoreCore(std::filesystem::path filePath, Core::Logger logger, std::uintmax_t maxFileBytes);

    void Load(const Deserializer& deserialize);
    void LoadRetrying(const Deserializer& deserialize, const Core::CancellationToken& cancellation);
    void Save(const Serializer& serialize, const Core::CancellationToken& cancellation);

    const std::filesystem::path& FilePath() const { return filePath_; }
    // Whether the last load found the file present but unusable.
    bool IsDegraded() const { return degraded_.load(); }

    // Copies a degraded file to ".bak", up to three attempts; when that keeps
    // failing the save is refused with an IOException and the file is kept.
    void BackUpExistingFile(const Core::CancellationToken& cancellation);

private:
    enum class ReadOutcome { Absent, Empty, Value, Malformed, Unreadable, Inaccessible };

    ReadOutcome ReadOnce(const Deserializer& deserialize, std::exception_ptr& error) const;
    void Settle(ReadOutcome outcome, std::exception_ptr error);

    std::filesystem::path filePath_;
    Core::Logger logger_;
    std::uintmax_t maxFileBytes_;
    std::atomic<bool> degraded_{false};
};

template <class T>
class JsonFileStore final : public IJsonFileStore<T> {
public:
    // Touches no file. The logger is the owner's, so the store's messages
    // carry the owner's category.
    JsonFileStore(std::filesystem::path filePath, JsonTypeInfo<T> typeInfo, Core::Logger logger = {},
                  std::uintmax_t maxFileBytes = JsonFileStoreCore::DefaultMaxFileBytes)
        : core_(std::move(filePath), std::move(logger), maxFileBytes), typeInfo_(std::move(typeInfo)) {}

    std::optional<T> Load() override {
        std::optional<T> value;
        core_.Load([&](std::string_view text) { value = typeInfo_.Read(JsonText::Parse(text)); });
        return value;
    }

    std::optional<T> LoadRetrying(const Core::CancellationToken& cancellation = {}) override {
        std::optional<T> value;
        core_.LoadRetrying([&](std::string_view text) { value = typeInfo_.Read(JsonText::Parse(text)); }, cancellation);
        return value;
    }

    void Save(const T& value, const Core::CancellationToken& cancellation = {}) override {
        core_.Save([&](std::ostream& stream) { stream << SerializeWith(typeInfo_, value); }, cancellation);
    }

    const std::filesystem::path& FilePath() const { return core_.FilePath(); }
    bool IsDegraded() const { return core_.IsDegraded(); }

private:
    JsonFileStoreCore core_;
    JsonTypeInfo<T> typeInfo_;
};

}  // namespace Ulzo::Services
