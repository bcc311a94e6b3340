// The saver's password, kept in the setting "password" as a salted, slow hash (Argon2id
// in libsodium's string form). A value in the old keyed text encoding is still accepted,
// so that an existing control.ini unlocks; the next password set is stored as a hash. The
// password and its stored form are never traced or shown.
#pragma once

#include <cstdint>

#include "utility/string.h"

// The key of the old encoding: the setting "password key", by default the key the saver
// always used. It serves only to read old values.
String password_key();

// The stored form of a password: its hash, or empty when hashing failed.
String hash_password(const char* plain);
// 1 when the stored value is usable: a well-formed hash, or an old value that decodes.
int16_t is_stored_password(const String& stored);
// 1 when the typed text is the password of the stored value (a hash verified, an old value
// decoded and compared exactly), else 0; an empty stored value matches nothing.
int16_t password_matches(const String& stored, const char* typed);

// The setting "password" when it is usable, else empty (no password).
String read_stored_password();
// Writes the hash of a new password into "password"; 0 when hashing or the write failed.
int16_t store_password(const char* plain);
// Turns protection off: deletes "password"; 0 when the file could not be changed.
int16_t delete_password();
