/*
 * Keeps sign-in secrets in the desktop keyring while the blocking libsecret calls run as jobs on
 * worker_. The constructor posts one fetch, whose result reaches Read through a future. Write and
 * Delete change the copy in memory first and then post the matching keyring job, so a later Read
 * sees the change without waiting for the keyring.
 */
#include "platform/storage/KeyringCredentials.h"

#include "engine/core/Log.h"
#include "platform/Owner.h"

#include <libsecret/secret.h>

namespace platform {

namespace {

/// How long a keyring that hangs, or asks to be unlocked, may hold up the start or the exit.
constexpr std::chrono::seconds kPatience{2};

const SecretSchema kSchema{"games.kestrova.Credential",
                           SECRET_SCHEMA_NONE,
                           {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

/// The calls into libsecret, all of which block.
class KeyringCredentials::Keyring {
public:
    explicit Keyring(std::string owner) : owner_(std::move(owner)) {}

    Secrets Fetch() const {
        // Without SECRET_SEARCH_ALL the search would stop at the first match, and one owner can
        // have many keys. A failed or cancelled search gives a null list, so the result is an
        // empty map.
        const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        GList* items =
            secret_password_search_sync(&kSchema, flags, cancel_.get(), nullptr, "owner", owner_.c_str(), nullptr);
        Secrets secrets;
        for (const GList* each = items; each; each = each->next) {
            auto* item = static_cast<SecretRetrievable*>(each->data);
            const Owner<GHashTable, g_hash_table_unref> attributes(secret_retrievable_get_attributes(item));
            const Owner<SecretValue, secret_value_unref> value(
                secret_retrievable_retrieve_secret_sync(item, cancel_.get(), nullptr));
            const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "key"));
            // An item with no key attribute, or whose secret can't be had as text, is skipped and
            // the rest still load.
            if (const char* text = value ? secret_value_get_text(value.get()) : nullptr; key && text)
                secrets[key] = text;
        }
        g_list_free_full(items, g_object_unref);
        return secrets;
    }

    void Store(const std::string& key, const std::string& secret) {
        const bool stored =
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Kestrova sign-in", secret.c_str(),
                                       cancel_.get(), nullptr, "owner", owner_.c_str(), "key", key.c_str(), nullptr);
        // The exchange is reached only after a failure, so the first failed store logs and later
        // ones stay quiet.
        if (!stored && !std::exchange(warned_, true))
            engine::Log::Warning("no keyring; the sign-in is remembered only until the game ends");
    }

    void Clear(const std::string& key) const {
        secret_password_clear_sync(&kSchema, cancel_.get(), nullptr, "owner", owner_.c_str(), "key", key.c_str(),
                                   nullptr);
    }

    /// Ends the call under way and all later ones. Safe on any thread.
    void Cancel() const { g_cancellable_cancel(cancel_.get()); }

private:
    std::string owner_;
    bool warned_ = false;
    Owner<GCancellable, g_object_unref> cancel_{g_cancellable_new()};
};

KeyringCredentials::KeyringCredentials(std::string owner)
    : keyring_(std::make_unique<Keyring>(std::move(owner))), giveUpAt_(std::chrono::steady_clock::now() + kPatience),
      worker_(std::in_place) {
    // worker_ is the last member declared, so the keyring, the promise and the deadline exist
    // before this job can use them.
    worker_->Post([this] { fetching_.set_value(keyring_->Fetch()); });
}

// The empty job marks the end of the queued writes. They get up to kPatience to finish; after that
// Cancel ends a call that still hangs, so that it can't hold up the worker's end.
KeyringCredentials::~KeyringCredentials() {
    std::promise<void> written;
    worker_->Post([&] { written.set_value(); });
    written.get_future().wait_for(kPatience);
    keyring_->Cancel();
    worker_.reset();
}

std::optional<std::string> KeyringCredentials::Read(const std::string& key) {
    // A key written or deleted in this run skips the fetched map, so a deleted secret doesn't come
    // back from the keyring. The deadline is counted from construction: reads share one wait of
    // two seconds, and a fetch that ends later still serves the reads after it.
    if (!Knows(key) && fetched_.wait_until(giveUpAt_) == std::future_status::ready)
        if (const auto found = fetched_.get().find(key); found != fetched_.get().end()) return found->second;
    return MemoryCredentials::Read(key);
}

void KeyringCredentials::Write(const std::string& key, const std::string& secret) {
    MemoryCredentials::Write(key, secret);
    worker_->Post([this, key, secret] { keyring_->Store(key, secret); });
}

void KeyringCredentials::Delete(const std::string& key) {
    MemoryCredentials::Delete(key);
    worker_->Post([this, key] { keyring_->Clear(key); });
}

} // namespace platform
