/*
 * Checks what MessageBox and MessageBeep do with no screen to show them on. Without a hook the box
 * goes to stderr and the answer is the default button's; with a hook set, the hook receives the
 * call and its return value becomes the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/message_box.h"
#include "platform/win16/msgbox.h"

namespace {

TEST(MessageBox, HeadlessWritesCaptionAndTextAndAnswersTheDefaultButton) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(0, "Out of memory", "error", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] Out of memory\n");
    testing::internal::CaptureStderr();
    // A null caption prints as "Error" and null text as nothing, so the space after the bracket
    // remains.
    EXPECT_EQ(MessageBox(0, nullptr, nullptr, MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error] \n");
}

TEST(MessageBox, DefaultAnswers) {
    struct Case {
        UINT type;
        int16_t answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {0x000E, IDOK},
    };
    for (const Case& c : cases) EXPECT_EQ(user::default_answer(c.type), c.answer) << c.type;
}

TEST(MessageBox, TestsCaptureBoxesAndBeeps) {
    std::vector<user::MessageBoxCall> boxes;
    std::vector<UINT> beeps;
    // Both hooks hold references to the local vectors, so they must be removed before this test
    // returns.
    user::set_message_box_hook([&](const user::MessageBoxCall& c) {
        boxes.push_back(c);
        return IDNO;
    });
    user::set_message_beep_hook([&](UINT type) { beeps.push_back(type); });
    MessageBeep(0);
    EXPECT_EQ(MessageBox(7, "Wrong password", "Mirovant", MB_YESNO | MB_ICONSTOP), IDNO);
    user::set_message_box_hook(nullptr);
    user::set_message_beep_hook(nullptr);
    // This beep comes after the hook is gone, so beeps still holds one entry.
    MessageBeep(0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, 7);
    EXPECT_EQ(boxes[0].text, "Wrong password");
    EXPECT_EQ(boxes[0].caption, "Mirovant");
    EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONSTOP);
    EXPECT_EQ(beeps, std::vector<UINT>{0});
}

}  // namespace
