/*
 * Keeps the password setting in two readable forms and writes only one of them. The prefix of the
 * stored text picks the path: hashes go to libsodium, and anything else is decoded through
 * OldPlain with the key from the settings. Checking and matching branch alike, so both forms must
 * be handled in each.
 */
#include "app/password.h"

#include <sodium.h>

#include <cstring>

#include "app/settings.h"

namespace {

const char password_setting[] = "password";
// The 11-character key of the old encoding.
const char default_password_key[] = "Kz.Mirovant";

// sodium_init returns 0 at first, 1 when already initialised and -1 on failure, so calling it
// before each use is fine.
bool sodium_ready() { return sodium_init() >= 0; }

bool is_hash(const char* stored) { return std::strncmp(stored, "$argon2", 7) == 0; }

// The password of an old encoded value, decoded; its text is wiped when it goes, as typed
// texts are. Before a successful decoding it shares the stored value's body, which stays.
class OldPlain {
public:
    explicit OldPlain(const String& stored) : plain_(stored), decoded_(plain_.decode(password_key())) {}
    ~OldPlain() {
        if (decoded_) sodium_memzero(plain_.rep->text, plain_.length());
    }
    OldPlain(const OldPlain&) = delete;
    OldPlain& operator=(const OldPlain&) = delete;

    bool decoded() const { return decoded_; }
    const String& text() const { return plain_; }

private:
    // Must stay declared before decoded_, whose initialiser decodes this string in place; members
    // are initialised in declaration order.
    String plain_;
    int16_t decoded_;
};

}  // namespace

String password_key() { return read_setting("password key", default_password_key); }

String hash_password(const char* plain) {
    char out[crypto_pwhash_STRBYTES];
    if (!sodium_ready() ||
        crypto_pwhash_str(out, plain, std::strlen(plain), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return String();
    const String stored(out);
    sodium_memzero(out, sizeof out);
    return stored;
}

int16_t is_stored_password(const String& stored) {
    if (is_hash(stored.c_str()))
        return sodium_ready() && crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                                crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
    return OldPlain(stored).decoded();
}

int16_t password_matches(const String& stored, const char* typed) {
    if (is_hash(stored.c_str()))
        return sodium_ready() && crypto_pwhash_str_verify(stored.c_str(), typed, std::strlen(typed)) == 0;
    const OldPlain plain(stored);
    if (!plain.decoded()) return 0;
    const size_t n = plain.text().length();
    // The lengths are compared first because sodium_memcmp reads n bytes from both texts.
    return n == std::strlen(typed) && sodium_memcmp(plain.text().c_str(), typed, n) == 0;
}

String read_stored_password() {
    const String stored = read_setting(password_setting);
    return is_stored_password(stored) ? stored : String();
}

int16_t store_password(const char* plain) {
    const String stored = hash_password(plain);
    // An empty hash stops before the write, so a failed hashing leaves the previous password in
    // place.
    return stored.length() && write_setting(password_setting, stored.c_str());
}

int16_t delete_password() { return delete_setting(password_setting); }
