// The password: stored as a salted Argon2id hash, verified against typed text; an old
// value in the keyed encoding still unlocks; values that are neither count as no password.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/password.h"
#include "app/saver_state.h"
#include "app/settings.h"
#include "platform/kernel/scratch_windows_dir.h"

namespace {

String old_form(const char* plain, const String& key) {
    String s(plain);
    s.encode(key);
    return s;
}

TEST(Password, StoredAsASaltedHashAndVerified) {
    kernel::ScratchWindowsDir windows;
    ASSERT_EQ(store_password("Open Sesame"), 1);
    const String stored = read_setting("password");
    EXPECT_EQ(std::strncmp(stored.c_str(), "$argon2id$", 10), 0) << stored.c_str();
    EXPECT_EQ(std::strstr(windows.read("control.ini").c_str(), "Open Sesame"), nullptr);
    EXPECT_EQ(password_matches(stored, "Open Sesame"), 1);
    EXPECT_EQ(password_matches(stored, "open sesame"), 0);
    EXPECT_EQ(password_matches(stored, ""), 0);
    // A second hash of the same password differs (salted) and verifies too.
    const String again = hash_password("Open Sesame");
    EXPECT_STRNE(again.c_str(), stored.c_str());
    EXPECT_EQ(password_matches(again, "Open Sesame"), 1);

    SaverState s;
    s.load_settings();
    EXPECT_STREQ(s.password.c_str(), stored.c_str());
    delete_password();
    s.load_settings();
    EXPECT_STREQ(s.password.c_str(), "");
}

TEST(Password, AnOldEncodedValueStillUnlocks) {
    kernel::ScratchWindowsDir windows;
    const String encoded = old_form("tiger", password_key());
    EXPECT_EQ(password_key().length(), 11u);
    write_setting("password", encoded.c_str());
    const String stored = read_stored_password();
    EXPECT_STREQ(stored.c_str(), encoded.c_str());
    EXPECT_EQ(password_matches(stored, "tiger"), 1);
    EXPECT_EQ(password_matches(stored, "Tiger"), 0);
    EXPECT_EQ(password_matches(stored, "tige"), 0);
    EXPECT_EQ(password_matches(stored, "tigers"), 0);
}

TEST(Password, TheOldKeyIsASetting) {
    kernel::ScratchWindowsDir windows;
    const String encoded = old_form("tiger", String("Other key!!"));
    write_setting("password", encoded.c_str());
    EXPECT_STREQ(read_stored_password().c_str(), "");  // another key: no password
    write_setting("password key", "Other key!!");
    EXPECT_EQ(password_matches(read_stored_password(), "tiger"), 1);
}

TEST(Password, UnusableValuesCountAsNoPassword) {
    kernel::ScratchWindowsDir windows;
    const char* const values[] = {"", "4a", "zz zz zz", "$argon2id$v=19$m=65536,t=2,p=1$broken"};
    for (const char* v : values) {
        write_setting("password", v);
        EXPECT_STREQ(read_stored_password().c_str(), "") << v;
        EXPECT_EQ(password_matches(String(v), ""), 0) << v;
    }
    // A check value that does not match: one character of a good value changed.
    std::string bad = old_form("tiger", password_key()).c_str();
    bad[bad.size() - 1] = bad[bad.size() - 1] == '0' ? '1' : '0';
    write_setting("password", bad.c_str());
    EXPECT_STREQ(read_stored_password().c_str(), "");
}

}  // namespace
