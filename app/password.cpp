#include "app/password.h"

#include <sodium.h>

#include <cstring>

#include "app/settings.h"

namespace {

const char password_setting[] = "password";
// The 11-character key of the old encoding.
const char default_password_key[] = "Kz.Mirovant";

bool sodium_ready() { return sodium_init() >= 0; }

bool is_hash(const char* stored) { return std::strncmp(stored, "$argon2", 7) == 0; }

// The password of an old encoded value, or 0 when it does not decode.
int16_t decode_old(const String& stored, String& plain) {
    plain = stored;
    return plain.decode(password_key());
}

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
    String plain;
    return decode_old(stored, plain);
}

int16_t password_matches(const String& stored, const char* typed) {
    if (is_hash(stored.c_str()))
        return sodium_ready() && crypto_pwhash_str_verify(stored.c_str(), typed, std::strlen(typed)) == 0;
    String plain;
    if (!decode_old(stored, plain)) return 0;
    const size_t n = plain.length();
    return n == std::strlen(typed) && sodium_memcmp(plain.c_str(), typed, n) == 0;
}

String read_stored_password() {
    const String stored = read_setting(password_setting);
    return is_stored_password(stored) ? stored : String();
}

int16_t store_password(const char* plain) {
    const String stored = hash_password(plain);
    if (!stored.length()) return 0;
    write_setting(password_setting, stored.c_str());
    return 1;
}

void delete_password() { delete_setting(password_setting); }
