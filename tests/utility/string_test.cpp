/*
 * Checks the reference-counted string. Copies share one body and count its users, so tests look at
 * rep and refs as well as the text. Joining and replacing leave other holders of a body unchanged,
 * whereas trim_right changes the body that they share. The remaining tests cover splitting, the
 * keyed encoding, the text predicates, line reading and a body that could not be allocated.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "support.h"
#include "utility/block_list.h"
#include "utility/string.h"

namespace {

// Copies the characters, so the result stays valid after a temporary String has released its body.
std::string str(const String& s) { return s.c_str(); }

TEST(String, CopiesShareTheBodyAndTheLastReleaseFreesIt) {
    String a("text");
    EXPECT_EQ(a.rep->refs, 1);
    {
        String b(a);
        String c;
        c = b;
        EXPECT_EQ(a.rep, c.rep);
        EXPECT_EQ(a.rep->refs, 3);
        // Assigning a string to itself must neither add a user nor lose one.
        String& same = c;
        c = same;
        EXPECT_EQ(a.rep->refs, 3);
    }
    // b and c have gone out of scope and given back their two shares.
    EXPECT_EQ(a.rep->refs, 1);
    EXPECT_EQ(str(String(int16_t(-5))), "-5");
    EXPECT_EQ(str(String(int32_t(-70000))), "-70000");
    EXPECT_EQ(str(String(0.1)), "0.1");
    EXPECT_EQ(String(int16_t(-5)).rep->refs, 1);
}

TEST(String, Joining) {
    String a("ab");
    // Holds the old body, so the += below must build a new one for a.
    const String shared(a);
    a += String("cd");
    EXPECT_EQ(str(a), "abcd");
    EXPECT_EQ(str(shared), "ab");
    // Source and target are the same string, so the old text must still be readable while the new
    // one is built.
    a += a;
    EXPECT_EQ(str(a), "abcdabcd");
    EXPECT_EQ(str(shared + "x"), "abx");
    EXPECT_EQ(str("x" + shared), "xab");
    EXPECT_EQ(str(shared + shared), "abab");
}

TEST(String, Substr) {
    const String s("hello");
    // The range is clipped to the text: a length of -1 or 40 runs to the end, and a start of -4
    // counts as 0, which gives "he".
    struct Case {
        int16_t start, len;
        const char* want;
    } cases[] = {{1, 3, "ell"}, {2, -1, "llo"}, {3, 40, "lo"}, {9, 2, ""}, {-4, 2, "he"}, {0, 0, ""}};
    for (const Case& c : cases) EXPECT_EQ(str(s.substr(c.start, c.len)), c.want) << c.start << "," << c.len;
}

TEST(String, Replace) {
    // count is the number of replacements returned; with all at 0 the work stops after the first.
    // The search resumes behind the inserted text and matches do not overlap, so "aaaa" holds "aa"
    // twice, not three times.
    struct Case {
        const char *text, *find, *repl;
        int16_t all;
        const char* want;
        int16_t count;
    } cases[] = {
        {"a-b-c", "-", "+", 1, "a+b+c", 2},
        {"a-b-c", "-", "+", 0, "a+b-c", 1},
        {"xax", "x", "xx", 1, "xxaxx", 2},  // grows and does not loop
        {"aaaa", "aa", "b", 1, "bb", 2},
        {"one two", "two", "", 1, "one ", 1},
        {"abc", "", "z", 1, "abc", 0},  // an empty search text replaces nothing
        {"abc", "q", "z", 1, "abc", 0},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.replace(c.find, c.repl, c.all), c.count) << c.text;
        EXPECT_EQ(str(s), c.want);
    }
    String shared("a-b");
    const String other(shared);
    shared.replace("-", "+", 1);  // a shared body is never changed in place
    EXPECT_EQ(str(other), "a-b");
    EXPECT_EQ(str(shared), "a+b");
}

TEST(String, SplitDropsEmptyTokensAndClearsTheList) {
    List<String> tokens;
    tokens.append(String("old"));
    EXPECT_EQ(String(";a;;b;").split(tokens, ";"), 2);
    EXPECT_EQ(test::text_of(tokens), "( a,b )");
    // The second argument is a set of separator characters, not one separator string: the comma,
    // the blank and the bracket each end a token.
    EXPECT_EQ(String("1, 2) 3").split(tokens, ", )"), 3);
    EXPECT_EQ(test::text_of(tokens), "( 1,2,3 )");
    EXPECT_EQ(String(" ,, ").split(tokens, ", "), 0);
    EXPECT_EQ(tokens.count, 0);
    EXPECT_EQ(String("whole").split(tokens, ""), 1);
}

TEST(String, EncodeDecodeRoundTrips) {
    const String key("Kz3!pQ9#xY2");
    for (const char* plain : {"abc", "", "a much longer password than the key", "caf\xe9 \xfc"}) {
        String s(plain);
        s.encode(key);
        // Each byte takes three characters, and two check digits follow, so "abc" becomes 11
        // characters.
        EXPECT_EQ(s.length(), 3 * std::strlen(plain) + 2);
        // The check is the sum of the plain bytes modulo 256 in lower-case hex. For "abc" that is
        // 97 + 98 + 99 = 294, or 0x126, giving "26". The cast matters for bytes above 127, which
        // would be negative where char is signed.
        unsigned sum = 0;
        for (const char* p = plain; *p; ++p) sum += static_cast<unsigned char>(*p);
        char check[3];
        std::snprintf(check, sizeof check, "%02x", sum & 0xFF);
        EXPECT_EQ(str(s).substr(s.length() - 2), check);
        if (!*plain) {
            EXPECT_EQ(s.decode(key), 0);  // two digits only: refused
            continue;
        }
        EXPECT_EQ(s.decode(key), 1) << plain;
        EXPECT_EQ(str(s), plain);
    }
}

TEST(String, DecodeRefusals) {
    const String key("secret-key!");
    String encoded("abc");
    encoded.encode(key);
    const std::string original = str(encoded);

    // Built from the characters, so it has a body of its own. A refused decode must leave the text
    // as it was.
    String wrong_key(original.c_str());
    EXPECT_EQ(wrong_key.decode(String("other key..")), 0);
    EXPECT_EQ(str(wrong_key), original);

    std::string upper = original;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    String shouting(upper.c_str());
    // If the encoding happens to contain no hex letters, upper case changes nothing and there is
    // no refusal to test.
    if (upper != original) {
        EXPECT_EQ(shouting.decode(key), 0);
    }

    std::string tampered = original;
    // Picks a digit that differs from the present one, so the check is wrong in every case.
    tampered[tampered.size() - 1] = tampered.back() == '0' ? '1' : '0';
    String bad_check(tampered.c_str());
    EXPECT_EQ(bad_check.decode(key), 0);

    // One encoded byte with its check already takes 5 characters; these are shorter and must come
    // back unchanged.
    for (const char* t : {"", "ab", "abc", "0a "}) {
        String shortish(t);
        EXPECT_EQ(shortish.decode(key), 0) << t;
        EXPECT_EQ(str(shortish), t);
    }
    String control("");  // a character below 32 after the XOR
    control = String("0a 0a");
    EXPECT_EQ(control.decode(String("\x01")), 0);

    String untouched("abc");
    untouched.encode(String(""));
    EXPECT_EQ(str(untouched), "abc");
    String plain_text(original.c_str());
    EXPECT_EQ(plain_text.decode(String("")), 0);
    EXPECT_EQ(str(plain_text), original);
}

TEST(String, Predicates) {
    EXPECT_EQ(String("   // word").is_comment(), 1);
    EXPECT_EQ(String("/ /").is_comment(), 0);
    EXPECT_EQ(String("").is_comment(), 0);
    EXPECT_EQ(String("   ").is_comment(), 0);
    // The test looks at the kind and place of characters, not at whether a value can be read: a
    // lone "-" and "1.2.3" pass. A minus is accepted in front, also after blanks, and the e of
    // "1e5" is refused.
    struct Case {
        const char* text;
        int16_t number;
    } numbers[] = {{"", 1}, {" \t\r\n", 1}, {"-12.5", 1}, {" -3", 1}, {"3-", 0}, {"--3", 0},
                   {"1e5", 0}, {".5", 1}, {"-", 1}, {"1.2.3", 1}};
    for (const Case& c : numbers) EXPECT_EQ(String(c.text).is_number(), c.number) << c.text;
}

TEST(String, ToIdentifier) {
    // A digit in front gets an "a" before it and a leading underscore is dropped, while
    // underscores already at the end stay.
    struct Case {
        const char *text, *want;
    } cases[] = {{"1st place!", "a1st_place"}, {"_x-y", "x_y"}, {"ok", "ok"}, {"!!", ""}, {"", ""}, {"a_b__", "a_b__"}};
    for (const Case& c : cases) EXPECT_EQ(str(String(c.text).to_identifier()), c.want) << c.text;
}

TEST(String, TrimRightChangesTheSharedBody) {
    String a("word   ");
    const String b(a);
    // Returns the last index of the text before trimming: 7 characters give 6. Blank text gives 2
    // and is not trimmed. No new body is made, so b sees the shorter text too.
    EXPECT_EQ(a.trim_right(), 6);
    EXPECT_EQ(str(b), "word");
    String blank("   ");
    EXPECT_EQ(blank.trim_right(), 2);
    EXPECT_EQ(str(blank), "   ");
    String empty("");
    EXPECT_EQ(empty.trim_right(), -1);
}

TEST(String, GetlineSkipsEmptyAndCommentLines) {
    std::istringstream in("\n   // note\r\nfirst\r\n\n// end\n");
    String s("old");
    getline(in, s);
    // The empty line and the comment were passed over, and the CR at the end of the line was
    // removed.
    EXPECT_EQ(str(s), "first");
    getline(in, s);  // only a comment and an empty line remain
    EXPECT_EQ(str(s), "");
    EXPECT_TRUE(in.eof());
    // The stream is already at its end, so this call leaves the string alone, unlike the call
    // before, which cleared it on the way to the end.
    String kept("kept");
    getline(in, kept);
    EXPECT_EQ(str(kept), "kept");
}

TEST(String, GetlineStopsOnALineLongerThanItsBuffer) {
    std::istringstream in("//" + std::string(6000, 'c') + "\nnext\n");
    String s;
    getline(in, s);  // a failing stream ends the loop
    EXPECT_TRUE(in.fail());
    // The buffer holds 4906 characters and an ending zero. The part read is returned although it
    // starts like a comment, since a failed stream could deliver no further line to skip to.
    EXPECT_EQ(s.length(), 4906u);
}

TEST(String, ListsOfStringsCompareByText) {
    List<String> a, b;
    a.append(String("x"));
    a.append(String("y"));
    b.append(String("x"));
    b.append(String("y"));
    // The two lists hold separate bodies, so equality has to compare the text and not the
    // pointers.
    EXPECT_EQ(a == b, 1);
    EXPECT_EQ(b.index_of(String("y")), 1);
    List<String> c(a);
    // Copying a list copies the handles: the body is shared and its count becomes 2.
    EXPECT_EQ(c.at(0)->rep, a.at(0)->rep);
    EXPECT_EQ(a.at(0)->rep->refs, 2);
}

TEST(String, AFailedBodyReadsAsEmpty) {
    test::ReportCapture capture;
    BlockList* shared = block_list;
    // A free slot left over from earlier would satisfy the request, and the failing heap would
    // never be asked.
    PoolBase::forget_all_free_slots();
    BlockList own;
    own.heap = [](size_t) -> void* { return nullptr; };
    block_list = &own;
    String s("lost");
    EXPECT_EQ(s.rep, nullptr);
    EXPECT_EQ(str(s), "");
    EXPECT_EQ(s.length(), 0u);
    EXPECT_EQ(capture.boxes.size(), 1u);
    // Put back before own is destroyed at the end of the scope. Destroying the list that is still
    // the global one would set block_list to null.
    block_list = shared;
}

}  // namespace
