/*
 * Checks crt::signal for the two fault signals: a handler that returns ends the process with code
 * 0, and installing a handler gives back the one before it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "platform/win16/crt.h"

namespace {

void note_and_return(int sig) {
    // What the program's handler does: its work, then it returns.
    const char* text = sig == SIGFPE ? "handled SIGFPE\n" : "handled SIGSEGV\n";
    // Uses write, which may be called in a signal handler, on descriptor 2, where the death test
    // looks for the text.
    ssize_t n = ::write(2, text, __builtin_strlen(text));
    (void)n;
}

TEST(FaultSignals, TheProgramsHandlerRunsAndTheProcessEndsWithCodeZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Code 3 would show that execution went on after the signal, and fails the match on 0.
    EXPECT_EXIT(
        {
            crt::signal(SIGFPE, note_and_return);
            ::raise(SIGFPE);
            ::_exit(3);  // never reached: returning into the fault is not allowed
        },
        ::testing::ExitedWithCode(0), "handled SIGFPE");
    EXPECT_EXIT(
        {
            crt::signal(SIGSEGV, note_and_return);
            ::raise(SIGSEGV);
            ::_exit(3);
        },
        ::testing::ExitedWithCode(0), "handled SIGSEGV");
}

TEST(FaultSignals, ReturnsThePreviousHandler) {
    crt::SignalHandler first = crt::signal(SIGFPE, note_and_return);
    EXPECT_EQ(crt::signal(SIGFPE, note_and_return), note_and_return);
    // Puts back the handler found at the start.
    EXPECT_EQ(crt::signal(SIGFPE, first), note_and_return);
}

}  // namespace
